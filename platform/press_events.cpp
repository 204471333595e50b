/*
 * Emits leftButtonPressed from an event filter on one control, only for left-button presses on
 * that control while the gate is open.
 */
#include "platform/press_events.h"

#include <QMouseEvent>
#include <QWidget>

namespace orlenta {

PressEvents::PressEvents(QWidget& control, const HandlerGate& gate)
    : QObject(&control), control_(control), gate_(gate) {
  control_.installEventFilter(this);
}

bool PressEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &control_ && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && gate_.isOpen()) {
    emit leftButtonPressed();
  }
  // Always false, so the control still handles the press itself.
  return false;
}

}  // namespace orlenta
