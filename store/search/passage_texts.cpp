/*
 * Reads the hexagram names and the passage and note texts from the database into a
 * PassageIndexCache. It reads either all of them (readPassageTexts, readPassageTextsAlone) or only
 * those a search may match (readPassageTextsHolding). Every reader uses the same connection calls:
 * it opens a record set, walks it with MoveFirst, IsEOF and MoveNext, then closes it. The names
 * are read first, and if they fail the reader returns an empty cache before touching any passage.
 * The holding reader builds one SQL condition with holdingCondition and binds its parameters to
 * both the notes statement and the passages statement.
 */
#include "store/search/passage_texts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <utility>

#include "text/utf8.h"

namespace orlenta {

namespace {

// Ids come back as text so readNames can parse them with wholeNumberIn, and the id order decides
// which of two rows with one id is seen first.
constexpr const char* kNamesByIdStatement = "select cast(id as text) as id,名称,编码 from [卦象] order by [卦象].id";
constexpr const char* kPassageColumns =
    "select cast(seq as text) as seq, cast(hexagram as text) as hexagram, kind, book, "
    "cast(position as text) as position, traditional, simplified from passages";
constexpr const char* kNoteColumns =
    "select cast(id as text) as id, cast(passage as text) as passage, source, traditional, simplified "
    "from notes";

// A value of the current row as a text; empty when it is not one.
std::string textOf(外部数据库& db, RecordSetHandle rows, std::string_view column) {
  DatabaseValue value = db.TakeColByName(rows, column);
  // A value that is not a text yields an empty string, so a bad column blanks that field but never
  // drops its row.
  return value.isText ? std::move(value.text) : std::string();
}

// The names and codes by id, for the hits' places and the choice; false when they cannot be read.
bool readNames(外部数据库& db, std::vector<PassageIndexCache::NameAndCode>& hexagrams) {
  const RecordSetHandle names = db.OpenTable(kNamesByIdStatement);
  if (names == kNoRecordSet) return false;
  for (db.MoveFirst(names); !db.IsEOF(names); db.MoveNext(names)) {
    const DatabaseValue id = db.ReadColByName(names, "id");
    const DatabaseValue name = db.ReadColByName(names, "名称");
    const DatabaseValue code = db.ReadColByName(names, "编码");
    // Rows lacking a text id, name or code are skipped, and their slot keeps its default.
    if (!id.isText || !name.isText || !code.isText) continue;
    const int number = wholeNumberIn(id.text);
    // Ids outside 1..1000 are skipped, which also bounds the resize below; slot 0 stays unused.
    if (number <= 0 || number > 1000) continue;
    // The vector grows so the id can serve as an index: id 7 on a vector of size 3 resizes it to
    // 8, and slots 3 to 6 stay empty.
    if (hexagrams.size() <= static_cast<std::size_t>(number)) hexagrams.resize(number + 1);
    auto& slot = hexagrams[static_cast<std::size_t>(number)];
    // A later row with the same id replaces the slot only while its code is still empty.
    if (slot.code.empty()) slot = {name.text, code.text};
  }
  db.CloseTable(names);
  return true;
}

// The passages a statement selects, in its order; nullopt when it fails.
std::optional<std::vector<Passage>> readPassages(外部数据库& db, const std::string& statement,
                                                 const std::vector<std::string>& parameters) {
  const RecordSetHandle rows = db.OpenTable(statement, parameters);
  // Unlike an empty vector, nullopt tells the caller that the statement itself failed, which
  // readPassageTexts then checks with lastQueryFailure.
  if (rows == kNoRecordSet) return std::nullopt;
  std::vector<Passage> passages;
  for (db.MoveFirst(rows); !db.IsEOF(rows); db.MoveNext(rows)) {
    std::array<std::string, 7> columns;
    // Seven columns are read by the names in kPassageColumnNames and handed to passageFromRow in
    // that order.
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i] = textOf(db, rows, kPassageColumnNames[i]);
    passages.push_back(passageFromRow(std::move(columns)));
  }
  db.CloseTable(rows);
  return passages;
}

// The notes a statement selects as passages (PassageIndexCache::notes); empty when it fails.
std::vector<Passage> readNotes(外部数据库& db, const std::string& statement,
                               const std::vector<std::string>& parameters) {
  std::vector<Passage> notes;
  const RecordSetHandle rows = db.OpenTable(statement, parameters);
  // A failed statement and a table without rows both give an empty vector here, so callers cannot
  // tell them apart.
  if (rows == kNoRecordSet) return notes;
  for (db.MoveFirst(rows); !db.IsEOF(rows); db.MoveNext(rows)) {
    Passage note;
    // Notes reuse Passage: id goes to seq, the passage column (the seq of the passage the note
    // explains) goes to hexagram, and source goes to book.
    note.seq = wholeNumberIn(textOf(db, rows, "id"));
    note.hexagram = wholeNumberIn(textOf(db, rows, "passage"));
    note.book = textOf(db, rows, "source");
    note.traditional = textOf(db, rows, "traditional");
    note.simplified = textOf(db, rows, "simplified");
    notes.push_back(std::move(note));
  }
  db.CloseTable(rows);
  return notes;
}

// The text's distinct characters in the order they first come, at most `most`.
std::vector<std::string> distinctCharactersOf(const std::string& text,
                                              std::size_t most = std::numeric_limits<std::size_t>::max()) {
  std::vector<std::string> characters;
  for (const std::string_view character : utf8CharactersOf(text)) {
    // The size check comes before the next character is added, so at most `most` entries are kept.
    // For example, "乾乾坤" with most 4 gives {"乾", "坤"}.
    if (characters.size() == most) break;
    if (std::find(characters.begin(), characters.end(), character) == characters.end()) {
      characters.emplace_back(character);
    }
  }
  return characters;
}

std::shared_ptr<const PassageIndex> indexOf(std::vector<Passage> passages) {
  // An empty list becomes nullptr rather than an empty index, so a cache without notes holds no
  // notes index at all.
  if (passages.empty()) return nullptr;
  return std::make_shared<const PassageIndex>(std::move(passages));
}

}  // namespace

