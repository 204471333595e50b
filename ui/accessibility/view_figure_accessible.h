#pragma once
// A hexagram window as a screen reader sees it: its six line pictures are
// labels of the layout, placed one by one in the window; here they are one
// figure (卦象) in the window's place of its first picture, whose children
// are the lines, bottom first, each named as the window names its picture.

#include <QAccessibleWidget>

namespace orlenta {

class ViewWindow;

class ViewWindowAccessible : public QAccessibleWidget {
 public:
  explicit ViewWindowAccessible(ViewWindow* window);
  ~ViewWindowAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  ViewWindow* viewWindow() const;
  QAccessibleInterface* figure() const;
  // The window's children as a screen reader gets them: the widgets but the
  // pictures, and the figure where the first picture was.
  QList<QAccessibleInterface*> children() const;

  mutable QAccessible::Id figureId_ = 0;
};

}  // namespace orlenta
