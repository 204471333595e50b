#pragma once
// Event rules for a list box (a single-selection QListWidget whose items carry
// a text and a signed 32-bit value):
// - itemSelected is raised only for a selection made by the user: a left
//   press on an item (also on the item that is already selected: to the user
//   that is picking it) or a change of the current item by keyboard or mouse.
//   Program changes through clearItems, appendItem and selectIndex raise
//   nothing. Presses of the other mouse buttons select nothing.
// - The user's itemSelected runs right after Qt has finished handling the
//   input event that caused it (a queued call, at most one pending), so that
//   its handler may empty and refill the list without pulling the items from
//   under Qt's own mouse or key handling. It is dropped when the program has
//   changed the list in between: the selection it was raised for is gone.
// - doubleClicked is raised for a left double-click whose first press landed
//   on an item, even when the list has been refilled since that press. A
//   user selection still pending from that first press is delivered first,
//   so the outcome does not depend on how fast the events arrive. The
//   double-click is then consumed: it does not also count as a new press.
// - enterPressed is raised when Return or the keypad's Enter is pressed in the
//   list (not for a held key's repeats); like a double-click, it first
//   delivers a user selection still pending (say from an arrow key pressed
//   just before), and the list does not see the key.
// Nothing is raised once the handler gate has closed.

#include <QObject>
#include <QString>
#include <cstdint>

#include "platform/handler_gate.h"

class QKeyEvent;
class QListWidget;
class QWidget;

namespace orlenta {

class ListBoxEvents : public QObject {
  Q_OBJECT

 public:
  ListBoxEvents(QListWidget& list, const HandlerGate& gate);

  // Program changes; none raises itemSelected.
  void clearItems();
  void appendItem(const QString& text, std::int32_t value);
  void selectIndex(int index);

  // Index of the selected item, -1 when none is selected.
  int selectedIndex() const;
  QString itemText(int index) const;
  std::int32_t itemValue(int index) const;

  QListWidget& list() const { return list_; }

 signals:
  void itemSelected();
  void doubleClicked();
  void enterPressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class ProgramChange;
  void userChangedSelection();
  void deliverUserSelection(std::uint64_t request);
  bool enterKeyPressed(const QKeyEvent& key);

  QListWidget& list_;
  QWidget* viewport_;  // where the mouse events arrive
  const HandlerGate& gate_;
  int programChangeDepth_ = 0;
  std::uint64_t programGeneration_ = 0;  // counts program changes of the list
  bool userSelectionPending_ = false;
  std::uint64_t pendingRequest_ = 0;     // which queued call may deliver it
  std::uint64_t pendingGeneration_ = 0;  // the list it was made on
  bool lastPressHitItem_ = false;
};

}  // namespace orlenta
