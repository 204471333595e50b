#include "ui/readings/casting_window.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <array>
#include <chrono>

#include "ui_casting_window.h"

namespace orlenta {

namespace {

QString ordinal(int position) {
  static const char* const names[] = {"初", "二", "三", "四", "五", "上"};
  return QString::fromUtf8(names[position - 1]);
}

bool isPlum(CastingMethod method) { return method == CastingMethod::PlumTime || method == CastingMethod::PlumNumbers; }

// "离（火）"
QString trigramWithPhase(const Trigram& trigram) {
  return QStringLiteral("%1（%2）")
      .arg(QString::fromUtf8(trigram.name), QString::fromStdString(phaseName(trigram.phase)));
}

// A number field's value, when it holds one of 1..9999.
std::optional<int> castNumberIn(const QLineEdit* edit) {
  bool ok = false;
  const int number = edit->text().trimmed().toInt(&ok);
  if (!ok || number < kSmallestCastNumber || number > kLargestCastNumber) return std::nullopt;
  return number;
}

}  // namespace

CastingWindow::CastingWindow(RandomSource& random, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::CastingWindow>()), random_(random) {
  ui_->setupUi(this);
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(size());
  ui_->viewButton->setDefault(true);
  // The 梅花 reading keeps its room while the cast is not made, so the
  // fields above it stay where they are as it comes and goes.
  ui_->plumReadingLabel->setFixedHeight(ui_->plumReadingLabel->fontMetrics().lineSpacing() * 6);

  const std::array<QRadioButton*, 5> ways = {ui_->coinsMethod, ui_->headsMethod, ui_->yarrowMethod, ui_->plumTimeMethod,
                                             ui_->plumNumbersMethod};
  for (std::size_t index = 0; index < ways.size(); ++index) {
    QRadioButton* button = ways[index];
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (on) methodChanged();
    });
    // Alt+1 … Alt+5: the ways in the order shown, while a way may be chosen.
    const auto digit = static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(index));
    connect(new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, digit)), this), &QShortcut::activated, this,
            [this, button] {
              if (ui_->methodGroup->isEnabled()) button->setChecked(true);
            });
  }
  for (QLineEdit* edit : {ui_->firstNumberEdit, ui_->secondNumberEdit}) {
    edit->setValidator(new QIntValidator(kSmallestCastNumber, kLargestCastNumber, edit));
    connect(edit, &QLineEdit::textChanged, this, &CastingWindow::castPlum);
  }
  connect(ui_->momentEdit, &QDateTimeEdit::dateTimeChanged, this, &CastingWindow::castPlum);
  connect(ui_->nowButton, &QPushButton::clicked, this, &CastingWindow::showMomentNow);
  // Enter views the cast once its six lines are made, wherever the focus is.
  for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &CastingWindow::view);
  }
  connect(ui_->tossButton, &QPushButton::clicked, this, &CastingWindow::toss);
  const std::array<QPushButton*, 4> headsButtons = {ui_->headsButton0, ui_->headsButton1, ui_->headsButton2,
                                                    ui_->headsButton3};
  for (int heads = 0; heads <= 3; ++heads) {
    connect(headsButtons[static_cast<std::size_t>(heads)], &QPushButton::clicked, this,
            [this, heads] { enterHeads(heads); });
    // The digit keys count the heads (typed into the question box they stay
    // text). Only while heads are entered: in any other way the digits reach
    // the field that has the focus (the date-time field's year, say).
    auto* digit = new QShortcut(QKeySequence(Qt::Key_0 + heads), this);
    connect(digit, &QShortcut::activated, this, [this, heads] { enterHeads(heads); });
    headsKeys_.push_back(digit);
  }
  // Space tosses, except while the question is being typed: the question box
  // takes a Space (and the digits) as text before any shortcut sees it, so
  // these fire only when the focus is elsewhere. Entered heads are no toss.
  connect(new QShortcut(QKeySequence(Qt::Key_Space), this), &QShortcut::activated, this, [this] {
    if (method() == CastingMethod::ThreeCoins || method() == CastingMethod::Yarrow) toss();
  });
  connect(ui_->restartButton, &QPushButton::clicked, this, &CastingWindow::restart);
  connect(ui_->viewButton, &QPushButton::clicked, this, &CastingWindow::view);
  showMomentNow();
  methodChanged();
}

