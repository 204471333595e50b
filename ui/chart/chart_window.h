#pragma once
// The 六爻 chart window (装卦) of a cast, titled "六爻：" and the 本卦's name:
// the header (公历 and 农历, four pillars, the 节 in force and the next,
// 月建 日辰 旬空, palace and stage, the 变卦) over the six lines from 上 to
// 初 in columns (六神, 伏神, the line, 世/应, the moving mark, the changed
// line). The moment can be changed in the date-time field (local time,
// reckoned in Beijing time), or 月建 and 日辰 given directly as a book's
// example does. 晚子时 is a remembered setting; the 简/繁 switch starts as
// the reader's. Ctrl+C copies the whole chart as plain text, one row a line;
// Ctrl+P, Ctrl+E and Ctrl+Shift+E print, save as PDF and save as a picture
// the chart (as Ctrl+C gives it) followed by the reading as the reader prints it.

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

#include "journal/cast_reading.h"
#include "model/hexagram.h"
#include "model/liuyao/chart_sheet.h"
#include "outline/page_script.h"
#include "platform/top_level_window.h"
#include "ui/output/reading_output.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QKeyEvent;
class QLabel;
class QTableWidget;
class QToolButton;

namespace orlenta {

struct ChartRequest {
  Hexagram cast;  // its moving lines marked
  ChartNames simplified;
  ChartNames traditional;
  QDateTime moment;  // the cast's, in any zone
  // What is known of the cast (question, way, note); none for a look-up.
  std::optional<CastReading> reading;
};

class ChartWindow : public TopLevelWindow {
  Q_OBJECT

 public:
  // settingsPath: the INI file 晚子时 is remembered in; textDatabase: the
  // texts printed with the chart.
  ChartWindow(HandlerGate& gate, QString settingsPath, PageScript script, std::string textDatabase);

  void showChart(const ChartRequest& request);
  void setMoment(const QDateTime& moment);
  // 月建 and 日辰 given directly: the moment no longer counts.
  void setMonthAndDay(int monthBranch, const StemBranch& day);
  void setScript(PageScript script);
  PageScript script() const { return script_; }

  // The chart as Ctrl+C copies it: the header, then one row a line.
  QString chartText() const;
  // Prints and saves the chart with its reading.
  ReadingOutput& output() const { return *output_; }

 protected:
  // Esc closes the window as its close button does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildControls();
  void refresh();
  LiuYaoChart currentChart(std::optional<ChartMoment>& moment) const;
  QString inScript(const std::string& simplified) const;
  QStringList chartLines() const;
  std::vector<ReadingSheet> shownReading() const;
  void rememberDayChange(bool atMidnight) const;

  QString settingsPath_;
  PageScript script_;
  ChartRequest request_;
  QDateTimeEdit* momentEdit_ = nullptr;
  QCheckBox* lateZiBox_ = nullptr;
  QCheckBox* byPillarsBox_ = nullptr;
  QComboBox* monthBox_ = nullptr;
  QComboBox* dayBox_ = nullptr;
  QToolButton* scriptButton_ = nullptr;
  QLabel* headerLabel_ = nullptr;
  QTableWidget* table_ = nullptr;
  ReadingOutput* output_ = nullptr;
};

// "<GenericConfigLocation>/orlenta/chart.ini".
QString standardChartSettingsPath();

}  // namespace orlenta
