#include "ui/view/view_window.h"

#include <QCheckBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <utility>

#include "data/pictures/picture_resources.h"
#include "model/hexagram_code.h"
#include "platform/fonts.h"
#include "ui/common/spoken_lines.h"
#include "ui_view_window.h"

namespace orlenta {

namespace {

// Where each edit box sits, relative to the tab control.
constexpr QPoint kEditBoxInTabControl(11, 32);

// The captions of the moving-line button's two states.
const QString kAtRest = QStringLiteral("动爻");
const QString kSelecting = QStringLiteral("确定");

}  // namespace

ViewWindow::ViewWindow(ViewRole role, HandlerGate& gate)
    : TopLevelWindow(gate), role_(role), ui_(std::make_unique<Ui::ViewWindow>()) {
  ui_->setupUi(this);
  // The controls of each line position, bottom (position 1) first.
  lineNameLabels_ = {ui_->透明标签6, ui_->透明标签5, ui_->透明标签4, ui_->透明标签3, ui_->透明标签2, ui_->透明标签1};
  linePictureBoxes_ = {ui_->图片框6, ui_->图片框5, ui_->图片框4, ui_->图片框3, ui_->图片框2, ui_->图片框1};
  lineTextBoxes_ = {ui_->编辑框1, ui_->编辑框2, ui_->编辑框3, ui_->编辑框4, ui_->编辑框5, ui_->编辑框6};
  movingLineBoxes_ = {ui_->选择框6, ui_->选择框5, ui_->选择框4, ui_->选择框3, ui_->选择框2, ui_->选择框1};
  setFixedOuterSize(QSize(kWidth, kHeight));
  setWindowTitle(layoutTitle(role));

  applyFonts();
  makeTextsReadOnly();
  keepControlsOfRole();
  forwardButtonClicks();
  nameLineControls();
  ui_->高级选择夹1->setCurrentIndex(0);
}

// Until a fill names the lines ("初九"), a screen reader hears each line's
// controls by its place alone.
void ViewWindow::nameLineControls() {
  static const char* const places[] = {"初爻", "二爻", "三爻", "四爻", "五爻", "上爻"};
  for (int position = 1; position <= 6; ++position) nameLineControls(position, QString::fromUtf8(places[position - 1]));
}

void ViewWindow::nameLineControls(int position, const QString& name) {
  lineTextBox(position)->setAccessibleName(name + QStringLiteral(" 爻辞"));
  if (QCheckBox* box = movingLineBox(position)) box->setAccessibleName(name + QStringLiteral(" 动爻"));
}

ViewWindow::~ViewWindow() = default;

void ViewWindow::applyFonts() {
  ui_->透明标签7->setFont(songTiFont(19, true));
  ui_->透明标签9->setFont(songTiFont(19, true));
  ui_->透明标签8->setFont(songTiFont(40));
  ui_->透明标签10->setFont(songTiFont(40));
  // The tab control's font gives the page captions; the edit boxes have their own.
  ui_->高级选择夹1->setFont(songTiFont(12));
  for (int position = 1; position <= 6; ++position) lineTextBox(position)->setFont(songTiFont(14));
  ui_->编辑框7->setFont(songTiFont(14));
}

// The texts are for reading: no typing (nor an on-screen keyboard), but the
// mouse and the keyboard still select and copy. Read-only keeps the boxes'
// white base; only the text cursor is gone unless the keyboard moves it.
void ViewWindow::makeTextsReadOnly() {
  for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>()) {
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->installEventFilter(this);
  }
}

