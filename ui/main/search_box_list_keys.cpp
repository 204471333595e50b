/*
 * Filters key presses on the search box. Unmodified or keypad Down, Up, PageDown and PageUp move
 * the match list's selection through listEvents and are consumed; other keys still reach the box.
 */
#include "ui/main/search_box_list_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

#include "platform/list_box_events.h"

namespace orlenta {

SearchBoxListKeys::SearchBoxListKeys(QLineEdit& box, QListWidget& list, ListBoxEvents& listEvents)
    : QObject(&box), list_(list), listEvents_(listEvents) {
  box.installEventFilter(this);
}

int SearchBoxListKeys::rowsPerPage() const {
  const int row = list_.count() > 0 ? list_.visualItemRect(list_.item(0)).height() : 0;
  // A page is the number of first-item-high rows that fit the viewport: 200 pixels with 17-pixel
  // rows gives 11. No item or a zero height gives 1.
  return row > 0 ? std::max(1, list_.viewport()->height() / row) : 1;
}

bool SearchBoxListKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
  int step = 0;
  switch (key->key()) {
    case Qt::Key_Down: step = 1; break;
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_PageDown: step = rowsPerPage(); break;
    case Qt::Key_PageUp: step = -rowsPerPage(); break;
    default: return false;
  }
  const int count = list_.count();
  if (!list_.isVisible() || count == 0) return false;
  const int selected = listEvents_.selectedIndex();
  // With nothing selected, Down starts at the first item and Up at the last.
  const int target = selected < 0 ? (step > 0 ? 0 : count - 1) : std::clamp(selected + step, 0, count - 1);
  listEvents_.selectIndex(target);
  list_.scrollToItem(list_.item(target));
  return true;
}

}  // namespace orlenta
