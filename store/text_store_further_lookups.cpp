// The look-ups that run where the name search found nothing: the traditional
// names, pinyin, and the full text of every passage. They read the tables that
// later versions of the database add (traditional_names, passages) through the
// connection the search has just made; where a table is missing or a value is
// not a text they find nothing, without a warning or the type error.

#include <algorithm>
#include <chrono>
#include <future>
#include <utility>

#include "store/code_number.h"
#include "store/search/passage_texts.h"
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

bool TextStore::somePassageMayHold(const std::string& searchable,
                                   const std::optional<外部数据库::FileVersion>& version) {
  const HoldingCondition holding = holdingCondition(searchable);
  AbsentCharacters& absent = state_.absentCharacters;
  if (!version || absent.version != version) absent = {version, {}};
  for (const std::string& character : holding.characters) {
    if (absent.characters.contains(character)) return false;
  }
  外部数据库& db = database();
  // The file's list of the characters its texts use answers most texts
  // found nowhere (the search box's prompt, at every start) without a scan.
  if (textsUseEveryCharacterOf(db, searchable) == false) return false;
  // The passages first, then the notes (a file may have no table notes).
  bool scannedAll = true;
  for (const char* table : {"passages", "notes"}) {
    const RecordSetHandle rows = db.OpenTable(
        std::string("select 1 as found from ") + table + " where " + holding.sql + " limit 1", holding.parameters);
    if (rows == kNoRecordSet) {
      scannedAll = scannedAll && std::string_view(table) == "notes" &&
                   db.lastQueryFailure() == QueryFailure::StatementFailed;  // a file without notes
      continue;
    }
    db.MoveFirst(rows);
    const bool found = !db.IsEOF(rows);
    db.CloseTable(rows);
    if (found) return true;
  }
  // One character found nowhere is remembered for this version of the file
  // (of several, which one is absent the scan does not tell).
  if (scannedAll && version && holding.characters.size() == 1) absent.characters.insert(holding.characters.front());
  return false;
}

void TextStore::lookUpFullText(const std::string& searchText, NameSearchResult& result) {
  const std::string searchable = PassageIndex::searchable(searchText);
  if (searchable.empty()) return;
  const std::optional<外部数据库::FileVersion> version = 外部数据库::versionOf(databasePath_);
  takeReadTexts(version);
  const PassageIndexCache& cache = state_.passageIndex;
  PassageIndexCache holding;
  const PassageIndexCache* texts = &cache;
  if (!version || cache.version != version) {
    if (!somePassageMayHold(searchable, version)) return;
    // The whole texts are read on a worker meanwhile; this search reads only
    // what may hold the text, as every search does until the whole is read.
    readTextsMeanwhile(version);
    holding = readPassageTextsHolding(database(), searchable);
    texts = &holding;
  }
  if (!texts->index) return;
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
    result.matches.push_back(
        {textHitItem(passage, find, name, code), codeNumber, std::move(hit), wholeTextCutOff(passage, find)});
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
    result.matches.push_back({noteHitItem(passage, note.book, note, find, name, code), codeNumber, std::move(hit),
                              wholeTextCutOff(note, find)});
  }
}

void TextStore::takeReadTexts(const std::optional<外部数据库::FileVersion>& version) {
  std::future<PassageIndexCache>& reading = state_.passageTextsReading;
  if (!reading.valid() || reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  PassageIndexCache texts = reading.get();
  if (version && texts.version == version) state_.passageIndex = std::move(texts);
}

void TextStore::readTextsMeanwhile(const std::optional<外部数据库::FileVersion>& version) {
  std::future<PassageIndexCache>& reading = state_.passageTextsReading;
  if (!version || reading.valid()) return;
  reading = std::async(std::launch::async, readPassageTextsAlone, databasePath_);
}

}  // namespace orlenta
