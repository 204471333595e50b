// The name search and the two lookups on the built 六十四.mdb, each beside
// the floor: the same work done with bare sqlite3 calls.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "store/code_number.h"
#include "store/text_store.h"

namespace orlenta {
namespace {

const char* const kDatabase = ORLENTA_HEXAGRAM_DATABASE;

class IgnoringSink : public TypeErrorSink {
 public:
  void reportTypeError() override {}
};

const char* searchText(const benchmark::State& state) { return state.range(0) == 0 ? "乾" : ""; }

// One run of the name search: connect, query, read every match.
void BM_Search(benchmark::State& state) {
  StoreState storeState;
  IgnoringSink sink;
  TextStore store(storeState, kDatabase, sink);
  const std::string text = searchText(state);
  for (auto _ : state) {
    NameSearchResult result = store.search(text);
    if (result.connectionFailed) state.SkipWithError("cannot open the database");
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(text.empty() ? "\"\" (64 rows)" : "乾 (1 row)");
}
BENCHMARK(BM_Search)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of the same run: a fresh connection, one prepared query with the
// pattern bound, both texts of every row copied out and the code read as a
// number.
void BM_SearchFloor(benchmark::State& state) {
  const std::string pattern = std::string("%") + searchText(state) + "%";
  for (auto _ : state) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(kDatabase, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
      state.SkipWithError("cannot open the database");
    }
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "select 名称,编码 from [卦象] where 名称 like ? order by id", -1,
                       &query, nullptr);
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

// What a view-window fill reads: ReadLineTexts and ReadJudgement of one code.
void BM_Lookups(benchmark::State& state) {
  StoreState storeState;
  IgnoringSink sink;
  TextStore store(storeState, kDatabase, sink);
  if (store.search("乾").connectionFailed) state.SkipWithError("cannot open the database");
  for (auto _ : state) {
    store.ReadLineTexts("100010");
    std::optional<std::string> judgement = store.ReadJudgement("100010");
    benchmark::DoNotOptimize(judgement);
    benchmark::DoNotOptimize(store.lookedUp());
  }
}
BENCHMARK(BM_Lookups)->Unit(benchmark::kMicrosecond);

void readTexts(sqlite3* db, const char* statement, const char* code, int columns,
               std::vector<std::string>& into) {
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
  sqlite3* db = nullptr;
  sqlite3_open_v2(kDatabase, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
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
