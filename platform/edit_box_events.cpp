#include "platform/edit_box_events.h"

#include <QLineEdit>

#include "platform/enter_key.h"
#include "platform/press_events.h"

namespace orlenta {

EditBoxEvents::EditBoxEvents(QLineEdit& box, const HandlerGate& gate) : QObject(&box), box_(box), gate_(gate) {
  // textEdited is Qt's signal for user changes only; program writes come
  // through writeText, so QLineEdit::textChanged is not used at all.
  connect(&box_, &QLineEdit::textEdited, this, &EditBoxEvents::raiseTextChanged);
  auto* presses = new PressEvents(box_, gate_);
  connect(presses, &PressEvents::leftButtonPressed, this, &EditBoxEvents::leftButtonPressed);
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
  if (event->type() != QEvent::KeyPress || watched != &box_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!isEnterKey(*key)) return false;
  if (!key->isAutoRepeat() && gate_.isOpen()) emit enterPressed();
  return true;
}

}  // namespace orlenta
