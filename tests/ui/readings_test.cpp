// Casting, the journal and re-opening readings on real widgets over the
// built 六十四.mdb: the main window's 起卦 and 记录 (buttons and keys), the
// casting window's ways (coins, heads, yarrow, 梅花 by time and by numbers),
// 查看 handing the main window the cast, every chosen cast
// saved once, the reading handed on to the view windows and the reader, the journal window's filter, note, delete,
// export, and a journal file that cannot be used.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <deque>
#include <functional>

#include "journal/journal_export.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/user_input.h"
#include "tests/support/view_windows_harness.h"
#include "ui/common/save_flow.h"
#include "ui/main/main_window.h"
#include "ui/readings/cast_figure.h"
#include "ui/readings/readings.h"

namespace orlenta::test {
namespace {

// The draws a test scripts, in order; 0 once they run out.
class ScriptedSource final : public RandomSource {
 public:
  std::uint32_t below(std::uint32_t bound) override {
    if (draws.empty()) return 0;
    const std::uint32_t draw = draws.front() % bound;
    draws.pop_front();
    return draw;
  }
  std::deque<std::uint32_t> draws;
};

// Types as a user with an input method does, replacing the whole text.
void typeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  commitText(edit, text);
}

// Near the left edge: a radio button takes clicks on its mark and caption only.
void clickCaption(QRadioButton* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  QCoreApplication::processEvents();
}

// The time every reading of a test is cast at.
const QDateTime kCastAt(QDate(2026, 12, 13), QTime(22, 5, 31));

// Coin draws (1 = heads) that give the throws 7, 8, 9, 6, 7, 8.
const std::deque<std::uint32_t> kCoinsFor789678 = {1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0};

class ReadingsTest : public testing::Test {
 protected:
  ReadingsTest() {
    auto scripted = std::make_unique<ScriptedSource>();
    random = scripted.get();
    readings = std::make_unique<Readings>(*main, h.state.handlers, boxes, journalPath, std::move(scripted),
                                          [this] { return clockNow; });
    QApplication::setActiveWindow(main);
    QCoreApplication::processEvents();
  }
  ~ReadingsTest() override { readings.reset(); }

  QLineEdit* searchBox() { return driver.searchBox(); }
  // The key combination typed in the main window, brought forward first.
  void pressOnMain(int key) {
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, static_cast<Qt::Key>(key), Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
  CastingWindow& casting() {
    if (!readings->castingWindow()) throw std::runtime_error("casting window not open");
    return *readings->castingWindow();
  }
  JournalWindow& journalWindow() {
    if (!readings->journalWindow()) throw std::runtime_error("journal window not open");
    return *readings->journalWindow();
  }
  QTableView* table() { return childOf<QTableView>(journalWindow(), "readingsTable"); }
  QModelIndex cell(int row, int column) { return table()->model()->index(row, column); }
  QStringList column(int column, int role = Qt::DisplayRole) {
    QStringList texts;
    for (int row = 0; row < table()->model()->rowCount(); ++row) texts << cell(row, column).data(role).toString();
    return texts;
  }
  // Types the text into the search box and chooses its first match with OK.
  void choose(const QString& text) { driver.choose(text); }
  ViewWindow* window(ViewRole role) { return h.views.window(role); }

  TemporaryDirectory dir;
  const std::string journalPath = dir.file("journal.db");
  ViewWindowsHarness h;
  AnsweringBoxes boxes;
  MainWindowDriver driver{h.state.handlers, [this](const std::string& text) { return h.store.search(text); }, boxes,
                          h.views};
  MainWindow* main = &driver.window();
  ScriptedSource* random = nullptr;
  // The held clock: a reading's time.
  QDateTime clockNow = kCastAt;
  std::unique_ptr<Readings> readings;
};

TEST_F(ReadingsTest, ThreeCoinsSixTimesThenViewOpensBenAndBianAndSavesTheReading) {
  click(childOf<QPushButton>(*main, "按钮_起卦"));
  ASSERT_TRUE(readings->castingWindow());
  EXPECT_EQ(casting().windowTitle(), "起卦");
  EXPECT_TRUE(casting().isVisible());
  EXPECT_TRUE(childOf<QLabel>(casting(), "conventionLabel")->text().contains("三正为九"));

  random->draws = kCoinsFor789678;
  typeInto(childOf<QLineEdit>(casting(), "questionEdit"), "明年如何");
  auto* toss = childOf<QPushButton>(casting(), "tossButton");
  auto* view = childOf<QPushButton>(casting(), "viewButton");
  const std::vector<int> expected = {7, 8, 9, 6, 7, 8};
  for (std::size_t line = 1; line <= 6; ++line) {
    EXPECT_FALSE(view->isEnabled());
    click(toss);
    // Each line is drawn as it is made.
    EXPECT_EQ(childOf<CastFigure>(casting(), "castFigure")->lines(),
              std::vector<int>(expected.begin(), expected.begin() + static_cast<long>(line)));
  }
  EXPECT_TRUE(view->isEnabled());
  EXPECT_FALSE(toss->isEnabled());
  click(toss);  // a seventh toss makes nothing
  EXPECT_EQ(casting().cast().digits(), "789678");

  click(view);
  EXPECT_EQ(searchBox()->text(), "789678 问：明年如何");
  ASSERT_TRUE(window(ViewRole::Ben) && window(ViewRole::Bian));
  EXPECT_EQ(window(ViewRole::Ben)->windowTitle(), "本卦：水火既济");
  EXPECT_EQ(window(ViewRole::Bian)->windowTitle(), "变卦：泽雷随");
  EXPECT_EQ(main->pos(), QPoint(0, 0));
  QCoreApplication::processEvents();
  EXPECT_EQ(readings->castingWindow(), nullptr);  // closed once it has done its work

  const std::vector<Reading> saved = readings->journal().list();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].digits, "789678");
  EXPECT_EQ(saved[0].question, "明年如何");
  EXPECT_EQ(saved[0].benName, "水火既济");
  EXPECT_EQ(saved[0].bianName, "泽雷随");
  EXPECT_EQ(saved[0].castAt, "2026-12-13 22:05:31");
  EXPECT_EQ(saved[0].way, "三枚硬币");
  EXPECT_EQ(saved[0].lunarDate, "");
  EXPECT_EQ(readings->journal().problem(), JournalProblem::None);
  EXPECT_TRUE(fileExists(journalPath));
  EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ReadingsTest, HeadsEnteredAndYarrowMakeTheirLines) {
  pressOnMain(Qt::Key_N);
  ASSERT_TRUE(readings->castingWindow());
  clickCaption(childOf<QRadioButton>(casting(), "headsMethod"));
  EXPECT_FALSE(childOf<QPushButton>(casting(), "tossButton")->isVisible());
  for (const int heads : {1, 2, 3, 0})
    click(childOf<QPushButton>(casting(), QStringLiteral("headsButton%1").arg(heads)));
  // The digit keys count heads too.
  QTest::keyClick(&casting(), Qt::Key_1);
  QTest::keyClick(&casting(), Qt::Key_3);
  EXPECT_EQ(casting().cast().digits(), "789679");
  EXPECT_FALSE(childOf<QWidget>(casting(), "methodGroup")->isEnabled());  // one way per cast

  click(childOf<QPushButton>(casting(), "restartButton"));
  EXPECT_EQ(casting().cast().digits(), "");
  clickCaption(childOf<QRadioButton>(casting(), "yarrowMethod"));
  EXPECT_EQ(childOf<QPushButton>(casting(), "tossButton")->text(), "揲蓍");
  // Three changes a line: small remainders count 3, large 2.
  random->draws = {0, 0, 0, 3, 1, 1, 3, 0, 0, 0, 1, 1, 2, 0, 1, 3, 1, 0};
  // Each line shows its three changes as counted: stalks set aside, stalks left.
  auto* progress = childOf<QLabel>(casting(), "progressLabel");
  QTest::keyClick(&casting(), Qt::Key_Space);
  EXPECT_EQ(progress->text(),
            "初爻：一变去 5 余 44，二变去 4 余 40，三变去 4 余 36，36÷4＝9，得" + throwDescription(9) + "。");
  QTest::keyClick(&casting(), Qt::Key_Space);
  EXPECT_TRUE(progress->text().startsWith("二爻：一变去 9 余 40，二变去 8 余 32，三变去 8 余 24，24÷4＝6，得"))
      << progress->text().toStdString();
  for (int line = 2; line < 6; ++line) QTest::keyClick(&casting(), Qt::Key_Space);
  EXPECT_EQ(casting().cast().digits(), "968787");
}

