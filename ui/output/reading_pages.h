#pragma once
// A reading's document on paper and as a long picture. Paper: the device's
// whole page with the program's own margins, a heading and the texts under it
// kept on one page, the page number at each page's foot; the PDF writer, the
// printer and the print preview all paint through paintReadingPages, so the
// preview shows what the PDF holds. The picture, for reading on a phone: 1080
// pixels wide at device pixel ratio 2 (2160 physical), as long as the content,
// on white, its document laid out in one column of about 22 characters a line
// and drawn magnified to the picture's width, text and figures alike.

#include <QImage>
#include <QPageLayout>
#include <QString>

#include <memory>
#include <vector>

#include "ui/output/reading_document.h"

class QIODevice;
class QPagedPaintDevice;
class QTextDocument;

namespace orlenta {

// Paper is laid out in pixels at 96 per inch; the page size comes from the device.
constexpr double kLayoutDpi = 96;

// The paper a reading is laid out on, portrait and without the device's
// margins (the pages keep their own): the printer's default paper when it
// reports one (`printerPaper` valid), A4 otherwise and for the PDF.
QPageLayout readingPageLayout(const QPageSize& printerPaper = {});

// Moves a heading (and any block kept with the next) to the next page when
// it would stand apart from what follows; the document's page size is set.
void keepHeadingsWithTexts(QTextDocument& document);

// Paints on a device whose painter starts at the paper's top-left corner
// (a PDF writer without margins, a printer in full-page mode). Returns the
// number of pages, 0 when nothing could be painted.
int paintReadingPages(QPagedPaintDevice& device, const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                      ReadingDocumentOptions options);

// The PDF of the readings into `out` (open for writing), A4 portrait, its
// text mapping giving the characters back (pdf_text_mapping.h). False when
// it cannot be written.
bool writeReadingPdf(QIODevice& out, const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                     const ReadingDocumentOptions& options, const QString& title);
// The same as Qt's PDF writer paints it, the text mapping as it writes it.
bool paintReadingPdf(QIODevice& out, const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                     const ReadingDocumentOptions& options, const QString& title);

constexpr int kPictureWidth = 1080;
constexpr double kPictureScale = 2;
constexpr double kPictureMargin = 48;  // around the text, in the picture's logical pixels
constexpr int kPictureLineCharacters = 22;

// How the picture's document is laid out and drawn: `textWidth` in layout
// pixels holds kPictureLineCharacters of the body text; `zoom` takes layout
// pixels to the picture's logical pixels, filling its width between the margins.
struct PictureLayout {
  double textWidth = 0;
  double zoom = 1;
};
PictureLayout readingPictureLayout();

// The long picture, laid out once and painted a band of rows at a time: a
// picture of many readings (200 are some 540 000 rows) is never whole in
// memory.
class ReadingPicture {
 public:
  ReadingPicture(const PassageStore& store, const std::vector<ReadingSheet>& sheets, ReadingDocumentOptions options);
  ~ReadingPicture();
  ReadingPicture(const ReadingPicture&) = delete;
  ReadingPicture& operator=(const ReadingPicture&) = delete;

  // In physical pixels: 2160 wide, as long as the content.
  QSize size() const { return size_; }
  // Paints the rows from `top` on into `band` (the picture's width).
  void paint(QImage& band, int top) const;

 private:
  std::unique_ptr<QTextDocument> document_;
  double zoom_ = 1;
  QSize size_;
};

// The whole picture in one image, at device pixel ratio 2.
QImage readingPicture(const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                      ReadingDocumentOptions options);

}  // namespace orlenta
