#include "store/text_store.h"

#include <optional>
#include <utility>

#include "store/code_number.h"
#include "store/search/search_text.h"

namespace orlenta {

namespace {

// Values are bound, never pasted into the statement text.
constexpr const char* kLineTextsStatement =
    "select 名称,上爻爻辞,五爻爻辞,四爻爻辞,三爻爻辞,二爻爻辞,初爻爻辞 from [卦象] where 编码 = ?";
constexpr const char* kJudgementStatement = "select 卦辞,卦象 from [卦象] where 编码=?";
constexpr const char* kNameSearchStatement = "select 名称,编码 from [卦象] where 名称 like ? order by id";

}  // namespace

TextStore::TextStore(StoreState& state, std::string databasePath, TypeErrorSink& typeErrors)
    : state_(state), databasePath_(std::move(databasePath)), typeErrors_(typeErrors) {
  // A file without the table or one of the columns these read is no database of ours.
  database().requireStatements({kLineTextsStatement, kJudgementStatement, kNameSearchStatement});
}

NameSearchResult TextStore::search(const std::string& typedText) {
  // The text the user sees: a NUL shows as nothing, but would end the pattern.
  const std::string searchText = withoutNulCharacters(typedText);
  NameSearchResult result;

  // Every run connects anew; a failed open keeps the earlier connection.
  // The program only reads (every connection is read-only; the flag says so
  // at the call) and never prompts.
  constexpr bool kReadOnly = true;
  constexpr bool kNoPrompt = true;
  外部数据库& db = database();
  if (!db.OpenMdbDatabase(databasePath_, /*user=*/"", /*password=*/"", kReadOnly, kNoPrompt)) {
    result.connectionFailed = true;
    return result;
  }

  const std::string reduced = withoutFirstGua(searchText);
  if (const std::optional<int> number = hexagramNumberIn(reduced)) {
    return lookUpNumber(*number, std::move(result));
  }
  if (const std::optional<CoinCast> cast = coinCastIn(reduced)) {
    return lookUpCast(*cast, searchText, std::move(result));
  }

  // "%" and "_" typed by the user stay LIKE wildcards.
  const std::string pattern = "%" + reduced + "%";
  const RecordSetHandle rows = db.OpenTable(kNameSearchStatement, {pattern});
  if (searchCannotRead(rows, result)) return result;
  db.MoveFirst(rows);
  NameAndCode row;
  while (!db.IsEOF(rows)) {
    if (!readMatchRowOrStop(rows, row)) return stoppedAtTypeError(std::move(result));
    const std::int32_t codeNumber = codeNumberFromText(row.code);
    result.matches.push_back({std::move(row.name), codeNumber, ChosenHexagram{codeNumber}});
    db.MoveNext(rows);
  }
  db.CloseTable(rows);
  if (result.matches.empty()) return lookUpFurther(searchText, std::move(result));
  return result;
}

NameSearchResult TextStore::stoppedAtTypeError(NameSearchResult&& partial) {
  partial.typeError = true;
  return std::move(partial);
}

bool TextStore::searchCannotRead(RecordSetHandle rows, NameSearchResult& result) {
  // A file that cannot be read is reported like one that cannot be opened; a
  // statement that fails for the text's sake (a pattern over SQLite's limit)
  // simply finds nothing.
  if (rows != kNoRecordSet || database().lastQueryFailure() != QueryFailure::Unreadable) return false;
  result.connectionFailed = true;
  return true;
}

bool TextStore::readTextColumns(RecordSetHandle rows, std::initializer_list<TextColumn> columns) {
  for (const TextColumn& column : columns) {
    DatabaseValue value = database().ReadColByName(rows, column.name);
    if (!value.isText) return false;
    *column.text = std::move(value.text);
  }
  return true;
}

bool TextStore::readTextColumnsOrStop(RecordSetHandle rows, std::initializer_list<TextColumn> columns, AfterRow after) {
  if (!readTextColumns(rows, columns)) {
    reportTypeError(rows);
    return false;
  }
  if (after == AfterRow::Close) database().CloseTable(rows);
  return true;
}

bool TextStore::readNameAndCode(RecordSetHandle rows, NameAndCode& row) {
  return readTextColumns(rows, {{"名称", &row.name}, {"编码", &row.code}});
}

bool TextStore::readMatchRowOrStop(RecordSetHandle rows, NameAndCode& row) {
  return readTextColumnsOrStop(rows, {{"名称", &row.name}, {"编码", &row.code}}, AfterRow::KeepOpen);
}

void TextStore::reportTypeError(RecordSetHandle rows) {
  typeErrors_.reportTypeError();
  // Only a test's sink returns; leave no record set open behind the stop.
  database().CloseTable(rows);
}

bool TextStore::lookupCannotRead() {
  // The statements are fixed and the code is bound: on a live connection a
  // failure can only come from the file.
  const QueryFailure failure = database().lastQueryFailure();
  return database().isConnected() && (failure == QueryFailure::Unreadable || failure == QueryFailure::StatementFailed);
}

LookupResult<LineTexts> TextStore::ReadLineTexts(const std::string& code) {
  外部数据库& db = database();
  const RecordSetHandle rows = db.OpenTable(kLineTextsStatement, {code});
  if (rows == kNoRecordSet && lookupCannotRead()) return LookupFailure::Unreadable;
  db.MoveFirst(rows);
  LineTexts texts;
  // Column by column, in this order: the first value that is not a text stops the lookup.
  if (!readTextColumnsOrStop(rows,
                             {{"名称", &texts.名称},
                              {"上爻爻辞", &texts.上爻爻辞},
                              {"五爻爻辞", &texts.五爻爻辞},
                              {"四爻爻辞", &texts.四爻爻辞},
                              {"三爻爻辞", &texts.三爻爻辞},
                              {"二爻爻辞", &texts.二爻爻辞},
                              {"初爻爻辞", &texts.初爻爻辞}},
                             AfterRow::Close)) {
    return LookupFailure::TypeError;
  }
  return texts;
}

LookupResult<std::string> TextStore::ReadJudgement(const std::string& code) {
  外部数据库& db = database();
  const RecordSetHandle rows = db.OpenTable(kJudgementStatement, {code});
  if (rows == kNoRecordSet && lookupCannotRead()) return LookupFailure::Unreadable;
  db.MoveFirst(rows);
  std::string judgement;
  std::string image;
  if (!readTextColumnsOrStop(rows, {{"卦辞", &judgement}, {"卦象", &image}}, AfterRow::Close)) {
    return LookupFailure::TypeError;
  }
  return judgement + "\r\n\r\n" + image;
}

void TextStore::CloseDatabase() { database().CloseDatabase(); }

}  // namespace orlenta
