/*
 * Gives screen readers the cast figure's drawn lines as children. CastFigureAccessible answers
 * FigureLines from the CastFigure widget. FigureLineChildren makes one FigureLineAccessible per
 * index when first asked and registers it with Qt's cache. Each line interface asks its figure for
 * its name and rectangle on every call. The factory maps Qt class names to these interfaces and to
 * the hexagram window's.
 */
#include "ui/accessibility/figure_accessible.h"

#include "ui/accessibility/view_figure_accessible.h"
#include "ui/common/spoken_lines.h"
#include "ui/readings/cast_figure.h"
#include "ui/view/view_window.h"

namespace orlenta {

namespace {

// One drawn line of a figure. It holds only its figure and its index: the
// name and the place are read at each question, so they are never stale.
class FigureLineAccessible final : public QAccessibleInterface {
 public:
  FigureLineAccessible(FigureLines& figure, int index) : figure_(figure), index_(index) {}

  // Validity follows the figure's current count. A line interface made when more lines were cast
  // stays registered, but it answers empty text and an empty rect once the count drops to or below
  // its index.
  bool isValid() const override { return index_ < figure_.lineCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return figure_.figureInterface()->window(); }
  QAccessibleInterface* parent() const override { return figure_.figureInterface(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? figure_.lineName(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return isValid() ? figure_.lineRect(index_) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  // The figure's state carries over, such as visibility, but the focus flags are cleared, since a
  // drawn line is never a focus target.
  QAccessible::State state() const override {
    QAccessible::State state = figure_.figureInterface()->state();
    state.focusable = false;
    state.focused = false;
    return state;
  }

 private:
  FigureLines& figure_;
  int index_;
};

}  // namespace

// The registered interfaces live in Qt's cache until deleted here. This runs when the owning
// figure interface goes, as lines_ is its member.
FigureLineChildren::~FigureLineChildren() {
  for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* FigureLineChildren::child(int index) {
  if (index < 0 || index >= figure_.lineCount()) return nullptr;
  while (static_cast<int>(ids_.size()) <= index)
    ids_.push_back(
        QAccessible::registerAccessibleInterface(new FigureLineAccessible(figure_, static_cast<int>(ids_.size()))));
  return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
}

int FigureLineChildren::indexOf(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < ids_.size(); ++i) {
    // A known interface whose index is now beyond the count gives -1, matching its isValid.
    if (QAccessible::accessibleInterface(ids_[i]) == child)
      return static_cast<int>(i) < figure_.lineCount() ? static_cast<int>(i) : -1;
  }
  return -1;
}

CastFigureAccessible::CastFigureAccessible(CastFigure* figure) : QAccessibleWidget(figure, QAccessible::Grouping) {}

CastFigure* CastFigureAccessible::figure() const { return static_cast<CastFigure*>(widget()); }

int CastFigureAccessible::childCount() const { return lineCount(); }

QAccessibleInterface* CastFigureAccessible::child(int index) const { return lines_.child(index); }

int CastFigureAccessible::indexOfChild(const QAccessibleInterface* child) const { return lines_.indexOf(child); }

// Qt passes screen coordinates here, which match lineRect's mapped rectangles.
QAccessibleInterface* CastFigureAccessible::childAt(int x, int y) const {
  for (int index = 0; index < lineCount(); ++index) {
    if (lineRect(index).contains(x, y)) return child(index);
  }
  return nullptr;
}

// Named 卦象 unless the widget has a name of its own; the description tells
// how far the cast is.
QString CastFigureAccessible::text(QAccessible::Text t) const {
  // The name 卦象 and the progress description are used only when the widget has none of its own.
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return QStringLiteral("卦象");
  if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
    return spokenCastProgress(lineCount());
  return QAccessibleWidget::text(t);
}

// Capped at six even if lines() holds more.
int CastFigureAccessible::lineCount() const { return std::min<int>(static_cast<int>(figure()->lines().size()), 6); }

QString CastFigureAccessible::lineName(int index) const {
  // Indices here start at 0 (the bottom line), while spokenThrow and CastFigure::lineRect count
  // from 1, so index 0 asks for throw 1.
  return spokenThrow(index + 1, figure()->lines()[static_cast<std::size_t>(index)]);
}

QRect CastFigureAccessible::lineRect(int index) const {
  // Accessible rectangles are in screen coordinates, so the widget-local rectangle's corner is
  // mapped to global and its size is kept.
  const QRect local = figure()->lineRect(index + 1);
  return QRect(figure()->mapToGlobal(local.topLeft()), local.size());
}

QAccessibleInterface* orlentaAccessibleInterface(const QString& className, QObject* object) {
  // Class names are compared fully qualified. Any other class gets nullptr, so Qt uses its own
  // interface for it.
  if (className == QLatin1String("orlenta::CastFigure"))
    return new CastFigureAccessible(static_cast<CastFigure*>(object));
  if (className == QLatin1String("orlenta::ViewWindow"))
    return new ViewWindowAccessible(static_cast<ViewWindow*>(object));
  return nullptr;
}

void installAccessibleInterfaces() { QAccessible::installFactory(&orlentaAccessibleInterface); }

}  // namespace orlenta
