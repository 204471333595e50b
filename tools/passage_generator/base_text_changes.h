#pragma once
// The decisions on the base text itself, before it is read into passages: each
// mark of its editors (（…） to delete, 〔…〕 supplied) resolved to the received
// reading, unmarked slips mended, paragraph breaks moved. Table "base text" of
// EDITORIAL.md:
//   | base text | received | why |
//   | 隨（時）〔之〕， | 隨時， | … |
// "¶" in a cell stands for a paragraph break.
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::texts {

struct BaseTextChange {
  std::u32string baseText;
  std::u32string received;
};

std::vector<BaseTextChange> readBaseTextChanges(std::string_view markdown);

// Each change's base text must occur exactly once, and no editors' mark may be
// left undecided; throws std::runtime_error otherwise.
std::string withBaseTextChanges(std::string_view baseText, const std::vector<BaseTextChange>& changes);

}  // namespace orlenta::texts
