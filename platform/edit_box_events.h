#pragma once
// Event rules for an edit box (QLineEdit):
// - textChanged is raised once for every change the user makes (typing,
//   an input-method commit, paste, undo) and exactly once, at once, for every
//   program write through writeText, even when the text stays the same;
// - leftButtonPressed is raised when the left mouse button goes down in the
//   box, before the box itself handles the press;
// - enterPressed is raised when Return or the keypad's Enter is pressed in the
//   box (not for a held key's repeats); the box does not see the key.
// Nothing is raised once the handler gate has closed.

#include <QObject>
#include <QString>

#include "platform/handler_gate.h"

class QLineEdit;

namespace orlenta {

class EditBoxEvents : public QObject {
  Q_OBJECT

 public:
  EditBoxEvents(QLineEdit& box, const HandlerGate& gate);

  // A program write: sets the text, then raises textChanged once, nested.
  void writeText(const QString& text);

  QLineEdit& box() const { return box_; }

 signals:
  void textChanged();
  void leftButtonPressed();
  void enterPressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void raiseTextChanged();

  QLineEdit& box_;
  const HandlerGate& gate_;
};

}  // namespace orlenta
