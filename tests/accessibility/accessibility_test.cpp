// What a screen reader is told, read through Qt's accessible interfaces on
// the offscreen platform: the cast figure's lines, the hexagram window's
// lines and controls by their line, the reader's names in its script, and a
// name on every node that takes the focus in every window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <utility>
#include <vector>

#include "tests/accessibility/program_windows.h"
#include "ui/accessibility/figure_accessible.h"
#include "ui/main/main_window.h"
#include "ui/reader/reader_text_view.h"
#include "ui/reader/reader_window.h"
#include "ui/readings/cast_figure.h"
#include "ui/view/view_window.h"

namespace orlenta::test {
namespace {

class AccessibilityTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { installAccessibleInterfaces(); }
};

QString nameOf(QAccessibleInterface* node) { return node ? node->text(QAccessible::Name) : QStringLiteral("<none>"); }
QString nameOf(QObject* object) { return nameOf(QAccessible::queryAccessibleInterface(object)); }

TEST_F(AccessibilityTest, CastFigureShowsItsLinesBottomFirstByPositionAndKind) {
  CastFigure figure;
  figure.resize(figure.sizeHint());
  figure.show();
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&figure);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::Grouping);
  EXPECT_EQ(node->text(QAccessible::Name), "卦象");
  EXPECT_EQ(node->childCount(), 0);
  EXPECT_EQ(node->text(QAccessible::Description), "尚无一爻");

  figure.setLines({9, 8, 7, 6, 9, 8});
  const QString expected[] = {"初九 老阳 动", "六二 阴爻", "九三 阳爻", "六四 老阴 动", "九五 老阳 动", "上六 阴爻"};
  ASSERT_EQ(node->childCount(), 6);
  EXPECT_EQ(node->text(QAccessible::Description), "六爻已成");
  for (int index = 0; index < 6; ++index) {
    QAccessibleInterface* line = node->child(index);
    ASSERT_NE(line, nullptr) << index;
    EXPECT_EQ(line->text(QAccessible::Name), expected[index]);
    EXPECT_EQ(line->role(), QAccessible::Graphic);
    EXPECT_EQ(line->parent(), node);
    EXPECT_EQ(node->indexOfChild(line), index);
    EXPECT_FALSE(line->state().focusable);
    // Where it is drawn, on the screen: the bottom line lowest.
    const QRect bar = figure.lineRect(index + 1);
    EXPECT_EQ(line->rect(), QRect(figure.mapToGlobal(bar.topLeft()), bar.size()));
    EXPECT_EQ(node->childAt(line->rect().center().x(), line->rect().center().y()), line);
  }
  EXPECT_GT(node->child(0)->rect().top(), node->child(5)->rect().top());

  // Started again: the old lines are gone, not stale.
  QAccessibleInterface* firstLine = node->child(0);
  figure.setLines({});
  EXPECT_EQ(node->childCount(), 0);
  EXPECT_FALSE(firstLine->isValid());
  EXPECT_EQ(node->indexOfChild(firstLine), -1);
  figure.setLines({8});
  EXPECT_EQ(nameOf(node->child(0)), "初六 阴爻");
}

TEST_F(AccessibilityTest, HexagramWindowNamesEachLineAndItsControlsByTheLine) {
  ProgramWindows program;
  ViewWindow& ben = program.harness.open(ViewRole::Ben);  // 789678: 水火既济
  ben.enterMovingLineSelection();
  // Rows top line first, as the layout names them.
  const char* const pictures[] = {"图片框1", "图片框2", "图片框3", "图片框4", "图片框5", "图片框6"};
  const char* const boxes[] = {"选择框1", "选择框2", "选择框3", "选择框4", "选择框5", "选择框6"};
  const char* const texts[] = {"编辑框6", "编辑框5", "编辑框4", "编辑框3", "编辑框2", "编辑框1"};
  const QString lines[] = {"上六", "九五", "六四", "九三", "六二", "初九"};
  for (int row = 0; row < 6; ++row) {
    const bool yang = lines[row].contains(QStringLiteral("九"));
    EXPECT_EQ(nameOf(label(ben, pictures[row])), lines[row] + (yang ? " 阳爻" : " 阴爻"));
    EXPECT_EQ(nameOf(checkBox(ben, boxes[row])), lines[row] + " 动爻");
    EXPECT_EQ(nameOf(editBox(ben, texts[row])), lines[row] + " 爻辞");
  }
  EXPECT_EQ(nameOf(editBox(ben, "编辑框7")), "卦辞");

  // The six pictures are one figure of the window, its lines bottom first.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&ben);
  QAccessibleInterface* figure = nullptr;
  for (int index = 0; index < window->childCount(); ++index) {
    QAccessibleInterface* child = window->child(index);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(window->indexOfChild(child), index);
    EXPECT_FALSE(qobject_cast<QLabel*>(child->object()) &&
                 child->object()->objectName().startsWith(QStringLiteral("图片框")))
        << "a picture outside the figure";
    if (child->role() == QAccessible::Grouping && child->text(QAccessible::Name) == "卦象") figure = child;
  }
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->parent(), window);
  ASSERT_EQ(figure->childCount(), 6);
  for (int index = 0; index < 6; ++index) {
    QAccessibleInterface* line = figure->child(index);
    QLabel* picture = label(ben, pictures[5 - index]);
    EXPECT_EQ(nameOf(line), picture->accessibleName());
    EXPECT_EQ(line->rect(), QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size()));
    EXPECT_EQ(line->parent(), figure);
  }
  EXPECT_EQ(nameOf(figure->child(0)), "初九 阳爻");
  EXPECT_EQ(nameOf(label(ben, "透明标签8")), "上卦");
  EXPECT_EQ(nameOf(label(ben, "透明标签10")), "下卦");
  EXPECT_EQ(nameOf(tabControl(ben)), "卦辞与爻辞");
  ben.leaveMovingLineSelection();
}

