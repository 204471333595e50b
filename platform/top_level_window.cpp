#include "top_level_window.h"

#include <QCloseEvent>
#include <QMoveEvent>

namespace orlenta {

TopLevelWindow::TopLevelWindow(HandlerGate& gate, QWidget* parent)
    : QWidget(parent, Qt::Window), gate_(gate) {
  setAttribute(Qt::WA_DeleteOnClose);
  lastReported_ = pos();
}

int TopLevelWindow::left() const { return frameGeometry().x(); }

int TopLevelWindow::top() const { return frameGeometry().y(); }

void TopLevelWindow::moveTo(int left, int top) {
  // Recorded first, so that the move event Qt delivers for this move (now or
  // when the window is shown) is recognised as ours and not reported twice.
  lastReported_ = QPoint(left, top);
  move(left, top);
  if (gate_.isOpen()) emit positionChanged();
}

void TopLevelWindow::raiseCreated() {
  if (gate_.isOpen()) emit created();
}

void TopLevelWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  const QPoint now = pos();
  if (now == lastReported_) return;
  lastReported_ = now;
  if (gate_.isOpen()) emit positionChanged();
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (gate_.isOpen()) emit aboutToBeDestroyed();
}

}  // namespace orlenta
