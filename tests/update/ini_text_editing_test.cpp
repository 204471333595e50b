// The ini writer's text rules: where a key goes, what stays byte for byte.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "update/ini_text_editing.h"

namespace orlenta {
namespace {

// One case of the table: withIniValue gets `before`, `section`, `key` and `value`, and must return
// exactly `after`; `what` is the only thing GoogleTest prints for the case.
struct IniEdit {
  const char* what;
  std::string before;
  std::string section;
  std::string key;
  std::string value;
  std::string after;
};

// GoogleTest finds this PrintTo by argument-dependent lookup, since it sits in the same namespace
// as IniEdit. Without it, a failing case would be shown as a dump of raw struct bytes instead of
// its description.
void PrintTo(const IniEdit& edit, std::ostream* out) { *out << edit.what; }

class IniTextEditing : public ::testing::TestWithParam<IniEdit> {};

// The comparison is byte for byte, so line terminators, blanks, the case of existing names and
// untouched neighbouring lines must all come out exactly as expected.
TEST_P(IniTextEditing, GivesTheExpectedBytes) {
  const IniEdit& edit = GetParam();
  EXPECT_EQ(withIniValue(edit.before, edit.section, edit.key, edit.value), edit.after) << edit.what;
}

// The expected bytes fix the line-ending rule: a new or header-only file gets "\r\n", and an
// existing "\n" file keeps "\n". In "last line without terminator", "[a]\nx=1" first gets a "\n"
// and then "[s]\nk=v\n" is appended. In "new key before the blank lines", k=v lands after a=1 and
// before the blank line that ends [s].
INSTANTIATE_TEST_SUITE_P(
    Cases, IniTextEditing,
    ::testing::Values(
        IniEdit{"new file", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
        IniEdit{"second key of a new section goes after the first", "[s]\r\nk=v\r\n", "s", "k2", "v2",
                "[s]\r\nk=v\r\nk2=v2\r\n"},
        IniEdit{"missing section appended, other lines kept", "; note\r\n[a]\r\nx = 1 \r\n", "s", "k", "v",
                "; note\r\n[a]\r\nx = 1 \r\n[s]\r\nk=v\r\n"},
        IniEdit{"line feeds of an existing file kept", "[a]\nx=1\n", "s", "k", "v", "[a]\nx=1\n[s]\nk=v\n"},
        IniEdit{"last line without terminator", "[a]\nx=1", "s", "k", "v", "[a]\nx=1\n[s]\nk=v\n"},
        IniEdit{"header alone at the end", "[s]", "s", "k", "v", "[s]\r\nk=v\r\n"},
        IniEdit{"value replaced in place, key name and neighbours kept", "[s]\r\na=1\r\nK=old\r\nb=2\r\n", "s", "k",
                "new", "[s]\r\na=1\r\nK=new\r\nb=2\r\n"},
        IniEdit{"ASCII case ignored in section and key", "[SeCt]\r\nKEY=old\r\n", "sect", "key", "v",
                "[SeCt]\r\nKEY=v\r\n"},
        IniEdit{"blanks around names ignored", " [ s ] \r\n k =old\r\n", "s", "k", "v", " [ s ] \r\n k =v\r\n"},
        IniEdit{"new key before the blank lines that end the section", "[s]\r\na=1\r\n\r\n[t]\r\nk=1\r\n", "s", "k",
                "v", "[s]\r\na=1\r\nk=v\r\n\r\n[t]\r\nk=1\r\n"},
        IniEdit{"same key in another section untouched", "[t]\r\nk=1\r\n[s]\r\n", "s", "k", "v",
                "[t]\r\nk=1\r\n[s]\r\nk=v\r\n"},
        IniEdit{"a commented-out key is not the key", "[s]\r\n;k=1\r\n", "s", "k", "v", "[s]\r\n;k=1\r\nk=v\r\n"},
        IniEdit{"GBK second byte that looks like a capital is not folded", "[\x81\x61]\r\nk=1\r\n", "\x81\x41", "k",
                "v", "[\x81\x61]\r\nk=1\r\n[\x81\x41]\r\nk=v\r\n"},
        IniEdit{"GBK second byte that looks like a closing bracket stays inside the name", "[\x81\x5D]\r\nk=1\r\n",
                "\x81\x5D", "k", "v", "[\x81\x5D]\r\nk=v\r\n"}));

}  // namespace
}  // namespace orlenta
