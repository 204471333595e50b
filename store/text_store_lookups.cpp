// The search box's look-ups by hexagram number (the row's id) and by coin cast
// (the rows of its 本卦 and 变卦 codes). Like the name search they list what
// they find; they run on the connection that
// the search has just made, with the values bound, never pasted.

#include <utility>

#include "model/cast_question.h"
#include "store/code_number.h"
#include "store/text_store.h"

namespace orlenta {

namespace {

constexpr const char* kNumberStatement = "select 名称,编码 from [卦象] where id = ?";
// One lookup by code per hexagram, each in the order the lookups by code read
// it. (An "or" or "in" of the two codes would cost a temporary table per run.)
constexpr const char* kCastStatement =
    "select 名称,编码 from [卦象] where 编码 = ? "
    "union all select 名称,编码 from [卦象] where 编码 = ?";

}  // namespace

NameSearchResult TextStore::lookUpNumber(int number, NameSearchResult&& result) {
  外部数据库& db = database();
  const RecordSetHandle rows = db.OpenTable(kNumberStatement, {std::to_string(number)});
  if (searchCannotRead(rows, result)) return std::move(result);
  db.MoveFirst(rows);
  if (!db.IsEOF(rows)) {
    NameAndCode row;
    if (!readMatchRowOrStop(rows, row)) return stoppedAtTypeError(std::move(result));
    const std::int32_t codeNumber = codeNumberFromText(row.code);
    result.matches.push_back({std::move(row.name), codeNumber, ChosenHexagram{codeNumber}});
  }
  db.CloseTable(rows);
  return std::move(result);
}

NameSearchResult TextStore::lookUpCast(const CoinCast& cast, const std::string& searchText, NameSearchResult&& result) {
  外部数据库& db = database();
  const RecordSetHandle rows = db.OpenTable(kCastStatement, {cast.benCode(), cast.bianCode()});
  if (searchCannotRead(rows, result)) return std::move(result);
  // The first row of each code counts, as in the lookups by code, so the item
  // names what the view windows will show.
  std::optional<std::string> benName;
  std::optional<std::string> bianName;
  std::int32_t benCodeNumber = 0;
  db.MoveFirst(rows);
  NameAndCode row;
  for (; !db.IsEOF(rows); db.MoveNext(rows)) {
    if (!readMatchRowOrStop(rows, row)) return stoppedAtTypeError(std::move(result));
    if (row.code == cast.benCode() && !benName) {
      benName = row.name;
      benCodeNumber = codeNumberFromText(row.code);
    }
    if (row.code == cast.bianCode() && !bianName) bianName = std::move(row.name);
  }
  db.CloseTable(rows);
  // A cast whose hexagrams are not both in the table lists nothing.
  if (benName && bianName) {
    ChosenCast chosen{benCodeNumber, cast, *benName, cast.hexagram.hasMovingLine() ? *bianName : *benName, {}};
    const std::string item = castItemText(cast, *benName, *bianName);
    const std::string names = cast.hexagram.hasMovingLine() ? *benName + "之" + *bianName : *benName;
    chosen.question = castQuestionIn(searchText, cast, names);
    result.matches.push_back({item, benCodeNumber, std::move(chosen)});
  }
  return std::move(result);
}

}  // namespace orlenta