TEST_F(AccessibilityTest, ReaderNamesItsBarInItsScript) {
  ProgramWindows program;
  ReaderWindow* reader = program.harness.views.sharedReader()->openForView(program.harness.open(ViewRole::Ben));
  ASSERT_NE(reader, nullptr);
  auto* output = reader->findChild<QToolButton*>(QStringLiteral("outputButton"));
  ASSERT_NE(output, nullptr);
  // On Linux a list's name is its current item: what it is for is its description.
  const auto describe = [](QObject* list) {
    return QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description);
  };
  const struct {
    QToolButton* scriptButton;
    QStringList names;  // page list, notes list, output button, text
  } cases[] = {
      {reader->traditionalButton(), {"卦與篇", "所附之注", "打印或導出", "經傳正文"}},
      {reader->simplifiedButton(), {"卦与篇", "所附之注", "打印或导出", "经传正文"}},
  };
  for (const auto& script : cases) {
    script.scriptButton->click();
    EXPECT_EQ((QStringList{describe(reader->pageList()), describe(reader->notesList()), nameOf(output),
                           nameOf(reader->textView())}),
              script.names);
  }
  EXPECT_EQ(nameOf(reader->simplifiedButton()), "简体");
  EXPECT_EQ(nameOf(reader->traditionalButton()), "繁体");
}

// The reader's bar from the keyboard: Tab reaches each control in the order
// they stand, then the notes list and the text; a click leaves the focus in
// the text.
TEST_F(AccessibilityTest, TabReachesEveryControlOfTheReaderInItsOrder) {
  ProgramWindows program;
  ReaderWindow* reader = program.harness.views.sharedReader()->openForView(program.harness.open(ViewRole::Ben));
  ASSERT_NE(reader, nullptr);
  const std::vector<QWidget*> expected = {
      reader->previousButton(),   reader->nextButton(),
      reader->pageList(),         reader->findChild<QToolButton*>(QStringLiteral("outputButton")),
      reader->simplifiedButton(), reader->traditionalButton(),
      reader->notesList(),        reader->textView()};
  std::vector<QWidget*> reached;
  for (QWidget* widget = reader->previousButton(); reached.size() < expected.size();
       widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(reader)) reached.push_back(widget);
  }
  EXPECT_EQ(reached, expected);
  for (QWidget* control : expected) {
    if (control != reader->textView()) {
      EXPECT_FALSE(control->focusPolicy() & Qt::ClickFocus) << nameOf(control).toStdString();
    }
  }
}

TEST_F(AccessibilityTest, F1InTheMainWindowShowsTheAboutBoxAsThePictureDoes) {
  ProgramWindows program;
  MainWindow& main = program.driver.window();
  main.activateWindow();
  QApplication::setActiveWindow(&main);
  QTest::keyClick(&main, Qt::Key_F1);
  ASSERT_EQ(program.boxes.shown.size(), 1);
  EXPECT_EQ(program.boxes.titles.first(), "关于：");
}

// Every node that can take the focus, visible, in every window, says what it is.
void collectNameless(QAccessibleInterface* node, const QString& path, QStringList& nameless) {
  const QAccessible::State state = node->state();
  if (state.invisible) return;
  const QString here = path + "/" + (node->object() ? node->object()->objectName() : QString()) + "[" +
                       QString::number(node->role(), 16) + "]";
  if (state.focusable && node->text(QAccessible::Name).trimmed().isEmpty()) nameless << here;
  for (int index = 0; index < node->childCount(); ++index) {
    if (QAccessibleInterface* child = node->child(index)) collectNameless(child, here, nameless);
  }
}

TEST_F(AccessibilityTest, EveryFocusableNodeOfEveryWindowHasAName) {
  ProgramWindows program;
  const std::vector<QWidget*> windows = program.windows();
  ASSERT_EQ(windows.size(), 11u);  // main, six hexagram windows, reader, chart, casting, journal
  program.harness.open(ViewRole::Ben).enterMovingLineSelection();
  for (QWidget* window : windows) {
    QStringList nameless;
    collectNameless(QAccessible::queryAccessibleInterface(window), window->windowTitle(), nameless);
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join("\n").toStdString();
  }
}

}  // namespace
}  // namespace orlenta::test
