#include "store/text_store.h"

#include <array>
#include <utility>

#include "store/code_number.h"
#include "store/search_text.h"

namespace orlenta {

namespace {

// Values are bound, never pasted into the statement text.
constexpr const char* kLineTextsStatement =
    "select 名称,上爻爻辞,五爻爻辞,四爻爻辞,三爻爻辞,二爻爻辞,初爻爻辞 from [卦象] where 编码 = ?";
constexpr const char* kJudgementStatement = "select 卦辞,卦象 from [卦象] where 编码=?";
constexpr const char* kNameSearchStatement =
    "select 名称,编码 from [卦象] where 名称 like ? order by id";

}  // namespace

TextStore::TextStore(StoreState& state, std::string databasePath, TypeErrorSink& typeErrors)
    : state_(state), databasePath_(std::move(databasePath)), typeErrors_(typeErrors) {}

NameSearchResult TextStore::search(const std::string& searchText) {
  NameSearchResult result;
  result.listVisible = matchListVisibleFor(searchText);

  // Every run connects anew; a failed open keeps the earlier connection.
  if (!外部数据库1_.OpenMdbDatabase(databasePath_, "", "", false, true)) {
    result.connectionFailed = true;
    return result;
  }

  const std::string reduced = withoutFirstGua(searchText);
  if (const std::optional<int> number = hexagramNumberIn(reduced)) {
    return lookUpNumber(*number, std::move(result));
  }
  if (const std::optional<CoinCast> cast = coinCastIn(reduced)) {
    return lookUpCast(*cast, std::move(result));
  }

  // "%" and "_" typed by the user stay LIKE wildcards.
  const std::string pattern = "%" + reduced + "%";
  state_.currentRecordSet = 外部数据库1_.OpenTable(kNameSearchStatement, {pattern});
  const RecordSetHandle rows = state_.currentRecordSet;
  外部数据库1_.MoveFirst(rows);
  while (!外部数据库1_.IsEOF(rows)) {
    DatabaseValue name = 外部数据库1_.ReadColByName(rows, "名称");
    if (!name.isText) return stopAtTypeError(std::move(result));
    const DatabaseValue code = 外部数据库1_.ReadColByName(rows, "编码");
    if (!code.isText) return stopAtTypeError(std::move(result));
    result.matches.push_back({std::move(name.text), codeNumberFromText(code.text)});
    外部数据库1_.MoveNext(rows);
  }
  if (!result.matches.empty()) result.selectedIndex = 0;
  外部数据库1_.CloseTable(rows);
  return result;
}

NameSearchResult TextStore::stopAtTypeError(NameSearchResult&& partial) {
  reportTypeError();
  partial.typeError = true;
  return std::move(partial);
}

void TextStore::reportTypeError() {
  typeErrors_.reportTypeError();
  // Only a test's sink returns; leave no record set open behind the stop.
  外部数据库1_.CloseTable(state_.currentRecordSet);
}

bool TextStore::ReadLineTexts(const std::string& code) {
  LookedUpTexts& texts = state_.lookedUp;
  const std::array<std::pair<const char*, std::string*>, 7> columns = {{
      {"名称", &texts.名称},
      {"上爻爻辞", &texts.上爻爻辞},
      {"五爻爻辞", &texts.五爻爻辞},
      {"四爻爻辞", &texts.四爻爻辞},
      {"三爻爻辞", &texts.三爻爻辞},
      {"二爻爻辞", &texts.二爻爻辞},
      {"初爻爻辞", &texts.初爻爻辞},
  }};
  state_.currentRecordSet = 外部数据库1_.OpenTable(kLineTextsStatement, {code});
  外部数据库1_.MoveFirst(state_.currentRecordSet);
  // Column by column: a value is stored before the next one is read.
  for (const auto& [column, target] : columns) {
    DatabaseValue value = 外部数据库1_.ReadColByName(state_.currentRecordSet, column);
    if (!value.isText) {
      reportTypeError();
      return false;
    }
    *target = std::move(value.text);
  }
  外部数据库1_.CloseTable(state_.currentRecordSet);
  return true;
}

std::optional<std::string> TextStore::ReadJudgement(const std::string& code) {
  state_.currentRecordSet = 外部数据库1_.OpenTable(kJudgementStatement, {code});
  外部数据库1_.MoveFirst(state_.currentRecordSet);
  DatabaseValue judgement = 外部数据库1_.ReadColByName(state_.currentRecordSet, "卦辞");
  if (!judgement.isText) {
    reportTypeError();
    return std::nullopt;
  }
  const DatabaseValue image = 外部数据库1_.ReadColByName(state_.currentRecordSet, "卦象");
  if (!image.isText) {
    reportTypeError();
    return std::nullopt;
  }
  外部数据库1_.CloseTable(state_.currentRecordSet);
  return std::move(judgement.text) + "\r\n\r\n" + image.text;
}

void TextStore::CloseDatabase() { 外部数据库1_.CloseDatabase(); }

}  // namespace orlenta
