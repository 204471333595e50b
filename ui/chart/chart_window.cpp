/*
 * Builds the 六爻 chart window and keeps it in step with its controls: every change of moment, 晚子时,
 * the direct 月建/日辰 choice or the script ends in refresh, which rebuilds the header label and the
 * six table rows from currentChart. currentChart reads either the date-time field or the two combo
 * boxes, depending on byPillarsBox_. The Ctrl+C text and the printed preface also come from
 * currentChart, so the screen, the clipboard and the print-outs show the same chart. showChart
 * stores the request that every later refresh draws from.
 */
#include "ui/chart/chart_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/liuyao/chart_script.h"
#include "model/liuyao/chart_text.h"
#include "model/plum_blossom/lunar_moment.h"

namespace orlenta {

namespace {

// The INI key for the 晚子时 choice: it is read once when the box is built and written each time the
// box is toggled.
constexpr const char* kLateZiKey = "chart/dayChangesAtMidnight";

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Only whole seconds are kept, so the milliseconds of the date-time are dropped.
Seconds instantOfDateTime(const QDateTime& moment) { return Seconds(std::chrono::seconds(moment.toSecsSinceEpoch())); }

// Column order of the table; kColumns, placed after the last column, is the column count that
// sizes both the table and each row's cell array.
enum Column { SpiritColumn, HiddenColumn, LineColumn, ShiYingColumn, MovingColumn, ChangedColumn, kColumns };

}  // namespace

QString standardChartSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/orlenta/chart.ini";
}

ChartWindow::ChartWindow(HandlerGate& gate, QString settingsPath, PageScript script, std::string textDatabase)
    : TopLevelWindow(gate), settingsPath_(std::move(settingsPath)), script_(script) {
  setObjectName("chartWindow");
  // Output reads the reading and the script through callbacks, so a print made after a change of
  // moment or script uses the current values, not the ones at construction.
  output_ = new ReadingOutput(
      *this, std::move(textDatabase), nullptr, [this] { return shownReading(); }, [this] { return script_; });
  // The preface is the same set of lines that Ctrl+C copies, so a print starts with the chart as
  // it is shown.
  output_->setPreface([this] { return chartLines(); });
  buildControls();
  auto* copyKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this);
  // Window context lets the shortcut fire from any child of this window, not only from the window
  // itself.
  copyKey->setContext(Qt::WindowShortcut);
  connect(copyKey, &QShortcut::activated, this, [this] { QGuiApplication::clipboard()->setText(chartText()); });
}

