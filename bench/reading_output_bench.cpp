// One reading (789678 问出行, with a note) printed and saved, on Qt's offscreen
// platform with the built 六十四.mdb, in one run:
// - BM_BareTextDocumentPdf: the floor: the same text, as plain text in the
//   same CJK font, through a bare QTextDocument::print to a QPdfWriter;
// - BM_ReadingPdf: the reading's document (texts read, laid out with the
//   figures, headings kept with their texts) painted to PDF;
// - BM_ReadingPicture: the long picture (2160 px wide) painted;
// - BM_ReadingPng: the picture painted and encoded as PNG, as it is saved;
// - BM_ReadingPngQtWriter: the same through Qt's PNG writer (its quality 70,
//   zlib's level 2 with adaptive row filters), for comparison.
// Every output goes to memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>
#include <functional>

#include "bench/support/offscreen_benchmarks.h"
#include "ui/output/png_file.h"
#include "ui/output/reading_pages.h"
#include "ui/reader/reader_page.h"

namespace orlenta {
namespace {

const std::string kDatabase = ORLENTA_HEXAGRAM_DATABASE;

std::vector<ReadingSheet> oneReading() {
  ReadingSheet sheet;
  sheet.castDigits = "789678";
  sheet.question = "出行";
  sheet.castAt = "2026-12-13 22:05:31";
  sheet.note = "出门之前再看一遍。";
  return {sheet};
}

void BM_BareTextDocumentPdf(benchmark::State& state) {
  const PassageStore store(kDatabase);
  ReadingDocumentOptions options;
  const QString text = readingDocument(store, oneReading(), options)->toPlainText();
  QFont font(readerFontFamily(ReaderScript::Simplified));
  font.setPixelSize(15);
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.print(&writer);
    bytes = out.size();
  }
  state.SetLabel("floor: the same text, QTextDocument::print, " + std::to_string(bytes / 1024) + " KiB");
}

// Writes one reading into memory in every round; the label says what and how many KiB.
void writeRounds(benchmark::State& state, const std::string& what,
                 const std::function<bool(const PassageStore&, QIODevice&)>& write) {
  const PassageStore store(kDatabase);
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!write(store, out)) state.SkipWithError("nothing written");
    bytes = out.size();
  }
  state.SetLabel(what + ", " + std::to_string(bytes / 1024) + " KiB");
}

void BM_ReadingPdf(benchmark::State& state) {
  writeRounds(state, "reading to PDF", [](const PassageStore& store, QIODevice& out) {
    return writeReadingPdf(out, store, oneReading(), {}, QStringLiteral("reading"));
  });
}

void BM_ReadingPicture(benchmark::State& state) {
  const PassageStore store(kDatabase);
  QSize size;
  for (auto _ : state) size = readingPicture(store, oneReading(), {}).size();
  state.SetLabel("picture painted, " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
}

void BM_ReadingPng(benchmark::State& state) {
  writeRounds(state, "picture painted and PNG-encoded", [](const PassageStore& store, QIODevice& out) {
    return writePng(readingPicture(store, oneReading(), {}), out);
  });
}

void BM_ReadingPngQtWriter(benchmark::State& state) {
  writeRounds(state, "the same through Qt's PNG writer", [](const PassageStore& store, QIODevice& out) {
    return readingPicture(store, oneReading(), {}).save(&out, "PNG", 70);
  });
}

BENCHMARK(BM_BareTextDocumentPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadingPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadingPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadingPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadingPngQtWriter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlenta

int main(int argc, char** argv) { return orlenta::bench::runOffscreenBenchmarks(argc, argv); }
