#pragma once
// 朱熹《周易本義》, one 卷 at a time: the running text of the classic with the
// notes printed in it. A note is 割注 in two small columns, each printed line
// of it a parenthesised run (…/…); the runs of one note are joined in reading
// order, its column faults repaired, and its characters normalised.
#include "tools/commentary_generator/editorial_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace orlenta::commentary {

// One note and the running text printed between the previous note and it.
struct PrintedNote {
  std::u32string textBefore;  // normalised; may be empty (a note on a heading)
  std::u32string note;        // normalised, 白文
  std::string place;          // "卷 007, page KR1a0031_WYG_007-2b"
};

struct BenyiVolume {
  std::string volume;  // "001" … "012"
  std::vector<PrintedNote> notes;
  std::u32string textAfter;  // the running text after the last note
};

// Throws std::runtime_error naming the place when a note is not closed, a
// repair does not apply exactly once, or a column gap is left unrepaired.
BenyiVolume readBenyiVolume(std::string_view utf8, const std::string& volume, const EditorialTables& tables);

}  // namespace orlenta::commentary
