#pragma once
// Two more ways to name a hexagram in the search box besides its name: its
// number in the received (King Wen) order, and a cast of six coin throws.
//
// Both readers take the search text after its first "卦" has been removed
// (the name search's own rule). The text is first folded to ASCII
// (fullWidthToAscii), then read: blanks around it are ignored (a blank is an
// ASCII blank or tab, or the ideographic space U+3000 before the fold), and
// full-width digits read as ASCII digits. Anything else is no number and no
// cast, and stays a name search.

#include <optional>
#include <string>
#include <string_view>

#include "model/hexagram.h"

namespace orlenta {

// Full-width forms U+FF01..U+FF5E become their ASCII characters and the
// ideographic space U+3000 a blank; everything else is copied unchanged.
std::string fullWidthToAscii(std::string_view text);

// "24", "第24", "２４": 1..64, written without a leading zero.
std::optional<int> hexagramNumberIn(std::string_view searchText);

// Six throws, bottom line first: 6 old yin (moving), 7 young yang, 8 young
// yin, 9 old yang (moving). The texts are written from the hexagram on demand.
struct CoinCast {
  Hexagram hexagram;  // its lines and moving lines

  std::string digits() const { return throwsOf(hexagram); }            // "789678"
  std::string benCode() const { return codeOf(hexagram.atRest()); }    // 本卦: 7 and 9 solid
  std::string bianCode() const { return codeOf(hexagram.changed()); }  // 变卦: 6 solid, 9 broken
  const MovingLines& moving() const { return hexagram.moving; }        // 6 and 9
};

bool hasMovingLine(const MovingLines& moving);

// "789678", optionally followed by a blank and any text ("789678 水火既济").
std::optional<CoinCast> coinCastIn(std::string_view searchText);

// The cast of a 本卦 ("101010", bottom line first) with these lines moving;
// nothing unless the code is six lines of 0 and 1.
std::optional<CoinCast> coinCastOf(std::string_view benCode, const MovingLines& moving);

// Whether two casts throw the same six lines.
inline bool sameLines(const CoinCast& a, const CoinCast& b) { return a.hexagram == b.hexagram; }

// The match-list text of a cast: its digits, a blank and the 本卦's name,
// then "之" and the 变卦's name when a line moves: "789678 水火既济之泽雷随".
// Read back by coinCastIn it gives the same cast.
std::string castItemText(const CoinCast& cast, std::string_view benName, std::string_view bianName);

}  // namespace orlenta
