/*
 * Turns readings into paper pages and into a long picture. For paper, paintReadingPages lays the
 * document out at the width left between the margins and sets its page size to the body.
 * keepHeadingsWithTexts then pushes split heading chains onto a new page, and each page is drawn
 * as one vertical slice of the single continuous layout, with a foot line added. The PDF is
 * painted through a QPdfWriter into a buffer, and its text mapping is rewritten before the bytes
 * are copied out. For the picture, ReadingPicture lays the document out once at a narrow width,
 * magnifies it to 1080 logical pixels, and draws any band of rows on request.
 */
#include "ui/output/reading_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

#include "ui/common/script_text.h"
#include "ui/output/pdf_text_mapping.h"

namespace orlenta {

namespace {

// Page margins in layout pixels: about 18 mm at the sides and the top, the
// foot a little deeper for the page number.
constexpr double kSideMargin = 68;
constexpr double kTopMargin = 68;
constexpr double kFootMargin = 80;

// floor puts a y that lies exactly on a boundary on the page it starts: with pageHeight 1000, y
// 999 gives 0 and y 1000 gives 1.
int pageOf(double y, double pageHeight) { return static_cast<int>(std::floor(y / pageHeight)); }

void paintFoot(QPainter& painter, const QSizeF& page, int number, int count, ReaderScript script) {
  QFont font(readerFontFamily(script));
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(QColor(0x66, 0x66, 0x66));
  // The foot line is 20 pixels high, 30 pixels into the foot margin, and spans the body's width.
  // The left edge holds the name and the centre holds "n / count".
  const QRectF line(kSideMargin, page.height() - kFootMargin + 30, page.width() - 2 * kSideMargin, 20);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orlenta"));
  painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(number).arg(count));
}

}  // namespace

QPageLayout readingPageLayout(const QPageSize& printerPaper) {
  // With zero margins the painter starts at the paper's corner, and the pages draw their own
  // margins.
  return QPageLayout(printerPaper.isValid() ? printerPaper : QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

void keepHeadingsWithTexts(QTextDocument& document) {
  const double pageHeight = document.pageSize().height();
  if (pageHeight <= 0) return;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!keepsWithNext(block)) continue;
    // A chain runs from a block kept with the next one up to the first block that is not kept with
    // the next, and that block is included.
    QTextBlock last = block;
    while (keepsWithNext(last) && last.next().isValid()) last = last.next();
    const QRectF first = layout->blockBoundingRect(block);
    const QRectF end = layout->blockBoundingRect(last);
    const bool split = pageOf(first.top(), pageHeight) != pageOf(end.bottom() - 1, pageHeight);
    // Only a chain shorter than a page is moved, since a break could not keep a taller one
    // together. Worked example: with pageHeight 1000, top 950 and bottom 1080, the chain lies on
    // pages 0 and 1 and is 130 tall, so a break goes before its first block. The -1 keeps a chain
    // ending exactly at 1000 on page 0.
    if (split && end.bottom() - first.top() < pageHeight) {
      QTextBlockFormat format;
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      QTextCursor(block).mergeBlockFormat(format);
      // The layout is redone from here on before the next chain is measured.
      document.markContentsDirty(block.position(), document.characterCount() - block.position());
      // pageCount forces the layout to be redone, so the next chain's bounding rects already
      // reflect this break.
      document.pageCount();
    }
    // The loop's next() then moves on to the block after the chain.
    block = last;
  }
}

int paintReadingPages(QPagedPaintDevice& device, const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                      ReadingDocumentOptions options) {
  // Device pixels per layout pixel: the PDF writer's 288 dpi gives a scale of 3.
  const double scale = device.logicalDpiX() / kLayoutDpi;
  const QSizeF page(device.width() / scale, device.height() / scale);
  const QSizeF body(page.width() - 2 * kSideMargin, page.height() - kTopMargin - kFootMargin);
  // A page too small for a body over 100 layout pixels each way paints nothing and gives 0.
  if (body.width() <= 100 || body.height() <= 100) return 0;
  options.textWidth = body.width();
  const std::unique_ptr<QTextDocument> document = readingDocument(store, sheets, options);
  document->setPageSize(body);
  keepHeadingsWithTexts(*document);
  const int count = document->pageCount();

  QPainter painter;
  if (!painter.begin(&device)) return 0;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  for (int index = 0; index < count; ++index) {
    if (index > 0 && !device.newPage()) return 0;
    // The outer save keeps the scale for the foot. The inner one drops the page's translation and
    // clip, so the foot is not cut off.
    painter.save();
    painter.scale(scale, scale);
    painter.save();
    // The document's pages are body.height apart, so page index begins at y = index * body.height;
    // it is moved to the top margin and clipped to that slice.
    painter.translate(kSideMargin, kTopMargin - index * body.height());
    context.clip = QRectF(0, index * body.height(), body.width(), body.height());
    painter.setClipRect(context.clip);
    document->documentLayout()->draw(&painter, context);
    painter.restore();
    paintFoot(painter, page, index + 1, count, options.script);
    painter.restore();
  }
  return painter.end() ? count : 0;
}

