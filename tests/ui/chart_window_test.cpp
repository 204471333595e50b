// The 六爻 chart window on real widgets: Ctrl+G from the 本卦 window of a
// cast, the chart at the cast's moment, Ctrl+C's text, the 简/繁 switch, a
// reading reopened at its own moment, a look-up by name, 月建 and 日辰 given
// directly, the remembered 晚子时, and the chart printed and saved (Ctrl+P,
// Ctrl+E, Ctrl+Shift+E) with the reading.

#include <QCheckBox>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTimeZone>
#include <QToolButton>

#include "platform/message_boxes.h"
#include "store/code_number.h"
#include "store/texts/passage_store.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/view_windows_harness.h"

namespace orlenta::test {
namespace {

// 2025-01-01 at 12:00 local time is 庚午日 丙子月 in Beijing from any zone
// between UTC−2 and UTC+14: the chart's lines are those of the book's example.
constexpr const char* kCastAt = "2025-01-01 12:00:00";

const QStringList kBooksRows = {
    "螣蛇 官鬼丙寅木",
    "勾陈 妻财丙子水",
    "朱雀 兄弟丙戌土 应",
    "青龙 子孙丙申金 妻财己亥水 ○ → 父母戊午火",
    "玄武 父母丙午火 兄弟己丑土 × → 兄弟戊辰土",
    "白虎 官鬼己卯木 世 ○ → 官鬼戊寅木",
};

class ChartWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (ChartWindow* chart = h.views.chartWindow()) closeByUser(chart);
  }

  ViewWindow& ben() { return h.open(ViewRole::Ben); }

  // The cast as the journal keeps it and reopens it: chosen, then known with its time.
  void chooseCast(const char* digits, const char* castAt, const char* question = "") {
    const std::optional<CoinCast> cast = coinCastIn(digits);
    ASSERT_TRUE(cast);
    h.views.choose(ChosenCast{codeNumberFromText(cast->benCode()), *cast, "", "", ""});
    h.views.castReadingKnown(CastReading{*cast, question, "输入", "", castAt});
  }

  // The user presses Ctrl+G in the 本卦 window.
  ChartWindow* pressChartKey() {
    ben().activateWindow();
    QCoreApplication::processEvents();
    QTest::keyClick(&ben(), Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::processEvents();
    return h.views.chartWindow();
  }

  static QStringList lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

  ViewWindowsHarness h;
};

TEST_F(ChartWindowTest, CtrlGChartsTheCastAtItsMomentAndCtrlCCopiesIt) {
  chooseCast("969887", kCastAt);
  ChartWindow* chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(chart->windowTitle(), "六爻：山火贲");
  EXPECT_EQ(childOf<QDateTimeEdit>(*chart, "momentEdit")->dateTime().toString("yyyy-MM-dd HH:mm:ss"), kCastAt);

  QGuiApplication::clipboard()->clear();
  chart->activateWindow();
  QCoreApplication::processEvents();
  QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
  const QStringList copied = lines(QGuiApplication::clipboard()->text());
  ASSERT_EQ(copied.size(), 11);
  EXPECT_TRUE(copied[0].startsWith("公历 2025-01-01 ")) << copied[0].toStdString();
  EXPECT_TRUE(copied[1].startsWith("四柱 甲辰年 丙子月 庚午日 ")) << copied[1].toStdString();
  EXPECT_TRUE(copied[2].startsWith("节令 大雪 2024-12-")) << copied[2].toStdString();
  EXPECT_EQ(copied[3], "月建 子  日辰 庚午  旬空 戌亥");
  EXPECT_EQ(copied[4], "本卦 山火贲（艮宫 一世）  变卦 山水蒙");
  EXPECT_EQ(copied.mid(5), kBooksRows);

  // The table shows the same lines in columns, 上 first.
  auto* table = childOf<QTableWidget>(*chart, "chartTable");
  EXPECT_EQ(table->item(5, 0)->text(), "白虎");
  EXPECT_EQ(table->item(5, 2)->text(), "官鬼己卯木");
  EXPECT_EQ(table->item(5, 3)->text(), "世");
  EXPECT_EQ(table->item(5, 4)->text(), "○");
  EXPECT_EQ(table->item(5, 5)->text(), "→ 官鬼戊寅木");
  EXPECT_EQ(table->item(3, 1)->text(), "子孙丙申金");
  EXPECT_EQ(table->item(4, 4)->text(), "×");
}

TEST_F(ChartWindowTest, TheScriptSwitchShowsTraditionalCharacters) {
  chooseCast("969887", kCastAt);
  ChartWindow* chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  const std::optional<HexagramName> name = PassageStore(h.store.databasePath()).hexagramOfCode("101001");
  ASSERT_TRUE(name);

  click(childOf<QToolButton>(*chart, "scriptButton"));
  EXPECT_EQ(chart->script(), PageScript::Traditional);
  EXPECT_EQ(chart->windowTitle(), "六爻：" + QString::fromStdString(name->traditional));
  const QStringList text = lines(chart->chartText());
  EXPECT_EQ(text.last(), "白虎 官鬼己卯木 世 ○ → 官鬼戊寅木");
  EXPECT_EQ(text[text.size() - 3], "青龍 子孫丙申金 妻財己亥水 ○ → 父母戊午火");
  EXPECT_TRUE(text[4].contains("艮宮 一世")) << text[4].toStdString();
  EXPECT_EQ(childOf<QTableWidget>(*chart, "chartTable")->item(2, 3)->text(), "應");

  click(childOf<QToolButton>(*chart, "scriptButton"));
  EXPECT_EQ(chart->windowTitle(), "六爻：山火贲");
  EXPECT_EQ(lines(chart->chartText()).mid(5), kBooksRows);
}

TEST_F(ChartWindowTest, AReopenedReadingChartsAtItsOwnMoment) {
  chooseCast("969887", kCastAt);
  ChartWindow* chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  // Another reading reopened from the journal, cast on 2024-02-04 at 16:50
  // in Beijing time, after that day's 立春 (16:27): 甲辰年 丙寅月.
  const QDateTime beijing(QDate(2024, 2, 4), QTime(16, 50), QTimeZone(8 * 3600));
  const QString castAt = beijing.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
  chooseCast("777777", castAt.toUtf8().constData());
  chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->windowTitle(), "六爻：乾为天");
  const QStringList text = lines(chart->chartText());
  EXPECT_EQ(text[0].left(22), "公历 2024-02-04 16:50:00");
  EXPECT_EQ(text[1], "四柱 甲辰年 丙寅月 戊戌日 庚申时");
  EXPECT_TRUE(text[2].startsWith("节令 立春 2024-02-04 16:27:")) << text[2].toStdString();
}

