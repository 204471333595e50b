#pragma once
// Program-wide state of the text store: only what outlives one call, the
// connection object whose current connection the last successful name search
// made and the lookups then read, and the texts the full-text look-up keeps.

#include <future>

#include "store/external_database.h"
#include "store/search/passage_index.h"
#include "store/search/passage_texts.h"

namespace orlenta {

struct StoreState {
  外部数据库 外部数据库1;
  // The texts that the full-text look-up searches, read once per file version.
  PassageIndexCache passageIndex;
  // Those texts while a worker reads them (the first full-text search of a
  // version does not wait for them); destroyed first, waiting for the worker.
  std::future<PassageIndexCache> passageTextsReading;
  // Characters found in no passage or note of a version of the file.
  AbsentCharacters absentCharacters;
};

}  // namespace orlenta
