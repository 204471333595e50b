#include "platform/edit_box_events.h"

#include <QLineEdit>

#include "platform/press_events.h"

namespace orlenta {

EditBoxEvents::EditBoxEvents(QLineEdit& box, const HandlerGate& gate)
    : QObject(&box), box_(box), gate_(gate) {
  // textEdited is Qt's signal for user changes only; program writes come
  // through writeText, so QLineEdit::textChanged is not used at all.
  connect(&box_, &QLineEdit::textEdited, this, &EditBoxEvents::raiseTextChanged);
  auto* presses = new PressEvents(box_, gate_);
  connect(presses, &PressEvents::leftButtonPressed, this, &EditBoxEvents::leftButtonPressed);
}

void EditBoxEvents::writeText(const QString& text) {
  box_.setText(text);
  raiseTextChanged();
}

void EditBoxEvents::raiseTextChanged() {
  if (gate_.isOpen()) emit textChanged();
}

}  // namespace orlenta