TEST_F(ChartWindowTest, ALookUpByNameIsChartedAtRestAtThePresentMoment) {
  chooseInMainWindow(h.views, 111111);
  const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
  ChartWindow* chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->windowTitle(), "六爻：乾为天");
  const QDateTime shown = childOf<QDateTimeEdit>(*chart, "momentEdit")->dateTime();
  EXPECT_GE(shown, before.addSecs(-1));
  EXPECT_LE(shown, QDateTime::currentDateTime().addSecs(1));
  const QString text = chart->chartText();
  EXPECT_FALSE(text.contains("○") || text.contains("×") || text.contains("→")) << text.toStdString();
}

TEST_F(ChartWindowTest, MonthAndDayGivenDirectlyLikeABooksExample) {
  chooseCast("969887", kCastAt);
  ChartWindow* chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  chart->setMonthAndDay(2, sexagenaryPair(0));  // 寅月 甲子日
  const QStringList text = lines(chart->chartText());
  ASSERT_EQ(text.size(), 8);
  EXPECT_EQ(text[0], "月建 寅  日辰 甲子  旬空 戌亥");
  EXPECT_EQ(text.last(), "青龙 官鬼己卯木 世 ○ → 官鬼戊寅木");
  EXPECT_FALSE(childOf<QDateTimeEdit>(*chart, "momentEdit")->isEnabled());
}

TEST_F(ChartWindowTest, TheLateZiSchoolIsRememberedAndChangesOnlyTheDayAfter23) {
  // 2025-01-01 23:30 in Beijing: 辛未日 by default, 庚午日 in the 晚子时 school.
  const QDateTime beijing(QDate(2025, 1, 1), QTime(23, 30), QTimeZone(8 * 3600));
  chooseCast("969887", beijing.toLocalTime().toString("yyyy-MM-dd HH:mm:ss").toUtf8().constData());
  ChartWindow* chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  auto* lateZi = childOf<QCheckBox>(*chart, "lateZiBox");
  ASSERT_FALSE(lateZi->isChecked());
  EXPECT_EQ(lines(chart->chartText())[1], "四柱 甲辰年 丙子月 辛未日 戊子时");
  click(lateZi);
  EXPECT_EQ(lines(chart->chartText())[1], "四柱 甲辰年 丙子月 庚午日 戊子时");

  closeByUser(chart);
  chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(childOf<QCheckBox>(*chart, "lateZiBox")->isChecked());
  EXPECT_EQ(lines(chart->chartText())[1], "四柱 甲辰年 丙子月 庚午日 戊子时");
}

// Shows nothing; notes what would have been shown.
class NotingBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, const QString&, MessageStyle) override { shown << text; }
  QStringList shown;
};

