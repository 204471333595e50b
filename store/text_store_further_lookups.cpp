// The look-ups that run where the name search found nothing: the traditional
// names, pinyin, and the full text of every passage. They read the tables that
// later versions of the database add (traditional_names, passages) through the
// connection the search has just made; where a table is missing or a value is
// not a text they find nothing, without a warning or the type error.

#include <algorithm>
#include <utility>

#include "store/code_number.h"
#include "store/search/pinyin_match.h"
#include "store/search/search_text.h"
#include "store/search/text_hit_item.h"
#include "store/text_store.h"
#include "text/utf8.h"

namespace orlenta {

namespace {

// 無 and 无 count as one character: the traditional names write 无 as the
// texts do (天雷无妄), and readers type either.
constexpr const char* kTraditionalNameStatement =
    "select 名称,编码 from [卦象] join traditional_names on traditional_names.hexagram = [卦象].id "
    "where instr(replace(traditional_names.name, '無', '无'), replace(?, '無', '无')) > 0 "
    "or instr(replace(traditional_names.short_name, '無', '无'), replace(?, '無', '无')) > 0 "
    "order by [卦象].id";
constexpr const char* kAllNamesStatement = "select 名称,编码 from [卦象] order by id";
constexpr const char* kNamesByIdStatement = "select cast(id as text) as id,名称,编码 from [卦象] order by [卦象].id";
constexpr const char* kPassagesStatement =
    "select cast(seq as text) as seq, cast(hexagram as text) as hexagram, kind, book, "
    "cast(position as text) as position, traditional, simplified from passages order by passages.seq";
constexpr const char* kNotesStatement =
    "select cast(id as text) as id, cast(passage as text) as passage, source, traditional, simplified "
    "from notes order by notes.id";

int numberIn(const std::string& text) { return wholeNumberIn(text); }

}  // namespace

NameSearchResult TextStore::lookUpFurther(const std::string& searchText, NameSearchResult&& result) {
  // Neither the empty text nor the placeholder is looked for any further.
  if (!matchListVisibleFor(searchText)) return std::move(result);
  const std::string reduced = withoutFirstGua(searchText);
  if (!reduced.empty()) result.matches = lookUpTraditionalName(reduced);
  if (result.matches.empty()) {
    if (const std::optional<std::string> letters = pinyinLettersOf(reduced)) {
      result.matches = lookUpPinyin(*letters);
    }
  }
  if (result.matches.empty()) lookUpFullText(searchText, result);
  return std::move(result);
}

std::vector<Match> TextStore::lookUpTraditionalName(const std::string& reducedText) {
  return readMatches(kTraditionalNameStatement, {reducedText, reducedText}, [](const std::string&) { return true; });
}

// The names spelled with their usual readings first, then those spelled only
// with another reading of a character, each in King Wen order.
std::vector<Match> TextStore::lookUpPinyin(const std::string& letters) {
  std::vector<Match> matches = readMatches(
      kAllNamesStatement, {}, [&letters](const std::string& name) { return pinyinMatchesName(letters, name); });
  std::stable_partition(matches.begin(), matches.end(), [&letters](const Match& match) {
    return pinyinMatchOf(letters, match.name) == PinyinMatch::UsualReadings;
  });
  return matches;
}

std::vector<Match> TextStore::readMatches(const std::string& statement, const std::vector<std::string>& parameters,
                                          const std::function<bool(const std::string&)>& keep) {
  外部数据库& db = database();
  std::vector<Match> matches;
  const RecordSetHandle rows = db.OpenTable(statement, parameters);
  if (rows == kNoRecordSet) return matches;
  NameAndCode row;
  for (db.MoveFirst(rows); !db.IsEOF(rows); db.MoveNext(rows)) {
    if (!readNameAndCode(rows, row)) {
      matches.clear();
      break;
    }
    if (!keep(row.name)) continue;
    const std::int32_t codeNumber = codeNumberFromText(row.code);
    matches.push_back({std::move(row.name), codeNumber, ChosenHexagram{codeNumber}});
  }
  db.CloseTable(rows);
  return matches;
}

bool TextStore::somePassageMayHold(const std::string& searchable) {
  constexpr std::size_t kCharactersChecked = 4;
  std::vector<std::string> characters;
  for (const std::string_view character : utf8CharactersOf(searchable)) {
    if (characters.size() == kCharactersChecked) break;
    if (std::find(characters.begin(), characters.end(), character) == characters.end()) {
      characters.emplace_back(character);
    }
  }
  std::string simplified;
  std::string traditional;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    simplified += (i ? " and " : "") + std::string("instr(simplified, ?) > 0");
    traditional += (i ? " and " : "") + std::string("instr(traditional, ?) > 0");
  }
  std::vector<std::string> parameters = characters;
  parameters.insert(parameters.end(), characters.begin(), characters.end());
  外部数据库& db = database();
  // The passages first, then the notes (a file may have no table notes).
  for (const char* table : {"passages", "notes"}) {
    const RecordSetHandle rows = db.OpenTable(
        std::string("select 1 as found from ") + table + " where (" + simplified + ") or (" + traditional + ") limit 1",
        parameters);
    if (rows == kNoRecordSet) continue;
    db.MoveFirst(rows);
    const bool found = !db.IsEOF(rows);
    db.CloseTable(rows);
    if (found) return true;
  }
  return false;
}

