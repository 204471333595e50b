#pragma once
// The store as the windows use it: the connection object 外部数据库1 with the
// name search and the two lookups by hexagram code over it.

#include <functional>
#include <initializer_list>
#include <string>

#include "model/number_and_cast.h"
#include "store/line_texts.h"
#include "store/lookup_result.h"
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
  // Where the names find nothing, the text is looked for in turn among the
  // traditional names, as pinyin, and in the texts of every passage; those
  // look-ups never warn and never stop at a type error: a file without their
  // tables, or with values they cannot read, lets them find nothing. A file
  // that cannot be opened or read (missing, damaged, locked past the busy
  // timeout) is a failed connection; a statement that fails because of the
  // text itself gives an empty list.
  NameSearchResult search(const std::string& searchText);

  // The two lookups read through the connection that the last successful
  // search made current; they never connect themselves. Before any search has
  // connected they find no row: empty texts. Unreadable when that connection
  // can no longer read the file; TypeError (already reported to the sink)
  // when a value is not a text.
  LookupResult<LineTexts> ReadLineTexts(const std::string& code);
  // Judgement + "\r\n\r\n" + image text.
  LookupResult<std::string> ReadJudgement(const std::string& code);

  void CloseDatabase();

  外部数据库& database() { return state_.外部数据库1; }
  const std::string& databasePath() const { return databasePath_; }

 private:
  // Reports to the sink; when the sink returns, closes the query's record set.
  void reportTypeError(RecordSetHandle rows);
  // A search result that stopped at a type error (already reported).
  static NameSearchResult stoppedAtTypeError(NameSearchResult&& partial);

  // A named column of the current row and the text it is read into.
  struct TextColumn {
    const char* name;
    std::string* text;
  };
  // Reads the columns of the current row in order into their texts; false at
  // the first value that is not a text (the texts after it keep their values).
  bool readTextColumns(RecordSetHandle rows, std::initializer_list<TextColumn> columns);
  // The same where a value that is not a text stops the read: it is reported
  // and the record set closed (false). A lookup reads one row, so `Close`
  // closes the record set after a complete read as well.
  enum class AfterRow { KeepOpen, Close };
  bool readTextColumnsOrStop(RecordSetHandle rows, std::initializer_list<TextColumn> columns, AfterRow after);

  // A match row: its 名称 and 编码, read in that order.
  struct NameAndCode {
    std::string name;
    std::string code;
  };
  // Without reporting (the further look-ups never stop at a type error).
  bool readNameAndCode(RecordSetHandle rows, NameAndCode& row);
  // Stopping at a type error, as the name search and its look-ups do.
  bool readMatchRowOrStop(RecordSetHandle rows, NameAndCode& row);
  // After a search's OpenTable: whether it gave no record set because the file
  // could not be read; the result then reports a failed connection.
  bool searchCannotRead(RecordSetHandle rows, NameSearchResult& result);

  // The search box's look-ups by number and by cast, on the connection that
  // search() has just made (text_store_lookups.cpp).
  NameSearchResult lookUpNumber(int number, NameSearchResult&& result);
  // searchText: as typed, for the question after the cast.
  NameSearchResult lookUpCast(const CoinCast& cast, const std::string& searchText, NameSearchResult&& result);
  // The look-ups after a name search that found nothing, on its connection
  // (text_store_further_lookups.cpp): traditional name, pinyin, full text.
  NameSearchResult lookUpFurther(const std::string& searchText, NameSearchResult&& result);
  std::vector<Match> lookUpTraditionalName(const std::string& reducedText);
  std::vector<Match> lookUpPinyin(const std::string& letters);
  // The match rows of a look-up's statement whose name `keep` accepts, in
  // order; none when a row is not a text (the look-ups never stop at one).
  std::vector<Match> readMatches(const std::string& statement, const std::vector<std::string>& parameters,
                                 const std::function<bool(const std::string&)>& keep);
  void lookUpFullText(const std::string& searchText, NameSearchResult& result);
  void lookUpNotes(const std::string& searchText, const PassageIndexCache& texts, NameSearchResult& result);
  // The whole texts that a worker has read, kept when they are of this
  // version of the file; nothing while the worker still reads.
  void takeReadTexts(const std::optional<外部数据库::FileVersion>& version);
  // Starts reading the whole texts on a worker, unless one reads already.
  void readTextsMeanwhile(const std::optional<外部数据库::FileVersion>& version);
  // Before the passages are read for a version of the file: whether any
  // passage holds a few of the text's characters at all (one scan in SQLite),
  // so that a text found nowhere, such as the prompt at start, costs no read
  // of every passage.
  // A character that one scan found nowhere in a version of the file is
  // remembered, so that a text with it costs no scan.
  bool somePassageMayHold(const std::string& searchable, const std::optional<外部数据库::FileVersion>& version);

  // After a lookup's OpenTable gave no record set: whether the connection it
  // ran on failed to read (rather than there being no connection at all).
  bool lookupCannotRead();

  StoreState& state_;
  std::string databasePath_;
  TypeErrorSink& typeErrors_;
};

}  // namespace orlenta
