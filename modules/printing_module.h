#pragma once
// Printing as the program sees it. The program itself does not link Qt Print
// Support: the printer's dialogs come from a module that does (printing/,
// installed beside the program), loaded when the user first prints, so that
// starting the program does not load that library.

#include <QPageLayout>
#include <QPageSize>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace orlenta {

// The module's function, exported as "orlenta_preview_and_print": shows the
// print preview over `parent` for a printer at high resolution that paints on
// its full page, laid out by `layoutFor` from the paper the printer reports
// (an invalid size when it reports none); `paint` paints the pages, for the
// preview and for the printer when the user prints. Returns when the preview
// is closed.
using PreviewAndPrintFunction = void (*)(QWidget* parent,
                                         const std::function<QPageLayout(const QPageSize& printerPaper)>& layoutFor,
                                         const std::function<void(QPagedPaintDevice& printer)>& paint);
inline constexpr char kPreviewAndPrintSymbol[] = "orlenta_preview_and_print";
// The module's file name, beside the program.
inline constexpr char kPrintingModule[] = "orlenta-printing.so";

}  // namespace orlenta
