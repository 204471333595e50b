#pragma once
// A passage of the texts in which the full-text look-up found the search text.

#include <cstdint>
#include <optional>
#include <string>

namespace orlenta {

// The kinds of passage, in the words of the passages table.
enum class PassageKind {
  Judgement,  // judgement: 卦辞
  Tuan,       // tuan: 彖传
  Image,      // image: 大象
  Line,       // line: a line text
  LineImage,  // line_image: 小象 of a line
  Yong,       // yong: 用九 / 用六
  YongImage,  // yong_image: its 小象
  Wenyan,     // wenyan: 文言
  Xugua,      // xugua: the hexagram's words in 序卦
  Zagua,      // zagua: the hexagram's words in 杂卦
  Paragraph,  // paragraph: a paragraph of one of the books
  Other,      // a kind this program does not know
};

struct TextHit {
  int seq = 0;  // the passage's place in reading order (passages.seq)
  PassageKind kind = PassageKind::Other;
  int position = 0;  // 1..6 for a line, 7 for 用九 / 用六, the paragraph number; 0 else
  // The hexagram's code number for a hit in a hexagram's texts; nothing for a
  // book's paragraph.
  std::optional<std::int32_t> codeNumber;
  int hexagram = 0;  // the hexagram's number 1..64 (passages.hexagram); 0 for a book
  std::string book;  // the book of a paragraph (passages.book)
  // A hit in a note of 本义 or 程传 on the passage: the note's id (table notes); 0 else.
  int noteId = 0;
};

// The view window's texts: judgement, image and the line texts. Every other
// passage is one of the commentaries (传) or a book's paragraph.
bool isClassicText(PassageKind kind);

}  // namespace orlenta
