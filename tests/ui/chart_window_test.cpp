// The 六爻 chart window on real widgets: Ctrl+G from the 本卦 window of a
// cast, the chart at the cast's moment, Ctrl+C's text, the 简/繁 switch, a
// reading reopened at its own moment, a look-up by name, 月建 and 日辰 given
// directly, and the remembered 晚子时.

#include <QCheckBox>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QSettings>
#include <QTableWidget>
#include <QTimeZone>
#include <QToolButton>

#include "store/code_number.h"
#include "store/texts/passage_store.h"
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
  void chooseCast(const char* digits, const char* castAt) {
    const std::optional<CoinCast> cast = coinCastIn(digits);
    ASSERT_TRUE(cast);
    h.views.choose(ChosenCast{codeNumberFromText(cast->benCode()), *cast, "", "", ""});
    h.views.castReadingKnown(CastReading{*cast, "", "输入", "", castAt});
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

TEST_F(ChartWindowTest, EscClosesTheChart) {
  chooseCast("969887", kCastAt);
  ChartWindow* chart = pressChartKey();
  ASSERT_NE(chart, nullptr);
  pressEscapeIn(chart);
  EXPECT_EQ(h.views.chartWindow(), nullptr);
}

}  // namespace
}  // namespace orlenta::test
