/*
 * Each method replaces one field with a freshly derived code and returns it. chooseBen must come
 * first, because deriveZong, deriveCuo and deriveBian read benLines. deriveBian must come before
 * deriveBianZong and deriveBianCuo, which read bianLines.
 */
#include "model/hexagram_state.h"

namespace orlenta {

const std::string& HexagramState::chooseBen(std::int64_t codeNumber) {
  benCode = codeFromNumber(codeNumber);
  benLines = lineListFromCode(benCode);
  return benCode;
}

const std::string& HexagramState::deriveZong() { return zongCode = reversedCode(benLines); }

const std::string& HexagramState::deriveCuo() { return cuoCode = invertedCode(benLines); }

const std::string& HexagramState::deriveBian(const MovingLines& moving) {
  bianCode = changedCode(benLines, moving);
  bianLines = lineListFromCode(bianCode);
  return bianCode;
}

const std::string& HexagramState::deriveBianZong() { return bianZongCode = reversedCode(bianLines); }

const std::string& HexagramState::deriveBianCuo() { return bianCuoCode = invertedCode(bianLines); }

}  // namespace orlenta
