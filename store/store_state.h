#pragma once
// Program-wide state of the text store: only what outlives one call, the
// connection object whose current connection the last successful name search
// made and the lookups then read.

#include "store/external_database.h"

namespace orlenta {

struct StoreState {
  外部数据库 外部数据库1;
};

}  // namespace orlenta
