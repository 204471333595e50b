#pragma once
// A label with a raised look and no background of its own: its text is drawn
// first in white at the label's rectangle, then in the label's text colour
// one pixel further right and one pixel further down.

#include <QLabel>

namespace orlenta {

class RaisedBannerLabel : public QLabel {
  Q_OBJECT

 public:
  explicit RaisedBannerLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orlenta
