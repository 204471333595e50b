#pragma once
// Derivations of one hexagram from another on the database's code texts:
// 综卦 (upside down), 错卦 (every line inverted) and 变卦 (the moving lines
// inverted). They work character by character, so a damaged code keeps its
// strange characters where the view windows show them; a sound code derives
// as its Hexagram value does (model/hexagram.h).

#include <array>
#include <string>

#include "model/hexagram.h"
#include "model/hexagram_code.h"

namespace orlenta {

// "0" for a "1" line, "1" for anything else.
std::string invertedLine(std::string_view line);

// Items 6..1 of the source, characters taken over unchanged.
std::string reversedCode(const LineList& source);

// The inverse of items 1..6.
std::string invertedCode(const LineList& source);

// Moving positions inverted, the others normalised to "1" / "0".
std::string changedCode(const LineList& source, const MovingLines& moving);

}  // namespace orlenta
