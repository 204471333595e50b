#pragma once
// The lines of a cast as they are made, bottom line first: each with its
// position name, drawn like the view windows' line pictures (a red solid
// bar, a blue broken bar), and its throw with the moving mark (○ old yang,
// × old yin). A screen reader sees the lines as the figure's children (see
// ui/accessibility/figure_accessible.h) and hears each as it is made.

#include <QWidget>
#include <vector>

namespace orlenta {

class CastFigure : public QWidget {
  Q_OBJECT

 public:
  explicit CastFigure(QWidget* parent = nullptr);

  // Throws 6..9, bottom line first; at most six are drawn.
  void setLines(const std::vector<int>& lines);
  const std::vector<int>& lines() const { return lines_; }

  // Where the bar of line position 1 (bottom) .. 6 (top) is drawn.
  QRect lineRect(int position) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> lines_;
};

// "九 ○ 老阳", "八 少阴", "七 少阳", "六 × 老阴".
QString throwDescription(int line);

}  // namespace orlenta
