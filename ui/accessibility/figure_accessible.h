#pragma once
// The drawn figures as a screen reader sees them: a figure is a group whose
// children are its lines, bottom line first, each named by its position and
// kind (see spoken_lines.h). The lines are drawn, not widgets, so each is an
// interface of its own that asks its figure for its name and place.

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace orlenta {

class CastFigure;

// What a figure tells about its lines; index 0 is the bottom line.
class FigureLines {
 public:
  virtual ~FigureLines() = default;
  virtual int lineCount() const = 0;
  virtual QString lineName(int index) const = 0;
  virtual QRect lineRect(int index) const = 0;  // on the screen
  virtual QAccessibleInterface* figureInterface() = 0;
};

// The interfaces of a figure's lines, made when first asked for and kept
// (registered with Qt's cache) until the figure's interface goes.
class FigureLineChildren {
 public:
  explicit FigureLineChildren(FigureLines& figure) : figure_(figure) {}
  ~FigureLineChildren();
  FigureLineChildren(const FigureLineChildren&) = delete;
  FigureLineChildren& operator=(const FigureLineChildren&) = delete;

  QAccessibleInterface* child(int index);
  int indexOf(const QAccessibleInterface* child) const;

 private:
  FigureLines& figure_;
  std::vector<QAccessible::Id> ids_;
};

// The casting window's figure: the lines cast so far.
class CastFigureAccessible : public QAccessibleWidget, public FigureLines {
 public:
  explicit CastFigureAccessible(CastFigure* figure);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;

  int lineCount() const override;
  QString lineName(int index) const override;
  QRect lineRect(int index) const override;
  QAccessibleInterface* figureInterface() override { return this; }

 private:
  CastFigure* figure() const;
  mutable FigureLineChildren lines_{*this};
};

// Orlenta's accessible interfaces, for QAccessible::installFactory: the cast
// figure's (above) and the hexagram window's (view_figure_accessible.h).
QAccessibleInterface* orlentaAccessibleInterface(const QString& className, QObject* object);
// Installs the factory above; call once, after the application object exists.
void installAccessibleInterfaces();

}  // namespace orlenta
