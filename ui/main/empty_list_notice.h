#pragma once
// A short grey line painted in a list view while it holds no item, such as
// 没有找到 after a search that found nothing. It is no item: selection,
// counts and keys do not see it.

#include <QObject>
#include <QString>

class QAbstractItemView;

namespace orlenta {

class EmptyListNotice : public QObject {
  Q_OBJECT

 public:
  // Owned by the view.
  explicit EmptyListNotice(QAbstractItemView& view);

  // The empty text paints nothing.
  void setText(const QString& text);
  const QString& text() const { return text_; }
  // Whether the line is on show: a text set and no item in the list.
  bool isShown() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractItemView& view_;
  QString text_;
};

}  // namespace orlenta
