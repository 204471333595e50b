#pragma once
// One hexagram view window, made from the shared layout view_window.ui and
// trimmed to its role: the check boxes and the 动爻 / 综卦 / 错卦 buttons live
// only in the 本卦 window, the 变综 / 变错 buttons only in the 变卦 window
// (the pointers of removed controls are null). The layout stays private: the
// fill and the coordinator write the window through the operations below.

#include <array>
#include <memory>
#include <string>

#include "model/derived_hexagrams.h"
#include "platform/top_level_window.h"
#include "ui/view/view_role.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QString;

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

  // Line position 1 (bottom) .. 6 (top): its name on its label and as the
  // caption of its tab page (the current page stays), its yin or yang picture.
  void showLine(int position, const QString& name, bool yang);
  // The tab page of line position 1 .. 6; page 0 holds the judgement.
  static int pageOfPosition(int position) { return 7 - position; }
  // Brings tab page 0 .. 6 forward (pageOfPosition for a line's page).
  void showPage(int page);
  // The text of line position 1 .. 6, on its page.
  void setLineText(int position, const QString& text);
  // The judgement and image text, on page 0 (编辑框7).
  void setJudgement(const QString& text);
  // The natures of the upper (透明标签7) and lower (透明标签9) trigrams.
  void setNatures(const QString& upper, const QString& lower);

  // The 本卦 window's moving-line selection: at rest the button 按钮_变卦
  // reads "动爻" and the check boxes are hidden and clear; in selection mode
  // the button reads "确定" and the boxes show, one per line position. Other
  // windows have neither: they are never selecting and have no moving lines.
  bool isSelectingMovingLines() const { return selectingMovingLines_; }
  void enterMovingLineSelection();
  // Back at rest, every tick cleared.
  void leaveMovingLineSelection();
  // The ticked positions (index 0 = position 1).
  MovingLines movingLines() const;
  void setMovingLines(const MovingLines& moving);

  // The code of the hexagram the last complete fill showed ("" before it);
  // setting it raises hexagramShown.
  const std::string& shownCode() const { return shownCode_; }
  void setShownCode(const std::string& code);
  // The line position (1..6) of the current tab page; 0 on the 卦辞 page.
  int currentLinePosition() const;
  // The line pictures, bottom (position 1) first: a screen reader reads them
  // as one figure (ui/accessibility/view_figure_accessible.h).
  const std::array<QLabel*, 6>& linePictures() const { return linePictureBoxes_; }

 signals:
  // Clicks on the buttons of the role (a window without the button never raises it).
  void movingLineButtonClicked();  // 按钮_变卦
  void zongButtonClicked();        // 按钮_综卦
  void cuoButtonClicked();         // 按钮_错卦
  void bianZongButtonClicked();    // 按钮_变综
  void bianCuoButtonClicked();     // 按钮_变错
  // The 经传 button (按钮_经传, in every role) or Ctrl+J.
  void readerRequested();
  // Ctrl+G in the 本卦 window: 装卦, the 六爻 chart of what it shows.
  void chartRequested();
  // A fill has shown a hexagram (see shownCode).
  void hexagramShown();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Esc closes the window as its close button does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void applyFonts();
  void makeTextsReadOnly();
  void keepControlsOfRole();
  void forwardButtonClicks();
  void placeEditBoxesInTabControl();
  void showMovingLineSelection(bool selecting);
  // The accessible names of a line's text box and moving-line box.
  void nameLineControls();
  void nameLineControls(int position, const QString& name);

  // The controls of line position 1 (bottom) .. 6 (top).
  QLabel* lineNameLabel(int position) const;        // 透明标签6 .. 透明标签1
  QLabel* linePictureBox(int position) const;       // 图片框6 .. 图片框1
  QPlainTextEdit* lineTextBox(int position) const;  // 编辑框1 .. 编辑框6
  QCheckBox* movingLineBox(int position) const;     // 选择框6 .. 选择框1; null outside 本卦

  ViewRole role_;
  std::unique_ptr<Ui::ViewWindow> ui_;
  std::array<QLabel*, 6> lineNameLabels_{};
  std::array<QLabel*, 6> linePictureBoxes_{};
  std::array<QPlainTextEdit*, 6> lineTextBoxes_{};
  std::array<QCheckBox*, 6> movingLineBoxes_{};  // all null outside the 本卦 window
  bool editBoxesPlaced_ = false;
  bool selectingMovingLines_ = false;
  std::string shownCode_;
};

}  // namespace orlenta
