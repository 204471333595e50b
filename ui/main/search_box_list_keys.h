#pragma once
// Down and Up in the search box move the match list's current item, PageDown
// and PageUp by a page of the list, while the list shows matches: Enter then
// opens the item moved to. The box keeps its text (the move is the
// program's, not a pick that copies the item into the box), and the list
// scrolls to the item.

#include <QObject>

class QLineEdit;
class QListWidget;

namespace orlenta {

class ListBoxEvents;

class SearchBoxListKeys : public QObject {
 public:
  // Watches `box`; moves the selection of `list` through `listEvents`.
  SearchBoxListKeys(QLineEdit& box, QListWidget& list, ListBoxEvents& listEvents);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The rows a page of the list shows, at least one.
  int rowsPerPage() const;

  QListWidget& list_;
  ListBoxEvents& listEvents_;
};

}  // namespace orlenta
