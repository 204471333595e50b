// Casting, the journal and re-opening readings on real widgets over the
// built 六十四.mdb: the main window's 起卦 and 记录 (buttons and keys), the
// casting window's three ways, 查看 through the search box, every chosen cast
// saved, the journal window's filter, note, delete, export, and a journal
// file that cannot be used.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <deque>
#include <functional>

#include "journal/journal_export.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/user_input.h"
#include "tests/ui/view_windows_harness.h"
#include "ui/cast_figure.h"
#include "ui/main_window.h"
#include "ui/readings.h"

namespace orlenta::test {
namespace {

// Shows nothing; answers every question as told, and notes it.
class AnsweringBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, const QString&, MessageStyle) override { shown << text; }
  bool ask(const QString& text, const QString&) override {
    asked << text;
    return answer;
  }
  QStringList shown;
  QStringList asked;
  bool answer = false;
};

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

template <class Widget>
Widget* childOf(QWidget& parent, const QString& name) {
  auto* widget = parent.findChild<Widget*>(name);
  EXPECT_NE(widget, nullptr) << name.toStdString();
  return widget;
}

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
                                          [] { return kCastAt; });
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
  QStringList column(int column) {
    QStringList texts;
    for (int row = 0; row < table()->model()->rowCount(); ++row) texts << cell(row, column).data().toString();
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
  EXPECT_EQ(readings->journal().problem(), JournalProblem::None);
  EXPECT_TRUE(fileExists(journalPath));
  EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ReadingsTest, HeadsEnteredAndYarrowMakeTheirLines) {
  pressOnMain(Qt::Key_N);
  ASSERT_TRUE(readings->castingWindow());
  clickCaption(childOf<QRadioButton>(casting(), "headsMethod"));
  EXPECT_FALSE(childOf<QPushButton>(casting(), "tossButton")->isVisible());
  for (const int heads : {1, 2, 3, 0}) click(childOf<QPushButton>(casting(), QStringLiteral("headsButton%1").arg(heads)));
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
  for (int line = 0; line < 6; ++line) QTest::keyClick(&casting(), Qt::Key_Space);
  EXPECT_EQ(casting().cast().digits(), "968787");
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
}

// The question typed before the choice is what the journal keeps, however
// the user chooses the listed cast (a click first writes the item's text into
// the box).
TEST_F(ReadingsTest, TheTypedQuestionIsKeptWhicheverWayTheCastIsChosen) {
  const struct {
    const char* way;
    std::function<void(MainWindowDriver&)> choose;
  } ways[] = {
      {"Enter", [](MainWindowDriver& d) { d.pressEnter(); }},
      {"确定", [](MainWindowDriver& d) { d.clickOk(); }},
      {"a double-click", [](MainWindowDriver& d) { d.doubleClickMatch(0); }},
      {"a click, then 确定", [](MainWindowDriver& d) {
         d.clickMatch(0);
         d.clickOk();
       }},
  };
  std::size_t saved = 0;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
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

TEST_F(ReadingsTest, JournalListsFiltersReopensEditsNotesDeletesAndExports) {
  choose("789678 问：明年如何");
  choose("888888 问：迁居");
  pressOnMain(Qt::Key_H);
  ASSERT_TRUE(readings->journalWindow());
  EXPECT_EQ(journalWindow().windowTitle(), "记录");
  EXPECT_FALSE(childOf<QLabel>(journalWindow(), "problemLabel")->isVisible());
  EXPECT_EQ(column(JournalWindow::QuestionColumn), (QStringList{"迁居", "明年如何"}));
  EXPECT_EQ(column(JournalWindow::HexagramsColumn), (QStringList{"坤为地", "水火既济 → 泽雷随"}));

  // A new reading shows at once in the open window.
  choose("999999");
  EXPECT_EQ(column(JournalWindow::DigitsColumn), (QStringList{"999999", "888888", "789678"}));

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
    journalWindow().setExportFileChooser([&](QWidget*, QString* filter) {
      *filter = e.filter;
      return QString::fromStdString(dir.file(e.chosen));
    });
    click(childOf<QPushButton>(journalWindow(), "exportButton"));
    const std::vector<Reading> all = readings->journal().list();
    EXPECT_EQ(readBytes(dir.file(e.written)), e.csv ? readingsAsCsv(all) : readingsAsMarkdown(all)) << e.written;
  }
  journalWindow().setExportFileChooser([&](QWidget*, QString*) { return QString::fromStdString(dir.file("no/such/dir/x.md")); });
  click(childOf<QPushButton>(journalWindow(), "exportButton"));
  ASSERT_EQ(boxes.shown.size(), 1);
  EXPECT_TRUE(boxes.shown[0].startsWith("无法写入文件"));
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
  while (table()->model()->canFetchMore({})) table()->model()->fetchMore({});
  const QStringList questions = column(JournalWindow::QuestionColumn);
  ASSERT_EQ(questions.size(), kReadings);
  EXPECT_EQ(questions.last(), "0");
  EXPECT_EQ(QSet<QString>(questions.begin(), questions.end()).size(), kReadings);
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
