#include "platform/top_level_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMoveEvent>
#include <QPalette>
#include <QWindow>

namespace orlenta {

namespace {

// Fixed single frame: title bar, minimise and close, no maximise.
constexpr Qt::WindowFlags kFixedFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

// White ground, black text, whatever the desktop's colours.
QPalette whiteGround(QPalette colours) {
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  return colours;
}

// One palette for every window of the class, held by the application for the
// class: each window and its controls then carry that very palette, where a
// palette set on each window would give every window and control a copy of
// its own. Qt's style keys its cached pixmaps by palette, so equal buttons in
// different windows draw from the same cache entries instead of filling the
// pixmap cache window after window. Registered again whenever the desktop's
// colours have changed. An empty resolve mask keeps Qt from copying it when
// it hands it to a window.
void shareWindowPalette() {
  const char* const windowClass = TopLevelWindow::staticMetaObject.className();
  QPalette shared = whiteGround(QApplication::palette());
  shared.setResolveMask(0);
  if (QApplication::palette(windowClass) != shared) QApplication::setPalette(shared, windowClass);
}

}  // namespace

TopLevelWindow::TopLevelWindow(HandlerGate& gate, QWidget* parent) : QWidget(parent, kFixedFrame), gate_(gate) {
  setAttribute(Qt::WA_DeleteOnClose);
  lastReported_ = pos();

  shareWindowPalette();
  setPalette(QPalette());  // takes the class's palette now rather than when first shown
  setAutoFillBackground(true);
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

void TopLevelWindow::setFixedOuterSize(QSize outer) {
  outerSize_ = outer;
  fitClientIntoOuterSize();
}

// The frame is known once the window system has framed the shown window;
// until then the client area takes the whole outer size.
void TopLevelWindow::fitClientIntoOuterSize() {
  if (!outerSize_.isValid()) return;
  const QMargins frame = windowHandle() && isVisible() ? windowHandle()->frameMargins() : QMargins();
  const QSize client = outerSize_.shrunkBy(frame);
  if (client.isValid() && (client != size() || minimumSize() != maximumSize())) setFixedSize(client);
}

void TopLevelWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitClientIntoOuterSize();
}

void TopLevelWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitClientIntoOuterSize();
}

void TopLevelWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The frame often becomes known with a move reported by the window system.
  fitClientIntoOuterSize();
  const QPoint now = pos();
  if (now == lastReported_) return;
  lastReported_ = now;
  if (gate_.isOpen()) emit positionChanged();
}

bool TopLevelWindow::event(QEvent* event) {
  // Before Qt hands the window the class's palette again.
  if (event->type() == QEvent::ApplicationPaletteChange) shareWindowPalette();
  return QWidget::event(event);
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (gate_.isOpen()) emit aboutToBeDestroyed();
}

}  // namespace orlenta
