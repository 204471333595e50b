#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/open_window.h"
#include "store/text_store.h"
#include "tests/support/fixture_database.h"
#include "ui/main_window.h"

namespace orlenta {
namespace {

struct ShownBox {
  QString text;
  QString title;
  MessageStyle style;
};

class RecordingBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, const QString& title, MessageStyle style) override {
    shown.push_back({text, title, style});
  }
  std::vector<ShownBox> shown;
};

class RecordingChoice final : public HexagramChoice {
 public:
  void chooseHexagram(std::int32_t codeNumber) override { chosen.push_back(codeNumber); }
  std::vector<std::int32_t> chosen;
};

// What a user's double-click delivers: press, release, double-click, release.
// (QTest::mouseDClick alone sends only the double-click event.)
void userDoubleClick(QWidget* widget, QPoint where) {
  QTest::mousePress(widget, Qt::LeftButton, {}, where);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, where);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, where);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, where);
}

std::string builtDatabase() { return std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb"; }

// The main window over a real store, opened as the program opens it: the
// created handler sets up the search controls before the window shows.
class MainWindowTest : public ::testing::Test {
 protected:
  void open(const std::string& databasePath = builtDatabase()) {
    store = std::make_unique<TextStore>(storeState, databasePath, typeErrors);
    openWindow(slot, [this] {
      auto* window = new MainWindow(
          gate, [this](const std::string& text) { return store->search(text); }, boxes, choice);
      QObject::connect(window, &MainWindow::created, window,
                       [window] { window->setUpSearchControls(); });
      return window;
    });
    QApplication::setActiveWindow(slot);
    QCoreApplication::processEvents();
  }

  ~MainWindowTest() override { delete slot.data(); }

  template <class Widget>
  Widget* control(const char* name) {
    auto* widget = slot->findChild<Widget*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* searchBox() { return control<QLineEdit>("编辑框1"); }
  QListWidget* matchList() { return control<QListWidget>("列表框1"); }

  // Types as a user with an input method: replaces the selection.
  void type(const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(searchBox(), &commit);
  }
  void replaceSearchText(const QString& text) {
    searchBox()->selectAll();
    type(text);
  }

  QStringList listed() {
    QStringList names;
    for (int row = 0; row < matchList()->count(); ++row) names << matchList()->item(row)->text();
    return names;
  }
  QPoint centreOf(int row) { return matchList()->visualItemRect(matchList()->item(row)).center(); }
  void clickItem(int row) {
    QTest::mouseClick(matchList()->viewport(), Qt::LeftButton, {}, centreOf(row));
    QCoreApplication::processEvents();
  }
  int selectedRow() {
    const auto selected = matchList()->selectedItems();
    return selected.isEmpty() ? -1 : matchList()->row(selected.first());
  }

  HandlerGate gate;
  StoreState storeState;
  test::RecordingTypeErrorSink typeErrors;
  std::unique_ptr<TextStore> store;
  RecordingBoxes boxes;
  RecordingChoice choice;
  QPointer<MainWindow> slot;
};

TEST_F(MainWindowTest, LayoutHasItsControlsWhereTheDesignPutsThem) {
  open();
  const struct {
    const char* name;
    QRect geometry;
  } controls[] = {
      {"编辑框1", {37, 111, 341, 20}}, {"列表框1", {37, 131, 341, 90}},
      {"按钮_确定", {395, 108, 50, 24}}, {"图片框1", {55, 16, 90, 90}},
      {"透明标签1", {160, 32, 264, 40}}, {"外形框1", {7, 244, 460, 80}},
      {"超文本浏览框1", {-2, -2, 500, 95}},
  };
  for (const auto& c : controls) {
    QWidget* widget = control<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    EXPECT_TRUE(widget->isVisible()) << c.name;
  }
  EXPECT_EQ(slot->windowTitle(), " Orlenta");
  EXPECT_EQ(slot->frameGeometry().size(), QSize(480, 360)) << "outer size, frame included";
  EXPECT_EQ(slot->minimumSize(), slot->maximumSize());
  EXPECT_FALSE(slot->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(slot->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(slot->palette().color(QPalette::Window), QColor(255, 255, 255));

  EXPECT_EQ(&slot->browser(), control<QWebEngineView>("超文本浏览框1"));
  EXPECT_EQ(slot->browser().parentWidget(), control<QWidget>("外形框1"));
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
  EXPECT_EQ(searchBox()->maxLength(), std::numeric_limits<int>::max()) << "no length limit";
  EXPECT_EQ(searchBox()->font().family(), "宋体");
  EXPECT_EQ(matchList()->font().pixelSize(), 14);
  EXPECT_EQ(matchList()->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_FALSE(matchList()->isSortingEnabled());
}

TEST_F(MainWindowTest, RightAfterStartThePromptIsWhollySelectedAndFocused) {
  open();
  EXPECT_EQ(searchBox()->text(), "请输入卦名，例：\"乾\"或是\"乾卦\"");
  EXPECT_EQ(searchBox()->selectedText(), searchBox()->text());
  EXPECT_EQ(slot->focusWidget(), searchBox());
  EXPECT_TRUE(matchList()->isVisible());
  EXPECT_EQ(matchList()->count(), 0);
  EXPECT_EQ(slot->pos(), QPoint((1920 - 480) / 2, (1080 - 360) / 2));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, TypingAHexagramNameListsItsMatchesFirstSelected) {
  open();
  type("乾");  // replaces the selected prompt
  EXPECT_EQ(searchBox()->text(), "乾");
  EXPECT_EQ(listed(), QStringList{"乾为天"});
  EXPECT_EQ(selectedRow(), 0);

  replaceSearchText("天");
  EXPECT_EQ(listed().size(), 15);
  EXPECT_EQ(listed().first(), "乾为天");
  EXPECT_EQ(listed().at(1), "水天需");
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_TRUE(matchList()->isVisible());
  // Each item is one line of the list's font high, plus one pixel.
  EXPECT_EQ(matchList()->visualItemRect(matchList()->item(1)).height(),
            QFontMetrics(matchList()->font()).height() + 1);

  replaceSearchText("天地卦");  // its first 卦 is dropped
  EXPECT_EQ(listed(), QStringList{"天地否"});
}

TEST_F(MainWindowTest, APastedNulIsSearchedAsTheTextTheBoxShows) {
  open();
  type(QString(QChar(0)) + QStringLiteral("坤"));
  EXPECT_EQ(listed(), QStringList{"坤为地"});
  QTest::mouseClick(control<QPushButton>("按钮_确定"), Qt::LeftButton);
  EXPECT_EQ(choice.chosen, std::vector<std::int32_t>{0});  // 坤为地, 000000
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, ClickingAMatchCopiesItsNameAndSearchesAgain) {
  open();
  type("天");
  clickItem(5);  // 地天泰
  EXPECT_EQ(searchBox()->text(), "地天泰");
  EXPECT_EQ(listed(), QStringList{"地天泰"});
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_TRUE(choice.chosen.empty());
}

TEST_F(MainWindowTest, ArrowKeysInTheListSearchForEachNewlySelectedName) {
  open();
  type("天");
  matchList()->setFocus();
  QTest::keyClick(matchList(), Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(searchBox()->text(), "水天需");
  EXPECT_EQ(listed(), QStringList{"水天需"});
}

// A key as the user presses it: to the control that has the keyboard focus.
void pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  control->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), control);
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  QCoreApplication::processEvents();
}

// Double-click on a match, a click on it followed by OK, or Enter (Return or
// the keypad's) in the search box or in the match list: the same choice.
TEST_F(MainWindowTest, EveryWayOfPickingAMatchChoosesTheSameHexagram) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"double-click", [this] { userDoubleClick(matchList()->viewport(), centreOf(6)); }},
      {"OK",
       [this] {
         clickItem(6);
         QTest::mouseClick(control<QPushButton>("按钮_确定"), Qt::LeftButton);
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
         clickItem(6);
         pressKey(matchList(), Qt::Key_Return);
       }},
      {"keypad Enter in the match list",
       [this] {
         clickItem(6);
         pressKey(matchList(), Qt::Key_Enter, Qt::KeypadModifier);
       }},
  };
  for (const auto& [way, pick] : ways) {
    SCOPED_TRACE(way);
    open();
    slot->moveTo(100, 200);
    type("天");
    pick();
    QCoreApplication::processEvents();
    EXPECT_EQ(choice.chosen, std::vector<std::int32_t>{111});  // 天地否, 000111
    EXPECT_FALSE(matchList()->isVisible());
    EXPECT_EQ(slot->pos(), QPoint(0, 0));
    EXPECT_EQ(searchBox()->text(), "天地否");
    delete slot.data();
    choice.chosen.clear();
  }
}

