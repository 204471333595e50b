#include "edit_box_events.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace orlenta {

EditBoxEvents::EditBoxEvents(QLineEdit& box, const HandlerGate& gate)
    : QObject(&box), box_(box), gate_(gate) {
  // textEdited is Qt's signal for user changes only; program writes come
  // through writeText, so QLineEdit::textChanged is not used at all.
  connect(&box_, &QLineEdit::textEdited, this, &EditBoxEvents::raiseTextChanged);
  box_.installEventFilter(this);
}

void EditBoxEvents::writeText(const QString& text) {
  box_.setText(text);
  raiseTextChanged();
}

void EditBoxEvents::raiseTextChanged() {
  if (gate_.isOpen()) emit textChanged();
}

bool EditBoxEvents::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &box_ && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && gate_.isOpen()) {
    emit leftButtonPressed();
  }
  return false;
}

}  // namespace orlenta
