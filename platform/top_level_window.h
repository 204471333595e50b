#pragma once
// A top-level window of the program: fixed single frame (title bar, minimise
// and close, no maximise), white ground with black text (one palette shared by
// all of them), deleted when closed;
// with the event rules the program relies on:
// - a program move (moveTo) raises positionChanged once, nested inside the move,
//   even when the position does not change;
// - a user's move raises it once;
// - created is raised by openWindow before the window is first shown;
// - aboutToBeDestroyed is raised when the user closes the window, which is then
//   deleted.
// No signal is raised once the handler gate has closed.

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "platform/handler_gate.h"

namespace orlenta {

class TopLevelWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TopLevelWindow(HandlerGate& gate, QWidget* parent = nullptr);

  // Outer top-left corner in screen pixels.
  int left() const;
  int top() const;

  // Moves the outer frame; size unchanged, never clipped to the screen.
  void moveTo(int left, int top);

  // Used by openWindow: runs the created handlers.
  void raiseCreated();

  // Fixes the window's outer size (frame included): the client area is what
  // the frame leaves of it, adjusted once the window system reports the frame.
  void setFixedOuterSize(QSize outer);
  QSize outerSize() const { return outerSize_; }

 signals:
  void created();
  void positionChanged();
  void aboutToBeDestroyed();

 protected:
  bool event(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void fitClientIntoOuterSize();

  HandlerGate& gate_;
  QPoint lastReported_;
  QSize outerSize_;
};

}  // namespace orlenta
