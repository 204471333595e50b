/*
 * Shows a print preview of the default printer: layoutFor picks the page layout from its default
 * paper, and paint draws each requested pass full-page.
 */
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "modules/printing_module.h"

extern "C" Q_DECL_EXPORT void orlenta_preview_and_print(
    QWidget* parent, const std::function<QPageLayout(const QPageSize& printerPaper)>& layoutFor,
    const std::function<void(QPagedPaintDevice& printer)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setPageLayout(layoutFor(QPrinterInfo(printer).defaultPageSize()));
  QPrintPreviewDialog preview(&printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&paint](QPrinter* target) {
    target->setFullPage(true);
    paint(*target);
  });
  // exec blocks until the dialog closes, so printer and paint outlive every request.
  preview.exec();
}