TEST_F(ReadingsTest, PlumBlossomByTimeCastsAtOnceShowsBodyAndUseAndEnterViews) {
  pressOnMain(Qt::Key_N);
  ASSERT_TRUE(readings->castingWindow());
  EXPECT_FALSE(childOf<QWidget>(casting(), "plumPanel")->isVisible());
  QTest::keyClick(&casting(), Qt::Key_4, Qt::AltModifier);
  EXPECT_TRUE(childOf<QRadioButton>(casting(), "plumTimeMethod")->isChecked());
  EXPECT_FALSE(childOf<QPushButton>(casting(), "tossButton")->isVisible());
  // The current moment is cast at once: one moving line among six.
  ASSERT_TRUE(casting().cast().complete());
  const std::string now = casting().cast().digits();
  EXPECT_EQ(std::count_if(now.begin(), now.end(), [](char line) { return line == '6' || line == '9'; }), 1) << now;
  EXPECT_TRUE(childOf<QPushButton>(casting(), "viewButton")->isEnabled());
  EXPECT_TRUE(childOf<QWidget>(casting(), "methodGroup")->isEnabled());

  // The date-time field casts again.
  childOf<QDateTimeEdit>(casting(), "momentEdit")->setDateTime(QDateTime(QDate(2023, 9, 8), QTime(20, 30)));
  EXPECT_EQ(casting().cast().digits(), "878987");
  EXPECT_EQ(childOf<CastFigure>(casting(), "castFigure")->lines(), (std::vector<int>{8, 7, 8, 9, 8, 7}));
  auto* reading = childOf<QLabel>(casting(), "plumReadingLabel");
  EXPECT_TRUE(reading->isVisible());
  for (const char* part : {"癸卯年七月廿四 戌时", "年数 4 ＋ 月数 7 ＋ 日数 24 ＝ 35，时数 11", "上离下坎，四爻动",
                           "体：坎（水）", "用：离（火）", "体克用", "互卦：上坎（水）下离（火）",
                           "变卦：上艮（土）下坎（水）", "子时自 23:00 起，算作次日"})
    EXPECT_TRUE(reading->text().contains(QString::fromUtf8(part))) << part << "\n" << reading->text().toStdString();
  const CastOrigin origin = casting().castOrigin();
  EXPECT_EQ(origin.way, "梅花·时间");
  EXPECT_EQ(origin.lunarDate, "癸卯年七月廿四 戌时");

  typeInto(childOf<QLineEdit>(casting(), "questionEdit"), "出行");
  QTest::keyClick(&casting(), Qt::Key_Return);
  EXPECT_EQ(searchBox()->text(), "878987 问：出行");
  ASSERT_TRUE(window(ViewRole::Ben) && window(ViewRole::Bian));
  EXPECT_EQ(window(ViewRole::Ben)->windowTitle(), "本卦：火水未济");
  EXPECT_EQ(window(ViewRole::Bian)->windowTitle(), "变卦：山水蒙");
  QCoreApplication::processEvents();
  EXPECT_EQ(readings->castingWindow(), nullptr);
  const std::vector<Reading> saved = readings->journal().list();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].digits, "878987");
  EXPECT_EQ(saved[0].question, "出行");
  EXPECT_EQ(saved[0].way, "梅花·时间");
  EXPECT_EQ(saved[0].lunarDate, "癸卯年七月廿四 戌时");
}

