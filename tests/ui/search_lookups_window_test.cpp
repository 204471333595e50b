// The main window over the real view windows and a small database with the
// traditional names and the passages: what the later look-ups list, what
// choosing a hit opens, and the 没有找到 line of an empty list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <vector>

#include "tests/support/main_window_driver.h"
#include "tests/support/text_tables_fixture.h"
#include "tests/support/view_windows_harness.h"
#include "tests/ui/reader_test_support.h"
#include "ui/main/main_window.h"
#include "ui/view/shared_reader.h"
#include "ui/view/view_window.h"

namespace orlenta::test {
namespace {

// The database file exists before the harness opens it.
struct FixtureFile {
  explicit FixtureFile(const std::string& sql) { EXPECT_TRUE(makeDatabase(path, sql)); }
  TemporaryDirectory dir;
  std::string path = dir.file("六十四.mdb");
};

class SearchLookupsWindowTest : public testing::Test {
 protected:
  explicit SearchLookupsWindowTest(const std::string& sql = fiveHexagramsSql() + traditionalNamesSql() + passagesSql())
      : file(sql),
        h(file.path),
        main(
            h.state.handlers, [this](const std::string& text) { return h.store.search(text); }, boxes, h.views) {}

  QLineEdit* searchBox() { return main.searchBox(); }
  QListWidget* matchList() { return main.matchList(); }
  void type(const QString& text) { main.replaceSearchText(text); }
  QStringList listed() { return main.listed(); }
  void doubleClickRow(int row) { main.doubleClickMatch(row); }
  // Whether the list's viewport shows anything but its white ground.
  bool viewportHasInk() {
    const QImage image = matchList()->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
  }
  // The passage the reader was opened at; 0 without a reader.
  int readerPassage() {
    const ReaderWindow* reader = h.views.sharedReader()->window();
    return reader != nullptr ? reader->request().principal : 0;
  }
  int benPage() { return h.open(ViewRole::Ben).findChild<QTabWidget*>("高级选择夹1")->currentIndex(); }

