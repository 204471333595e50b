#pragma once
// What the 经传 reader is asked to show: one hexagram or one book, with
// passages marked, an optional sentence above them and an optional line
// under the heading. Passages are named by their seq in the table passages.

#include <optional>
#include <string>
#include <vector>

#include "journal/cast_reading.h"

namespace orlenta {

// A text the caller gives in both scripts; an empty traditional text shows
// the simplified one in both.
struct ReaderText {
  std::string simplified;
  std::string traditional;

  bool empty() const { return simplified.empty() && traditional.empty(); }
};

struct ReaderRequest {
  int hexagram = 0;                 // King Wen number 1..64; 0 shows `book`
  std::string book;                 // one of PassageStore::bookNames() when hexagram is 0
  std::vector<int> marked;          // seqs of the passages to mark
  int principal = 0;                // seq of the passage marked strongest and scrolled into view;
                                    // 0: the first of `marked`, else the top of the page
  int markedLine = 0;               // a line position 1..6 (7: 用九/用六) of `hexagram` whose text is
                                    // marked as principal and its 小象 marked; used when principal is 0
  ReaderText note;                  // a sentence shown above the passages, framed (e.g. which text to read)
  ReaderText headingLine;           // a line under the heading (e.g. "互卦：…")
  int markedNote = 0;               // id of a note (table notes) to mark and scroll to; the reader
                                    // then shows its commentary
  std::optional<CastReading> cast;  // the cast the page reads, with what is known of it (question, time,
                                    // way, lunar date, note) for its print-out; none: a plain look-up

  static ReaderRequest forHexagram(int number) {
    ReaderRequest request;
    request.hexagram = number;
    return request;
  }
  static ReaderRequest forBook(std::string name) {
    ReaderRequest request;
    request.book = std::move(name);
    return request;
  }
  int scrollTarget() const { return principal != 0 ? principal : marked.empty() ? 0 : marked.front(); }
};

}  // namespace orlenta
