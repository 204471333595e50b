#pragma once
// Every passage of the texts in both scripts, held in memory for the
// full-text look-up: a text is looked for with punctuation and blanks
// ignored on both sides, so "履霜坚冰" finds "履霜，坚冰至。".

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/external_database.h"
#include "store/search/text_hit.h"

namespace orlenta {

struct Passage {
  int seq = 0;
  int hexagram = 0;  // King Wen number; 0 for a book's paragraph
  PassageKind kind = PassageKind::Other;
  std::string book;  // for a book's paragraph
  int position = 0;
  std::string traditional;
  std::string simplified;
};

// Where a search text lies in a passage, in bytes of the script it was found in.
struct PassageFind {
  std::size_t passage = 0;  // index into passages()
  bool traditional = false;
  std::size_t begin = 0;
  std::size_t end = 0;
};

class PassageIndex {
 public:
  // passages in reading order.
  explicit PassageIndex(std::vector<Passage> passages);

  const std::vector<Passage>& passages() const { return passages_; }

  // Each passage that holds the text once, in reading order: the simplified
  // script first, the traditional where the simplified does not hold it.
  // Nothing for a text that is only punctuation and blanks.
  std::vector<PassageFind> find(std::string_view text) const;

  // The text as find() looks for it: without punctuation and blanks.
  static std::string searchable(std::string_view text) { return fold(text); }

 private:
  // A script's text without punctuation and blanks.
  static std::string fold(std::string_view text);
  // Where the needle lies in the text, in bytes of the text itself (not of its fold).
  static std::optional<std::pair<std::size_t, std::size_t>> locate(std::string_view text, const std::string& folded,
                                                                   std::string_view needle);

  std::vector<Passage> passages_;
  std::vector<std::string> simplified_;
  std::vector<std::string> traditional_;
};

// The kind named in the passages table ("line_image" ...); Other when unknown.
PassageKind passageKindNamed(std::string_view name);

// A whole number read from a text; 0 for an empty or foreign one.
int wholeNumberIn(std::string_view text);

// The columns of a passages row, in the order passageFromRow takes them.
inline constexpr std::array<std::string_view, 7> kPassageColumnNames = {"seq",      "hexagram",    "kind",      "book",
                                                                        "position", "traditional", "simplified"};
// The one reading of a passages row: its columns as texts (empty for NULL),
// in the order of kPassageColumnNames.
Passage passageFromRow(std::array<std::string, 7> columns);

// The index built for one version of the database file, kept across searches
// so that a keystroke costs a scan in memory instead of a read of every passage.
struct PassageIndexCache {
  struct NameAndCode {
    std::string name;
    std::string code;
  };
  std::optional<外部数据库::FileVersion> version;
  std::shared_ptr<const PassageIndex> index;  // null: the file has no passages
  std::vector<NameAndCode> hexagrams;         // 名称 and 编码 by id (index 0 unused)
  // The notes of 本义 and 程传 in book order, searched after the passages: each
  // held as a Passage whose seq is the note's id, hexagram the seq of the
  // passage it explains and book its source ("benyi" / "chengzhuan").
  std::shared_ptr<const PassageIndex> notes;  // null: the file has no notes
};

}  // namespace orlenta
