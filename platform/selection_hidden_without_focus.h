#pragma once
// An edit box whose selection is shown only while it has the keyboard focus:
// without the focus the selection stays, but is drawn like plain text.

#include <QObject>
#include <QPalette>

class QLineEdit;

namespace orlenta {

class SelectionHiddenWithoutFocus : public QObject {
  Q_OBJECT

 public:
  // Owned by the box.
  explicit SelectionHiddenWithoutFocus(QLineEdit& box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showSelection(bool shown);

  QLineEdit& box_;
  QPalette focusedPalette_;
};

}  // namespace orlenta