TEST_F(ReadingsTest, PlumBlossomByNumbersCastsOnceBothNumbersAreGiven) {
  pressOnMain(Qt::Key_N);
  ASSERT_TRUE(readings->castingWindow());
  QTest::keyClick(&casting(), Qt::Key_5, Qt::AltModifier);
  EXPECT_TRUE(childOf<QRadioButton>(casting(), "plumNumbersMethod")->isChecked());
  EXPECT_TRUE(childOf<QLabel>(casting(), "conventionLabel")->text().contains("1–9999"));
  auto* first = childOf<QLineEdit>(casting(), "firstNumberEdit");
  auto* second = childOf<QLineEdit>(casting(), "secondNumberEdit");
  auto* view = childOf<QPushButton>(casting(), "viewButton");
  EXPECT_TRUE(first->isVisible() && second->isVisible());
  EXPECT_FALSE(casting().cast().complete());
  EXPECT_FALSE(view->isEnabled());
  // 午时: the hour's 时数 is 7.
  childOf<QDateTimeEdit>(casting(), "momentEdit")->setDateTime(QDateTime(QDate(2023, 9, 8), QTime(12, 0)));

  // Typed key by key: the digits are the numbers, not counts of heads.
  first->setFocus();
  QTest::keyClicks(first, "3");
  EXPECT_FALSE(casting().cast().complete());
  QTest::keyClick(&casting(), Qt::Key_Return);  // nothing to view yet
  EXPECT_NE(readings->castingWindow(), nullptr);
  second->setFocus();
  QTest::keyClicks(second, "5");
  EXPECT_EQ(casting().cast().digits(), "879787");
  EXPECT_TRUE(second->hasFocus());
  auto* reading = childOf<QLabel>(casting(), "plumReadingLabel");
  for (const char* part :
       {"上数 3 ＋ 下数 5 ＋ 时数 7 ＝ 15", "上离下巽，三爻动", "体：离（火）", "用：巽（木）", "用生体"})
    EXPECT_TRUE(reading->text().contains(QString::fromUtf8(part))) << part << "\n" << reading->text().toStdString();
  EXPECT_EQ(casting().castOrigin().way, "梅花·数字");
  EXPECT_EQ(casting().castOrigin().lunarDate, "癸卯年七月廿四 午时");

  // A number out of range unmakes the cast; numbers past 9999 cannot be typed.
  first->selectAll();
  QTest::keyClicks(first, "0");
  EXPECT_FALSE(casting().cast().complete());
  EXPECT_FALSE(view->isEnabled());
  EXPECT_FALSE(reading->isVisible());
  first->selectAll();
  QTest::keyClicks(first, "99999");
  EXPECT_EQ(first->text(), "9999");
  first->selectAll();
  QTest::keyClicks(first, "3");

  QTest::keyClick(&casting(), Qt::Key_Return);
  EXPECT_EQ(searchBox()->text(), "879787");
  ASSERT_TRUE(window(ViewRole::Ben) && window(ViewRole::Bian));
  EXPECT_EQ(window(ViewRole::Ben)->windowTitle(), "本卦：火风鼎");
  EXPECT_EQ(window(ViewRole::Bian)->windowTitle(), "变卦：火水未济");
}

// Each way of the casting window is kept with the reading: its name, and for
// 梅花 the lunar moment.
TEST_F(ReadingsTest, TheJournalKeepsTheWayOfEachCast) {
  const struct {
    Qt::Key key;  // with Alt
    std::function<void(CastingWindow&)> cast;
    const char* way;
    const char* lunarDate;
  } ways[] = {
      {Qt::Key_2,
       [](CastingWindow& window) {
         for (const Qt::Key heads : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_0, Qt::Key_1, Qt::Key_2})
           QTest::keyClick(&window, heads);
       },
       "自己掷的硬币", ""},
      {Qt::Key_3,
       [this](CastingWindow& window) {
         random->draws = {0, 0, 0, 3, 1, 1, 3, 0, 0, 0, 1, 1, 2, 0, 1, 3, 1, 0};
         for (int line = 0; line < 6; ++line) QTest::keyClick(&window, Qt::Key_Space);
       },
       "蓍草", ""},
      {Qt::Key_5,
       [](CastingWindow& window) {
         childOf<QDateTimeEdit>(window, "momentEdit")->setDateTime(QDateTime(QDate(2023, 9, 8), QTime(12, 0)));
         QTest::keyClicks(childOf<QLineEdit>(window, "firstNumberEdit"), "3");
         QTest::keyClicks(childOf<QLineEdit>(window, "secondNumberEdit"), "5");
       },
       "梅花·数字", "癸卯年七月廿四 午时"},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    pressOnMain(Qt::Key_N);
    ASSERT_TRUE(readings->castingWindow());
    QTest::keyClick(&casting(), w.key, Qt::AltModifier);
    w.cast(casting());
    ASSERT_TRUE(casting().cast().complete());
    const std::string digits = casting().cast().digits();
    QTest::keyClick(&casting(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(readings->castingWindow(), nullptr);  // closed once viewed
    const std::vector<Reading> saved = readings->journal().list();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.front().digits, digits);
    EXPECT_EQ(saved.front().way, w.way);
    EXPECT_EQ(saved.front().lunarDate, w.lunarDate);
  }
}

TEST_F(ReadingsTest, AltDigitsChooseTheWaysInTheirOrderWhileAWayMayBeChosen) {
  pressOnMain(Qt::Key_N);
  ASSERT_TRUE(readings->castingWindow());
  const struct {
    Qt::Key key;
    CastingMethod method;
  } ways[] = {{Qt::Key_4, CastingMethod::PlumTime},
              {Qt::Key_2, CastingMethod::HeadsEntered},
              {Qt::Key_5, CastingMethod::PlumNumbers},
              {Qt::Key_3, CastingMethod::Yarrow},
              {Qt::Key_1, CastingMethod::ThreeCoins}};
  for (const auto& way : ways) {
    QTest::keyClick(&casting(), way.key, Qt::AltModifier);
    EXPECT_EQ(casting().method(), way.method) << way.key;
  }
  // Back from a 梅花 cast to coins: the lines are made anew, one by one.
  QTest::keyClick(&casting(), Qt::Key_4, Qt::AltModifier);
  QTest::keyClick(&casting(), Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(casting().cast().digits(), "");
  EXPECT_FALSE(childOf<QWidget>(casting(), "plumPanel")->isVisible());
  EXPECT_FALSE(childOf<QLabel>(casting(), "plumReadingLabel")->isVisible());
  // Once a coin line is made the way stays until 重来.
  QTest::keyClick(&casting(), Qt::Key_Space);
  QTest::keyClick(&casting(), Qt::Key_4, Qt::AltModifier);
  EXPECT_EQ(casting().method(), CastingMethod::ThreeCoins);
  EXPECT_EQ(casting().cast().lines().size(), 1u);
  EXPECT_EQ(casting().castOrigin().way, "三枚硬币");
  EXPECT_EQ(casting().castOrigin().lunarDate, std::nullopt);
}

TEST_F(ReadingsTest, TypedCastsAreSavedAndOtherChoicesAreNot) {
  choose("789678 问：迁居");
  choose("777777");
  choose("乾");                       // a name: no reading
  choose("789678 水火既济之泽雷随");  // the match text itself asks nothing
  const std::vector<Reading> saved = readings->journal().list();
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].question, "");
  EXPECT_EQ(saved[1].digits, "777777");
  EXPECT_EQ(saved[1].bianName, "乾为天");
  EXPECT_EQ(saved[2].question, "迁居");
  for (const Reading& reading : saved) {
    EXPECT_EQ(reading.way, "输入");
    EXPECT_EQ(reading.lunarDate, "");
  }
}

