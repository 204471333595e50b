#pragma once
// What choosing a match of the look-up opens, as the look-up found it: a
// hexagram by its code number, a coin cast with the question typed after it,
// or a passage of the full text.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "model/number_and_cast.h"
#include "store/search/text_hit.h"

namespace orlenta {

// A hexagram found by its name or number.
struct ChosenHexagram {
  std::int32_t codeNumber = 0;
};

// A coin cast as the view windows open it and the journal keeps it.
struct ChosenCast {
  std::int32_t codeNumber = 0;  // the 本卦's
  CoinCast cast;
  std::string benName;
  std::string bianName;  // the 本卦's name again when no line moves
  std::string question;  // what was typed after the cast, "问：" removed
};

using Choice = std::variant<ChosenHexagram, ChosenCast, TextHit>;

// The code number of the hexagram the choice opens; nothing for a book's paragraph.
inline std::optional<std::int32_t> hexagramCodeOf(const Choice& choice) {
  if (const auto* hexagram = std::get_if<ChosenHexagram>(&choice)) return hexagram->codeNumber;
  if (const auto* cast = std::get_if<ChosenCast>(&choice)) return cast->codeNumber;
  return std::get<TextHit>(choice).codeNumber;
}

}  // namespace orlenta
