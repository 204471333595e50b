#pragma once
// The chapters of the books 繫辭上, 繫辭下 and 說卦 as readers number them.
// The base text's paragraphs follow other divisions; the book is read as one
// text and cut where each chapter opens. Table "chapters" of EDITORIAL.md:
//   | book | chapter | opens with |
//   | 系辞上 | 5 | 一陰一陽之謂道 |
// book: the simplified name; chapters numbered 1, 2, … in order; the opening
// as the base text writes it. A book without rows keeps its paragraphs.
#include "tools/passage_generator/base_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace orlenta::texts {

struct ChapterOpening {
  std::string book;
  int chapter = 0;
  std::u32string opening;
};

std::vector<ChapterOpening> readChapterOpenings(std::string_view markdown);

// The book's chapters: the first opening must begin the book, each next one is
// looked for after the previous one; throws std::runtime_error when one is not
// found or the numbers do not run 1, 2, ….
std::vector<std::u32string> chaptersOf(const BookSection& book, const std::string& simplifiedName,
                                       const std::vector<ChapterOpening>& openings);

}  // namespace orlenta::texts
