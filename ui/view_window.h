#pragma once
// One hexagram view window, made from the shared layout view_window.ui and
// trimmed to its role: the check boxes and the 动爻 / 综卦 / 错卦 buttons live
// only in the 本卦 window, the 变综 / 变错 buttons only in the 变卦 window
// (the pointers of removed controls are null).

#include <array>
#include <memory>

#include "platform/top_level_window.h"
#include "ui/view_role.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace Ui {
class ViewWindow;
}

namespace orlenta {

class ViewWindow : public TopLevelWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 360;

  ViewWindow(ViewRole role, HandlerGate& gate);
  ~ViewWindow() override;

  ViewRole role() const { return role_; }
  Ui::ViewWindow& ui() { return *ui_; }

  // The controls of line position 1 (bottom) .. 6 (top).
  QLabel* lineNameLabel(int position) const;      // 透明标签6 .. 透明标签1
  QLabel* linePictureBox(int position) const;     // 图片框6 .. 图片框1
  QPlainTextEdit* lineTextBox(int position) const;  // 编辑框1 .. 编辑框6
  QCheckBox* movingLineBox(int position) const;   // 选择框6 .. 选择框1; null outside 本卦
  static int pageOfPosition(int position) { return 7 - position; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void applyFonts();
  void keepControlsOfRole();
  void placeEditBoxesInTabControl();

  ViewRole role_;
  std::unique_ptr<Ui::ViewWindow> ui_;
  std::array<QLabel*, 6> lineNameLabels_{};
  std::array<QLabel*, 6> linePictureBoxes_{};
  std::array<QPlainTextEdit*, 6> lineTextBoxes_{};
  std::array<QCheckBox*, 6> movingLineBoxes_{};  // all null outside the 本卦 window
  bool editBoxesPlaced_ = false;
};

}  // namespace orlenta
