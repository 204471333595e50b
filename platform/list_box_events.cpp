#include "platform/list_box_events.h"

#include <QListWidget>
#include <QMouseEvent>

#include "platform/enter_key.h"

namespace orlenta {

// Marks a change of the list made by the program, for the length of a scope.
class ListBoxEvents::ProgramChange {
 public:
  explicit ProgramChange(ListBoxEvents& events) : events_(events) {
    ++events_.programChangeDepth_;
    ++events_.programGeneration_;
  }
  ~ProgramChange() { --events_.programChangeDepth_; }
  ProgramChange(const ProgramChange&) = delete;
  ProgramChange& operator=(const ProgramChange&) = delete;

 private:
  ListBoxEvents& events_;
};

ListBoxEvents::ListBoxEvents(QListWidget& list, const HandlerGate& gate)
    : QObject(&list), list_(list), viewport_(list.viewport()), gate_(gate) {
  connect(&list_, &QListWidget::currentRowChanged, this, [this] {
    if (programChangeDepth_ == 0) userChangedSelection();
  });
  viewport_->installEventFilter(this);
  list_.installEventFilter(this);
}

void ListBoxEvents::clearItems() {
  ProgramChange change(*this);
  list_.clear();
}

void ListBoxEvents::appendItem(const QString& text, std::int32_t value) {
  ProgramChange change(*this);
  auto* item = new QListWidgetItem(text);
  item->setData(Qt::UserRole, value);
  list_.addItem(item);
}

void ListBoxEvents::selectIndex(int index) {
  ProgramChange change(*this);
  if (index < 0 || index >= list_.count()) return;
  list_.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

int ListBoxEvents::selectedIndex() const {
  const QList<QListWidgetItem*> selected = list_.selectedItems();
  return selected.isEmpty() ? -1 : list_.row(selected.first());
}

QString ListBoxEvents::itemText(int index) const {
  const QListWidgetItem* item = list_.item(index);
  return item ? item->text() : QString();
}

std::int32_t ListBoxEvents::itemValue(int index) const {
  const QListWidgetItem* item = list_.item(index);
  return item ? item->data(Qt::UserRole).toInt() : -1;
}

void ListBoxEvents::userChangedSelection() {
  if (userSelectionPending_) return;
  userSelectionPending_ = true;
  pendingGeneration_ = programGeneration_;
  const std::uint64_t request = ++pendingRequest_;
  QMetaObject::invokeMethod(
      this, [this, request] { deliverUserSelection(request); }, Qt::QueuedConnection);
}

void ListBoxEvents::deliverUserSelection(std::uint64_t request) {
  if (!userSelectionPending_ || request != pendingRequest_) return;
  userSelectionPending_ = false;
  if (pendingGeneration_ != programGeneration_ || !gate_.isOpen()) return;
  emit itemSelected();
}

bool ListBoxEvents::eventFilter(QObject* watched, QEvent* event) {
  // Only the type is looked at first: the list may be half destroyed when its
  // viewport receives its last events.
  if (event->type() == QEvent::KeyPress) {
    return watched == &list_ && enterKeyPressed(*static_cast<QKeyEvent*>(event));
  }
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
    return false;
  }
  if (watched != viewport_) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // Only the left button picks an item; Qt's list would also select on the
  // others.
  if (mouse->button() != Qt::LeftButton) return true;

  if (event->type() == QEvent::MouseButtonPress) {
    lastPressHitItem_ = list_.itemAt(mouse->position().toPoint()) != nullptr;
    // A press on an item is the user picking it, even when it is already the
    // selected one; Qt's selection change that follows is folded into it.
    if (lastPressHitItem_) userChangedSelection();
    return false;
  }
  if (!lastPressHitItem_) return false;
  lastPressHitItem_ = false;
  deliverUserSelection(pendingRequest_);
  if (gate_.isOpen()) emit doubleClicked();
  return true;
}

// Returns whether the key was Enter, which the list then does not see.
bool ListBoxEvents::enterKeyPressed(const QKeyEvent& key) {
  if (!isEnterKey(key)) return false;
  if (key.isAutoRepeat()) return true;
  deliverUserSelection(pendingRequest_);
  if (gate_.isOpen()) emit enterPressed();
  return true;
}

}  // namespace orlenta
