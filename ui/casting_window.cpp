/*
 * Drives the casting window: each coin toss, heads entry or yarrow draw becomes one line passed to
 * addLine, which adds it to cast_, redraws the figure and updates the progress text. showProgress
 * derives the buttons' enabled states, the method group and the label from the cast alone. The
 * checked radio button is the only record of the method, and methodChanged swaps the visible
 * controls when it changes. Once the cast is complete, view emits its digits with the question for
 * the search box, while restart clears it and lets the method be chosen again.
 */
#include "ui/casting_window.h"

#include <QPushButton>
#include <array>
#include <QShortcut>

#include "ui_casting_window.h"

namespace orlenta {

namespace {

// Maps a line position counted from 1 to its name, 1 to the first entry and 6 to the last; callers
// must pass 1 to 6.
QString ordinal(int position) {
  static const char* const names[] = {"初", "二", "三", "四", "五", "上"};
  return QString::fromUtf8(names[position - 1]);
}

}  // namespace

// Every control is wired before the closing methodChanged call, which sets the label, the visible
// buttons and the progress text for whichever radio button the form starts with checked.
CastingWindow::CastingWindow(RandomSource& random, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::CastingWindow>()), random_(random) {
  ui_->setupUi(this);
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  // Fixing the size at what setupUi laid out means that hiding the toss or heads buttons later
  // does not resize the window.
  setFixedSize(size());
  ui_->viewButton->setDefault(true);

  // Only the button being switched on calls methodChanged, so one change of method, which toggles
  // two buttons, refreshes the window once.
  for (QRadioButton* button : {ui_->coinsMethod, ui_->headsMethod, ui_->yarrowMethod}) {
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (on) methodChanged();
    });
  }
  connect(ui_->tossButton, &QPushButton::clicked, this, &CastingWindow::toss);
  const std::array<QPushButton*, 4> headsButtons = {ui_->headsButton0, ui_->headsButton1, ui_->headsButton2,
                                                    ui_->headsButton3};
  // Heads 0 to 3 index the four buttons and also pick the keys Key_0 to Key_3, whose codes are
  // consecutive.
  for (int heads = 0; heads <= 3; ++heads) {
    connect(headsButtons[static_cast<std::size_t>(heads)], &QPushButton::clicked, this,
            [this, heads] { enterHeads(heads); });
    // The digit keys count the heads (typed into the question box they stay text).
    connect(new QShortcut(QKeySequence(Qt::Key_0 + heads), this), &QShortcut::activated, this, [this, heads] {
      // The digit keys act only while heads are entered by hand; with the other methods a digit
      // does nothing.
      if (method() == CastingMethod::HeadsEntered) enterHeads(heads);
    });
  }
  // Space tosses, except while the question is being typed: the question box
  // takes a Space (and the digits) as text before any shortcut sees it, so
  // these fire only when the focus is elsewhere. Entered heads are no toss.
  connect(new QShortcut(QKeySequence(Qt::Key_Space), this), &QShortcut::activated, this, [this] {
    if (method() != CastingMethod::HeadsEntered) toss();
  });
  connect(ui_->restartButton, &QPushButton::clicked, this, &CastingWindow::restart);
  connect(ui_->viewButton, &QPushButton::clicked, this, &CastingWindow::view);
  methodChanged();
}

CastingWindow::~CastingWindow() = default;

// The method is read from the radio buttons on every call rather than stored; if neither heads nor
// yarrow is checked, it falls back to three coins.
CastingMethod CastingWindow::method() const {
  if (ui_->headsMethod->isChecked()) return CastingMethod::HeadsEntered;
  if (ui_->yarrowMethod->isChecked()) return CastingMethod::Yarrow;
  return CastingMethod::ThreeCoins;
}

// Checking a button lets its toggled signal run methodChanged; checking the button that is already
// checked emits nothing and changes nothing.
void CastingWindow::setMethod(CastingMethod method) {
  switch (method) {
    case CastingMethod::ThreeCoins: ui_->coinsMethod->setChecked(true); break;
    case CastingMethod::HeadsEntered: ui_->headsMethod->setChecked(true); break;
    case CastingMethod::Yarrow: ui_->yarrowMethod->setChecked(true); break;
  }
}