// The text without blanks and line breaks (nor the ideographic space).
QString folded(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))).remove(QChar(0x3000)); }

// The PDF's text as pdftotext reads it, folded.
QString pdfText(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return folded(QString::fromUtf8(process.readAllStandardOutput()));
}

class ChartOutputTest : public ChartWindowTest {
 protected:
  // The chart of a cast with a question, its output's dialogs answered here.
  ChartWindow* openChart() {
    chooseCast("969887", kCastAt, "问出行");
    ChartWindow* chart = pressChartKey();
    if (!chart) return nullptr;
    chart->output().setMessageBoxes(boxes);
    chart->output().setFileChooser([this](QWidget*, const SaveRequest& request) {
      titles << request.title;
      return SaveChoice{answer};
    });
    return chart;
  }

  void press(ChartWindow* chart, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    chart->activateWindow();
    QCoreApplication::processEvents();
    QTest::keyClick(chart, key, modifiers);
    QCoreApplication::processEvents();
  }

  TemporaryDirectory dir;
  NotingBoxes boxes;
  QStringList titles;
  QString answer;
};

// Ctrl+E's PDF holds the chart's header and rows and the reading (question,
// throws, the 本卦's name and texts) in the script the chart shows.
TEST_F(ChartOutputTest, CtrlESavesTheChartWithTheReadingAsPdf) {
  ChartWindow* chart = openChart();
  ASSERT_NE(chart, nullptr);
  const struct {
    PageScript script;
    const char* file;
    const char* title;
    const char* row;
    const char* name;
  } cases[] = {
      {PageScript::Simplified, "simplified.pdf", "导出 PDF", "青龙 子孙丙申金 妻财己亥水 ○ → 父母戊午火", "山火贲"},
      {PageScript::Traditional, "traditional.pdf", "導出 PDF", "青龍 子孫丙申金 妻財己亥水 ○ → 父母戊午火", "山火賁"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    chart->setScript(c.script);
    titles.clear();
    answer = QString::fromStdString(dir.file(c.file));
    press(chart, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(titles, QStringList{c.title});
    const QString text = pdfText(answer);
    for (const QString& line : chart->chartText().split('\n', Qt::SkipEmptyParts))
      EXPECT_TRUE(text.contains(folded(line))) << line.toStdString();
    EXPECT_TRUE(text.contains(folded(c.row)));
    EXPECT_TRUE(text.contains(c.name));
    EXPECT_TRUE(text.contains("问出行") || text.contains("問出行"));
    EXPECT_TRUE(text.contains("969887"));
    // The chart stands before the reading.
    EXPECT_LT(text.indexOf(folded(c.row)), text.indexOf("969887"));
  }
  EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('\n').toStdString();
}

// Ctrl+Shift+E saves the long picture; Ctrl+P reaches the print path, which
// paints the chart with the reading; the bar button's menu holds the three.
TEST_F(ChartOutputTest, CtrlShiftESavesAPictureAndCtrlPPrints) {
  ChartWindow* chart = openChart();
  ASSERT_NE(chart, nullptr);
  answer = QString::fromStdString(dir.file("chart.png"));
  press(chart, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(titles, QStringList{"导出图片"});
  // Read as far as its size: the whole picture is larger than QImage's default limit.
  QImageReader picture(answer);
  EXPECT_EQ(picture.format(), "png");
  EXPECT_EQ(picture.size().width(), 2160);
  EXPECT_GT(picture.size().height(), 2160);

  const QString printed = QString::fromStdString(dir.file("printed.pdf"));
  int runs = 0;
  chart->output().setPrintRunner([&](QWidget* parent, const std::function<void(QPagedPaintDevice&)>& paint) {
    ++runs;
    EXPECT_EQ(parent, chart);
    QPdfWriter writer(printed);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    paint(writer);
  });
  press(chart, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(fileExists(printed.toStdString()));
  EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('\n').toStdString();

  auto* button = chart->findChild<QToolButton*>(QStringLiteral("outputButton"));
  ASSERT_NE(button, nullptr);
  QStringList items;
  for (QAction* action : button->menu()->actions()) items << action->text() + " " + action->shortcut().toString();
  EXPECT_EQ(items, (QStringList{"打印… Ctrl+P", "导出 PDF… Ctrl+E", "导出图片… Ctrl+Shift+E"}));
}

TEST_F(ChartWindowTest, EscClosesTheChart) {
  chooseCast("969887", kCastAt);
  ChartWindow* chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  pressEscapeIn(chart);
  EXPECT_EQ(h.views.chartWindow(), nullptr);
}

}  // namespace
}  // namespace orlenta::test
