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
};

// The real boxes: QMessageBox, no parent, application-modal.
class QtMessageBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, const QString& title, MessageStyle style) override;
};

}  // namespace orlenta