CastingWindow::~CastingWindow() = default;

CastingMethod CastingWindow::method() const {
  if (ui_->headsMethod->isChecked()) return CastingMethod::HeadsEntered;
  if (ui_->yarrowMethod->isChecked()) return CastingMethod::Yarrow;
  if (ui_->plumTimeMethod->isChecked()) return CastingMethod::PlumTime;
  if (ui_->plumNumbersMethod->isChecked()) return CastingMethod::PlumNumbers;
  return CastingMethod::ThreeCoins;
}

void CastingWindow::setMethod(CastingMethod method) {
  switch (method) {
    case CastingMethod::ThreeCoins: ui_->coinsMethod->setChecked(true); break;
    case CastingMethod::HeadsEntered: ui_->headsMethod->setChecked(true); break;
    case CastingMethod::Yarrow: ui_->yarrowMethod->setChecked(true); break;
    case CastingMethod::PlumTime: ui_->plumTimeMethod->setChecked(true); break;
    case CastingMethod::PlumNumbers: ui_->plumNumbersMethod->setChecked(true); break;
  }
}

CastOrigin CastingWindow::castOrigin() const {
  CastOrigin origin{castingWayName(method()), std::nullopt};
  if (isPlum(method()) && plumMoment_) origin.lunarDate = lunarText(*plumMoment_);
  return origin;
}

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
    case CastingMethod::PlumTime:
      return QStringLiteral(
          "以农历年支、月、日之数相加，除八取余为上卦；再加时辰之数，除八取余为下卦，除六取余为动爻"
          "（先天数：乾一兑二离三震四巽五坎六艮七坤八，余零作八，动爻余零作六）。默认此刻，可改时间。");
    case CastingMethod::PlumNumbers:
      return QStringLiteral(
          "报两个数（1–9999）：上数除八取余为上卦，下数除八取余为下卦，两数之和加时辰之数，"
          "除六取余为动爻（先天数：乾一兑二离三震四巽五坎六艮七坤八，余零作八，动爻余零作六）。");
  }
  return {};
}

void CastingWindow::methodChanged() {
  const CastingMethod current = method();
  ui_->conventionLabel->setText(conventionText(current));
  const bool headsEntered = current == CastingMethod::HeadsEntered;
  const bool plum = isPlum(current);
  ui_->tossButton->setVisible(!headsEntered && !plum);
  ui_->tossButton->setText(current == CastingMethod::Yarrow ? QStringLiteral("揲蓍") : QStringLiteral("掷硬币"));
  for (QPushButton* button : {ui_->headsButton0, ui_->headsButton1, ui_->headsButton2, ui_->headsButton3})
    button->setVisible(headsEntered);
  ui_->plumPanel->setVisible(plum);
  for (QShortcut* key : headsKeys_) key->setEnabled(headsEntered);
  QSizePolicy reading = ui_->plumReadingLabel->sizePolicy();
  reading.setRetainSizeWhenHidden(plum);
  ui_->plumReadingLabel->setSizePolicy(reading);
  for (QWidget* widget : {static_cast<QWidget*>(ui_->firstNumberLabel), static_cast<QWidget*>(ui_->firstNumberEdit),
                          static_cast<QWidget*>(ui_->secondNumberLabel), static_cast<QWidget*>(ui_->secondNumberEdit)})
    widget->setVisible(current == CastingMethod::PlumNumbers);
  // A 梅花 cast is made at once and replaced when the way changes; lines
  // made one by one are never mixed with it.
  restart();
  if (current == CastingMethod::PlumNumbers) ui_->firstNumberEdit->setFocus();
}

