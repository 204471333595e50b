#pragma once
// Message boxes with no owner window, modal for every window of the program.
// The program speaks to them through this interface so tests can answer them.

#include <QString>

namespace orlenta {

enum class MessageStyle {
  Exclamation = 48,  // exclamation icon, OK
  Information = 64,  // information icon, OK
  Error = 16,        // error icon, OK
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Returns when the user has closed the box.
  virtual void show(const QString& text, const QString& title, MessageStyle style) = 0;
  // A question with the buttons 是 and 否 (否 the default); true for 是. A box
  // that cannot ask answers 否.
  virtual bool ask(const QString& /*text*/, const QString& /*title*/) { return false; }
};

// The real boxes: QMessageBox, no parent, application-modal.
class QtMessageBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, const QString& title, MessageStyle style) override;
  bool ask(const QString& text, const QString& title) override;
};

}  // namespace orlenta
