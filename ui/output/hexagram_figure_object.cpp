/*
 * Draws a reading's line figures as inline objects of a QTextDocument. format() packs the 本卦 code,
 * the moving lines as a string of '0' and '1', and the 变卦 code into user properties of a character
 * format. The handler that registerWith installs reads these back in intrinsicSize and drawObject.
 * All positions come from figureColumnCentres, figureLineRect and figureMarkRect, at the scale
 * figureScale gives for the width.
 */
#include "ui/output/hexagram_figure_object.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

namespace orlenta {

namespace {

// Keys under which format() stores its values; intrinsicSize and drawObject must read the same
// keys.
enum Property {
  BenCode = QTextFormat::UserProperty + 1,
  Moving,
  BianCode,
  Width,
};

// Full-size geometry in pixels, multiplied by the figure's scale. There are six rows of kRowPitch,
// each holding a bar of kBarHeight centred in it, with kPadding above and below, so a figure is
// 6×24+2×6 = 156 high at scale 1.
constexpr double kRowPitch = 24;
constexpr double kBarWidth = 132;
constexpr double kBarHeight = 13;
constexpr double kGap = 18;
constexpr double kMarkSize = 12;
constexpr double kPadding = 6;
// The narrowest width that holds two figures, their marks and the arrow at full size.
constexpr double kFullSizeWidth = 520;

// Draws line positions 1..6 from bottom to top, reading code's characters: '1' is yang and any
// other character is yin. It stops early when code is shorter than six. A yin line is two halves
// of (132−18)/2 = 57 each, with the gap between them. A mark is drawn only where moving has '1' at
// the same index, so an empty moving string draws no marks.
void drawLines(QPainter& painter, double centre, const QString& code, const QString& moving, double scale) {
  for (int position = 1; position <= 6 && position <= code.size(); ++position) {
    const QRectF bar = figureLineRect(centre, position, scale);
    const bool yang = code[position - 1] == QLatin1Char('1');
    if (yang) {
      painter.fillRect(bar, kFigureYang);
    } else {
      const double half = (kBarWidth - kGap) * scale / 2;
      painter.fillRect(QRectF(bar.left(), bar.top(), half, bar.height()), kFigureYin);
      painter.fillRect(QRectF(bar.right() - half, bar.top(), half, bar.height()), kFigureYin);
    }
    if (position > moving.size() || moving[position - 1] != QLatin1Char('1')) continue;
    // ○ beside an old yang line, × beside an old yin line.
    const QRectF mark = figureMarkRect(centre, position, scale);
    // Antialiasing and the pen are set only for the mark and are undone by restore, so the bars'
    // fills are unaffected.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFigureMark, 2.2 * scale));
    painter.setBrush(Qt::NoBrush);
    if (yang) {
      painter.drawEllipse(mark);
    } else {
      painter.drawLine(mark.topLeft(), mark.bottomRight());
      painter.drawLine(mark.topRight(), mark.bottomLeft());
    }
    painter.restore();
  }
}

// The arrow is drawn at y = (6 + 3×24)×scale = 78×scale, the boundary between positions 4 and 3,
// which is the figure's mid-height. The head's tip lies 2×scale beyond `to`.
void drawArrow(QPainter& painter, double from, double to, double scale) {
  const double y = (kPadding + 3 * kRowPitch) * scale;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(120, 120, 120), 1.6 * scale));
  painter.drawLine(QPointF(from, y), QPointF(to, y));
  QPainterPath head;
  head.moveTo(to + 2 * scale, y);
  head.lineTo(to - 7 * scale, y - 5 * scale);
  head.lineTo(to - 7 * scale, y + 5 * scale);
  head.closeSubpath();
  painter.fillPath(head, QColor(120, 120, 120));
  painter.restore();
}

// Element i becomes character i, so moving[0] is line position 1, as drawLines reads it.
QString movingText(const MovingLines& moving) {
  QString text;
  for (bool line : moving) text += line ? QLatin1Char('1') : QLatin1Char('0');
  return text;
}

}  // namespace

void HexagramFigureObject::registerWith(QTextDocument& document) {
  // The document is the handler's QObject parent, so the handler is deleted with the document.
  auto* handler = new HexagramFigureObject(&document);
  document.documentLayout()->registerHandler(kObjectType, handler);
}

QTextCharFormat HexagramFigureObject::format(const std::string& benCode, const MovingLines& moving,
                                             const std::string& bianCode, double width) {
  QTextCharFormat format;
  format.setObjectType(kObjectType);
  format.setProperty(BenCode, QString::fromStdString(benCode));
  format.setProperty(Moving, movingText(moving));
  format.setProperty(BianCode, QString::fromStdString(bianCode));
  format.setProperty(Width, width);
  return format;
}

// At width 520 the two centres are 130 and 390; a lone 本卦 sits at 260.
std::vector<double> figureColumnCentres(double width, bool withBian) {
  if (!withBian) return {width / 2};
  return {width / 4, width * 3 / 4};
}

// Widths at or above 520 draw at full size, and narrower ones shrink in proportion, e.g. 390 gives
// 0.75. A width of zero or less falls back to 1.
double figureScale(double width) { return width >= kFullSizeWidth || width <= 0 ? 1 : width / kFullSizeWidth; }

QRectF figureLineRect(double centre, int position, double scale) {
  // Position 1 is the bottom row: top = (6 + (6 − position)×24 + 5.5)×scale. At scale 1 that is
  // 131.5 for position 1 and 11.5 for position 6.
  const double top = (kPadding + (6 - position) * kRowPitch + (kRowPitch - kBarHeight) / 2) * scale;
  return {centre - kBarWidth * scale / 2, top, kBarWidth * scale, kBarHeight * scale};
}

QRectF figureMarkRect(double centre, int position, double scale) {
  const QRectF bar = figureLineRect(centre, position, scale);
  // The mark starts 10 past the bar's right end. Being 1 shorter than the bar, it sits 0.5 below
  // the bar's top, centred on it.
  return {bar.right() + 10 * scale, bar.top() + (kBarHeight - kMarkSize) * scale / 2, kMarkSize * scale,
          kMarkSize * scale};
}

QSizeF HexagramFigureObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const double width = format.property(Width).toDouble();
  // The width stays as given and only the height scales, so at width 390 the object is 390 × 117.
  return {width, (6 * kRowPitch + 2 * kPadding) * figureScale(width)};
}

void HexagramFigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                      const QTextFormat& format) {
  const QString ben = format.property(BenCode).toString();
  const QString bian = format.property(BianCode).toString();
  // Columns and scale are derived from rect's width, not from the stored Width property, so
  // drawing follows the space the layout gives.
  const std::vector<double> centres = figureColumnCentres(rect.width(), !bian.isEmpty());
  const double scale = figureScale(rect.width());
  painter->save();
  // The geometry helpers give coordinates from the figure's top-left corner, hence the
  // translation.
  painter->translate(rect.topLeft());
  drawLines(*painter, centres[0], ben, format.property(Moving).toString(), scale);
  if (!bian.isEmpty()) {
    drawLines(*painter, centres[1], bian, {}, scale);
    // At full size, with centres 130 and 390, the 本卦's marks end at 218. The arrow runs from 232
    // to 310, which leaves 14 clear after the marks and 14 before the 变卦's bar.
    drawArrow(*painter, centres[0] + (kBarWidth / 2 + kMarkSize + 24) * scale,
              centres[1] - (kBarWidth / 2 + 14) * scale, scale);
  }
  painter->restore();
}

}  // namespace orlenta