void TextStore::lookUpFullText(const std::string& searchText, NameSearchResult& result) {
  const std::string searchable = PassageIndex::searchable(searchText);
  if (searchable.empty()) return;
  const PassageIndexCache& cache = state_.passageIndex;
  if ((!cache.version || cache.version != 外部数据库::versionOf(databasePath_)) && !somePassageMayHold(searchable)) {
    return;
  }
  const PassageIndexCache* texts = passageTexts();
  if (texts == nullptr) return;
  const std::vector<Passage>& passages = texts->index->passages();
  for (const PassageFind& find : texts->index->find(searchText)) {
    const Passage& passage = passages[find.passage];
    TextHit hit{passage.seq, passage.kind, passage.position, std::nullopt, passage.hexagram, passage.book};
    std::string name;
    std::string code;
    if (passage.kind != PassageKind::Paragraph) {
      // A passage of a hexagram that the names table lacks cannot be opened.
      if (passage.hexagram <= 0 || static_cast<std::size_t>(passage.hexagram) >= texts->hexagrams.size() ||
          texts->hexagrams[static_cast<std::size_t>(passage.hexagram)].code.empty()) {
        continue;
      }
      const auto& hexagram = texts->hexagrams[static_cast<std::size_t>(passage.hexagram)];
      name = hexagram.name;
      code = hexagram.code;
      hit.codeNumber = codeNumberFromText(code);
    }
    const std::int32_t codeNumber = hit.codeNumber.value_or(-1);
    result.matches.push_back({textHitItem(passage, find, name, code), codeNumber, std::move(hit)});
  }
  if (texts->notes) lookUpNotes(searchText, *texts, result);
}

// The notes after the passages, in book order, each placed by the passage it explains.
void TextStore::lookUpNotes(const std::string& searchText, const PassageIndexCache& texts, NameSearchResult& result) {
  const std::vector<Passage>& passages = texts.index->passages();
  const std::vector<Passage>& notes = texts.notes->passages();
  for (const PassageFind& find : texts.notes->find(searchText)) {
    const Passage& note = notes[find.passage];
    const auto at = std::lower_bound(passages.begin(), passages.end(), note.hexagram,
                                     [](const Passage& passage, int seq) { return passage.seq < seq; });
    if (at == passages.end() || at->seq != note.hexagram) continue;
    const Passage& passage = *at;
    TextHit hit{passage.seq, passage.kind, passage.position, std::nullopt, passage.hexagram, passage.book, note.seq};
    std::string name;
    std::string code;
    if (passage.kind != PassageKind::Paragraph) {
      if (passage.hexagram <= 0 || static_cast<std::size_t>(passage.hexagram) >= texts.hexagrams.size() ||
          texts.hexagrams[static_cast<std::size_t>(passage.hexagram)].code.empty()) {
        continue;
      }
      const auto& hexagram = texts.hexagrams[static_cast<std::size_t>(passage.hexagram)];
      name = hexagram.name;
      code = hexagram.code;
      hit.codeNumber = codeNumberFromText(code);
    }
    const std::int32_t codeNumber = hit.codeNumber.value_or(-1);
    result.matches.push_back({noteHitItem(passage, note.book, note, find, name, code), codeNumber, std::move(hit)});
  }
}

