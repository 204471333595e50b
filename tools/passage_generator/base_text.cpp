/*
 * Parses the 周易 base text line by line into 64 hexagram sections and five books. A heading such as
 * 《乾第一》 opens a hexagram and makes the next line the trigrams-and-judgement line, while a book
 * heading switches to collecting paragraphs. Within a hexagram, each label sends its text to a
 * field. Once 《文言》曰： has appeared, every later line of that hexagram goes to wenyan. A 《象》曰：
 * paragraph is placed by what came before it: the first is the 大象, and later ones follow the line
 * or 用 text just read. Counts and completeness are checked at the end, and layout errors throw
 * with the line number.
 */
#include "tools/passage_generator/base_text.h"

#include "tools/passage_generator/utf8_text.h"

#include <optional>
#include <stdexcept>

namespace orlenta::texts {
namespace {

bool startsWith(std::u32string_view text, std::u32string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// 《乾第一》 -> 乾; anything else -> nothing.
std::optional<std::u32string> hexagramHeading(std::u32string_view line) {
  if (line.size() < 4 || line.front() != U'《' || line.back() != U'》') return std::nullopt;
  const auto number = line.find(U'第');
  if (number == std::u32string_view::npos) return std::nullopt;
  // The title is everything between 《 and 第, so 《習坎第二十九》 gives 習坎.
  return std::u32string(line.substr(1, number - 1));
}

bool isBookHeading(std::u32string_view line) {
  for (const std::u32string_view book : {U"《繫辭上》", U"《繫辭下》", U"《說卦》", U"《序卦》", U"《雜卦》"})
    if (line == book) return true;
  return false;
}

// 初九： 九二： … 上六： (乾's 初九 is followed by 、): the line position 1..6, or 0.
int lineLabelPosition(std::u32string_view line) {
  // The third character must be the ： or 、 after the two-character label.
  if (line.size() < 3 || (line[2] != U'：' && line[2] != U'、')) return 0;
  const char32_t first = line[0], second = line[1];
  if (first == U'初' && (second == U'六' || second == U'九')) return 1;
  if (first == U'上' && (second == U'六' || second == U'九')) return 6;
  if (first == U'六' || first == U'九') {
    const std::u32string_view middle = U"二三四五";
    const auto index = middle.find(second);
    // 二 stands at index 0 of middle, so 九二 gives 0 + 2 = 2.
    if (index != std::u32string_view::npos) return static_cast<int>(index) + 2;
  }
  return 0;
}

[[noreturn]] void fail(int lineNumber, const std::string& what) {
  throw std::runtime_error("base text line " + std::to_string(lineNumber) + ": " + what);
}

// 乾 holds its 大象, the six 小象 and the 象 of 用九 in one paragraph; each
// 小象 starts with the quoted line text after the previous sentence.
void splitQianImages(HexagramSection& section, int lineNumber) {
  std::vector<std::u32string> parts;
  std::u32string_view rest = section.image;
  // Cuts after each 。 that is followed by 「, keeping the 。 with the sentence before it.
  for (auto cut = rest.find(U"。「"); cut != std::u32string_view::npos; cut = rest.find(U"。「")) {
    parts.emplace_back(rest.substr(0, cut + 1));
    rest = rest.substr(cut + 1);
  }
  parts.emplace_back(rest);
  // Eight parts: the 大象, the six 小象 and the 象 of 用九.
  if (parts.size() != 8) fail(lineNumber, "乾's image paragraph does not hold 8 sentences");
  section.image = parts[0];
  for (int i = 0; i < 6; ++i) section.lineImages[static_cast<std::size_t>(i)] = parts[static_cast<std::size_t>(i) + 1];
  section.yongImage = parts[7];
}

}  // namespace

BaseText readBaseText(std::string_view utf8) {
  BaseText text;
  HexagramSection* hexagram = nullptr;
  BookSection* book = nullptr;
  enum class Expect { heading, judgement, body, wenyan } expect = Expect::heading;
  enum class Last { none, image, line, yong } last = Last::none;
  int linePosition = 0;

  const std::u32string all = codePointsOf(utf8);
  int lineNumber = 0;
  std::size_t start = 0;
  // Using <= reads a last line that has no trailing newline; start then moves past the end.
  while (start <= all.size()) {
    auto end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    ++lineNumber;
    const std::u32string line = trimmed(std::u32string_view(all).substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;

    if (const auto title = hexagramHeading(line)) {
      text.hexagrams.push_back({});
      hexagram = &text.hexagrams.back();
      // Numbers follow file order: the nth heading becomes hexagram n.
      hexagram->number = static_cast<int>(text.hexagrams.size());
      hexagram->title = *title;
      book = nullptr;
      expect = Expect::judgement;
      last = Last::none;
      linePosition = 0;
      continue;
    }
    if (isBookHeading(line)) {
      // The title without its 《 》 brackets.
      text.books.push_back({line.substr(1, line.size() - 2), {}});
      book = &text.books.back();
      hexagram = nullptr;
      continue;
    }
    // Inside a book, every line is a paragraph until the next heading.
    if (book != nullptr) {
      book->paragraphs.push_back(line);
      continue;
    }
    // Lines before the first heading are skipped.
    if (hexagram == nullptr) continue;  // the title of the whole text

    // Single-character lower trigram, then 下, upper trigram, 上, 《title》, and the judgement after
    // 》.
    if (expect == Expect::judgement) {
      // <lower>下<upper>上《name》judgement
      if (line.size() < 5 || line[1] != U'下' || line[3] != U'上' || line[4] != U'《')
        fail(lineNumber, "expected the trigrams and the title");
      const auto titleEnd = line.find(U'》');
      hexagram->judgement = line.substr(titleEnd + 1);
      expect = Expect::body;
      continue;
    }
    if (expect == Expect::wenyan) {
      hexagram->wenyan.push_back(line);
      continue;
    }
    if (startsWith(line, U"《彖》曰：")) {
      // Removes the five characters of 《彖》曰：.
      hexagram->tuan = line.substr(5);
      last = Last::none;
    } else if (startsWith(line, U"《象》曰：")) {
      const std::u32string body = line.substr(5);
      if (hexagram->image.empty()) {
        hexagram->image = body;
        last = Last::image;
        // 乾's paragraph is split at once into the 大象, the 小象 and the 象 of 用九.
        if (hexagram->number == 1) splitQianImages(*hexagram, lineNumber);
      } else if (last == Last::line) {
        // last is line only after a line label, so linePosition is at least 1 here.
        hexagram->lineImages[static_cast<std::size_t>(linePosition - 1)] = body;
        last = Last::none;
      } else if (last == Last::yong) {
        hexagram->yongImage = body;
        last = Last::none;
      } else {
        fail(lineNumber, "an image paragraph without a text before it");
      }
    } else if (startsWith(line, U"《文言》曰：")) {
      hexagram->wenyan.push_back(line.substr(6));
      expect = Expect::wenyan;
    } else if (const int position = lineLabelPosition(line); position != 0) {
      // Line labels must come in order from 1 to 6; a repeated or skipped position throws.
      if (position != linePosition + 1) fail(lineNumber, "line texts out of order");
      linePosition = position;
      hexagram->lines[static_cast<std::size_t>(position - 1)] = line.substr(3);
      last = Last::line;
    } else if ((startsWith(line, U"用九：") || startsWith(line, U"用六：")) && linePosition == 6) {
      hexagram->yong = line.substr(3);
      last = Last::yong;
    } else if (last == Last::image) {
      hexagram->image += line;  // 咸's image runs over two lines
    } else {
      fail(lineNumber, "a paragraph of unknown kind");
    }
  }

  if (text.hexagrams.size() != 64)
    throw std::runtime_error("base text: expected 64 hexagram sections, found " +
                             std::to_string(text.hexagrams.size()));
  if (text.books.size() != 5)
    throw std::runtime_error("base text: expected 5 books, found " + std::to_string(text.books.size()));
  for (const HexagramSection& section : text.hexagrams) {
    // yong, yongImage and wenyan are not checked, because only some hexagrams have them.
    bool complete = !section.judgement.empty() && !section.tuan.empty() && !section.image.empty();
    for (std::size_t i = 0; i < 6; ++i)
      complete = complete && !section.lines[i].empty() && !section.lineImages[i].empty();
    if (!complete) throw std::runtime_error("base text: hexagram " + std::to_string(section.number) + " is incomplete");
  }
  return text;
}

}  // namespace orlenta::texts