// Qt's text control still inserts an input method's text into a read-only
// box that the keyboard can select in; such text is dropped here.
bool ViewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::InputMethod && qobject_cast<QPlainTextEdit*>(watched)) return true;
  return TopLevelWindow::eventFilter(watched, event);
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
    movingLineBoxes_.fill(nullptr);
  } else {
    showMovingLineSelection(false);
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

namespace {
template <class Control>
Control* atPosition(const std::array<Control*, 6>& controls, int position) {
  return position >= 1 && position <= 6 ? controls[static_cast<std::size_t>(position - 1)] : nullptr;
}
}  // namespace

QLabel* ViewWindow::lineNameLabel(int position) const { return atPosition(lineNameLabels_, position); }

QLabel* ViewWindow::linePictureBox(int position) const { return atPosition(linePictureBoxes_, position); }

QPlainTextEdit* ViewWindow::lineTextBox(int position) const { return atPosition(lineTextBoxes_, position); }

QCheckBox* ViewWindow::movingLineBox(int position) const { return atPosition(movingLineBoxes_, position); }

void ViewWindow::showLine(int position, const QString& name, bool yang) {
  lineNameLabel(position)->setText(name);
  ui_->高级选择夹1->setTabText(pageOfPosition(position), name);
  // The picture drawn for the window's screen: see picture_resources.h.
  QLabel* picture = linePictureBox(position);
  picture->setPixmap(linePixmap(linePicture(yang), picture->devicePixelRatio()));
  picture->setAccessibleName(spokenLine(position, yang));
  nameLineControls(position, name);
}

void ViewWindow::showPage(int page) { ui_->高级选择夹1->setCurrentIndex(page); }

void ViewWindow::setLineText(int position, const QString& text) { lineTextBox(position)->setPlainText(text); }

void ViewWindow::setJudgement(const QString& text) { ui_->编辑框7->setPlainText(text); }

void ViewWindow::setNatures(const QString& upper, const QString& lower) {
  ui_->透明标签9->setText(lower);
  ui_->透明标签7->setText(upper);
}

void ViewWindow::enterMovingLineSelection() {
  if (role_ != ViewRole::Ben) return;
  selectingMovingLines_ = true;
  showMovingLineSelection(true);
}

void ViewWindow::leaveMovingLineSelection() {
  if (role_ != ViewRole::Ben) return;
  selectingMovingLines_ = false;
  setMovingLines({});
  showMovingLineSelection(false);
}

// The button's caption and the boxes' visibility only show the state.
void ViewWindow::showMovingLineSelection(bool selecting) {
  ui_->按钮_变卦->setText(selecting ? kSelecting : kAtRest);
  for (QCheckBox* box : movingLineBoxes_) box->setVisible(selecting);
}

MovingLines ViewWindow::movingLines() const {
  MovingLines moving{};
  if (role_ != ViewRole::Ben) return moving;
  for (int position = 1; position <= 6; ++position)
    moving[static_cast<std::size_t>(position - 1)] = movingLineBox(position)->isChecked();
  return moving;
}

void ViewWindow::setMovingLines(const MovingLines& moving) {
  if (role_ != ViewRole::Ben) return;
  for (int position = 1; position <= 6; ++position)
    movingLineBox(position)->setChecked(moving[static_cast<std::size_t>(position - 1)]);
}

// Each button of the role raises the window's signal for it.
void ViewWindow::forwardButtonClicks() {
  const std::pair<QPushButton*, void (ViewWindow::*)()> buttons[] = {
      {ui_->按钮_变卦, &ViewWindow::movingLineButtonClicked}, {ui_->按钮_综卦, &ViewWindow::zongButtonClicked},
      {ui_->按钮_错卦, &ViewWindow::cuoButtonClicked},        {ui_->按钮_变综, &ViewWindow::bianZongButtonClicked},
      {ui_->按钮_变错, &ViewWindow::bianCuoButtonClicked},
  };
  for (const auto& [button, clicked] : buttons) {
    if (button) connect(button, &QPushButton::clicked, this, clicked);
  }
  connect(ui_->按钮_经传, &QPushButton::clicked, this, &ViewWindow::readerRequested);
  auto* readerKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
  readerKey->setContext(Qt::WindowShortcut);
  connect(readerKey, &QShortcut::activated, this, &ViewWindow::readerRequested);
  if (role_ == ViewRole::Ben) {
    auto* chartKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    chartKey->setContext(Qt::WindowShortcut);
    connect(chartKey, &QShortcut::activated, this, &ViewWindow::chartRequested);
  }
}

void ViewWindow::setShownCode(const std::string& code) {
  shownCode_ = code;
  emit hexagramShown();
}

int ViewWindow::currentLinePosition() const {
  const int page = ui_->高级选择夹1->currentIndex();
  return page >= 1 && page <= 6 ? 7 - page : 0;
}

void ViewWindow::showEvent(QShowEvent* event) {
  TopLevelWindow::showEvent(event);
  if (!editBoxesPlaced_) {
    editBoxesPlaced_ = true;
    placeEditBoxesInTabControl();
  }
}

// Esc that no control of the window took for itself. A held key's repeats
// close nothing more: they would reach the next window that becomes active.
void ViewWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (!event->isAutoRepeat()) close();
    return;
  }
  TopLevelWindow::keyPressEvent(event);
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
