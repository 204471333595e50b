#pragma once
// The line figures of a reading inside a text document, drawn with vector
// shapes as the view windows draw their lines: a red solid bar for a yang
// line, two blue bars for a yin line, a moving line of the 本卦 marked ○ (old
// yang) or × (old yin) beside it. One figure holds the 本卦 and, when lines
// move, the 变卦 to its right.

#include <QColor>
#include <QObject>
#include <QTextCharFormat>
#include <QTextObjectInterface>

#include "model/derived_hexagrams.h"

class QTextDocument;

namespace orlenta {

const QColor kFigureYang(176, 2, 1);
const QColor kFigureYin(0, 0, 176);
const QColor kFigureMark(200, 0, 0);

class HexagramFigureObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int kObjectType = QTextFormat::UserObject + 30;

  // Registers the handler with the document's layout; it lives as long as the document.
  static void registerWith(QTextDocument& document);

  // The format of one figure character: the 本卦's code, its moving lines and
  // the 变卦's code (empty: the 本卦 alone), as wide as `width`.
  static QTextCharFormat format(const std::string& benCode, const MovingLines& moving, const std::string& bianCode,
                                double width);

  QSizeF intrinsicSize(QTextDocument* document, int positionInDocument, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int positionInDocument,
                  const QTextFormat& format) override;

 private:
  using QObject::QObject;
};

// The centres of the figure's columns within its width, left to right: one
// for a lone 本卦, two for 本卦 and 变卦. The names under the figure align to them.
std::vector<double> figureColumnCentres(double width, bool withBian);
// How much the figure is drawn smaller than its full size to fit `width`
// (1 on paper; less in the narrow column of the long picture), so that the
// 本卦, its marks, the arrow and the 变卦 always stand side by side.
double figureScale(double width);
// Within the figure: the bar of line position 1..6 of the column at `centre`,
// and the place of its moving mark, at the figure's scale.
QRectF figureLineRect(double centre, int position, double scale = 1);
QRectF figureMarkRect(double centre, int position, double scale = 1);

}  // namespace orlenta
