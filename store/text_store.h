#pragma once
// The store as the windows use it: the connection object 外部数据库1 with the
// name search and the two lookups by hexagram code over it.

#include <optional>
#include <string>

#include "model/number_and_cast.h"
#include "store/external_database.h"
#include "store/name_search_result.h"
#include "store/store_state.h"
#include "store/type_error_sink.h"

namespace orlenta {

class TextStore {
 public:
  // databasePath: the program directory + "/六十四.mdb".
  TextStore(StoreState& state, std::string databasePath, TypeErrorSink& typeErrors);

  // One run of the name search for the search box's text: connects anew,
  // queries the names that contain the text (its first "卦" removed). A text
  // that names a hexagram number or a coin cast instead lists that one item.
  NameSearchResult search(const std::string& searchText);

  // Fills state().lookedUp for the code. False when a value was not a text
  // (already reported to the sink): the caller stops its steps.
  bool ReadLineTexts(const std::string& code);

  // Judgement + "\r\n\r\n" + image text; nullopt after a type error.
  std::optional<std::string> ReadJudgement(const std::string& code);

  void CloseDatabase();

  外部数据库& database() { return 外部数据库1_; }
  StoreState& state() { return state_; }
  const LookedUpTexts& lookedUp() const { return state_.lookedUp; }
  const std::string& databasePath() const { return databasePath_; }

 private:
  // Reports to the sink; when the sink returns, closes the query's record set.
  void reportTypeError();
  NameSearchResult stopAtTypeError(NameSearchResult&& partial);

  // The search box's look-ups by number and by cast, on the connection that
  // search() has just made (text_store_lookups.cpp).
  NameSearchResult lookUpNumber(int number, NameSearchResult&& result);
  NameSearchResult lookUpCast(const CoinCast& cast, NameSearchResult&& result);

  StoreState& state_;
  std::string databasePath_;
  TypeErrorSink& typeErrors_;
  外部数据库 外部数据库1_;
};

}  // namespace orlenta
