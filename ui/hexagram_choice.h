#pragma once
// Where the main window's choice routine hands the chosen code number: the
// 本卦 fill of the view windows; for a coin cast, then its moving lines.

#include <cstdint>

#include "model/derived_hexagrams.h"

namespace orlenta {

class ReaderWindows;

class HexagramChoice {
 public:
  virtual ~HexagramChoice() = default;
  virtual void chooseHexagram(std::int32_t codeNumber) = 0;
  // Right after chooseHexagram for a cast: marks its moving lines in the
  // 本卦 window as the user would. Nothing by default.
  virtual void chooseMovingLines(const MovingLines& /*moving*/) {}
  // Right after chooseHexagram for a hit of the full-text look-up: brings the
  // 本卦 window's tab page forward (0 the judgement, 1 .. 6 the lines from the
  // top). Nothing by default.
  virtual void showTextPage(int /*page*/) {}
  // The owner of the 经传 reader, when the choice has one (null by default).
  virtual ReaderWindows* readers() { return nullptr; }
};

}  // namespace orlenta
