#pragma once
// "Left mouse button pressed" for a control that has no such signal of its
// own (a picture box is a QLabel). Raised before the control handles the
// press; not raised once the handler gate has closed.

#include <QObject>

#include "platform/handler_gate.h"

class QWidget;

namespace orlenta {

class PressEvents : public QObject {
  Q_OBJECT

 public:
  PressEvents(QWidget& control, const HandlerGate& gate);

 signals:
  void leftButtonPressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& control_;
  const HandlerGate& gate_;
};

}  // namespace orlenta
