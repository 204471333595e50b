#pragma once
// A top-level window with the event rules the program relies on:
// - a program move (moveTo) raises positionChanged once, nested inside the move,
//   even when the position does not change;
// - a user's move raises it once;
// - created is raised by openWindow before the window is first shown;
// - aboutToBeDestroyed is raised when the user closes the window, which is then
//   deleted.
// No signal is raised once the handler gate has closed.

#include <QPoint>
#include <QWidget>

#include "handler_gate.h"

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

 signals:
  void created();
  void positionChanged();
  void aboutToBeDestroyed();

 protected:
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  HandlerGate& gate_;
  QPoint lastReported_;
};

}  // namespace orlenta
