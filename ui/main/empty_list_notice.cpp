#include "ui/main/empty_list_notice.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>

namespace orlenta {

namespace {

// Where the line starts, as far in as an item's text.
constexpr int kMargin = 3;

}  // namespace

EmptyListNotice::EmptyListNotice(QAbstractItemView& view) : QObject(&view), view_(view) {
  view_.viewport()->installEventFilter(this);
}

void EmptyListNotice::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  view_.viewport()->update();
}

bool EmptyListNotice::isShown() const {
  return !text_.isEmpty() && (view_.model() == nullptr || view_.model()->rowCount() == 0);
}

bool EmptyListNotice::eventFilter(QObject* watched, QEvent* event) {
  // The view paints nothing of its own over an empty viewport, so the line
  // drawn before its paint event stays.
  if (event->type() == QEvent::Paint && watched == view_.viewport() && isShown()) {
    QPainter painter(view_.viewport());
    painter.setFont(view_.font());
    painter.setPen(view_.palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(view_.viewport()->rect().adjusted(kMargin, 1, -kMargin, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orlenta
