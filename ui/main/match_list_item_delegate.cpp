/*
 * Keeps the style's item width but makes each match item one font line plus one pixel high.
 */
#include "ui/main/match_list_item_delegate.h"

#include <QFontMetrics>

namespace orlenta {

QSize MatchListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(QFontMetrics(option.font).height() + 1);
  return size;
}

}  // namespace orlenta
