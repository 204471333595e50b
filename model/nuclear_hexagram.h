#pragma once
// The 互卦 (nuclear hexagram) of a hexagram: lines 2-4 as its lower trigram,
// lines 3-5 as its upper trigram.

#include <string>
#include <string_view>

namespace orlenta {

// Positions 2, 3, 4, 3, 4, 5 of the code, characters taken over unchanged;
// empty for a code that is not six characters long.
std::string nuclearCode(std::string_view code);

}  // namespace orlenta
