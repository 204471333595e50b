/*
 * Names the hexagrams: any 6 or 9 among the throws is a moving line, which adds the 变卦.
 */
#include "journal/reading.h"

namespace orlenta {

std::string hexagramsOf(const Reading& reading) {
  const bool moving = reading.digits.find_first_of("69") != std::string::npos;
  if (!moving) return reading.benName;
  return reading.benName + " → " + reading.bianName;
}

}  // namespace orlenta
