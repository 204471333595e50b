#pragma once
// Items of the match list are one line of the list's font high, plus one pixel.

#include <QStyledItemDelegate>

namespace orlenta {

class MatchListItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace orlenta