// The notes as passages (PassageIndexCache::notes); null when the file has none.
std::shared_ptr<const PassageIndex> TextStore::readNotes() {
  外部数据库& db = database();
  const RecordSetHandle rows = db.OpenTable(kNotesStatement);
  if (rows == kNoRecordSet) return nullptr;
  std::vector<Passage> notes;
  for (db.MoveFirst(rows); !db.IsEOF(rows); db.MoveNext(rows)) {
    const auto text = [&](std::string_view column) {
      DatabaseValue value = db.TakeColByName(rows, column);
      return value.isText ? std::move(value.text) : std::string();
    };
    Passage note;
    note.seq = numberIn(text("id"));
    note.hexagram = numberIn(text("passage"));
    note.book = text("source");
    note.traditional = text("traditional");
    note.simplified = text("simplified");
    notes.push_back(std::move(note));
  }
  db.CloseTable(rows);
  if (notes.empty()) return nullptr;
  return std::make_shared<const PassageIndex>(std::move(notes));
}

const PassageIndexCache* TextStore::passageTexts() {
  PassageIndexCache& cache = state_.passageIndex;
  const std::optional<外部数据库::FileVersion> version = 外部数据库::versionOf(databasePath_);
  if (!version || version != cache.version) {
    cache = PassageIndexCache{};
    外部数据库& db = database();

    // The names and codes by id, for the items' places and the choice.
    const RecordSetHandle names = db.OpenTable(kNamesByIdStatement);
    if (names == kNoRecordSet) return nullptr;
    for (db.MoveFirst(names); !db.IsEOF(names); db.MoveNext(names)) {
      const DatabaseValue id = db.ReadColByName(names, "id");
      NameAndCode row;
      if (!id.isText || !readNameAndCode(names, row)) continue;
      const int number = numberIn(id.text);
      if (number <= 0 || number > 1000) continue;
      if (cache.hexagrams.size() <= static_cast<std::size_t>(number)) cache.hexagrams.resize(number + 1);
      auto& slot = cache.hexagrams[static_cast<std::size_t>(number)];
      if (slot.code.empty()) slot = {std::move(row.name), std::move(row.code)};
    }
    db.CloseTable(names);

    const RecordSetHandle rows = db.OpenTable(kPassagesStatement);
    if (rows == kNoRecordSet) {
      // A file without the table keeps finding nothing until it changes.
      const bool noTable = db.lastQueryFailure() == QueryFailure::StatementFailed;
      if (noTable && version && 外部数据库::versionOf(databasePath_) == version) cache.version = version;
      return nullptr;
    }
    std::vector<Passage> passages;
    for (db.MoveFirst(rows); !db.IsEOF(rows); db.MoveNext(rows)) {
      const auto text = [&](std::string_view column) {
        DatabaseValue value = db.TakeColByName(rows, column);
        return value.isText ? std::move(value.text) : std::string();
      };
      std::array<std::string, 7> columns;
      for (std::size_t i = 0; i < columns.size(); ++i) columns[i] = text(kPassageColumnNames[i]);
      passages.push_back(passageFromRow(std::move(columns)));
    }
    db.CloseTable(rows);
    cache.index = std::make_shared<const PassageIndex>(std::move(passages));
    cache.notes = readNotes();
    // Kept only for a file that did not change while it was read.
    if (version && 外部数据库::versionOf(databasePath_) == version) cache.version = version;
  }
  return cache.index ? &cache : nullptr;
}

}  // namespace orlenta
