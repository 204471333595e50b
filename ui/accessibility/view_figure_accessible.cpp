/*
 * Presents a hexagram window to screen readers with its six line-picture labels replaced by one
 * figure that has no widget. ViewWindowAccessible filters the window's widget children and puts a
 * ViewFigureAccessible where the first picture was. That figure feeds FigureLineChildren the
 * pictures' accessible names and screen rectangles as its lines. The figure is made on first
 * request, registered with Qt, and deleted with the window's interface.
 */
#include "ui/accessibility/view_figure_accessible.h"

#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "ui/accessibility/figure_accessible.h"
#include "ui/view/view_window.h"

namespace orlenta {

namespace {

QRect onScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

// The six line pictures as one figure; it has no widget of its own.
class ViewFigureAccessible final : public QAccessibleInterface, public FigureLines {
 public:
  explicit ViewFigureAccessible(ViewWindow* window) : window_(window) {}

  // QPointer turns the figure invalid once the window is destroyed; lineCount is then 0, so no
  // picture is read afterwards.
  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  // With no object of its own, the figure takes its window and parent from the window's interface.
  QWindow* window() const override { return windowInterface()->window(); }
  QAccessibleInterface* parent() const override { return windowInterface(); }
  QAccessibleInterface* child(int index) const override { return lines_.child(index); }
  int childCount() const override { return lineCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override { return lines_.indexOf(child); }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int index = 0; index < lineCount(); ++index) {
      if (lineRect(index).contains(x, y)) return child(index);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QStringLiteral("卦象") : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect bounds;
    // The union of the six picture rectangles; empty when invalid, since lineCount is then 0.
    for (int index = 0; index < lineCount(); ++index) bounds |= lineRect(index);
    return bounds;
  }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override {
    QAccessible::State state;
    // isValid is tested first, so window_ is dereferenced only while it exists.
    state.invisible = !isValid() || !window_->isVisible();
    return state;
  }

  int lineCount() const override { return isValid() ? 6 : 0; }
  // Called only for indices below lineCount; line index n reads picture n.
  QString lineName(int index) const override {
    return window_->linePictures()[static_cast<std::size_t>(index)]->accessibleName();
  }
  QRect lineRect(int index) const override {
    return onScreen(window_->linePictures()[static_cast<std::size_t>(index)]);
  }
  QAccessibleInterface* figureInterface() override { return this; }

 private:
  QAccessibleInterface* windowInterface() const { return QAccessible::queryAccessibleInterface(window_.data()); }

  QPointer<ViewWindow> window_;
  mutable FigureLineChildren lines_{*this};
};

}  // namespace

ViewWindowAccessible::ViewWindowAccessible(ViewWindow* window) : QAccessibleWidget(window) {}

// An id of 0 means the figure was never made.
ViewWindowAccessible::~ViewWindowAccessible() {
  if (figureId_ != 0) QAccessible::deleteAccessibleInterface(figureId_);
}

ViewWindow* ViewWindowAccessible::viewWindow() const { return static_cast<ViewWindow*>(widget()); }

QAccessibleInterface* ViewWindowAccessible::figure() const {
  // The mutable id lets the const accessor make the figure once; later calls fetch it by id.
  if (figureId_ == 0) figureId_ = QAccessible::registerAccessibleInterface(new ViewFigureAccessible(viewWindow()));
  return QAccessible::accessibleInterface(figureId_);
}

QList<QAccessibleInterface*> ViewWindowAccessible::children() const {
  const std::array<QLabel*, 6>& pictures = viewWindow()->linePictures();
  QList<QAccessibleInterface*> children;
  bool figureListed = false;
  // This walks the widget's own children and replaces the first picture found with the figure,
  // skipping the rest. A label, six pictures and a button become label, figure, button.
  for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
    QAccessibleInterface* child = QAccessibleWidget::child(index);
    if (child && std::find(pictures.begin(), pictures.end(), child->object()) != pictures.end()) {
      if (!figureListed) children.append(figure());
      figureListed = true;
      continue;
    }
    children.append(child);
  }
  return children;
}

// childCount, child and indexOfChild each rebuild the list, so they agree with the current widget
// tree. child gives nullptr out of range, through QList::value.
int ViewWindowAccessible::childCount() const { return static_cast<int>(children().size()); }

QAccessibleInterface* ViewWindowAccessible::child(int index) const { return children().value(index); }

int ViewWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // QList<QAccessibleInterface*>::indexOf takes a non-const pointer, hence the cast; it gives -1
  // when absent.
  return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

}  // namespace orlenta
