#pragma once
// The casting window "起卦": six lines made bottom first by three coins tossed
// here, by coins the user tossed (the heads counted), or by yarrow stalks,
// each drawn as it is made; an optional question; 查看 hands the cast with
// its question to the main window's search, as if typed.

#include <QWidget>
#include <memory>

#include "model/casting.h"

namespace Ui {
class CastingWindow;
}

namespace orlenta {

class CastingWindow : public QWidget {
  Q_OBJECT

 public:
  // `random` must outlive the window. Deleted when closed.
  explicit CastingWindow(RandomSource& random, QWidget* parent = nullptr);
  ~CastingWindow() override;

  CastingMethod method() const;
  void setMethod(CastingMethod method);
  const CastInProgress& cast() const { return cast_; }

  // What the ways of casting count, for the window's text.
  static QString conventionText(CastingMethod method);

 signals:
  // 查看: "789678" or "789678 问：…", for the search box.
  void viewRequested(const QString& searchText);

 private:
  void methodChanged();
  void toss();
  void enterHeads(int heads);
  void addLine(int line, const QString& how);
  void restart();
  void view();
  void showProgress();

  std::unique_ptr<Ui::CastingWindow> ui_;
  RandomSource& random_;
  CastInProgress cast_;
};

}  // namespace orlenta