bool writeReadingPdf(QIODevice& out, const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                     const ReadingDocumentOptions& options, const QString& title) {
  // The whole PDF is painted into a buffer first, because the mapping rewrite needs all its bytes;
  // `out` receives nothing when painting fails.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  if (!paintReadingPdf(pdf, store, sheets, options, title)) return false;
  const QByteArray bytes = withUnifiedTextMapping(pdf.data(), QFont(readerFontFamily(options.script)));
  // A short write counts as failure.
  return out.write(bytes) == bytes.size();
}

bool paintReadingPdf(QIODevice& out, const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                     const ReadingDocumentOptions& options, const QString& title) {
  QPdfWriter writer(&out);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Orlenta"));
  // 288 dpi, so paintReadingPages scales by 3.
  writer.setResolution(static_cast<int>(kLayoutDpi) * 3);
  // The default, invalid paper gives A4.
  writer.setPageLayout(readingPageLayout());
  return paintReadingPages(writer, store, sheets, options) > 0;
}

PictureLayout readingPictureLayout() {
  // Half a character to spare, so that the 22nd is never pushed to the next line.
  const double textWidth = (kPictureLineCharacters + 0.5) * kReadingBodyPixels;
  return {textWidth, (kPictureWidth - 2 * kPictureMargin) / textWidth};
}

ReadingPicture::ReadingPicture(const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                               ReadingDocumentOptions options) {
  const PictureLayout layout = readingPictureLayout();
  zoom_ = layout.zoom;
  options.textWidth = layout.textWidth;
  document_ = readingDocument(store, sheets, options);
  // The height is in logical pixels, rounded up; size_ doubles both sides to physical pixels,
  // which makes the width 2160.
  const double height = std::ceil(document_->size().height() * zoom_ + 2 * kPictureMargin);
  size_ = QSize(static_cast<int>(kPictureWidth * kPictureScale), static_cast<int>(height * kPictureScale));
}

ReadingPicture::~ReadingPicture() = default;

void ReadingPicture::paint(QImage& band, int top) const {
  // At ratio 2, the painter works in the picture's logical pixels.
  band.setDevicePixelRatio(kPictureScale);
  band.fill(Qt::white);
  QPainter painter(&band);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The band's first row in the picture's logical pixels; the document is
  // drawn magnified from the margin, and only what meets the band is drawn.
  const double bandTop = top / kPictureScale;
  painter.translate(kPictureMargin, kPictureMargin - bandTop);
  painter.scale(zoom_, zoom_);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  // A text line that only reaches into the band with its ink (a descender,
  // the antialiased edge of a glyph) is drawn too: the clip reaches two body
  // lines beyond the band, and the band's own edges cut what lies outside.
  const double reach = 2 * kReadingBodyPixels;
  // The clip is in document coordinates: the band's logical rectangle with the translation and the
  // zoom undone.
  context.clip = QRectF(-kPictureMargin / zoom_, (bandTop - kPictureMargin) / zoom_ - reach, kPictureWidth / zoom_,
                        band.height() / kPictureScale / zoom_ + 2 * reach);
  document_->documentLayout()->draw(&painter, context);
}

QImage readingPicture(const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                      ReadingDocumentOptions options) {
  const ReadingPicture layout(store, sheets, options);
  QImage picture(layout.size(), QImage::Format_RGB32);
  // An image too large to allocate comes back null and unpainted.
  if (picture.isNull()) return picture;
  // The image is the picture's full height, so one band from row 0 covers all of it.
  layout.paint(picture, 0);
  return picture;
}

}  // namespace orlenta