TEST_F(MainWindowTest, OkWithNothingSelectedDoesNothing) {
  open();
  const QPoint centred = slot->pos();
  QTest::mouseClick(control<QPushButton>("按钮_确定"), Qt::LeftButton);
  EXPECT_TRUE(choice.chosen.empty());
  EXPECT_TRUE(matchList()->isVisible());
  EXPECT_EQ(slot->pos(), centred);
}

TEST_F(MainWindowTest, EnterRightAfterAnArrowKeyChoosesTheNewlySelectedMatch) {
  open();
  type("天");
  matchList()->setFocus();
  // Both keys handled before the selection's own handler could run.
  QTest::keyClick(matchList(), Qt::Key_Down);
  QTest::keyClick(matchList(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(choice.chosen, std::vector<std::int32_t>{111010});  // 水天需
  EXPECT_EQ(searchBox()->text(), "水天需");
  EXPECT_FALSE(matchList()->isVisible());
}

TEST_F(MainWindowTest, EnterWithNothingSelectedDoesNothing) {
  open();
  const QPoint centred = slot->pos();
  pressKey(searchBox(), Qt::Key_Return);  // right after start: the prompt, no match
  type("xyz");
  ASSERT_EQ(matchList()->count(), 0);
  pressKey(searchBox(), Qt::Key_Return);
  pressKey(matchList(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(choice.chosen.empty());
  EXPECT_TRUE(matchList()->isVisible());
  EXPECT_EQ(slot->pos(), centred);
  EXPECT_EQ(searchBox()->text(), "xyz");
}

TEST_F(MainWindowTest, EnterChoosesNothingOnceTheProgramIsEnding) {
  open();
  type("乾");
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
  QObject::connect(slot, &TopLevelWindow::aboutToBeDestroyed, [&closes] { ++closes; });
  pressKey(searchBox(), Qt::Key_Escape);
  pressKey(matchList(), Qt::Key_Escape);
  QTest::keyClick(slot, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(slot.isNull());
  EXPECT_TRUE(slot->isVisible());
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(searchBox()->text(), "乾");
  EXPECT_EQ(listed(), QStringList{"乾为天"});
  EXPECT_TRUE(choice.chosen.empty());
}

TEST_F(MainWindowTest, PressInTheSearchBoxEmptiesItAndHidesTheList) {
  open();
  type("乾");
  QTest::mouseClick(searchBox(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(searchBox()->text(), "");
  EXPECT_FALSE(matchList()->isVisible());
  // The hidden list still holds every hexagram; OK opens the first.
  EXPECT_EQ(matchList()->count(), 64);
  QTest::mouseClick(control<QPushButton>("按钮_确定"), Qt::LeftButton);
  EXPECT_EQ(choice.chosen, std::vector<std::int32_t>{111111});
}

TEST_F(MainWindowTest, MissingDatabaseWarnsOnEverySearchAndTheProgramGoesOn) {
  open(std::string(ORLENTA_RUNTIME_DIR) + "/no-such-dir/六十四.mdb");
  ASSERT_EQ(boxes.shown.size(), 1u);  // the start-up search
  EXPECT_EQ(boxes.shown[0].text, "数据库连接失败，请检查！");
  EXPECT_EQ(boxes.shown[0].title, "警告");
  EXPECT_EQ(boxes.shown[0].style, MessageStyle::Exclamation);
  EXPECT_EQ(static_cast<int>(boxes.shown[0].style), 48);
  type("乾");
  EXPECT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(matchList()->count(), 0);
  EXPECT_TRUE(matchList()->isVisible());
  QTest::mouseClick(control<QPushButton>("按钮_确定"), Qt::LeftButton);
  EXPECT_TRUE(choice.chosen.empty());
}

TEST_F(MainWindowTest, PressOnTheTaijiPictureShowsTheAboutBox) {
  open();
  QTest::mouseClick(control<QLabel>("图片框1"), Qt::LeftButton, {}, QPoint(45, 45));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "关于：");
  EXPECT_EQ(boxes.shown[0].style, MessageStyle::Information);
  EXPECT_EQ(static_cast<int>(boxes.shown[0].style), 64);
  EXPECT_TRUE(boxes.shown[0].text.contains("Orlenta"));
  EXPECT_TRUE(boxes.shown[0].text.contains("1.0.0.1"));
  EXPECT_TRUE(boxes.shown[0].text.contains("philosophia-antiqua"));
  EXPECT_TRUE(boxes.shown[0].text.contains("经传"));
  EXPECT_TRUE(boxes.shown[0].text.contains("MIT"));
  EXPECT_TRUE(choice.chosen.empty());
}

TEST_F(MainWindowTest, BannerIsRedRaisedOverWhiteWithoutABackground) {
  open();
  QLabel* banner = control<QLabel>("透明标签1");
  QImage image(banner->size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  banner->render(&image, {}, {}, QWidget::DrawChildren);
  int red = 0, white = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel == QColor(255, 0, 0)) ++red;
      if (pixel == QColor(255, 255, 255)) ++white;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(white, 0);  // the white copy shows at the top-left edges
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);  // no background of its own
}

}  // namespace
}  // namespace orlenta
