#pragma once
// The base text of the 周易 (traditional characters, 十三經 layout) read into
// its parts: the 64 hexagram sections and the five books. Its editors' marks
// are decided before (base_text_changes.h); labels are removed (《彖》曰：,
// 《象》曰：, 初九：, 用九：, 《文言》曰：); punctuation is the base text's own.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::texts {

struct HexagramSection {
  int number = 0;        // King Wen number, 1..64
  std::u32string title;  // the section's name: 乾, 習坎, 无妄 …
  std::u32string judgement;
  std::u32string tuan;
  std::u32string image;
  std::array<std::u32string, 6> lines;
  std::array<std::u32string, 6> lineImages;
  std::u32string yong;  // 用九 / 用六 (乾, 坤 only)
  std::u32string yongImage;
  std::vector<std::u32string> wenyan;
};

struct BookSection {
  std::u32string title;  // 繫辭上, 繫辭下, 說卦, 序卦, 雜卦
  std::vector<std::u32string> paragraphs;
};

struct BaseText {
  std::vector<HexagramSection> hexagrams;
  std::vector<BookSection> books;
};

// Throws std::runtime_error naming the line when the layout is not the expected one.
BaseText readBaseText(std::string_view utf8);

}  // namespace orlenta::texts
