#pragma once
// The casting window "起卦": six lines made bottom first by three coins tossed
// here, by coins the user tossed (the heads counted), or by yarrow stalks,
// each drawn as it is made; or all six at once by 梅花易数, from a date and
// time (now unless changed) or from two numbers and the hour, with 体 and 用
// shown under the figure. An optional question; 查看 (or Enter once six
// lines are made) hands the cast with its question, way and lunar date on,
// for the main window to open. Alt+1 … Alt+5 choose the ways in the order
// shown; Esc closes the window.

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "journal/cast_reading.h"
#include "model/cast_origin.h"
#include "model/casting.h"
#include "model/plum_blossom/lunar_moment.h"
#include "model/plum_blossom/plum_cast.h"

class QShortcut;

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
  // How the cast was made, for the journal: the way and, for 梅花, the lunar
  // date and hour.
  CastOrigin castOrigin() const;

  // What the ways of casting count, for the window's text.
  static QString conventionText(CastingMethod method);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  // 查看: the cast made, with the question as typed, the way and, for 梅花,
  // the lunar date; not yet saved.
  void viewRequested(const orlenta::CastReading& cast);

 private:
  void methodChanged();
  void toss();
  void enterHeads(int heads);
  void addLine(int line, const QString& how);
  void restart();
  void view();
  void showProgress();
  void showMomentNow();
  void castPlum();
  void showPlumReading(const PlumCast& cast, const LunarMoment& moment);

  std::unique_ptr<Ui::CastingWindow> ui_;
  RandomSource& random_;
  CastInProgress cast_;
  std::optional<LunarMoment> plumMoment_;  // the moment of the 梅花 cast shown
  std::vector<QShortcut*> headsKeys_;      // 0 … 3, while heads are entered
};

}  // namespace orlenta