// The question typed before the choice is what the journal keeps, however
// the user chooses the listed cast (a click first writes the item's text into
// the box). Each choice comes ten minutes after the last, so that each is a
// reading of its own.
TEST_F(ReadingsTest, TheTypedQuestionIsKeptWhicheverWayTheCastIsChosen) {
  const struct {
    const char* way;
    std::function<void(MainWindowDriver&)> choose;
  } ways[] = {
      {"Enter", [](MainWindowDriver& d) { d.pressEnter(); }},
      {"确定", [](MainWindowDriver& d) { d.clickOk(); }},
      {"a double-click", [](MainWindowDriver& d) { d.doubleClickMatch(0); }},
      {"a click, then 确定",
       [](MainWindowDriver& d) {
         d.clickMatch(0);
         d.clickOk();
       }},
  };
  std::size_t saved = 0;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    clockNow = clockNow.addSecs(10 * 60);
    driver.replaceSearchText("789678 问出门");
    ASSERT_EQ(driver.listed(), QStringList{"789678 水火既济之泽雷随"});
    way.choose(driver);
    ASSERT_TRUE(window(ViewRole::Bian));
    const std::vector<Reading> readings = this->readings->journal().list();
    ASSERT_EQ(readings.size(), ++saved);
    EXPECT_EQ(readings.front().question, "问出门");
    EXPECT_EQ(readings.front().benName, "水火既济");
    EXPECT_EQ(readings.front().bianName, "泽雷随");
  }
}

// 查看 hands the main window the cast as made, with its question as typed and
// its way; the box shows the text a typed cast would, and the journal keeps
// the question as the box reads it.
TEST_F(ReadingsTest, ViewHandsOnTheCastWithItsQuestionAndWay) {
  const struct {
    const char* asked;
    const char* boxText;
    const char* kept;
  } cases[] = {
      {"明年如何", "789678 问：明年如何", "明年如何"},
      {"", "789678", ""},
      {"  迁居 ", "789678 问：迁居", "迁居"},
      {"问：问过", "789678 问：问：问过", "问：问过"},
      {"水火既济之泽雷随", "789678 问：水火既济之泽雷随", "水火既济之泽雷随"},
  };
  std::size_t saved = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    pressOnMain(Qt::Key_N);
    std::optional<CastReading> handed;
    QObject::connect(&casting(), &CastingWindow::viewRequested, &casting(),
                     [&handed](const CastReading& cast) { handed = cast; });
    random->draws = kCoinsFor789678;
    childOf<QLineEdit>(casting(), "questionEdit")->setText(QString::fromUtf8(c.asked));
    for (int line = 0; line < 6; ++line) click(childOf<QPushButton>(casting(), "tossButton"));
    click(childOf<QPushButton>(casting(), "viewButton"));

    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->cast.digits(), "789678");
    EXPECT_EQ(handed->question, c.asked);
    EXPECT_EQ(handed->way, "三枚硬币");
    EXPECT_EQ(handed->journalId, std::nullopt);  // saved by the one step after it opens
    EXPECT_EQ(searchBox()->text(), QString::fromUtf8(c.boxText));
    EXPECT_EQ(driver.listed(), QStringList{"789678 水火既济之泽雷随"});

    const std::vector<Reading> journal = readings->journal().list();
    ASSERT_EQ(journal.size(), ++saved);
    EXPECT_EQ(journal.front().question, c.kept);
    // The view windows hold the reading as saved.
    const std::optional<CastReading>& shown = h.views.castReading();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->journalId, journal.front().id);
    EXPECT_EQ(shown->question, c.kept);
    EXPECT_EQ(shown->castAt, "2026-12-13 22:05:31");
    EXPECT_EQ(shown->way, "三枚硬币");
    QCoreApplication::processEvents();
  }
}

