// The main window over the built 六十四.mdb: its layout, the search as the
// user types, every way of picking a match, the boxes it shows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "model/program_version.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/recording_doubles.h"
#include "tests/support/store_fixture.h"
#include "tests/support/user_input.h"
#include "ui/main/advertisement_view.h"
#include "ui/main/search_text_limit.h"

namespace orlenta::test {
namespace {

// The main window over a real store, opened as the program opens it.
class MainWindowTest : public ::testing::Test {
 protected:
  // Called again inside a test to start over with a new window. The old driver and its window are
  // dropped first, before the store they search through is replaced.
  void open(const std::string& databasePath = builtDatabasePath()) {
    main.reset();
    store = std::make_unique<StoreFixture>(databasePath);
    // The search lambda reads `store` through `this` at each call, so it reaches whichever store
    // is current. Building the driver already runs one search: the missing-database test sees a
    // warning right after `open`. That is why the store must exist before this line.
    main = std::make_unique<MainWindowDriver>(
        gate, [this](const std::string& text) { return store->store.search(text); }, boxes, choice);
    // A QPointer, so it turns null once the window is destroyed; the Esc test relies on that with
    // `isNull`.
    window = &main->window();
  }

  // Looks a control up by its object name through the driver. The result can be null, which is why
  // the layout test asserts on it before use.
  template <class Widget>
  Widget* control(const char* name) {
    return main->control<Widget>(name);
  }
  QLineEdit* searchBox() { return main->searchBox(); }
  QListWidget* matchList() { return main->matchList(); }
  void type(const QString& text) { main->type(text); }
  void replaceSearchText(const QString& text) { main->replaceSearchText(text); }
  QStringList listed() { return main->listed(); }
  int selectedRow() { return main->selectedRow(); }
  void clickOk() { main->clickOk(); }