  // The reader keeps its settings in the configuration directory.
  TemporaryConfiguration configuration;
  FixtureFile file;
  ViewWindowsHarness h;
  RecordingMessageBoxes boxes;
  MainWindowDriver main;
};

TEST_F(SearchLookupsWindowTest, LaterLookUpsListTheirItems) {
  const struct {
    QString text;
    QStringList items;
  } cases[] = {
      {"既濟", {"水火既济"}},
      {"qwt", {"乾为天"}},
      {"ＱＷＴ", {"乾为天"}},
      {"履霜坚冰", {"坤为地 · 初六  履霜，坚冰至。"}},
      {"一阴一阳", {"系辞上 · 第五章  一阴一阳之谓道，继之者善…"}},
      {"乾", {"乾为天"}},
  };
  for (const auto& [text, items] : cases) {
    type(text);
    EXPECT_EQ(listed(), items) << text.toStdString();
    EXPECT_EQ(matchList()->currentRow(), 0) << text.toStdString();
  }
}

TEST_F(SearchLookupsWindowTest, ChoosingAPinyinOrTraditionalItemOpensItsHexagramAndCopiesAsNamesDo) {
  type("tian");
  ASSERT_EQ(listed(), (QStringList{"乾为天", "天雷无妄"}));
  // A user's selection copies the name into the box, which then finds it by name.
  main.clickMatch(1);
  EXPECT_EQ(searchBox()->text(), "天雷无妄");
  EXPECT_EQ(listed(), QStringList{"天雷无妄"});
  type("既濟");
  doubleClickRow(0);
  EXPECT_EQ(h.open(ViewRole::Ben).windowTitle(), "本卦：水火既济");
  EXPECT_FALSE(matchList()->isVisible());
  EXPECT_EQ(h.views.sharedReader()->window(), nullptr);
}

TEST_F(SearchLookupsWindowTest, ChoosingAHitOpensTheHexagramAtItsPageAndACommentaryInTheReader) {
  type("潜龙");
  ASSERT_EQ(listed().size(), 3);
  // Moving through hits leaves the search text as it is.
  matchList()->setFocus();
  QTest::keyClick(matchList(), Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(matchList()->currentRow(), 1);
  EXPECT_EQ(searchBox()->text(), "潜龙");
  EXPECT_EQ(listed().size(), 3);

  // A line text: the hexagram, the page of line 1, no reader.
  doubleClickRow(0);
  EXPECT_EQ(h.open(ViewRole::Ben).windowTitle(), "本卦：乾为天");
  EXPECT_EQ(benPage(), ViewWindow::pageOfPosition(1));
  EXPECT_FALSE(matchList()->isVisible());
  EXPECT_EQ(main.window().pos(), QPoint(0, 0));
  EXPECT_EQ(readerPassage(), 0);

  // The line's 小象: the same page, and the reader at the passage.
  type("潛龍勿用陽在下");
  ASSERT_EQ(listed().size(), 1);
  h.open(ViewRole::Ben).showPage(0);
  QTest::keyClick(searchBox(), Qt::Key_Return);
  EXPECT_EQ(benPage(), ViewWindow::pageOfPosition(1));
  EXPECT_EQ(readerPassage(), 3);

  // 大象 of 坤: the judgement page, no reader.
  type("厚德载物");
  doubleClickRow(0);
  EXPECT_EQ(h.open(ViewRole::Ben).windowTitle(), "本卦：坤为地");
  EXPECT_EQ(benPage(), 0);
  EXPECT_EQ(readerPassage(), 3);

  // A book's paragraph: the reader only; the list stays and no window moves.
  main.window().move(100, 100);
  type("继之者善");
  doubleClickRow(0);
  EXPECT_EQ(readerPassage(), 10);
  EXPECT_TRUE(matchList()->isVisible());
  EXPECT_EQ(h.open(ViewRole::Ben).windowTitle(), "本卦：坤为地");
}

// Down, Up, PageDown and PageUp in the search box move the list's selection
// and keep the text typed; Enter then opens the item moved to. A hit's item
// that cuts its passage off shows the whole passage as its tooltip.
TEST_F(SearchLookupsWindowTest, KeysInTheBoxMoveThroughTheListAndEnterOpensTheItemMovedTo) {
  type("潜龙");
  ASSERT_EQ(listed().size(), 3);
  ASSERT_TRUE(searchBox()->hasFocus());
  const struct {
    Qt::Key key;
    int row;
  } moves[] = {{Qt::Key_Up, 0},     {Qt::Key_Down, 1},     {Qt::Key_Down, 2}, {Qt::Key_Down, 2},
               {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 2}, {Qt::Key_Up, 1}};
  for (const auto& move : moves) {
    QTest::keyClick(searchBox(), move.key);
    QCoreApplication::processEvents();
    EXPECT_EQ(matchList()->currentRow(), move.row) << move.key;
    EXPECT_EQ(main.selectedRow(), move.row) << move.key;
    EXPECT_EQ(searchBox()->text(), "潜龙");
    EXPECT_EQ(listed().size(), 3);
    EXPECT_TRUE(searchBox()->hasFocus());
  }
  // Row 1 is the line's 小象: the reader opens at it.
  QTest::keyClick(searchBox(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(h.open(ViewRole::Ben).windowTitle(), "本卦：乾为天");
  EXPECT_EQ(readerPassage(), 3);

  type("潜龙");
  EXPECT_EQ(matchList()->currentRow(), 0) << "the first item is current again after typing";
  const QListWidgetItem* cut = matchList()->item(2);
  ASSERT_TRUE(cut->text().endsWith(QChar(0x2026))) << cut->text().toStdString();
  EXPECT_EQ(cut->toolTip(), "初九曰：“潜龙勿用。”何谓也？子曰：龙德而隐者也。");
  EXPECT_EQ(matchList()->item(0)->toolTip(), "") << "an item showing all of its passage";
}

// The same with the notes of the commentaries.
class SearchNotesWindowTest : public SearchLookupsWindowTest {
 protected:
  SearchNotesWindowTest()
      : SearchLookupsWindowTest(fiveHexagramsSql() + traditionalNamesSql() + passagesSql() + notesSql()) {}
};

TEST_F(SearchNotesWindowTest, ChoosingANoteHitOpensTheReaderWithTheNoteMarked) {
  struct Case {
    const char* text;
    const char* item;
    int noteId;
    ReaderNotes shown;
  };
  for (const Case& c : {Case{"潜藏也", "乾为天 · 初九 · 本义  潜藏也龙阳物也", 1, ReaderNotes::Benyi},
                        Case{"阳数之盛", "乾为天 · 初九 · 程传  下爻为初九阳数之盛故以名…", 2, ReaderNotes::Both},
                        Case{"道之体用", "系辞上 · 第五章 · 本义  此第五章言道之体用不外乎…", 3, ReaderNotes::Both}}) {
    type(QString::fromUtf8(c.text));
    ASSERT_EQ(listed(), QStringList{QString::fromUtf8(c.item)});
    doubleClickRow(0);
    const ReaderWindow* reader = h.views.sharedReader()->window();
    ASSERT_NE(reader, nullptr) << c.text;
    EXPECT_EQ(reader->request().markedNote, c.noteId);
    EXPECT_EQ(reader->shownNotes(), c.shown) << c.text;
    const QString html = reader->textView()->toHtml();
    EXPECT_TRUE(html.contains("#ffd966")) << c.text;
  }
}

TEST_F(SearchLookupsWindowTest, AnEmptyListSaysNothingWasFoundOnlyForTheUsersText) {
  // The prompt written at start finds nothing and the list shows blank.
  EXPECT_TRUE(matchList()->isVisible());
  EXPECT_EQ(matchList()->count(), 0);
  EXPECT_FALSE(viewportHasInk());

  const QStringList nothing = {"潜龙在渊", "q", "qwtx", "，。", "乾挂"};
  for (const QString& text : nothing) {
    type(text);
    EXPECT_EQ(matchList()->count(), 0) << text.toStdString();
    EXPECT_TRUE(matchList()->isVisible()) << text.toStdString();
    EXPECT_TRUE(viewportHasInk()) << text.toStdString();
  }
  // The line is no item: nothing to select, nothing to choose.
  QTest::keyClick(searchBox(), Qt::Key_Return);
  EXPECT_EQ(h.views.window(ViewRole::Ben), nullptr);

  type("乾");
  EXPECT_EQ(listed(), QStringList{"乾为天"});
  searchBox()->selectAll();
  QTest::keyClick(searchBox(), Qt::Key_Backspace);
  EXPECT_FALSE(matchList()->isVisible());
  type("潜龙在渊");
  EXPECT_TRUE(viewportHasInk());
  type("潜龙");
  EXPECT_EQ(listed().size(), 3);
}

class SearchLookupsWindowWithoutDatabaseTest : public SearchLookupsWindowTest {
 protected:
  SearchLookupsWindowWithoutDatabaseTest() : SearchLookupsWindowTest("") {}
};

TEST_F(SearchLookupsWindowWithoutDatabaseTest, AFailedConnectionWarnsAndSaysNothingMore) {
  const std::size_t warningsAtStart = boxes.shown.size();
  std::filesystem::remove(file.path);
  type("潜龙");
  EXPECT_EQ(boxes.shown.size(), warningsAtStart + 1);
  EXPECT_EQ(matchList()->count(), 0);
  EXPECT_FALSE(viewportHasInk());
}

}  // namespace
}  // namespace orlenta::test