HoldingCondition holdingCondition(const std::string& searchable) {
  // Only the first four distinct characters enter the condition, so a selected row may still lack
  // the full searchable text.
  constexpr std::size_t kCharactersChecked = 4;
  const std::vector<std::string> characters = distinctCharactersOf(searchable, kCharactersChecked);
  std::string simplified;
  std::string traditional;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // With two characters, each script's part reads "instr(simplified, ?) > 0 and
    // instr(simplified, ?) > 0".
    simplified += (i ? " and " : "") + std::string("instr(simplified, ?) > 0");
    traditional += (i ? " and " : "") + std::string("instr(traditional, ?) > 0");
  }
  // parameters starts as the characters for the simplified placeholders and gets them a second
  // time for the traditional ones, so n characters bind 2n values in placeholder order.
  HoldingCondition condition{"((" + simplified + ") or (" + traditional + "))", characters, characters};
  condition.parameters.insert(condition.parameters.end(), characters.begin(), characters.end());
  return condition;
}

std::optional<bool> textsUseEveryCharacterOf(外部数据库& db, const std::string& searchable) {
  const std::vector<std::string> characters = distinctCharactersOf(searchable);
  // Each distinct character gets one bound placeholder: "乾坤" builds "in (?,?)".
  std::string statement = "select character from text_characters where character in (";
  for (std::size_t i = 0; i < characters.size(); ++i) statement += i ? ",?" : "?";
  statement += ")";
  const RecordSetHandle rows = db.OpenTable(statement, characters);
  // A file without the text_characters table fails here and gets nullopt rather than false.
  if (rows == kNoRecordSet) return std::nullopt;
  std::size_t listed = 0;
  for (db.MoveFirst(rows); !db.IsEOF(rows); db.MoveNext(rows)) ++listed;
  db.CloseTable(rows);
  // The rows are counted, not compared: the answer is true when as many rows come back as there
  // are distinct characters.
  return listed == characters.size();
}

PassageIndexCache readPassageTexts(外部数据库& db, const std::string& path) {
  PassageIndexCache cache;
  // The version is taken before any read and compared after it, so a file that changes mid-read
  // leaves cache.version unset and is read again next time.
  const std::optional<外部数据库::FileVersion> version = 外部数据库::versionOf(path);
  // Returning {} drops the version too, so a file whose names cannot be read is retried.
  if (!readNames(db, cache.hexagrams)) return {};
  std::optional<std::vector<Passage>> passages =
      readPassages(db, std::string(kPassageColumns) + " order by passages.seq", {});
  if (!passages) {
    // A file without the table keeps finding nothing until it changes.
    const bool noTable = db.lastQueryFailure() == QueryFailure::StatementFailed;
    if (noTable && version && 外部数据库::versionOf(path) == version) cache.version = version;
    // The names are cleared so that the failed cache carries no partial result.
    cache.hexagrams.clear();
    return cache;
  }
  // The index is built even from zero passages, unlike the notes, which indexOf turns into nullptr
  // when empty.
  cache.index = std::make_shared<const PassageIndex>(std::move(*passages));
  cache.notes = indexOf(readNotes(db, std::string(kNoteColumns) + " order by notes.id", {}));
  // Kept only for a file that did not change while it was read.
  if (version && 外部数据库::versionOf(path) == version) cache.version = version;
  return cache;
}

PassageIndexCache readPassageTextsAlone(const std::string& path) {
  外部数据库 db;
  // The file is opened read-only and without prompts; a file that cannot be opened gives a default
  // cache with no version.
  if (!db.OpenMdbDatabase(path, /*user=*/"", /*password=*/"", /*readOnly=*/true, /*noPrompt=*/true)) return {};
  return readPassageTexts(db, path);
}

PassageIndexCache readPassageTextsHolding(外部数据库& db, const std::string& searchable) {
  PassageIndexCache cache;
  if (!readNames(db, cache.hexagrams)) return {};
  const HoldingCondition holding = holdingCondition(searchable);
  // Notes are read first because the passages they explain must be added to the passage statement.
  std::vector<Passage> notes =
      readNotes(db, std::string(kNoteColumns) + " where " + holding.sql + " order by notes.id", holding.parameters);
  // The passages that may hold the text, and those the notes found explain.
  std::set<int> explained;
  // A note's hexagram field holds its passage column, and the set sorts these values and drops
  // duplicates.
  for (const Passage& note : notes) explained.insert(note.hexagram);
  std::string statement = std::string(kPassageColumns) + " where " + holding.sql;
  if (!explained.empty()) {
    // The seqs are pasted in as numbers, not bound, so holding.parameters still matches the
    // placeholders of holding.sql alone. With notes on passages 3 and 12, the tail reads " or seq
    // in (3,12)".
    statement += " or seq in (";
    for (auto seq = explained.begin(); seq != explained.end(); ++seq) {
      if (seq != explained.begin()) statement += ',';
      statement += std::to_string(*seq);
    }
    statement += ")";
  }
  std::optional<std::vector<Passage>> passages =
      readPassages(db, statement + " order by passages.seq", holding.parameters);
  // A failed passages statement returns an empty cache, dropping the notes already read.
  if (!passages) return {};
  cache.index = std::make_shared<const PassageIndex>(std::move(*passages));
  cache.notes = indexOf(std::move(notes));
  return cache;
}

}  // namespace orlenta
