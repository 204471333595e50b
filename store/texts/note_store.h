#pragma once
// The notes of 朱熹's 本義 and 程頤's 易傳 (table notes of 六十四.mdb), each
// on the passage it explains, read for the 经传 reader and the full-text
// look-up. Like PassageStore, the store opens its own read-only connection
// for each read; a database without the table has no notes, which is not an
// error.
#include <string>
#include <string_view>
#include <vector>

namespace orlenta {

enum class NoteSource { Benyi, Chengzhuan };

struct PassageNote {
  int id = 0;       // book order
  int passage = 0;  // seq of the passage
  NoteSource source = NoteSource::Benyi;
  int anchorTraditional = 0;  // code points of the passage's traditional text before the note
  int anchorSimplified = 0;   // the same place in the simplified text
  std::string traditional;
  std::string simplified;
};

class NoteStore {
 public:
  explicit NoteStore(std::string databasePath);

  // The notes of the passages from firstSeq to lastSeq, in book order.
  std::vector<PassageNote> notesOf(int firstSeq, int lastSeq) const;
  // One note by its id; id 0 when there is none.
  PassageNote note(int id) const;
  // Every note holding the text in either script, in book order (at most limit).
  std::vector<PassageNote> find(std::string_view text, std::size_t limit) const;

 private:
  std::string databasePath_;
};

}  // namespace orlenta
