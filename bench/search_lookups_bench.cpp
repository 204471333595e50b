// The search box's look-ups after the name search, on the built 六十四.mdb,
// each beside its floor: the same statements run with bare sqlite3 calls on a
// fresh connection, as every keystroke connects anew.
//
//   qwt   pinyin: the name search, the traditional names, then every name matched
//   既濟  traditional name: the name search, then the traditional names
//   潜龙  full text, a few hits; 之: full text, some 300 passages and most notes
//   潜龙勿用  full text, a 4-character phrase, in passages and in notes
// The full text covers the passages and the notes of 本义 and 程传; the goal
// is one 60 Hz frame (16 ms) per keystroke.
//   乾    the name search alone (a name is found, nothing else runs)
//   aaa   letters found nowhere, as the start-up bench types them: after the
//         first, the characters the file holds nowhere cost no scan

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/silent_type_errors.h"
#include "store/text_store.h"

namespace orlenta {
namespace {

const char* const kDatabase = ORLENTA_HEXAGRAM_DATABASE;

enum class Path { NameSearch, Traditional, Pinyin, FullText };

struct Case {
  const char* text;
  Path path;
  const char* label;
  bool afterStartOnly = false;  // the store has searched the start prompt only, as before the first key
};
constexpr Case kCases[] = {
    {"qwt", Path::Pinyin, "qwt (pinyin)"},
    {"既濟", Path::Traditional, "既濟 (traditional)"},
    {"潜龙", Path::FullText, "潜龙 (full text)"},
    {"之", Path::FullText, "之 (full text, passages and notes)"},
    {"乾", Path::NameSearch, "乾 (name search)"},
    {"潜龙勿用", Path::FullText, "潜龙勿用 (full text, passages and notes)"},
    {"aaa", Path::FullText, "aaa after the start prompt (letters no name, pinyin or text has)", true},
};
const Case& caseOf(const benchmark::State& state) { return kCases[static_cast<std::size_t>(state.range(0))]; }

// One keystroke through the store: connect, the name search, the look-ups.
// The texts of the passages are read once, before the timing (see below),
// except where the store has only searched the start prompt.
void BM_Keystroke(benchmark::State& state) {
  StoreState storeState;
  bench::SilentTypeErrors sink;
  TextStore store(storeState, kDatabase, sink);
  const Case& input = caseOf(state);
  if (input.afterStartOnly) {
    store.search("请输入卦名，例：\"乾\"或是\"乾卦\"");
  } else if (store.search("潜龙").matches.empty()) {
    state.SkipWithError("no passages in the database");
  }
  std::size_t items = 0;
  for (auto _ : state) {
    NameSearchResult result = store.search(input.text);
    items = result.matches.size();
    benchmark::DoNotOptimize(result);
  }
  state.counters["items"] = static_cast<double>(items);
  state.SetLabel(input.label);
}
BENCHMARK(BM_Keystroke)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// The first full-text search after the start or after the file changed: for
// 潜龙 the passages are read and prepared, then searched; the prompt that the
// main window writes at start holds characters no passage has, which one scan
// in SQLite tells without reading the passages. 0: 潜龙 on a file the store
// has never opened; 1: the start prompt on such a file; 2: 潜龙 after the start
// prompt (untimed), as the user's first full-text search in the program.
void BM_FirstFullTextSearch(benchmark::State& state) {
  constexpr const char* kPrompt = "请输入卦名，例：\"乾\"或是\"乾卦\"";
  const char* text = state.range(0) == 1 ? kPrompt : "潜龙";
  bench::SilentTypeErrors sink;
  for (auto _ : state) {
    state.PauseTiming();
    // Made and (below) freed untimed: only the search is measured.
    auto storeState = std::make_unique<StoreState>();
    TextStore store(*storeState, kDatabase, sink);
    if (state.range(0) == 2) benchmark::DoNotOptimize(store.search(kPrompt));
    state.ResumeTiming();
    NameSearchResult result = store.search(text);
    benchmark::DoNotOptimize(result);
    state.PauseTiming();
    storeState.reset();
    state.ResumeTiming();
  }
  state.SetLabel(state.range(0) == 0   ? "潜龙"
                 : state.range(0) == 1 ? "the start prompt"
                                       : "潜龙 after the start prompt");
}
BENCHMARK(BM_FirstFullTextSearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Runs the statement with the parameters bound, every column of every row
// copied out as text.
std::size_t runCopying(sqlite3* db, const char* statement, const std::vector<std::string>& parameters) {
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, statement, -1, &query, nullptr);
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    sqlite3_bind_text(query, static_cast<int>(i + 1), parameters[i].data(), static_cast<int>(parameters[i].size()),
                      SQLITE_STATIC);
  }
  std::vector<std::string> cells;
  std::size_t rows = 0;
  while (sqlite3_step(query) == SQLITE_ROW) {
    ++rows;
    for (int column = 0; column < sqlite3_column_count(query); ++column) {
      const auto* text = sqlite3_column_text(query, column);
      cells.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(query);
  benchmark::DoNotOptimize(cells);
  return rows;
}

// The floor: a fresh read-only connection, the name search's statement, then
// the statement of each look-up the text reaches, in bare SQLite. Pinyin's
// floor reads every name; the full text's is one scan of both scripts of
// every passage, then of every note, with instr().
void BM_KeystrokeFloor(benchmark::State& state) {
  const Case& input = caseOf(state);
  const std::string text = input.text;
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(kDatabase, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    runCopying(db, "select 名称,编码 from [卦象] where 名称 like ? order by id", {"%" + text + "%"});
    if (input.path != Path::NameSearch) {
      runCopying(db,
                 "select 名称,编码 from [卦象] join traditional_names on traditional_names.hexagram = "
                 "[卦象].id where instr(traditional_names.name, ?) > 0 or "
                 "instr(traditional_names.short_name, ?) > 0 order by [卦象].id",
                 {text, text});
    }
    if (input.path == Path::Pinyin) runCopying(db, "select 名称,编码 from [卦象] order by id", {});
    if (input.path == Path::FullText) {
      runCopying(db,
                 "select seq, hexagram, kind, book, position, traditional, simplified from passages "
                 "where instr(simplified, ?) > 0 or instr(traditional, ?) > 0 order by seq",
                 {text, text});
      runCopying(db,
                 "select id, passage, source, traditional, simplified from notes "
                 "where instr(simplified, ?) > 0 or instr(traditional, ?) > 0 order by id",
                 {text, text});
    }
    sqlite3_close_v2(db);
  }
  state.SetLabel(input.label);
}
BENCHMARK(BM_KeystrokeFloor)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orlenta

BENCHMARK_MAIN();