void CastingWindow::toss() {
  if (cast_.complete()) return;
  if (method() == CastingMethod::Yarrow) {
    // The three changes as counted: the stalks set aside, the stalks left.
    const YarrowChanges changes = yarrowChanges(random_);
    static const char* const counted[] = {"一变", "二变", "三变"};
    QStringList steps;
    for (std::size_t change = 0; change < 3; ++change)
      steps << QStringLiteral("%1去 %2 余 %3")
                   .arg(QString::fromUtf8(counted[change]))
                   .arg(changes.setAside[change])
                   .arg(changes.left[change]);
    addLine(changes.line,
            steps.join(QStringLiteral("，")) + QStringLiteral("，%1÷4＝%2").arg(changes.left[2]).arg(changes.line));
    return;
  }
  // Three coins, one draw each, shown as the faces they fell on.
  const CoinToss toss = tossThreeCoins(random_);
  QString faces;
  for (int coin = 0; coin < 3; ++coin) faces += coin < toss.heads ? QStringLiteral("正") : QStringLiteral("背");
  addLine(toss.line, faces);
}

void CastingWindow::enterHeads(int heads) {
  if (cast_.complete()) return;
  if (const std::optional<int> line = lineFromHeads(heads)) addLine(*line, QStringLiteral("%1 个正面").arg(heads));
}

void CastingWindow::addLine(int line, const QString& how) {
  const int position = static_cast<int>(cast_.lines().size()) + 1;
  if (!cast_.add(line)) return;
  ui_->castFigure->setLines(cast_.lines());
  showProgress();
  if (!cast_.complete()) {
    ui_->progressLabel->setText(QStringLiteral("%1爻：%2，得%3。").arg(ordinal(position), how, throwDescription(line)));
  }
}

void CastingWindow::restart() {
  cast_.clear();
  plumMoment_.reset();
  ui_->castFigure->setLines({});
  ui_->plumReadingLabel->clear();
  ui_->plumReadingLabel->setVisible(false);
  showProgress();
  if (!isPlum(method())) return;
  ui_->firstNumberEdit->clear();
  ui_->secondNumberEdit->clear();
  showMomentNow();
}

// The date-time field set to this moment, to the minute, which casts again.
void CastingWindow::showMomentNow() {
  const LocalDateTime now = localDateTimeAt(std::chrono::system_clock::now());
  const QDateTime moment(QDate(now.year, now.month, now.day), QTime(now.hour, now.minute));
  if (ui_->momentEdit->dateTime() == moment) castPlum();
  else ui_->momentEdit->setDateTime(moment);
}

// The 梅花 cast of the date-time field (and, by numbers, of the two numbers);
// nothing while a number is missing or out of range.
void CastingWindow::castPlum() {
  const CastingMethod current = method();
  if (!isPlum(current)) return;
  const QDateTime chosen = ui_->momentEdit->dateTime();
  const std::optional<LunarMoment> moment = lunarMomentOf(
      {chosen.date().year(), chosen.date().month(), chosen.date().day(), chosen.time().hour(), chosen.time().minute()});
  std::optional<PlumCast> plum;
  if (moment && current == CastingMethod::PlumTime) plum = castByTime(*moment);
  if (moment && current == CastingMethod::PlumNumbers) {
    const std::optional<int> first = castNumberIn(ui_->firstNumberEdit);
    const std::optional<int> second = castNumberIn(ui_->secondNumberEdit);
    if (first && second) plum = castByNumbers(*first, *second, moment->hourBranch);
  }
  cast_.clear();
  plumMoment_.reset();
  if (plum) {
    for (const char digit : castDigits(*plum)) cast_.add(digit - '0');
    plumMoment_ = moment;
  }
  ui_->castFigure->setLines(cast_.lines());
  ui_->plumReadingLabel->setVisible(plum.has_value());
  if (plum) showPlumReading(*plum, *moment);
  showProgress();
  if (!plum) {
    ui_->progressLabel->setText(!moment ? QStringLiteral("此时间无法换算为农历，请另选时间。")
                                        : QStringLiteral("请填两个数，各在 1 至 9999 之间。"));
  }
}

