#include "model/nuclear_hexagram.h"

namespace orlenta {

// Takes zero-based indices 1, 2, 3, then 2, 3, 4 of a six-character code, so "101010" gives
// "010101".
std::string nuclearCode(std::string_view code) {
  if (code.size() != 6) return {};
  std::string nuclear;
  for (const std::size_t index : {1, 2, 3, 2, 3, 4}) nuclear += code[index];
  return nuclear;
}

}  // namespace orlenta
