#pragma once
// Where the main window's choice routine hands what the user chose: the view
// windows open the hexagram (for a cast with its moving lines ticked, for a
// full-text hit with the passage's page in front and, for a commentary or a
// book, the reader at the passage).

#include "journal/reading.h"
#include "store/choice.h"

namespace orlenta {

class HexagramChoice {
 public:
  virtual ~HexagramChoice() = default;
  virtual void choose(const Choice& choice) = 0;
  // What the journal knows of the cast just chosen (its time, way, lunar
  // date, question, note), for printing it; nothing by default.
  virtual void castReadingKnown(const Reading& /*reading*/) {}
};

}  // namespace orlenta