// Under the figure: the lunar moment and its numbers, 体 and 用 with their
// phases and relation, the 互卦 and 变卦 trigrams.
void CastingWindow::showPlumReading(const PlumCast& cast, const LunarMoment& moment) {
  const std::optional<PlumReading> reading = plumReading(cast);
  if (!reading) return;
  QString numbers;
  // The numbers as the sum they are added to.
  if (method() == CastingMethod::PlumTime) {
    numbers = QStringLiteral("年数 %1 ＋ 月数 %2 ＋ 日数 %3 ＝ %4，时数 %5")
                  .arg(moment.yearBranch)
                  .arg(moment.month)
                  .arg(moment.day)
                  .arg(moment.yearBranch + moment.month + moment.day)
                  .arg(moment.hourBranch);
  } else {
    const int first = castNumberIn(ui_->firstNumberEdit).value_or(0);
    const int second = castNumberIn(ui_->secondNumberEdit).value_or(0);
    numbers = QStringLiteral("上数 %1 ＋ 下数 %2 ＋ 时数 %3 ＝ %4")
                  .arg(first)
                  .arg(second)
                  .arg(moment.hourBranch)
                  .arg(first + second + moment.hourBranch);
  }
  const Trigram upper = *trigramOfNumber(cast.upper);
  const Trigram lower = *trigramOfNumber(cast.lower);
  ui_->plumReadingLabel->setText(
      QStringLiteral("%1（%2）：上%3下%4，%5爻动。\n"
                     "体：%6　用：%7　%8\n"
                     "互卦：上%9下%10　变卦：上%11下%12\n"
                     "子时自 23:00 起，算作次日。")
          .arg(QString::fromStdString(lunarText(moment)), numbers, QString::fromUtf8(upper.name),
               QString::fromUtf8(lower.name), ordinal(cast.movingLine), trigramWithPhase(reading->body),
               trigramWithPhase(reading->use), QString::fromStdString(relationName(reading->relation)),
               trigramWithPhase(reading->nuclearUpper))
          .arg(trigramWithPhase(reading->nuclearLower), trigramWithPhase(reading->changedUpper),
               trigramWithPhase(reading->changedLower)));
}

void CastingWindow::showProgress() {
  const bool complete = cast_.complete();
  const bool started = !cast_.lines().empty();
  ui_->viewButton->setEnabled(complete);
  ui_->tossButton->setEnabled(!complete);
  for (QPushButton* button : {ui_->headsButton0, ui_->headsButton1, ui_->headsButton2, ui_->headsButton3})
    button->setEnabled(!complete);
  // One way per cast: the way is chosen again after 重来 (a 梅花 cast,
  // made at once, leaves the way open).
  ui_->methodGroup->setEnabled(!started || isPlum(method()));
  if (complete) {
    ui_->progressLabel->setText(
        QStringLiteral("六爻已成：%1。点“查看”看本卦与变卦。").arg(QString::fromStdString(cast_.digits())));
    // A 梅花 cast follows the fields being edited, which keep the focus.
    if (!isPlum(method())) ui_->viewButton->setFocus();
  } else if (!started) {
    ui_->progressLabel->setText(QStringLiteral("自下而上，先得初爻。"));
  }
}

// Esc that no control took for itself. A held key's repeats close nothing more.
void CastingWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (!event->isAutoRepeat()) close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CastingWindow::view() {
  if (!cast_.complete()) return;
  const std::optional<CoinCast> lines = coinCastIn(cast_.digits());
  if (!lines) return;
  CastReading made{*lines, ui_->questionEdit->text().toStdString()};
  const CastOrigin origin = castOrigin();
  made.way = origin.way;
  made.lunarDate = origin.lunarDate.value_or(std::string());
  emit viewRequested(made);
}

}  // namespace orlenta
