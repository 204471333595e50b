#include "view_window.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ui_view_window.h"

namespace orlenta {

namespace {

// The layout stores point sizes; the window shows these pixel sizes.
QFont songti(int pixelSize, bool bold = false) {
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Where each edit box sits, relative to the tab control.
constexpr QPoint kEditBoxInTabControl(11, 32);

}  // namespace

ViewWindow::ViewWindow(ViewRole role, HandlerGate& gate)
    : TopLevelWindow(gate), role_(role), ui_(std::make_unique<Ui::ViewWindow>()) {
  ui_->setupUi(this);
  // Fixed single frame: title bar, minimise and close, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kHeight);
  setWindowTitle(layoutTitle(role));

  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);

  applyFonts();
  keepControlsOfRole();
  ui_->高级选择夹1->setCurrentIndex(0);
}

ViewWindow::~ViewWindow() = default;

void ViewWindow::applyFonts() {
  ui_->透明标签7->setFont(songti(19, true));
  ui_->透明标签9->setFont(songti(19, true));
  ui_->透明标签8->setFont(songti(40));
  ui_->透明标签10->setFont(songti(40));
  // The tab control's font gives the page captions; the edit boxes have their own.
  ui_->高级选择夹1->setFont(songti(12));
  for (int position = 1; position <= 6; ++position) lineTextBox(position)->setFont(songti(14));
  ui_->编辑框7->setFont(songti(14));
}

void ViewWindow::keepControlsOfRole() {
  auto remove = [](auto*& control) {
    delete control;
    control = nullptr;
  };
  if (role_ != ViewRole::Ben) {
    remove(ui_->选择框1);
    remove(ui_->选择框2);
    remove(ui_->选择框3);
    remove(ui_->选择框4);
    remove(ui_->选择框5);
    remove(ui_->选择框6);
    remove(ui_->按钮_变卦);
    remove(ui_->按钮_综卦);
    remove(ui_->按钮_错卦);
  } else {
    for (int position = 1; position <= 6; ++position) {
      movingLineBox(position)->setChecked(false);
      movingLineBox(position)->hide();
    }
  }
  if (role_ != ViewRole::Bian) {
    remove(ui_->按钮_变综);
    remove(ui_->按钮_变错);
  }
  if (role_ == ViewRole::Zong) {
    // The 综卦 window draws its lines one pixel further right and up.
    for (int position = 1; position <= 6; ++position) {
      QLabel* box = linePictureBox(position);
      box->move(box->x() + 1, box->y() - 1);
    }
  }
}

QLabel* ViewWindow::lineNameLabel(int position) const {
  switch (position) {
    case 1: return ui_->透明标签6;
    case 2: return ui_->透明标签5;
    case 3: return ui_->透明标签4;
    case 4: return ui_->透明标签3;
    case 5: return ui_->透明标签2;
    case 6: return ui_->透明标签1;
  }
  return nullptr;
}

QLabel* ViewWindow::linePictureBox(int position) const {
  switch (position) {
    case 1: return ui_->图片框6;
    case 2: return ui_->图片框5;
    case 3: return ui_->图片框4;
    case 4: return ui_->图片框3;
    case 5: return ui_->图片框2;
    case 6: return ui_->图片框1;
  }
  return nullptr;
}

QPlainTextEdit* ViewWindow::lineTextBox(int position) const {
  switch (position) {
    case 1: return ui_->编辑框1;
    case 2: return ui_->编辑框2;
    case 3: return ui_->编辑框3;
    case 4: return ui_->编辑框4;
    case 5: return ui_->编辑框5;
    case 6: return ui_->编辑框6;
  }
  return nullptr;
}

QCheckBox* ViewWindow::movingLineBox(int position) const {
  switch (position) {
    case 1: return ui_->选择框6;
    case 2: return ui_->选择框5;
    case 3: return ui_->选择框4;
    case 4: return ui_->选择框3;
    case 5: return ui_->选择框2;
    case 6: return ui_->选择框1;
  }
  return nullptr;
}

void ViewWindow::showEvent(QShowEvent* event) {
  TopLevelWindow::showEvent(event);
  if (!editBoxesPlaced_) {
    editBoxesPlaced_ = true;
    placeEditBoxesInTabControl();
  }
}

// The pages start below the tab strip, wherever the style puts it; the edit
// boxes keep their place relative to the tab control itself.
void ViewWindow::placeEditBoxesInTabControl() {
  QTabWidget* tabs = ui_->高级选择夹1;
  // All pages share the origin of the current one (the others are laid out
  // only when they are shown).
  const QPoint pageOrigin = tabs->currentWidget()->mapTo(tabs, QPoint(0, 0));
  for (int page = 0; page < tabs->count(); ++page) {
    if (auto* edit = tabs->widget(page)->findChild<QPlainTextEdit*>()) edit->move(kEditBoxInTabControl - pageOrigin);
  }
}

}  // namespace orlenta