  // Shared with the window; after `beginEnding` the Enter keys choose nothing.
  HandlerGate gate;
  // Records each box shown with its text, title and style, so tests count and inspect them in
  // order.
  RecordingMessageBoxes boxes;
  // Collects each chosen hexagram code in `chosen`, in order; tests clear it between cases.
  RecordingChoice choice;
  std::unique_ptr<StoreFixture> store;
  // Declared after `store`, so it is destroyed before it. The window therefore goes before the
  // store and the doubles it was given.
  std::unique_ptr<MainWindowDriver> main;
  QPointer<MainWindow> window;
};

TEST_F(MainWindowTest, LayoutHasItsControlsWhereTheDesignPutsThem) {
  open();
  // Geometries are relative to each control's parent. The panel at (-2, -2) sits inside 外形框1, as
  // the parent check below confirms.
  const struct {
    const char* name;
    QRect geometry;
  } controls[] = {
      {"编辑框1", {37, 111, 341, 20}},      {"列表框1", {37, 131, 341, 90}},   {"按钮_确定", {395, 108, 50, 24}},
      {"图片框1", {55, 16, 90, 90}},        {"透明标签1", {160, 32, 264, 40}}, {"外形框1", {7, 244, 460, 80}},
      {"超文本浏览框1", {-2, -2, 500, 95}},
  };
  for (const auto& c : controls) {
    QWidget* widget = control<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    EXPECT_TRUE(widget->isVisible()) << c.name;
  }
  EXPECT_EQ(window->windowTitle(), " Orlenta");
  // 480×360 is the outer size with the frame; the centring check after start-up uses this size.
  EXPECT_EQ(window->frameGeometry().size(), QSize(480, 360)) << "outer size, frame included";
  // Equal minimum and maximum sizes keep the window at one fixed size.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 255, 255));

  EXPECT_EQ(&window->advertisementView(), control<AdvertisementView>("超文本浏览框1"));
  EXPECT_EQ(window->advertisementView().parentWidget(), control<QWidget>("外形框1"));
  EXPECT_EQ(control<QPushButton>("按钮_确定")->text(), "确定");

  auto* banner = control<QLabel>("透明标签1");
  EXPECT_EQ(banner->text(), "Orlenta");
  EXPECT_EQ(banner->font().pixelSize(), 24);
  EXPECT_TRUE(banner->font().bold());
  EXPECT_EQ(banner->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  auto* picture = control<QLabel>("图片框1");
  EXPECT_TRUE(picture->hasScaledContents());
  EXPECT_FALSE(picture->pixmap().isNull());
  EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);

  EXPECT_EQ(searchBox()->font().pixelSize(), 14);
  // The line edit carries no length limit of its own. The 600-character cut in the overlong-paste
  // test therefore comes from the window's own limit, not from `maxLength`.
  EXPECT_EQ(searchBox()->maxLength(), std::numeric_limits<int>::max()) << "no length limit";
  EXPECT_EQ(searchBox()->font().family(), "宋体");
  EXPECT_EQ(matchList()->font().pixelSize(), 14);
  EXPECT_EQ(matchList()->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_FALSE(matchList()->isSortingEnabled());
}

// The window alone starts no browser: the panel shows its white ground (it
// fills no background of its own) and holds no web view, also well after the
// first frame; starting it belongs to the program's start-up.
TEST_F(MainWindowTest, PanelStaysUnstartedWhiteGroundWithoutTheProgram) {
  open();
  // Gives any deferred start time to happen before the panel is checked.
  QTest::qWait(300);
  AdvertisementView& panel = window->advertisementView();
  EXPECT_FALSE(panel.isStarted());
  EXPECT_EQ(panel.browserView(), nullptr);
  EXPECT_TRUE(panel.findChildren<QWidget*>().isEmpty()) << "no browser below the panel";
  EXPECT_FALSE(panel.autoFillBackground());
  EXPECT_TRUE(panel.isVisible());
  const QImage shown = window->grab().toImage();
  const QRect area(panel.mapTo(window, QPoint(0, 0)), panel.size());
  // The panel is clipped to the window and shrunk by 4 pixels per side so its edge pixels are left
  // out. Every fifth pixel in each direction must then be pure white.
  const QRect inside = area.intersected(window->rect()).adjusted(4, 4, -4, -4);
  for (int y = inside.top(); y <= inside.bottom(); y += 5)
    for (int x = inside.left(); x <= inside.right(); x += 5)
      ASSERT_EQ(shown.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST_F(MainWindowTest, RightAfterStartThePromptIsWhollySelectedAndFocused) {
  open();
  EXPECT_EQ(searchBox()->text(), "请输入卦名，例：\"乾\"或是\"乾卦\"");
  EXPECT_EQ(searchBox()->selectedText(), searchBox()->text());
  EXPECT_EQ(window->focusWidget(), searchBox());
  EXPECT_TRUE(matchList()->isVisible());
  EXPECT_EQ(matchList()->count(), 0);
  // Centred on a 1920×1080 screen: x = (1920 − 480) / 2 = 720 and y = (1080 − 360) / 2 = 360.
  EXPECT_EQ(window->pos(), QPoint((1920 - 480) / 2, (1080 - 360) / 2));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, TypingAHexagramNameListsItsMatchesFirstSelected) {
  open();
  type("乾");  // replaces the selected prompt
  EXPECT_EQ(searchBox()->text(), "乾");
  EXPECT_EQ(listed(), QStringList{"乾为天"});
  EXPECT_EQ(selectedRow(), 0);

  replaceSearchText("天");
  // Fifteen names contain 天, listed in the store's order rather than sorted, since sorting is off.
  EXPECT_EQ(listed().size(), 15);
  EXPECT_EQ(listed().first(), "乾为天");
  EXPECT_EQ(listed().at(1), "水天需");
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_TRUE(matchList()->isVisible());
  // Each item is one line of the list's font high, plus one pixel.
  EXPECT_EQ(matchList()->visualItemRect(matchList()->item(1)).height(), QFontMetrics(matchList()->font()).height() + 1);

  replaceSearchText("天地卦");  // its first 卦 is dropped
  EXPECT_EQ(listed(), QStringList{"天地否"});
}

TEST_F(MainWindowTest, APastedNulIsSearchedAsTheTextTheBoxShows) {
  open();
  // The NUL the box keeps in front of 坤 does not stop the search from finding 坤为地.
  type(QString(QChar(0)) + QStringLiteral("坤"));
  EXPECT_EQ(listed(), QStringList{"坤为地"});
  clickOk();
  EXPECT_EQ(choice.chosen, std::vector<std::int32_t>{0});  // 坤为地, 000000
  EXPECT_TRUE(boxes.shown.empty());
}

// The search box keeps its first 600 characters of a longer paste or commit
// and says so under the box; the window then answers as before.
TEST_F(MainWindowTest, AnOverlongPasteIsCutAtTheLimitWithANote) {
  open();
  constexpr int kLimit = SearchTextLimit::kLongestText;
  const QString pair = QString::fromUcs4(U"\U00020000");  // 𠀀, two UTF-16 units
  // Each case selects the whole box, enters its text one way, then checks what is kept and whether
  // the note showed.
  const struct {
    const char* name;
    bool byPaste;  // Ctrl+V; otherwise an input-method commit
    QString text;
    qsizetype kept;
    bool noted;
  } cases[] = {
      {"a megabyte pasted", true, QStringLiteral("乾") + QString(1 << 20, QChar('x')), kLimit, true},
      {"committed up to the limit", false, QString(kLimit, QChar(0x5B57)), kLimit, false},
      {"committed one past it", false, QString(kLimit + 1, QChar(0x5B57)), kLimit, true},
      {"a pair of surrogates on the limit", true, QString(kLimit - 1, QChar('x')) + pair, kLimit - 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (QWidget* tip : QApplication::topLevelWidgets())  // the last case's note, gone at once
      if (tip->objectName() == QStringLiteral("qtooltip_label")) tip->hide();
    searchBox()->setFocus();
    searchBox()->selectAll();
    if (c.byPaste) {
      QApplication::clipboard()->setText(c.text);
      QTest::keyClick(searchBox(), Qt::Key_V, Qt::ControlModifier);
    } else {
      commitText(searchBox(), c.text);
    }
    // Lets the paste or commit handlers and the tooltip run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(searchBox()->text(), c.text.left(c.kept));
    // The note counts as shown only if a tooltip is visible and its text names the limit.
    EXPECT_EQ(QToolTip::isVisible() && QToolTip::text().contains(QString::number(kLimit)), c.noted);
    searchBox()->repaint();
    replaceSearchText("坤");  // the window answers the next search
    EXPECT_EQ(listed(), QStringList{"坤为地"});
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, ClickingAMatchCopiesItsNameAndSearchesAgain) {
  open();
  type("天");
  main->clickMatch(5);  // 地天泰
  EXPECT_EQ(searchBox()->text(), "地天泰");
  EXPECT_EQ(listed(), QStringList{"地天泰"});
  EXPECT_EQ(selectedRow(), 0);
  // A single click only copies and searches again; it chooses nothing.
  EXPECT_TRUE(choice.chosen.empty());
}

TEST_F(MainWindowTest, ArrowKeysInTheListSearchForEachNewlySelectedName) {
  open();
  type("天");
  matchList()->setFocus();
  // Down moves the selection from row 0 (乾为天) to row 1 (水天需), and that name is searched at once.
  QTest::keyClick(matchList(), Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(searchBox()->text(), "水天需");
  EXPECT_EQ(listed(), QStringList{"水天需"});
}

// Double-click on a match, a click on it followed by OK, or Enter (Return or
// the keypad's) in the search box or in the match list: the same choice.
TEST_F(MainWindowTest, EveryWayOfPickingAMatchChoosesTheSameHexagram) {
  // Each way runs on a fresh window opened inside the loop. After it, the driver is dropped and
  // the recorded choices cleared so the next way starts clean.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"double-click", [this] { main->doubleClickMatch(6); }},
      {"OK",
       [this] {
         // Row 6 of the 天 list is 天地否, the code 111 expected below.
         main->clickMatch(6);
         clickOk();
       }},
      {"name typed, Return in the search box",
       [this] {
         replaceSearchText("天地否");
         pressKey(searchBox(), Qt::Key_Return);
       }},
      {"name typed, keypad Enter in the search box",
       [this] {
         replaceSearchText("天地否");
         pressKey(searchBox(), Qt::Key_Enter, Qt::KeypadModifier);
       }},
      {"Return in the match list",
       [this] {
         main->clickMatch(6);
         pressKey(matchList(), Qt::Key_Return);
       }},
      {"keypad Enter in the match list",
       [this] {
         main->clickMatch(6);
         pressKey(matchList(), Qt::Key_Enter, Qt::KeypadModifier);
       }},
  };
  for (const auto& [way, pick] : ways) {
    SCOPED_TRACE(way);
    open();
    // Moving the window away from the centre first shows that the (0, 0) position after the pick
    // comes from the choice itself.
    window->moveTo(100, 200);
    type("天");
    pick();
    QCoreApplication::processEvents();
    EXPECT_EQ(choice.chosen, std::vector<std::int32_t>{111});  // 天地否, 000111
    EXPECT_FALSE(matchList()->isVisible());
    // A choice moves the main window to the top-left corner and hides the list.
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_EQ(searchBox()->text(), "天地否");
    main.reset();
    choice.chosen.clear();
  }
}

TEST_F(MainWindowTest, OkWithNothingSelectedDoesNothing) {
  open();
  // Saved so the test can show that OK without a selection leaves the window where it was.
  const QPoint centred = window->pos();
  clickOk();
  EXPECT_TRUE(choice.chosen.empty());
  EXPECT_TRUE(matchList()->isVisible());
  EXPECT_EQ(window->pos(), centred);
}

TEST_F(MainWindowTest, EnterRightAfterAnArrowKeyChoosesTheNewlySelectedMatch) {
  open();
  type("天");
  matchList()->setFocus();
  // Both keys handled before the selection's own handler could run.
  QTest::keyClick(matchList(), Qt::Key_Down);
  QTest::keyClick(matchList(), Qt::Key_Return);
  QCoreApplication::processEvents();
  // Down then Return in the list chooses row 1, 水天需, whose code is 111010.
  EXPECT_EQ(choice.chosen, std::vector<std::int32_t>{111010});  // 水天需
  EXPECT_EQ(searchBox()->text(), "水天需");
  EXPECT_FALSE(matchList()->isVisible());
}

TEST_F(MainWindowTest, EnterWithNothingSelectedDoesNothing) {
  open();
  const QPoint centred = window->pos();
  // The prompt lists nothing, so Return has no match to choose.
  pressKey(searchBox(), Qt::Key_Return);  // right after start: the prompt, no match
  type("xyz");
  ASSERT_EQ(matchList()->count(), 0);
  pressKey(searchBox(), Qt::Key_Return);
  // With an empty list, neither key in either control chooses anything or moves the window.
  pressKey(matchList(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(choice.chosen.empty());
  EXPECT_TRUE(matchList()->isVisible());
  EXPECT_EQ(window->pos(), centred);
  EXPECT_EQ(searchBox()->text(), "xyz");
}

TEST_F(MainWindowTest, EnterChoosesNothingOnceTheProgramIsEnding) {
  open();
  type("乾");
  // After this call, Return in the search box or the list chooses nothing, even with 乾为天 selected.
  gate.beginEnding();
  pressKey(searchBox(), Qt::Key_Return);
  pressKey(matchList(), Qt::Key_Return);
  EXPECT_TRUE(choice.chosen.empty());
}

// Closing the main window would end the program: Esc must not do it.
TEST_F(MainWindowTest, EscDoesNotCloseTheMainWindow) {
  open();
  type("乾");
  int closes = 0;
  // Counts destruction announcements; any close of the window would show up here.
  QObject::connect(window, &TopLevelWindow::aboutToBeDestroyed, [&closes] { ++closes; });
  pressKey(searchBox(), Qt::Key_Escape);
  pressKey(matchList(), Qt::Key_Escape);
  QTest::keyClick(window, Qt::Key_Escape);
  // Runs pending deferred deletes, so a `deleteLater` set off by Esc would already have destroyed
  // the window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(searchBox()->text(), "乾");
  EXPECT_EQ(listed(), QStringList{"乾为天"});
  EXPECT_TRUE(choice.chosen.empty());
}

TEST_F(MainWindowTest, PressInTheSearchBoxEmptiesItAndHidesTheList) {
  open();
  type("乾");
  // A press inside the box empties the text and hides the list.
  QTest::mouseClick(searchBox(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(searchBox()->text(), "");
  EXPECT_FALSE(matchList()->isVisible());
  // The hidden list still holds every hexagram; OK opens the first.
  EXPECT_EQ(matchList()->count(), 64);
  clickOk();
  // 111111 is the code of the first hexagram in that list, 乾为天.
  EXPECT_EQ(choice.chosen, std::vector<std::int32_t>{111111});
}

TEST_F(MainWindowTest, MissingDatabaseWarnsOnEverySearchAndTheProgramGoesOn) {
  // The directory does not exist, so the store cannot connect.
  open(std::string(ORLENTA_RUNTIME_DIR) + "/no-such-dir/六十四.mdb");
  ASSERT_EQ(boxes.shown.size(), 1u);  // the start-up search
  EXPECT_EQ(boxes.shown[0].text, "数据库连接失败，请检查！");
  EXPECT_EQ(boxes.shown[0].title, "警告");
  EXPECT_EQ(boxes.shown[0].style, MessageStyle::Exclamation);
  // The style's underlying integer value is checked as well as the enum, and likewise for the
  // About box.
  EXPECT_EQ(static_cast<int>(boxes.shown[0].style), 48);
  type("乾");
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(matchList()->count(), 0);
  // After a failed search the list stays visible but empty, and OK then chooses nothing.
  EXPECT_TRUE(matchList()->isVisible());
  clickOk();
  EXPECT_TRUE(choice.chosen.empty());
}

// A FIFO named 六十四.mdb would block an open for reading until a writer came:
// the window opens at once and warns like for a missing file.
TEST_F(MainWindowTest, AFifoNamedLikeTheDatabaseWarnsInsteadOfHanging) {
  TemporaryDirectory directory;
  const std::string fifo = directory.file("六十四.mdb");
  // Mode 0644 gives a readable FIFO; opening the window must return without a writer ever
  // arriving.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  open(fifo);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "数据库连接失败，请检查！");
  EXPECT_EQ(boxes.shown[0].title, "警告");
  type("乾");
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(matchList()->count(), 0);
}

TEST_F(MainWindowTest, PressOnTheTaijiPictureShowsTheAboutBox) {
  open();
  // Presses the centre of the 90×90 picture.
  QTest::mouseClick(control<QLabel>("图片框1"), Qt::LeftButton, {}, QPoint(45, 45));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "关于：");
  EXPECT_EQ(boxes.shown[0].style, MessageStyle::Information);
  EXPECT_EQ(static_cast<int>(boxes.shown[0].style), 64);
  EXPECT_TRUE(boxes.shown[0].text.contains("Orlenta"));
  // The text starts with the program name, a space, the version, then a blank line.
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Orlenta ") + programVersion() + "\n\n"));
  EXPECT_TRUE(boxes.shown[0].text.contains("philosophia-antiqua"));
  EXPECT_TRUE(boxes.shown[0].text.contains("经传"));
  // The commentaries' source and licence.
  for (const char* credit : {"周易本义", "伊川易传", "Kanseki Repository", "CC BY-SA 4.0"})
    EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromUtf8(credit))) << credit;
  EXPECT_TRUE(boxes.shown[0].text.contains("MIT"));
  EXPECT_TRUE(choice.chosen.empty());
}

TEST_F(MainWindowTest, BannerIsRedRaisedOverWhiteWithoutABackground) {
  open();
  QLabel* banner = control<QLabel>("透明标签1");
  // The image starts transparent, so any pixel the banner leaves unpainted keeps alpha 0.
  QImage image(banner->size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // Only `DrawChildren` is passed, without `DrawWindowBackground`. A background therefore appears
  // only if the banner itself fills one.
  banner->render(&image, {}, {}, QWidget::DrawChildren);
  int red = 0, white = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // Exact colours are compared, so antialiased edge pixels count as neither red nor white.
      if (pixel == QColor(255, 0, 0)) ++red;
      if (pixel == QColor(255, 255, 255)) ++white;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(white, 0);                           // the white copy shows at the top-left edges
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);  // no background of its own
}

}  // namespace
}  // namespace orlenta::test
