// Refilling the main window's match list: emptied, one item per match added,
// the first selected, then laid out as the next paint would. With uniform
// item sizes (the layout's setting) beside the same list measuring every item.

#include <benchmark/benchmark.h>

#include <QListWidget>

#include "bench/support/offscreen_benchmarks.h"
#include "platform/fonts.h"
#include "ui/main/match_list_item_delegate.h"

namespace orlenta {
namespace {

void BM_MatchListRefill(benchmark::State& state) {
  const bool uniform = state.range(0) != 0;
  const int rows = static_cast<int>(state.range(1));
  QListWidget list;
  list.setGeometry(37, 131, 341, 90);
  list.setFont(songTiFont(14));
  list.setItemDelegate(new MatchListItemDelegate(&list));
  list.setUniformItemSizes(uniform);
  list.show();
  const QStringList names = {"乾为天", "水天需", "风天小畜", "天泽履", "地天泰", "天地否"};
  for (auto _ : state) {
    list.clear();
    for (int row = 0; row < rows; ++row) {
      auto* item = new QListWidgetItem(names[row % names.size()]);
      item->setData(Qt::UserRole, row);
      list.addItem(item);
    }
    list.setCurrentRow(0);
    list.doItemsLayout();
    benchmark::DoNotOptimize(list.visualItemRect(list.item(rows - 1)));
  }
  state.SetLabel(std::string(uniform ? "uniform" : "each item measured") + ", " + std::to_string(rows) + " items");
}
BENCHMARK(BM_MatchListRefill)->ArgsProduct({{0, 1}, {64, 100000}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlenta

int main(int argc, char** argv) { return orlenta::bench::runOffscreenBenchmarks(argc, argv); }
