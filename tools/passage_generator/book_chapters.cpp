/*
 * Cuts the books that the chapters table covers into numbered chapters. readChapterOpenings keeps
 * the table's rows as they stand. chaptersOf joins a book's paragraphs without separators and
 * locates each of that book's openings in turn. It then slices the joined text between consecutive
 * starts, with the last chapter running to the end.
 */
#include "tools/passage_generator/book_chapters.h"

#include "tools/passage_generator/editorial_tables.h"
#include "tools/passage_generator/utf8_text.h"

#include <stdexcept>

namespace orlenta::texts {

std::vector<ChapterOpening> readChapterOpenings(std::string_view markdown) {
  std::vector<ChapterOpening> openings;
  for (const auto& row : readEditorialTable(markdown, "chapters", 3)) {
    if (row[2].empty()) throw std::runtime_error("chapters: a row without its opening");
    // std::stoi throws std::invalid_argument when the chapter cell holds no number.
    openings.push_back({row[0], std::stoi(row[1]), codePointsOf(row[2])});
  }
  return openings;
}

std::vector<std::u32string> chaptersOf(const BookSection& book, const std::string& simplifiedName,
                                       const std::vector<ChapterOpening>& openings) {
  std::u32string whole;
  for (const std::u32string& paragraph : book.paragraphs) whole += paragraph;
  std::vector<std::size_t> starts;
  for (const ChapterOpening& opening : openings) {
    if (opening.book != simplifiedName) continue;
    const std::string where = simplifiedName + " chapter " + std::to_string(opening.chapter);
    if (opening.chapter != static_cast<int>(starts.size()) + 1) throw std::runtime_error(where + " is out of order");
    // Searching from one past the previous start keeps chapters in text order, and lets an opening
    // that repeats the previous one find a later occurrence.
    const std::size_t from = starts.empty() ? 0 : starts.back() + 1;
    const auto at = whole.find(opening.opening, from);
    // The first opening must sit at offset 0, so no text of the book is left outside chapter 1.
    if (at == std::u32string::npos || (starts.empty() && at != 0))
      throw std::runtime_error(where + ": " + utf8Of(opening.opening) + " not found in its place");
    starts.push_back(at);
  }
  // Joining the paragraphs happens first, but a book with no rows gets its original paragraphs
  // back, not the joined text.
  if (starts.empty()) return book.paragraphs;
  std::vector<std::u32string> chapters;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : whole.size();
    chapters.push_back(whole.substr(starts[i], end - starts[i]));
  }
  return chapters;
}

}  // namespace orlenta::texts