// Static, so the text is available without a window; the empty return after the switch is reached
// only by a value outside the three cases.
QString CastingWindow::conventionText(CastingMethod method) {
  switch (method) {
    case CastingMethod::ThreeCoins:
      return QStringLiteral(
          "正面记三，背面记二，三枚相加为一爻：三正为九（老阳，动），三背为六（老阴，动），"
          "二正一背为八（少阴），一正二背为七（少阳）。自下而上掷六次，点“掷硬币”或按空格键。");
    case CastingMethod::HeadsEntered:
      return QStringLiteral(
          "请自己掷三枚硬币，每掷一次点出正面的个数（或按 0–3）：三正为九（老阳，动），二正为八，"
          "一正为七，无正面为六（老阴，动）。自下而上共六次。");
    case CastingMethod::Yarrow:
      return QStringLiteral(
          "大衍之数五十，其用四十有九；每爻三变。得六（老阴）十六分之一，七（少阳）十六分之五，"
          "八（少阴）十六分之七，九（老阳）十六分之三。自下而上揲六次，点“揲蓍”或按空格键。");
  }
  return {};
}

void CastingWindow::methodChanged() {
  const CastingMethod current = method();
  ui_->conventionLabel->setText(conventionText(current));
  const bool headsEntered = current == CastingMethod::HeadsEntered;
  ui_->tossButton->setVisible(!headsEntered);
  // One button serves both coin and yarrow draws, and only its caption changes between them.
  ui_->tossButton->setText(current == CastingMethod::Yarrow ? QStringLiteral("揲蓍") : QStringLiteral("掷硬币"));
  for (QPushButton* button : {ui_->headsButton0, ui_->headsButton1, ui_->headsButton2, ui_->headsButton3})
    button->setVisible(headsEntered);
  showProgress();
}

void CastingWindow::toss() {
  // This check matters because the Space shortcut can still reach toss after the cast is complete,
  // even though the button is disabled.
  if (cast_.complete()) return;
  if (method() == CastingMethod::Yarrow) {
    // A yarrow line carries a fixed caption instead of the draws that made it.
    addLine(yarrowLine(random_), QStringLiteral("三变"));
    return;
  }
  // Three coins, one draw each, shown as the faces they fell on.
  const CoinToss toss = tossThreeCoins(random_);
  QString faces;
  // Heads are always listed first, so two heads give 正正背 whatever order the coins were drawn in.
  for (int coin = 0; coin < 3; ++coin) faces += coin < toss.heads ? QStringLiteral("正") : QStringLiteral("背");
  addLine(toss.line, faces);
}

void CastingWindow::enterHeads(int heads) {
  if (cast_.complete()) return;
  // When lineFromHeads gives no value, nothing is added and the screen stays as it was.
  if (const std::optional<int> line = lineFromHeads(heads))
    addLine(*line, QStringLiteral("%1 个正面").arg(heads));
}

void CastingWindow::addLine(int line, const QString& how) {
  // The position is taken before add, so it names the line about to be added; with two lines
  // already in, it is 3.
  const int position = static_cast<int>(cast_.lines().size()) + 1;
  // A rejected line leaves the figure and the label untouched.
  if (!cast_.add(line)) return;
  ui_->castFigure->setLines(cast_.lines());
  showProgress();
  // After the last line, showProgress has already put the completion message in the label, and it
  // must not be overwritten here.
  if (!cast_.complete()) {
    ui_->progressLabel->setText(QStringLiteral("%1爻：%2，得%3。").arg(ordinal(position), how, throwDescription(line)));
  }
}

void CastingWindow::restart() {
  // After clearing, showProgress sees no lines and enables the method group again.
  cast_.clear();
  ui_->castFigure->setLines({});
  showProgress();
}

// Mid-cast, the label is not touched here and keeps the text addLine last set.
void CastingWindow::showProgress() {
  const bool complete = cast_.complete();
  const bool started = !cast_.lines().empty();
  ui_->viewButton->setEnabled(complete);
  ui_->tossButton->setEnabled(!complete);
  for (QPushButton* button : {ui_->headsButton0, ui_->headsButton1, ui_->headsButton2, ui_->headsButton3})
    button->setEnabled(!complete);
  // One way per cast: the way is chosen again after 重来.
  ui_->methodGroup->setEnabled(!started);
  if (complete) {
    ui_->progressLabel->setText(
        QStringLiteral("六爻已成：%1。点“查看”看本卦与变卦。").arg(QString::fromStdString(cast_.digits())));
    // Focus moves to the view button so the result can be opened straight from the keyboard.
    ui_->viewButton->setFocus();
  } else if (!started) {
    ui_->progressLabel->setText(QStringLiteral("自下而上，先得初爻。"));
  }
}

void CastingWindow::view() {
  if (!cast_.complete()) return;
  // The question travels with the digits through castSearchText, which gives the text placed in
  // the search box.
  emit viewRequested(QString::fromStdString(
      castSearchText(cast_.digits(), ui_->questionEdit->text().toStdString())));
}

}  // namespace orlenta