void ChartWindow::buildControls() {
  momentEdit_ = new QDateTimeEdit(this);
  momentEdit_->setObjectName("momentEdit");
  momentEdit_->setDisplayFormat("yyyy-MM-dd HH:mm:ss");
  momentEdit_->setCalendarPopup(true);

  lateZiBox_ = new QCheckBox(this);
  lateZiBox_->setObjectName("lateZiBox");
  // The box is set before its toggled signal is connected, so loading the remembered value neither
  // writes it back nor triggers a refresh.
  lateZiBox_->setChecked(QSettings(settingsPath_, QSettings::IniFormat).value(kLateZiKey, false).toBool());

  byPillarsBox_ = new QCheckBox(this);
  byPillarsBox_->setObjectName("byPillarsBox");
  monthBox_ = new QComboBox(this);
  monthBox_->setObjectName("monthBox");
  for (int branch = 0; branch < 12; ++branch) monthBox_->addItem(text(branchName(branch)));
  dayBox_ = new QComboBox(this);
  dayBox_->setObjectName("dayBox");
  // Items are in sexagenary order, so a day's combo index equals its sexagenaryIndex.
  for (int index = 0; index < 60; ++index) dayBox_->addItem(text(stemBranchName(sexagenaryPair(index))));
  // Both combos stay disabled until byPillarsBox_ is checked.
  monthBox_->setEnabled(false);
  dayBox_->setEnabled(false);

  scriptButton_ = new QToolButton(this);
  scriptButton_->setObjectName("scriptButton");
  scriptButton_->setCheckable(true);
  scriptButton_->setChecked(script_ == PageScript::Traditional);

  headerLabel_ = new QLabel(this);
  headerLabel_->setObjectName("headerLabel");
  headerLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  table_ = new QTableWidget(6, kColumns, this);
  table_->setObjectName("chartTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);  // Ctrl+C copies the whole chart, not a cell
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // No scroll bars are needed because refresh sizes the table to its contents.
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* controls = new QGridLayout;
  controls->addWidget(momentEdit_, 0, 0);
  controls->addWidget(lateZiBox_, 0, 1);
  controls->addWidget(scriptButton_, 0, 2);
  controls->addWidget(output_->makeBarButton(this), 0, 3);
  controls->addWidget(byPillarsBox_, 1, 0);
  auto* pillars = new QHBoxLayout;
  pillars->addWidget(monthBox_);
  pillars->addWidget(dayBox_);
  controls->addLayout(pillars, 1, 1, 1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(headerLabel_);
  layout->addWidget(table_);

  connect(momentEdit_, &QDateTimeEdit::dateTimeChanged, this, [this] { refresh(); });
  // The choice is saved at once, then the chart is redrawn with the new day change.
  connect(lateZiBox_, &QCheckBox::toggled, this, [this](bool atMidnight) {
    rememberDayChange(atMidnight);
    refresh();
  });
  // Only one source of the chart can be edited at a time: the two pillar combos, or the moment
  // field.
  connect(byPillarsBox_, &QCheckBox::toggled, this, [this](bool byPillars) {
    monthBox_->setEnabled(byPillars);
    dayBox_->setEnabled(byPillars);
    momentEdit_->setEnabled(!byPillars);
    refresh();
  });
  connect(monthBox_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  connect(dayBox_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  connect(scriptButton_, &QToolButton::toggled, this,
          [this](bool traditional) { setScript(traditional ? PageScript::Traditional : PageScript::Simplified); });
}

// Leaving pillars mode makes the request's moment count; the final refresh covers the case where
// the moment equals the one already shown, since then no change signal fires.
void ChartWindow::showChart(const ChartRequest& request) {
  request_ = request;
  byPillarsBox_->setChecked(false);
  setMoment(request.moment);
  refresh();
}

void ChartWindow::setMoment(const QDateTime& moment) {
  byPillarsBox_->setChecked(false);
  momentEdit_->setDateTime(moment.toLocalTime());
}

// The combos are set before the box is checked, so the refresh that the box triggers already sees
// the new pillars; the closing refresh covers a box that was already checked with unchanged
// indices.
void ChartWindow::setMonthAndDay(int monthBranch, const StemBranch& day) {
  monthBox_->setCurrentIndex(monthBranch);
  dayBox_->setCurrentIndex(sexagenaryIndex(day));
  byPillarsBox_->setChecked(true);
  refresh();
}

// When the button's state changes, its toggled handler calls setScript again with the same script,
// and that second call emits nothing further.
void ChartWindow::setScript(PageScript script) {
  script_ = script;
  scriptButton_->setChecked(script == PageScript::Traditional);
  refresh();
  output_->showScript();
}

// All chart text is built in simplified characters and converted here only when the traditional
// script is shown.
QString ChartWindow::inScript(const std::string& simplified) const {
  return text(script_ == PageScript::Traditional ? traditionalChartText(simplified) : simplified);
}

void ChartWindow::rememberDayChange(bool atMidnight) const {
  QSettings settings(settingsPath_, QSettings::IniFormat);
  settings.setValue(kLateZiKey, atMidnight);
}

// `moment` is filled only when the chart comes from the date-time field; in pillars mode it is
// reset, so callers get no moment.
LiuYaoChart ChartWindow::currentChart(std::optional<ChartMoment>& moment) const {
  if (byPillarsBox_->isChecked()) {
    moment.reset();
    // The combo index 0 to 11 is used directly as the month's branch.
    return chartOf(request_.cast, monthBox_->currentIndex(), sexagenaryPair(dayBox_->currentIndex()));
  }
  const Seconds instant = instantOfDateTime(momentEdit_->dateTime());
  // When checked, the day changes at midnight; when unchecked, it changes at 23:00.
  const DayChange school = lateZiBox_->isChecked() ? DayChange::AtMidnight : DayChange::AtElevenPm;
  const CivilDateTime beijing = civilDateTimeAt(instant);
  const std::optional<LunarMoment> lunar =
      lunarMomentOf({beijing.year, beijing.month, beijing.day, beijing.hour, beijing.minute});
  const FourPillars pillars = fourPillarsAt(instant, school);
  // If no lunar moment is found, the lunar text is left empty and the chart is still drawn.
  moment = ChartMoment{beijing, lunar ? lunarText(*lunar) : std::string(), pillars, monthTermInForce(instant),
                       nextMonthTerm(instant)};
  // In both modes the chart depends only on the cast, the month branch and the day pair.
  return chartOf(request_.cast, pillars.month.branch, pillars.day);
}

// Every piece of text is rebuilt, so a change of script relabels the controls as well as the
// chart.
void ChartWindow::refresh() {
  std::optional<ChartMoment> moment;
  const LiuYaoChart chart = currentChart(moment);
  const bool traditional = script_ == PageScript::Traditional;
  const ChartNames& names = traditional ? request_.traditional : request_.simplified;
  setWindowTitle(QStringLiteral("六爻：") + text(names.original));

  lateZiBox_->setText(inScript("晚子时（23时后仍作当日）"));
  byPillarsBox_->setText(inScript("按月建日辰"));
  scriptButton_->setText(traditional ? QStringLiteral("简") : QStringLiteral("繁"));
  // What a screen reader says of the controls that show only a value.
  const auto named = [traditional](const char* simplified, const char* traditionalText) {
    return QString::fromUtf8(traditional ? traditionalText : simplified);
  };
  momentEdit_->setAccessibleName(named("起卦时刻", "起卦時刻"));
  monthBox_->setAccessibleName(named("月建", "月建"));
  dayBox_->setAccessibleName(named("日辰", "日辰"));
  scriptButton_->setAccessibleName(named("改用繁体", "改用簡體"));
  headerLabel_->setAccessibleName(named("时刻、四柱与卦", "時刻、四柱與卦"));
  table_->setAccessibleName(named("六爻", "六爻"));

  QStringList header;
  for (const std::string& line : chartHeaderLines(chart, names, moment)) header << inScript(line);
  headerLabel_->setText(header.join('\n'));

  table_->setHorizontalHeaderLabels(
      {inScript("六神"), inScript("伏神"), inScript("本卦"), inScript("世应"), inScript("动"), inScript("变爻")});
  // Rows run from the top down, 上 to 初, the reverse of the lines' order.
  static const char* const kPlaces[] = {"上", "五", "四", "三", "二", "初"};
  QStringList places;
  for (const char* place : kPlaces) places << text(place);
  table_->setVerticalHeaderLabels(places);
  for (int row = 0; row < 6; ++row) {
    // Row 0 shows chart.lines[5], the top line, and row 5 shows lines[0], the bottom one.
    const ChartLine& line = chart.lines[static_cast<std::size_t>(5 - row)];
    // In the 世应 column, 世 wins if both flags are set; a moving yang line is marked ○ and a moving
    // yin line ×.
    const QString cells[kColumns] = {
        inScript(spiritName(line.spirit)),
        line.hidden ? inScript(dressedLineText(*line.hidden)) : QString(),
        inScript(dressedLineText(line.line)),
        line.shi ? inScript("世") : (line.ying ? inScript("应") : QString()),
        line.moving ? (line.yang ? QStringLiteral("○") : QStringLiteral("×")) : QString(),
        line.changed ? QStringLiteral("→ ") + inScript(dressedLineText(*line.changed)) : QString(),
    };
    for (int column = 0; column < kColumns; ++column) {
      auto* cell = new QTableWidgetItem(cells[column]);
      // An empty cell (no 伏神, a line at rest) is read as 无, not skipped.
      if (cells[column].isEmpty()) cell->setData(Qt::AccessibleTextRole, QStringLiteral("无"));
      table_->setItem(row, column, cell);
    }
  }
  // Width and height are set from the headers and the frame, so all six rows and every column show
  // without scroll bars.
  table_->resizeColumnsToContents();
  table_->setMinimumWidth(table_->verticalHeader()->width() + table_->horizontalHeader()->length() +
                          2 * table_->frameWidth());
  table_->setFixedHeight(table_->horizontalHeader()->height() + table_->verticalHeader()->length() +
                         2 * table_->frameWidth());
}

// The chart is recomputed rather than read from the table, so the copied and printed text match
// the current controls in either mode.
QStringList ChartWindow::chartLines() const {
  std::optional<ChartMoment> moment;
  const LiuYaoChart chart = currentChart(moment);
  const ChartNames& names = script_ == PageScript::Traditional ? request_.traditional : request_.simplified;
  QStringList lines;
  for (const std::string& line : chartSheetLines(chart, names, moment)) lines << inScript(line);
  return lines;
}

// A trailing newline closes the last line of the pasted chart.
QString ChartWindow::chartText() const { return chartLines().join('\n') + '\n'; }

std::vector<ReadingSheet> ChartWindow::shownReading() const {
  // The reading as the reader prints it: a cast with what is known of it, a
  // look-up as the hexagram alone.
  const std::optional<HexagramName> ben = output_->store().hexagramOfCode(codeOf(request_.cast.atRest()));
  if (!ben) return {};
  // A look-up has no reading and gets an empty sheet, which still names the hexagram.
  ReadingSheet sheet = request_.reading ? sheetOf(readingOf(*request_.reading, {}, {})) : ReadingSheet{};
  sheet.hexagram = ben->hexagram;
  return {sheet};
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  TopLevelWindow::keyPressEvent(event);
}

}  // namespace orlenta
