#pragma once
// Where the main window's choice routine hands the chosen code number: the
// 本卦 fill of the view windows.

#include <cstdint>

namespace orlenta {

class HexagramChoice {
 public:
  virtual ~HexagramChoice() = default;
  virtual void chooseHexagram(std::int32_t codeNumber) = 0;
};

}  // namespace orlenta
