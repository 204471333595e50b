// The printing module's print preview, offscreen: its printer is laid out as
// asked and paints its full page.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <string>

#include "modules/printing_module.h"

namespace orlenta {
namespace {

// Loads the printing module built next to the tests and looks up its preview-and-print function. A
// missing module or symbol gives null, which the test reports.
PreviewAndPrintFunction previewAndPrintOfTheBuild() {
  const std::string path = std::string(ORLENTA_RUNTIME_DIR) + "/" + kPrintingModule;
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  return module ? reinterpret_cast<PreviewAndPrintFunction>(::dlsym(module, kPreviewAndPrintSymbol)) : nullptr;
}

TEST(PrintingModule, ThePreviewPaintsTheFullPageOfThePrinterLaidOutAsAsked) {
  const PreviewAndPrintFunction previewAndPrint = previewAndPrintOfTheBuild();
  ASSERT_NE(previewAndPrint, nullptr) << "module " << kPrintingModule << " or its function";
  QWidget parent;
  parent.show();
  const QPageLayout asked(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 6, 7, 8),
                          QPageLayout::Millimeter);
  int layoutsAsked = 0;
  int paints = 0;
  bool printerWithFullPage = false;
  QPageLayout painted;
  // Closes the preview once it has painted (or, failing that, after a while).
  int waited = 0;
  QTimer closer;
  // The preview runs modal inside previewAndPrint, so this timer is what closes it. Every 50 ms it
  // rejects the active preview once a page has been painted, or after 400 ticks, about 20 seconds,
  // without one.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (preview && (paints > 0 || ++waited > 400)) preview->reject();
  });
  closer.start(50);
  previewAndPrint(
      &parent,
      [&](const QPageSize&) {
        // The layout callback must be asked exactly once, and it answers with A5 landscape in
        // millimetres.
        ++layoutsAsked;
        return asked;
      },
      [&](QPagedPaintDevice& device) {
        ++paints;
        // Records whether the device is a printer set to full page, and the layout it carries, for
        // the checks made after the preview has closed.
        printerWithFullPage = device.devType() == QInternal::Printer && static_cast<QPrinter&>(device).fullPage();
        painted = device.pageLayout();
        QPainter painter(&device);
        painter.drawText(QPointF(100, 100), QStringLiteral("乾"));
      });
  EXPECT_EQ(layoutsAsked, 1);
  EXPECT_GE(paints, 1) << "the preview painted the pages";
  EXPECT_TRUE(printerWithFullPage);
  EXPECT_EQ(painted.pageSize().id(), QPageSize::A5);
  EXPECT_EQ(painted.orientation(), QPageLayout::Landscape);
}

}  // namespace
}  // namespace orlenta
