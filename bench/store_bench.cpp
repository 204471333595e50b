// The name search and the two lookups on the built 六十四.mdb, each beside
// the floor: the same work done with bare sqlite3 calls.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/silent_type_errors.h"
#include "store/code_number.h"
#include "store/text_store.h"

namespace orlenta {
namespace {

const char* const kDatabase = ORLENTA_HEXAGRAM_DATABASE;

// The search box's texts: two name searches, a hexagram number, a coin cast.
struct SearchCase {
  const char* text;
  const char* label;
};
constexpr SearchCase kSearchCases[] = {
    {"乾", "乾 (1 row)"},
    {"", "\"\" (64 rows)"},
    {"24", "24 (number, 1 row)"},
    {"789678", "789678 (cast, 2 rows)"},
};

// The floors open the file as the store does: read-only, never created.
sqlite3* openFloorConnection(benchmark::State& state) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(kDatabase, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    state.SkipWithError("cannot open the database");
  }
  return db;
}

const char* searchText(const benchmark::State& state) {
  return kSearchCases[static_cast<std::size_t>(state.range(0))].text;
}

// One run of the search: connect, query, read every match. A number or a
// cast looks its rows up by id or by code instead of matching names.
void BM_Search(benchmark::State& state) {
  StoreState storeState;
  bench::SilentTypeErrors sink;
  TextStore store(storeState, kDatabase, sink);
  const std::string text = searchText(state);
  for (auto _ : state) {
    NameSearchResult result = store.search(text);
    if (result.connectionFailed) state.SkipWithError("cannot open the database");
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(kSearchCases[static_cast<std::size_t>(state.range(0))].label);
}
BENCHMARK(BM_Search)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The floor of the same run: a fresh connection, one prepared query with the
// pattern bound, both texts of every row copied out and the code read as a
// number.
void BM_SearchFloor(benchmark::State& state) {
  const std::string pattern = std::string("%") + searchText(state) + "%";
  for (auto _ : state) {
    sqlite3* db = openFloorConnection(state);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "select 名称,编码 from [卦象] where 名称 like ? order by id", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, pattern.data(), static_cast<int>(pattern.size()), SQLITE_STATIC);
    std::vector<std::pair<std::string, int>> matches;
    while (sqlite3_step(query) == SQLITE_ROW) {
      std::string name(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                       static_cast<std::size_t>(sqlite3_column_bytes(query, 0)));
      const char* code = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
      matches.emplace_back(std::move(name), static_cast<int>(std::strtol(code, nullptr, 10)));
    }
    sqlite3_finalize(query);
    sqlite3_close_v2(db);
    benchmark::DoNotOptimize(matches);
  }
}
BENCHMARK(BM_SearchFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of a number or cast look-up: a fresh connection, one prepared
// query by id or by the two codes, both texts of every row copied out.
void BM_LookUpFloor(benchmark::State& state) {
  const bool byNumber = state.range(0) == 2;
  const char* statement = byNumber ? "select 名称,编码 from [卦象] where id = ?"
                                   : "select 名称,编码 from [卦象] where 编码 = ? "
                                     "union all select 名称,编码 from [卦象] where 编码 = ?";
  for (auto _ : state) {
    sqlite3* db = openFloorConnection(state);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, statement, -1, &query, nullptr);
    if (byNumber) {
      sqlite3_bind_text(query, 1, "24", -1, SQLITE_STATIC);
    } else {
      sqlite3_bind_text(query, 1, "101010", -1, SQLITE_STATIC);
      sqlite3_bind_text(query, 2, "100110", -1, SQLITE_STATIC);
    }
    std::vector<std::pair<std::string, std::string>> rows;
    while (sqlite3_step(query) == SQLITE_ROW) {
      rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(query, 1)));
    }
    sqlite3_finalize(query);
    sqlite3_close_v2(db);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_LookUpFloor)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// What a view-window fill reads: ReadLineTexts and ReadJudgement of one code.
void BM_Lookups(benchmark::State& state) {
  StoreState storeState;
  bench::SilentTypeErrors sink;
  TextStore store(storeState, kDatabase, sink);
  if (store.search("乾").connectionFailed) state.SkipWithError("cannot open the database");
  for (auto _ : state) {
    LookupResult<LineTexts> lineTexts = store.ReadLineTexts("100010");
    LookupResult<std::string> judgement = store.ReadJudgement("100010");
    benchmark::DoNotOptimize(lineTexts);
    benchmark::DoNotOptimize(judgement);
  }
}
BENCHMARK(BM_Lookups)->Unit(benchmark::kMicrosecond);

void readTexts(sqlite3* db, const char* statement, const char* code, int columns, std::vector<std::string>& into) {
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, statement, -1, &query, nullptr);
  sqlite3_bind_text(query, 1, code, -1, SQLITE_STATIC);
  if (sqlite3_step(query) == SQLITE_ROW) {
    for (int column = 0; column < columns; ++column) {
      const auto* text = sqlite3_column_text(query, column);
      into.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(query);
}

// The floor of the pair: both statements prepared and run on an open
// connection, every text copied out.
void BM_LookupsFloor(benchmark::State& state) {
  sqlite3* db = openFloorConnection(state);
  std::vector<std::string> texts;
  for (auto _ : state) {
    texts.clear();
    readTexts(db,
              "select 名称,上爻爻辞,五爻爻辞,四爻爻辞,三爻爻辞,二爻爻辞,初爻爻辞 from [卦象] "
              "where 编码 = ?",
              "100010", 7, texts);
    readTexts(db, "select 卦辞,卦象 from [卦象] where 编码=?", "100010", 2, texts);
    std::string judgement = texts[7] + "\r\n\r\n" + texts[8];
    benchmark::DoNotOptimize(judgement);
  }
  sqlite3_close_v2(db);
}
BENCHMARK(BM_LookupsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orlenta

BENCHMARK_MAIN();