// Whichever way a cast opens, the view windows hold it with what the journal
// keeps of it, and the reader opened for the cast reads that value; lines
// ticked by hand are a cast of their own, with nothing known of it.
TEST_F(ReadingsTest, TheReaderReadsTheCastTheViewWindowsHold) {
  choose("789678 问：迁居");
  choose("888888 问：出行");
  const std::vector<Reading> saved = readings->journal().list();
  ASSERT_EQ(saved.size(), 2u);
  ASSERT_TRUE(h.views.castReading());
  EXPECT_EQ(h.views.castReading()->journalId, saved[0].id);
  EXPECT_EQ(h.views.castReading()->way, "输入");

  // Re-opened from the journal: its id, note and time go with it, and nothing is saved.
  readings->openJournal();
  table()->model()->setData(cell(1, JournalWindow::NoteColumn), QStringLiteral("应在春天"));
  table()->setFocus();
  table()->setCurrentIndex(cell(1, JournalWindow::TimeColumn));
  QTest::keyClick(table(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(searchBox()->text(), "789678 问：迁居");
  EXPECT_EQ(readings->journal().list().size(), 2u);
  ASSERT_TRUE(h.views.castReading());
  EXPECT_EQ(h.views.castReading()->journalId, saved[1].id);
  EXPECT_EQ(h.views.castReading()->note, "应在春天");

  ASSERT_TRUE(window(ViewRole::Ben) && window(ViewRole::Bian));
  for (ViewRole role : {ViewRole::Ben, ViewRole::Bian}) {
    ReaderWindow* reader = h.views.sharedReader()->openForView(*window(role));
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->request().cast);
    EXPECT_EQ(reader->request().cast->journalId, saved[1].id);
    EXPECT_EQ(reader->request().cast->question, "迁居");
    EXPECT_EQ(reader->request().cast->castAt, saved[1].castAt);
  }

  // The third line alone ticked by hand: 789878, no question, no record.
  h.views.chooseMovingLines({false, false, true, false, false, false});
  ReaderWindow* reader = h.views.sharedReader()->openForView(*window(ViewRole::Ben));
  ASSERT_TRUE(reader && reader->request().cast);
  EXPECT_EQ(reader->request().cast->cast.digits(), "789878");
  EXPECT_EQ(reader->request().cast->journalId, std::nullopt);
  EXPECT_EQ(reader->request().cast->question, "");
  // The cast's own lines ticked again: the reading is the journal's again.
  h.views.chooseMovingLines({false, false, true, true, false, false});
  reader = h.views.sharedReader()->openForView(*window(ViewRole::Ben));
  ASSERT_TRUE(reader && reader->request().cast);
  EXPECT_EQ(reader->request().cast->journalId, saved[1].id);

  // Any other choice forgets the cast; the lines still ticked on the new
  // 本卦 are read alone.
  choose("乾");
  EXPECT_EQ(h.views.castReading(), std::nullopt);
  reader = h.views.sharedReader()->openForView(*window(ViewRole::Ben));
  ASSERT_TRUE(reader && reader->request().cast);
  EXPECT_EQ(reader->request().cast->cast.digits(), "779977");
  EXPECT_EQ(reader->request().cast->journalId, std::nullopt);
  EXPECT_EQ(reader->request().cast->question, "");
}

TEST_F(ReadingsTest, JournalListsFiltersReopensEditsNotesDeletesAndExports) {
  choose("789678 问：明年如何");
  choose("888888 问：迁居");
  pressOnMain(Qt::Key_H);
  ASSERT_TRUE(readings->journalWindow());
  EXPECT_EQ(journalWindow().windowTitle(), "记录");
  EXPECT_FALSE(childOf<QLabel>(journalWindow(), "problemLabel")->isVisible());
  EXPECT_EQ(column(JournalWindow::QuestionColumn), (QStringList{"迁居", "明年如何"}));
  EXPECT_EQ(column(JournalWindow::HexagramsColumn), (QStringList{"坤为地", "水火既济 → 泽雷随"}));

  // A new reading shows at once in the open window; the throws' tip names the
  // way (typed ones: 输入).
  choose("999999");
  EXPECT_EQ(column(JournalWindow::DigitsColumn), (QStringList{"999999", "888888", "789678"}));
  EXPECT_EQ(column(JournalWindow::DigitsColumn, Qt::ToolTipRole),
            (QStringList{"999999  输入", "888888  输入", "789678  输入"}));

  typeInto(childOf<QLineEdit>(journalWindow(), "filterEdit"), "泽雷");
  EXPECT_EQ(column(JournalWindow::QuestionColumn), QStringList{"明年如何"});

  // Enter re-opens the reading through the search box, without saving it again.
  delete window(ViewRole::Bian);
  table()->setFocus();
  table()->setCurrentIndex(cell(0, JournalWindow::TimeColumn));
  QTest::keyClick(table(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(searchBox()->text(), "789678 问：明年如何");
  ASSERT_TRUE(window(ViewRole::Bian));
  EXPECT_EQ(window(ViewRole::Bian)->windowTitle(), "变卦：泽雷随");
  EXPECT_EQ(readings->journal().list().size(), 3u);

  // The note, edited in place, is saved at once.
  // (What the editor hands the table when the user finishes typing.)
  table()->model()->setData(cell(0, JournalWindow::NoteColumn), QStringLiteral("应在春天"));
  EXPECT_EQ(readings->journal().list("明年").front().note, "应在春天");
  EXPECT_EQ(column(JournalWindow::NoteColumn), QStringList{"应在春天"});
  EXPECT_TRUE(table()->model()->flags(cell(0, JournalWindow::NoteColumn)) & Qt::ItemIsEditable);
  EXPECT_FALSE(table()->model()->flags(cell(0, JournalWindow::QuestionColumn)) & Qt::ItemIsEditable);

  // Delete asks first; 否 keeps the reading.
  auto* filter = childOf<QLineEdit>(journalWindow(), "filterEdit");
  filter->selectAll();
  QTest::keyClick(filter, Qt::Key_Backspace);
  table()->setFocus();
  table()->setCurrentIndex(cell(1, JournalWindow::TimeColumn));
  QTest::keyClick(table(), Qt::Key_Delete);
  ASSERT_EQ(boxes.asked.size(), 1);
  EXPECT_TRUE(boxes.asked[0].contains("迁居"));
  EXPECT_EQ(readings->journal().list().size(), 3u);
  boxes.answer = true;
  QTest::keyClick(table(), Qt::Key_Delete);
  EXPECT_EQ(column(JournalWindow::QuestionColumn), (QStringList{"", "明年如何"}));
  EXPECT_EQ(readings->journal().list().size(), 2u);

  // Export: the file type follows the name, or the chosen filter.
  const struct {
    const char* chosen;
    QString filter;
    const char* written;
    bool csv;
  } exports[] = {
      {"out.md", JournalWindow::markdownFilter(), "out.md", false},
      {"out.csv", JournalWindow::markdownFilter(), "out.csv", true},
      {"plain", JournalWindow::csvFilter(), "plain.csv", true},
      {"plain", JournalWindow::markdownFilter(), "plain.md", false},
  };
  for (const auto& e : exports) {
    journalWindow().setExportFileChooser([&](QWidget*, const SaveRequest&) {
      return SaveChoice{QString::fromStdString(dir.file(e.chosen)), e.filter};
    });
    click(childOf<QPushButton>(journalWindow(), "exportButton"));
    const std::vector<Reading> all = readings->journal().list();
    EXPECT_EQ(readBytes(dir.file(e.written)), e.csv ? readingsAsCsv(all) : readingsAsMarkdown(all)) << e.written;
  }
  journalWindow().setExportFileChooser(
      [&](QWidget*, const SaveRequest&) { return SaveChoice{QString::fromStdString(dir.file("no/such/dir/x.md"))}; });
  click(childOf<QPushButton>(journalWindow(), "exportButton"));
  ASSERT_EQ(boxes.shown.size(), 1);
  EXPECT_TRUE(boxes.shown[0].startsWith("无法写入文件"));
}

// A name typed without suffix gets it before anything is asked: the question
// about replacing is about the file that is written, and a folder by that
// name is refused. Whatever is not replaced keeps its bytes.
TEST_F(ReadingsTest, ExportAsksAboutTheFileItWrites) {
  readings->journal().add({0, "2026-12-01 09:00:00", "777777", "出行", "乾为天", "乾为天", ""});
  pressOnMain(Qt::Key_H);
  const std::string markdown = readingsAsMarkdown(readings->journal().list());
  std::filesystem::create_directory(dir.file("folder.md"));
  const struct {
    const char* chosen;
    bool answer;
    const char* target;
    const char* before;  // the target's bytes before; null: none
    bool replaced;
    const char* asked;  // the question's file name; null: nothing asked
  } cases[] = {
      {"kept", false, "kept.md", "旧的", false, "kept.md"},
      {"replaced", true, "replaced.md", "旧的", true, "replaced.md"},
      {"fresh", false, "fresh.md", nullptr, true, nullptr},
      {"folder", true, "folder.md", nullptr, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    if (c.before) writeBytes(dir.file(c.target), c.before);
    boxes.asked.clear();
    boxes.shown.clear();
    boxes.answer = c.answer;
    journalWindow().setExportFileChooser([&](QWidget*, const SaveRequest&) {
      return SaveChoice{QString::fromStdString(dir.file(c.chosen)), JournalWindow::markdownFilter()};
    });
    click(childOf<QPushButton>(journalWindow(), "exportButton"));
    if (c.asked) {
      ASSERT_EQ(boxes.asked.size(), 1);
      EXPECT_TRUE(boxes.asked[0].contains(c.asked)) << boxes.asked[0].toStdString();
    } else {
      EXPECT_TRUE(boxes.asked.isEmpty());
    }
    if (std::filesystem::is_directory(dir.file(c.target))) {
      ASSERT_EQ(boxes.shown.size(), 1);
      EXPECT_TRUE(boxes.shown[0].contains("文件夹")) << boxes.shown[0].toStdString();
    } else {
      EXPECT_EQ(readBytes(dir.file(c.target)), c.replaced ? markdown : std::string(c.before));
    }
  }
  // Beside the targets, no temporary file is left.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.starts_with("journal.db") || name.ends_with(".md")) << name;
  }
}

// A long journal is read a page at a time as the list scrolls down.
TEST_F(ReadingsTest, LongJournalIsReadAPageAtATime) {
  constexpr int kReadings = ReadingsModel::kPageSize * 2 + 10;
  for (int i = 0; i < kReadings; ++i) {
    readings->journal().add({0, "2026-12-01 09:00:00", "777777", std::to_string(i), "乾为天", "乾为天", ""});
  }
  pressOnMain(Qt::Key_H);
  ASSERT_TRUE(readings->journalWindow());
  EXPECT_EQ(table()->model()->rowCount(), ReadingsModel::kPageSize);
  EXPECT_EQ(column(JournalWindow::QuestionColumn).first(), QString::number(kReadings - 1));
  // Another Orlenta adds readings while the list is read: later pages go on
  // below the last row shown, repeating and skipping none.
  Journal other(journalPath);
  for (int i = 0; i < 7; ++i) other.add({0, "2026-12-02 09:00:00", "777777", "新", "乾为天", "乾为天", ""});
  while (table()->model()->canFetchMore({})) table()->model()->fetchMore({});
  const QStringList questions = column(JournalWindow::QuestionColumn);
  ASSERT_EQ(questions.size(), kReadings);
  EXPECT_EQ(questions.last(), "0");
  EXPECT_EQ(QSet<QString>(questions.begin(), questions.end()).size(), kReadings);
}

// A very long question or note shows one short line in the list (so that
// painting it costs nothing); the editor and the export have all of it.
TEST_F(ReadingsTest, LongTextsShowOneShortLine) {
  const std::string megabyte = "第一行" + std::string(1 << 20, 'x') + "\n第二行";
  readings->journal().add({0, "2026-12-01 09:00:00", "777777", megabyte, "乾为天", "乾为天", megabyte});
  readings->journal().add({0, "2026-12-01 09:00:01", "777777", "短\n第二行", "乾为天", "乾为天", "好"});
  pressOnMain(Qt::Key_H);
  const QStringList questions = column(JournalWindow::QuestionColumn);
  EXPECT_EQ(questions[0], QStringLiteral("短…"));
  EXPECT_EQ(questions[1].size(), ReadingsModel::kLongestCell + 1);
  EXPECT_TRUE(questions[1].startsWith(QStringLiteral("第一行xx")) && questions[1].endsWith(QChar(0x2026)));
  EXPECT_EQ(column(JournalWindow::NoteColumn)[1], questions[1]);
  EXPECT_LE(cell(1, JournalWindow::NoteColumn).data(Qt::ToolTipRole).toString().size(),
            ReadingsModel::kLongestToolTip + 1);
  EXPECT_EQ(cell(1, JournalWindow::NoteColumn).data(Qt::EditRole).toString().toStdString(), megabyte);
  table()->viewport()->repaint();  // paints without reading the whole text
}

// A question longer than 500 characters is not kept, and the user is told.
TEST_F(ReadingsTest, OverlongQuestionIsRefusedWithAMessage) {
  choose(QStringLiteral("789678 问：") + QString(Readings::kLongestQuestion, QChar(0x95EE)));
  EXPECT_TRUE(boxes.shown.isEmpty());
  ASSERT_EQ(readings->journal().list().size(), 1u);
  choose(QStringLiteral("789678 问：") + QString(Readings::kLongestQuestion + 1, QChar(0x95EE)));
  ASSERT_EQ(boxes.shown.size(), 1);
  EXPECT_TRUE(boxes.shown[0].contains("501")) << boxes.shown[0].toStdString();
  EXPECT_EQ(readings->journal().list().size(), 1u);
  choose(QStringLiteral("789678 问：") + QString(1 << 20, QChar(0x95EE)));  // a megabyte pasted
  EXPECT_EQ(boxes.shown.size(), 2);
  EXPECT_EQ(readings->journal().list().size(), 1u);
}

// Choosing the same cast with the same question again to read it once more
// is the reading saved: it is saved once while the choices come within ten
// minutes of it (by the held clock), and again after that.
TEST_F(ReadingsTest, ACastChosenAgainSoonWithTheSameTextIsSavedOnce) {
  for (int choice = 0; choice < 4; ++choice) choose("789678 问：明年如何");
  std::vector<Reading> saved = readings->journal().list();
  ASSERT_EQ(saved.size(), 1u);
  // The reader prints the journal's reading, time and id.
  ASSERT_TRUE(h.views.castReading());
  EXPECT_EQ(h.views.castReading()->journalId, saved[0].id);
  EXPECT_EQ(h.views.castReading()->castAt, "2026-12-13 22:05:31");

  clockNow = kCastAt.addSecs(9 * 60 + 59);
  choose("789678 问：明年如何");
  EXPECT_EQ(readings->journal().list().size(), 1u);
  // Another question, or none, is another reading.
  choose("789678 问：迁居");
  choose("789678");
  EXPECT_EQ(readings->journal().list().size(), 3u);

  choose("789678 问：明年如何");  // not the last saved reading
  EXPECT_EQ(readings->journal().list().size(), 4u);
  clockNow = kCastAt.addSecs(9 * 60 + 59 + 10 * 60);
  choose("789678 问：明年如何");
  saved = readings->journal().list();
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved[0].castAt, "2026-12-13 22:25:30");
}

// The casting window opens with the way last used, kept in a file of the
// user's configuration; without one it opens with three coins.
TEST_F(ReadingsTest, TheCastingWindowRemembersTheWayLastUsed) {
  pressOnMain(Qt::Key_N);
  EXPECT_EQ(casting().method(), CastingMethod::ThreeCoins);
  casting().close();
  QCoreApplication::processEvents();

  const QString wayFile = QString::fromStdString(dir.file("config/orlenta/casting.ini"));
  readings->setCastingWayFile(CastingWayFile(wayFile));
  pressOnMain(Qt::Key_N);
  EXPECT_EQ(casting().method(), CastingMethod::ThreeCoins);
  QTest::keyClick(&casting(), Qt::Key_4, Qt::AltModifier);  // 梅花·时间, cast at once
  QTest::keyClick(&casting(), Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(readings->castingWindow(), nullptr);
  pressOnMain(Qt::Key_N);
  EXPECT_EQ(casting().method(), CastingMethod::PlumTime);
  casting().close();
  QCoreApplication::processEvents();

  // The next run of the program reads the same file.
  readings = std::make_unique<Readings>(*main, h.state.handlers, boxes, journalPath);
  readings->setCastingWayFile(CastingWayFile(wayFile));
  pressOnMain(Qt::Key_N);
  EXPECT_EQ(casting().method(), CastingMethod::PlumTime);
}

// The 梅花 fields stay where they are as the reading under the figure comes
// and goes; the date-time field takes typed digits.
TEST_F(ReadingsTest, PlumFieldsStayStillAndTheDateTimeFieldTakesTypedDigits) {
  pressOnMain(Qt::Key_N);
  QTest::keyClick(&casting(), Qt::Key_5, Qt::AltModifier);
  auto* first = childOf<QLineEdit>(casting(), "firstNumberEdit");
  auto* second = childOf<QLineEdit>(casting(), "secondNumberEdit");
  auto* moment = childOf<QDateTimeEdit>(casting(), "momentEdit");
  auto* reading = childOf<QLabel>(casting(), "plumReadingLabel");
  auto placeOf = [this](const QWidget* widget) { return widget->mapTo(&casting(), QPoint(0, 0)); };
  first->setFocus();
  QTest::keyClicks(first, "3");
  QCoreApplication::processEvents();
  ASSERT_FALSE(reading->isVisible());
  const QPoint firstAt = placeOf(first), momentAt = placeOf(moment),
               questionAt = placeOf(childOf<QLineEdit>(casting(), "questionEdit"));
  second->setFocus();
  QTest::keyClicks(second, "5");
  QCoreApplication::processEvents();
  ASSERT_TRUE(reading->isVisible());
  EXPECT_EQ(placeOf(first), firstAt);
  EXPECT_EQ(placeOf(moment), momentAt);
  EXPECT_EQ(placeOf(childOf<QLineEdit>(casting(), "questionEdit")), questionAt);
  // The whole reading fits the room kept for it.
  EXPECT_LE(reading->heightForWidth(reading->width()), reading->height()) << reading->text().toStdString();

  // By time: the year typed digit by digit into its section.
  QTest::keyClick(&casting(), Qt::Key_4, Qt::AltModifier);
  moment->setFocus();
  moment->setSelectedSection(QDateTimeEdit::YearSection);
  QTest::keyClicks(moment, "2023");
  QCoreApplication::processEvents();
  EXPECT_EQ(moment->date().year(), 2023);
  EXPECT_TRUE(casting().cast().complete());
}

// The journal's keys: F2 edits the note from whichever cell of the row is
// current; Esc cancels an open note editor first, then closes the window.
TEST_F(ReadingsTest, JournalEditsTheNoteWithF2FromAnyCellAndClosesWithEsc) {
  choose("789678");
  choose("888888");
  pressOnMain(Qt::Key_H);
  journalWindow().activateWindow();
  QApplication::setActiveWindow(&journalWindow());
  for (const int column : {JournalWindow::TimeColumn, JournalWindow::DigitsColumn, JournalWindow::HexagramsColumn,
                           JournalWindow::WayColumn, JournalWindow::NoteColumn}) {
    table()->setFocus();
    table()->setCurrentIndex(cell(1, column));
    QTest::keyClick(table(), Qt::Key_F2);
    QCoreApplication::processEvents();
    QPointer<QPlainTextEdit> editor = table()->findChild<QPlainTextEdit*>(QStringLiteral("noteEditor"));
    ASSERT_FALSE(editor.isNull()) << column;
    EXPECT_TRUE(editor->isVisible()) << column;
    EXPECT_EQ(table()->currentIndex(), cell(1, JournalWindow::NoteColumn)) << column;
    // Esc in the editor gives the edit up and leaves the window open.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_TRUE(readings->journalWindow()) << column;
    EXPECT_TRUE(journalWindow().isVisible()) << column;
    EXPECT_TRUE(editor.isNull() || !editor->isVisible()) << column;
  }

  QPointer<JournalWindow> journal = &journalWindow();
  QTest::keyClick(table(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(journal.isNull() || !journal->isVisible());

  pressOnMain(Qt::Key_N);
  QPointer<CastingWindow> castingWindow = &casting();
  castingWindow->activateWindow();
  QApplication::setActiveWindow(castingWindow);
  auto* question = childOf<QLineEdit>(*castingWindow, "questionEdit");
  question->setFocus();
  QTest::keyClick(question, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(castingWindow.isNull() || !castingWindow->isVisible());
}

// The way and a 梅花 cast's lunar date have a column of their own.
TEST_F(ReadingsTest, JournalShowsTheWayAndTheLunarDateInAColumn) {
  Reading plum{0, "2026-12-01 09:00:00", "777777", "出行", "乾为天", "乾为天", ""};
  plum.way = "梅花·时间";
  plum.lunarDate = "丙午年十月十二 巳时";
  readings->journal().add(plum);
  readings->journal().add({0, "2026-11-30 09:00:00", "888888", "", "坤为地", "坤为地", ""});
  choose("789678");
  pressOnMain(Qt::Key_H);
  EXPECT_EQ(table()->model()->headerData(JournalWindow::WayColumn, Qt::Horizontal).toString(), "起卦方式");
  EXPECT_EQ(column(JournalWindow::WayColumn), (QStringList{"输入", "梅花·时间  丙午年十月十二 巳时", ""}));
}

// The note is edited in a multi-line editor; a paste that would pass the
// limit is undone with a message, never cut silently.
TEST_F(ReadingsTest, NoteEditorTakesLinesUpToItsLimit) {
  choose("789678");
  pressOnMain(Qt::Key_H);
  const QModelIndex note = cell(0, JournalWindow::NoteColumn);
  table()->setCurrentIndex(note);
  table()->edit(note);
  auto* editor = table()->findChild<QPlainTextEdit*>(QStringLiteral("noteEditor"));
  ASSERT_NE(editor, nullptr);
  EXPECT_GT(editor->height(), table()->rowHeight(0) * 2);

  editor->insertPlainText(QStringLiteral("第一行\n"));
  const QString nearlyAll(ReadingsModel::kLongestNote - 4 - 1, QChar(0x5B57));
  editor->insertPlainText(nearlyAll);
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.shown.isEmpty());
  editor->insertPlainText(QStringLiteral("多出两字"));  // one character too many
  QCoreApplication::processEvents();
  ASSERT_EQ(boxes.shown.size(), 1);
  EXPECT_TRUE(boxes.shown[0].contains("100000")) << boxes.shown[0].toStdString();
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("第一行\n") + nearlyAll);
  editor->insertPlainText(QStringLiteral("尾"));  // exactly at the limit
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes.shown.size(), 1);

  table()->setFocus();  // the editor loses focus: the note is saved
  QCoreApplication::processEvents();
  const std::string saved = readings->journal().list().front().note;
  EXPECT_EQ(ReadingsModel::characterCount(QString::fromStdString(saved)), ReadingsModel::kLongestNote);
  EXPECT_TRUE(QString::fromStdString(saved).startsWith(QStringLiteral("第一行\n")));
  EXPECT_FALSE(table()->model()->setData(note, QString(ReadingsModel::kLongestNote + 1, QChar('x'))));
}

// A paste past the limit (Ctrl+V, as the user does) is undone back to the
// note the editor opened with: an existing note is kept, in the editor and in
// the journal once the editor closes.
TEST_F(ReadingsTest, OverlongPasteKeepsTheNoteTheEditorOpenedWith) {
  const struct {
    const char* name;
    QString note;  // the note before the editor opens
    QString pasted;
  } cases[] = {
      {"existing note, one too many", QStringLiteral("应在春天"),
       QString(ReadingsModel::kLongestNote - 4 + 1, QChar(0x5B57))},
      {"existing note of two lines, a paste past the limit alone", QStringLiteral("应在春天\n第二行"),
       QString(ReadingsModel::kLongestNote + 1, QChar(0x5B57))},
      {"no note yet", QString(), QString(ReadingsModel::kLongestNote + 1, QChar(0x5B57))},
  };
  choose("789678");
  pressOnMain(Qt::Key_H);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.shown.clear();
    const QModelIndex note = cell(0, JournalWindow::NoteColumn);
    ASSERT_TRUE(table()->model()->setData(note, c.note));
    table()->setFocus();
    table()->setCurrentIndex(note);
    table()->edit(note);
    auto* editor = table()->findChild<QPlainTextEdit*>(QStringLiteral("noteEditor"));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(editor->toPlainText(), c.note);
    table()->setFocus();  // the editor closes: what it holds is saved
    QCoreApplication::processEvents();
    EXPECT_EQ(QString::fromStdString(readings->journal().list().front().note), c.note);
  }
}

// The export dialog adds the chosen type's suffix to a typed name before it
// asks about an existing file.
TEST_F(ReadingsTest, ExportDialogAddsTheSuffixOfTheChosenType) {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  prepareSaveDialog(dialog, JournalWindow::exportRequest());
  dialog.setDirectory(QString::fromStdString(dir.path().string()));
  EXPECT_EQ(dialog.defaultSuffix(), "md");
  // The dialog never asks about replacing: the window asks once the suffix is on.
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(types, nullptr);
  types->setCurrentIndex(1);
  emit types->activated(1);  // as the user picks CSV
  emit types->textActivated(types->itemText(1));
  EXPECT_EQ(dialog.defaultSuffix(), "csv");
  dialog.selectFile(QStringLiteral("plain"));
  ASSERT_EQ(dialog.selectedFiles().size(), 1);
  EXPECT_EQ(dialog.selectedFiles()[0], QString::fromStdString(dir.file("plain.csv")));
  types->setCurrentIndex(0);
  emit types->activated(0);
  emit types->textActivated(types->itemText(0));
  EXPECT_EQ(dialog.defaultSuffix(), "md");
}

// A later Orlenta's journal: its readings are listed, the window says it is
// read-only (never damaged), and the file is not changed.
TEST_F(ReadingsTest, LaterReleasesJournalIsShownReadOnly) {
  Journal(journalPath).add({0, "2026-12-01 09:00:00", "777777", "旧的", "乾为天", "乾为天", ""});
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(journalPath.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode = DELETE; ALTER TABLE readings ADD COLUMN place TEXT;"
                         "PRAGMA user_version = 3",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string before = readBytes(journalPath);
  choose("789678");
  pressOnMain(Qt::Key_H);
  auto* problem = childOf<QLabel>(journalWindow(), "problemLabel");
  EXPECT_TRUE(problem->isVisible());
  EXPECT_TRUE(problem->text().contains("较新版本") && problem->text().contains("只读"))
      << problem->text().toStdString();
  EXPECT_FALSE(problem->text().contains("损坏"));
  EXPECT_EQ(column(JournalWindow::DigitsColumn), (QStringList{"789678", "777777"}));
  EXPECT_TRUE(readBytes(journalPath) == before);
}

TEST_F(ReadingsTest, DamagedJournalIsNamedAndTheSessionsReadingsAreKept) {
  writeBytes(journalPath, std::string(2048, '\x7f'));
  const std::string before = readBytes(journalPath);
  choose("789678");
  ASSERT_TRUE(window(ViewRole::Bian));  // the look-up goes on
  click(childOf<QPushButton>(*main, "按钮_记录"));
  auto* problem = childOf<QLabel>(journalWindow(), "problemLabel");
  EXPECT_TRUE(problem->isVisible());
  EXPECT_TRUE(problem->text().contains(QString::fromStdString(journalPath)));
  EXPECT_TRUE(problem->text().contains("内存"));
  EXPECT_EQ(column(JournalWindow::DigitsColumn), QStringList{"789678"});
  EXPECT_TRUE(readBytes(journalPath) == before);
}

}  // namespace
}  // namespace orlenta::test
