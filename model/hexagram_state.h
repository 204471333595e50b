#pragma once
// The program-wide hexagram state: the six codes of the view windows and the
// two line lists that feed the derivations. Every value is replaced whole.

#include <cstdint>
#include <string>

#include "model/derived_hexagrams.h"
#include "model/hexagram_code.h"

namespace orlenta {

struct HexagramState {
  std::string benCode;       // 本卦
  LineList benLines;         // 本卦 line list
  std::string zongCode;      // 综卦
  std::string cuoCode;       // 错卦
  std::string bianCode;      // 变卦
  LineList bianLines;        // 变卦 line list
  std::string bianZongCode;  // 综卦 of the 变卦
  std::string bianCuoCode;   // 错卦 of the 变卦

  // The chosen hexagram: 本卦 code from the code number, then its line list.
  const std::string& chooseBen(std::int64_t codeNumber);
  const std::string& deriveZong();
  const std::string& deriveCuo();
  // Also rebuilds the 变卦 line list from the new code.
  const std::string& deriveBian(const MovingLines& moving);
  const std::string& deriveBianZong();
  const std::string& deriveBianCuo();
};

}  // namespace orlenta
