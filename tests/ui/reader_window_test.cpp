// The 经传 reader on real widgets: opened from the view windows (button and
// Ctrl+J), one at a time, the line page marked, following its window, the
// 简/繁 switch and zoom remembered, copy, keys, the books, the requests other
// features make, a database without the passages, damaged settings.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QScrollBar>
#include <QToolButton>

#include <set>

#include "store/code_number.h"
#include "tests/support/view_windows_harness.h"
#include "tests/ui/reader_test_support.h"
#include "ui/view/shared_reader.h"

namespace orlenta::test {
namespace {

// Counts only visible top-level ReaderWindow widgets, so the tests can check that opening the
// reader again reuses the one reader instead of adding a second.
int visibleReaders() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<ReaderWindow*>(widget) && widget->isVisible()) ++count;
  return count;
}

// The configuration member comes before the harness, so the temporary configuration directory is
// in place while the harness is built and stays in place until the harness is destroyed, since
// members are destroyed in reverse order.
class ReaderWindowTest : public testing::Test {
 protected:
  SharedReader& sharedReader() { return *h.views.sharedReader(); }
  ReaderWindow& reader() {
    ReaderWindow* window = sharedReader().window();
    // Throwing here turns a missing reader into a failed test instead of a null dereference.
    if (!window) throw std::runtime_error("no reader");
    return *window;
  }
  ViewWindow& ben() { return h.open(ViewRole::Ben); }

  TemporaryConfiguration configuration;
  ViewWindowsHarness h;
};

TEST_F(ReaderWindowTest, TheButtonOfEveryRoleSitsInFreeSpaceAndOpensTheOneReader) {
  // Reaches the other five roles through the buttons a user would press: 综卦, 错卦 and 变卦 from the 本卦
  // window, with 选择框6 ticked before the second 变卦 click, then 变综 and 变错 from the 变卦 window.
  chooseInMainWindow(h.views, 111111);
  click(button(ben(), "按钮_综卦"));
  click(button(ben(), "按钮_错卦"));
  click(button(ben(), "按钮_变卦"));
  click(checkBox(ben(), "选择框6"));
  click(button(ben(), "按钮_变卦"));
  click(button(h.open(ViewRole::Bian), "按钮_变综"));
  click(button(h.open(ViewRole::Bian), "按钮_变错"));

  for (ViewRole role :
       {ViewRole::Ben, ViewRole::Zong, ViewRole::Cuo, ViewRole::Bian, ViewRole::BianZong, ViewRole::BianCuo}) {
    ViewWindow& window = h.open(role);
    SCOPED_TRACE(window.windowTitle().toStdString());
    QPushButton* readerButton = button(window, "按钮_经传");
    ASSERT_NE(readerButton, nullptr);
    EXPECT_EQ(readerButton->text(), "经传");
    // The button must lie inside the window and overlap no visible direct child; hidden children
    // are skipped because they take no space.
    EXPECT_TRUE(window.rect().contains(readerButton->geometry()));
    for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == readerButton || !other->isVisible()) continue;
      EXPECT_FALSE(other->geometry().intersects(readerButton->geometry())) << other->objectName().toStdString();
    }
    click(readerButton);
    // The hexagram's name is the title after the full-width colon; for example "本卦：乾为天" gives
    // "乾为天", and the reader must be titled "经传：乾为天".
    const QString name = window.windowTitle().mid(window.windowTitle().indexOf(QStringLiteral("：")) + 1);
    EXPECT_EQ(reader().windowTitle(), QStringLiteral("经传：") + name);
    // After each of the six clicks there is still one visible reader, and it follows the window
    // clicked last.
    EXPECT_EQ(visibleReaders(), 1);
    EXPECT_EQ(sharedReader().followed(), &window);
  }
}

TEST_F(ReaderWindowTest, CtrlJOpensTheReaderForTheWindowsHexagram) {
  chooseInMainWindow(h.views, 10001);  // code 010001: 山水蒙
  // The key reaches the window from the editable text box that has the focus.
  tabControl(ben())->setCurrentIndex(ViewWindow::pageOfPosition(1));
  ben().activateWindow();
  editBox(ben(), "编辑框1")->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  QTest::keyClick(editBox(ben(), "编辑框1"), Qt::Key_J, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(editBox(ben(), "编辑框1")->toPlainText(), "爻辞：发蒙，利用刑人，用说桎梏，以往吝。")
      << "the key types nothing";
  ASSERT_NE(sharedReader().window(), nullptr);
  EXPECT_EQ(reader().windowTitle(), "经传：山水蒙");
  EXPECT_TRUE(reader().isVisible());
  EXPECT_TRUE(reader().showsPassages());
  const QString text = pageText(reader());
  // The parts span the heading, the 卦辞, 彖 and 象, the bottom and top lines with a line's text, and
  // the books 序卦 and 杂卦 that the page includes.
  for (const char* part : {"第四卦 山水蒙", "卦辞", "彖曰", "象曰", "初六", "发蒙，利用刑人", "上九", "序卦", "杂卦"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
  // The lines from the bottom up.
  EXPECT_LT(text.indexOf("初六"), text.indexOf("九二"));
  EXPECT_LT(text.indexOf("六五"), text.indexOf("上九"));
}

TEST_F(ReaderWindowTest, TheCurrentLinePageMarksThatLineAndScrollsItIntoView) {
  chooseInMainWindow(h.views, 111111);
  tabControl(ben())->setCurrentIndex(ViewWindow::pageOfPosition(6));
  click(button(ben(), "按钮_经传"));
  const int line = seqOf(sharedReader(), 1, PassageKind::Line, 6);
  const int image = seqOf(sharedReader(), 1, PassageKind::LineImage, 6);
  ASSERT_NE(line, 0);
  EXPECT_EQ(reader().request().principal, line);
  EXPECT_EQ(passageBackground(reader(), line), QColor("#ffd966"));
  EXPECT_EQ(passageBackground(reader(), image), QColor("#fff3c4"));
  EXPECT_EQ(passageBackground(reader(), seqOf(sharedReader(), 1, PassageKind::Line, 5)), QColor());
  QCoreApplication::processEvents();
  EXPECT_TRUE(reader().textView()->isPassageVisible(line));
  EXPECT_GT(reader().textView()->verticalScrollBar()->value(), 0);

  // From the 卦辞 page nothing is marked and the page starts at the top.
  tabControl(ben())->setCurrentIndex(0);
  click(button(ben(), "按钮_经传"));
  EXPECT_EQ(reader().request().principal, 0);
  EXPECT_EQ(passageBackground(reader(), line), QColor());
  EXPECT_EQ(reader().textView()->verticalScrollBar()->value(), 0);
}

TEST_F(ReaderWindowTest, FollowsItsWindowOnRefillAndStaysWhenItCloses) {
  chooseInMainWindow(h.views, 111111);
  click(button(ben(), "按钮_综卦"));
  click(button(h.open(ViewRole::Zong), "按钮_经传"));
  EXPECT_EQ(reader().windowTitle(), "经传：乾为天");

  chooseInMainWindow(h.views, 100010);  // 水雷屯; its 综卦 山水蒙 refills the 综卦 window
  EXPECT_EQ(reader().windowTitle(), "经传：山水蒙");
  EXPECT_EQ(visibleReaders(), 1);

  // Closing the followed window leaves the reader open and clears followed(); a later 综卦 window
  // for 地雷复 does not change the title, so the reader stays with what it last showed.
  closeByUser(&h.open(ViewRole::Zong));
  ASSERT_NE(sharedReader().window(), nullptr);
  EXPECT_EQ(sharedReader().followed(), nullptr);
  chooseInMainWindow(h.views, 1);  // 山地剥, its 综卦 地雷复
  click(button(ben(), "按钮_综卦"));
  EXPECT_EQ(reader().windowTitle(), "经传：山水蒙") << "a new window is not the one it followed";
  EXPECT_TRUE(reader().isVisible());
}

TEST_F(ReaderWindowTest, ScriptSwitchChangesTextAndLabelsAndIsRemembered) {
  chooseInMainWindow(h.views, 111111);
  click(button(ben(), "按钮_经传"));
  EXPECT_EQ(reader().script(), ReaderScript::Simplified);
  EXPECT_TRUE(reader().simplifiedButton()->isChecked());
  EXPECT_TRUE(pageText(reader()).contains("潜龙勿用，阳在下也。"));

  click(reader().traditionalButton());
  EXPECT_EQ(reader().script(), ReaderScript::Traditional);
  EXPECT_EQ(reader().windowTitle(), "經傳：乾為天");
  // The 简 button's own label and the page list's entries switch script along with the page.
  EXPECT_EQ(reader().simplifiedButton()->text(), "簡");
  EXPECT_EQ(reader().pageList()->itemText(0), "1 乾為天");
  const QString text = pageText(reader());
  for (const char* part : {"潛龍勿用，陽在下也。", "卦辭", "雜卦", "文言", "見群龍无首，吉。"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
  // No simplified text is left on the page after the switch.
  EXPECT_FALSE(text.contains("潜龙"));

  // A new reader (next run) starts in the remembered script.
  closeByUser(&reader());
  // Closing by the user removes the reader, and the script is already saved before the next reader
  // opens from the settings.
  ASSERT_EQ(sharedReader().window(), nullptr);
  EXPECT_EQ(h.readerSettings.load().script, ReaderScript::Traditional);
  sharedReader().open(ReaderRequest::forHexagram(2));
  EXPECT_EQ(reader().windowTitle(), "經傳：坤為地");
  EXPECT_TRUE(reader().traditionalButton()->isChecked());

  click(reader().simplifiedButton());
  EXPECT_EQ(reader().windowTitle(), "经传：坤为地");
  EXPECT_EQ(h.readerSettings.load().script, ReaderScript::Simplified);
}

TEST_F(ReaderWindowTest, ZoomKeysChangeTheSizeAndAreRemembered) {
  sharedReader().open(ReaderRequest::forHexagram(1));
  struct Step {
    int key;
    int expected;
  };
  // Ctrl+= raises the step, Ctrl+- lowers it and Ctrl+0 resets it, tracing 1, 2, 1, 0, -1; each
  // step must show up in the HTML as the pixel size readerFontPixelSize gives.
  for (const Step& step : {Step{Qt::Key_Equal, 1}, Step{Qt::Key_Equal, 2}, Step{Qt::Key_Minus, 1}, Step{Qt::Key_0, 0},
                           Step{Qt::Key_Minus, -1}}) {
    pressInReader(reader(), step.key, Qt::ControlModifier);
    EXPECT_EQ(reader().zoomStep(), step.expected);
    EXPECT_TRUE(reader().textView()->toHtml().contains(
        QStringLiteral("font-size:%1px").arg(readerFontPixelSize(step.expected))));
  }
  // From -1, twenty raises would reach 19 without a limit; the step stops at kMaxZoomStep, and
  // that bounded value is what gets saved.
  for (int i = 0; i < 20; ++i) pressInReader(reader(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(reader().zoomStep(), ReaderSettings::kMaxZoomStep);
  EXPECT_EQ(h.readerSettings.load().zoomStep, ReaderSettings::kMaxZoomStep);
}

TEST_F(ReaderWindowTest, TextIsReadOnlyAndCopiedAsPlainText) {
  sharedReader().open(ReaderRequest::forHexagram(1));
  EXPECT_TRUE(reader().textView()->isReadOnly());
  const QString before = pageText(reader());
  // Neither a typed letter nor Delete changes the read-only page.
  pressInReader(reader(), Qt::Key_X);
  pressInReader(reader(), Qt::Key_Delete);
  EXPECT_EQ(pageText(reader()), before);

  QApplication::clipboard()->clear();
  pressInReader(reader(), Qt::Key_A, Qt::ControlModifier);
  pressInReader(reader(), Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  // The copy must carry plain text only, starting at the page's heading.
  EXPECT_FALSE(copied->hasHtml());
  const QString text = copied->text();
  EXPECT_TRUE(text.startsWith("第一卦 乾为天")) << text.left(40).toStdString();
  EXPECT_TRUE(text.contains("象曰：潜龙勿用，阳在下也。"));
  // With the fresh configuration no notes are shown, so the 卦辞 line ends in a line break with
  // nothing after it.
  EXPECT_TRUE(text.contains("元亨，利贞。\n"));
}

TEST_F(ReaderWindowTest, PageKeysButtonsAndTheListTurnPages) {
  sharedReader().open(ReaderRequest::forHexagram(1));
  pressInReader(reader(), Qt::Key_PageDown);
  EXPECT_EQ(reader().windowTitle(), "经传：坤为地");
  // From 坤 the first PageUp goes back to 乾 and the second has no earlier page, so the title stays
  // and the previous button is disabled.
  pressInReader(reader(), Qt::Key_PageUp);
  pressInReader(reader(), Qt::Key_PageUp);
  EXPECT_EQ(reader().windowTitle(), "经传：乾为天");
  EXPECT_FALSE(reader().previousButton()->isEnabled());
  EXPECT_EQ(reader().previousButton()->text(), "上一卦");

  click(reader().nextButton());
  click(reader().nextButton());
  EXPECT_EQ(reader().windowTitle(), "经传：水雷屯");
  click(reader().previousButton());
  EXPECT_EQ(reader().windowTitle(), "经传：坤为地");

  // The list: 64 hexagrams, then the five books.
  QComboBox* list = reader().pageList();
  // 69 entries: indexes 0 to 63 are the hexagrams, 64 to 68 the five books, so index 64 is 系辞上 and
  // 68 is 杂卦.
  ASSERT_EQ(list->count(), 69);
  EXPECT_EQ(list->itemText(63), "64 火水未济");
  EXPECT_EQ(list->itemText(64), "系辞上");
  list->setCurrentIndex(64);
  // setCurrentIndex alone does not emit activated, which QComboBox sends only on a user's choice,
  // so the test emits it itself.
  emit list->activated(64);
  EXPECT_EQ(reader().windowTitle(), "经传：系辞上");
  EXPECT_TRUE(pageText(reader()).contains("天尊地卑，乾坤定矣。"));
  // Each chapter under the name the search list gives it.
  EXPECT_TRUE(pageText(reader()).contains("第一章\n天尊地卑"));
  EXPECT_TRUE(pageText(reader()).contains("第五章\n一阴一阳之谓道"));
  EXPECT_TRUE(pageText(reader()).contains("第十二章\n《易》曰：“自天祐之"));
  // The next button says 下一篇 on a book page, where on a hexagram page the previous button says
  // 上一卦.
  EXPECT_EQ(reader().nextButton()->text(), "下一篇");
  // PageUp from the first book goes back to the last hexagram.
  pressInReader(reader(), Qt::Key_PageUp);
  EXPECT_EQ(reader().windowTitle(), "经传：火水未济");
  list->setCurrentIndex(68);
  emit list->activated(68);
  EXPECT_EQ(reader().windowTitle(), "经传：杂卦");
  EXPECT_TRUE(pageText(reader()).startsWith("杂卦\n《乾》刚《坤》柔。")) << pageText(reader()).left(20).toStdString();
  // On the last book the next button is disabled and PageDown leaves the page where it is.
  EXPECT_FALSE(reader().nextButton()->isEnabled());
  pressInReader(reader(), Qt::Key_PageDown);
  EXPECT_EQ(reader().windowTitle(), "经传：杂卦");
}

// A reader following its 本卦 window to a newly chosen cast shows the page
// the window's 经传 button opens for it: the rule's sentence and marks.
TEST_F(ReaderWindowTest, FollowingToANewCastShowsThePageTheButtonOpens) {
  chooseInMainWindow(h.views, 111111);
  click(button(ben(), "按钮_经传"));
  ASSERT_EQ(sharedReader().followed(), &ben());
  const std::optional<CoinCast> cast = coinCastIn("877868");  // one moving line, the fifth
  ASSERT_TRUE(cast);
  h.views.choose(ChosenCast{codeNumberFromText(cast->benCode()), *cast, "", "", ""});
  // The reader follows its 本卦 window to the cast's hexagram, so the seq of its fifth line is
  // looked up in that hexagram.
  const auto hexagram = sharedReader().store().hexagramOfCode(cast->benCode());
  ASSERT_TRUE(hexagram);
  const int movingLine = seqOf(sharedReader(), hexagram->hexagram, PassageKind::Line, 5);
  const QString followed = pageText(reader());
  EXPECT_EQ(passageBackground(reader(), movingLine), QColor("#ffd966"));

  // Clicking the button again must rebuild the same page with the same principal mark that
  // following produced.
  click(button(ben(), "按钮_经传"));
  EXPECT_EQ(pageText(reader()), followed);
  EXPECT_EQ(passageBackground(reader(), movingLine), QColor("#ffd966"));
}

TEST_F(ReaderWindowTest, EscClosesTheReader) {
  sharedReader().open(ReaderRequest::forHexagram(3));
  // Escape in the text view both clears the shared reader's window and leaves no visible reader.
  pressEscapeIn(&reader(), reader().textView());
  EXPECT_EQ(sharedReader().window(), nullptr);
  EXPECT_EQ(visibleReaders(), 0);
}

TEST_F(ReaderWindowTest, RequestsMarkPassagesAndShowANoteAndAHeadingLine) {
  // A hit in a book's paragraph, and a book at a paragraph.
  const BookPassages book = sharedReader().store().book("说卦");
  // paragraphs[10] is the eleventh paragraph, so at least eleven are needed.
  ASSERT_GE(book.paragraphs.size(), 11u);
  const int paragraph = book.paragraphs[10].seq;
  TextHit hit;
  hit.seq = paragraph;
  hit.kind = PassageKind::Paragraph;
  hit.book = "说卦";
  sharedReader().openAtPassage(hit);
  EXPECT_EQ(reader().windowTitle(), "经传：说卦");
  EXPECT_EQ(passageBackground(reader(), paragraph), QColor("#ffd966"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(reader().textView()->isPassageVisible(paragraph));

  // Paragraph 9 is paragraphs[8]: openBook counts paragraphs from 1.
  sharedReader().openBook("系辞下", 9);
  EXPECT_EQ(reader().windowTitle(), "经传：系辞下");
  EXPECT_EQ(passageBackground(reader(), sharedReader().store().book("系辞下").paragraphs[8].seq), QColor("#ffd966"));

  // Several passages of a hexagram, one principal, with a note and a heading line.
  ReaderRequest request = ReaderRequest::forHexagram(1);
  const int line2 = seqOf(sharedReader(), 1, PassageKind::Line, 2);
  const int line5 = seqOf(sharedReader(), 1, PassageKind::Line, 5);
  request.marked = {line2, line5};
  request.principal = line5;
  request.note = {"两爻变，以本卦二爻之上爻为主。", "兩爻變，以本卦二爻之上爻為主。"};
  request.headingLine = {"互卦：乾为天", "互卦：乾為天"};
  TextHit tuan;
  tuan.seq = seqOf(sharedReader(), 2, PassageKind::Tuan);
  tuan.kind = PassageKind::Tuan;
  tuan.hexagram = 2;
  // A 彖 hit for 坤 comes first and the 乾 request follows; the title and marks show that the later
  // request replaces the earlier one in the same reader.
  sharedReader().openAtPassage(tuan);
  sharedReader().open(request);
  EXPECT_EQ(reader().windowTitle(), "经传：乾为天");
  EXPECT_EQ(passageBackground(reader(), line5), QColor("#ffd966"));
  EXPECT_EQ(passageBackground(reader(), line2), QColor("#fff3c4"));
  const QString text = pageText(reader());
  // The order on the page is the heading line, then the note, then the 卦辞.
  EXPECT_LT(text.indexOf("互卦：乾为天"), text.indexOf("两爻变"));
  EXPECT_LT(text.indexOf("两爻变"), text.indexOf("卦辞"));
  // The note and the heading line each carry both scripts, and the switch shows the second of each
  // pair.
  click(reader().traditionalButton());
  EXPECT_TRUE(pageText(reader()).contains("兩爻變，以本卦二爻之上爻為主。"));
  EXPECT_TRUE(pageText(reader()).contains("互卦：乾為天"));
  EXPECT_EQ(visibleReaders(), 1);
}

TEST_F(ReaderWindowTest, DamagedSettingsAreIgnoredAndReplaced) {
  const std::string file = h.readerSettings.path().toStdString();
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  for (const std::string& damaged :
       {std::string("[reader\nscript=traditional\nzoom=3\n"), std::string("\xff\xfe\x00garbage\x01", 12),
        std::string("[reader]\nscript=klingon\nzoom=many\ngeometry=1,2,x,4\n")}) {
    SCOPED_TRACE(damaged);
    writeBytes(file, damaged);
    const ReaderSettings loaded = h.readerSettings.load();
    // Each damaged file loads as defaults: zoom step 0 and no geometry.
    EXPECT_EQ(loaded.zoomStep, 0);
    EXPECT_FALSE(loaded.geometry);
    sharedReader().open(ReaderRequest::forHexagram(1));
    EXPECT_TRUE(reader().showsPassages());
    // A script click writes the file again, and the traditional script reads back from it.
    click(reader().traditionalButton());
    EXPECT_EQ(h.readerSettings.load().script, ReaderScript::Traditional);
    click(reader().simplifiedButton());
    // Switching back and closing leaves the next case with no reader open.
    closeByUser(&reader());
  }
}

TEST_F(ReaderWindowTest, SizeAndPlaceAreRemembered) {
  sharedReader().open(ReaderRequest::forHexagram(1));
  reader().resize(500, 640);
  reader().move(100, 80);
  QCoreApplication::processEvents();
  closeByUser(&reader());
  const ReaderSettings saved = h.readerSettings.load();
  ASSERT_TRUE(saved.geometry);
  EXPECT_EQ(saved.geometry->size(), QSize(500, 640));
  sharedReader().open(ReaderRequest::forHexagram(1));
  EXPECT_EQ(reader().size(), QSize(500, 640));
  // With no view window open the saved place covers nothing, so the reader returns to it exactly.
  EXPECT_EQ(reader().frameGeometry().topLeft(), QPoint(100, 80)) << "no view window is open there";
}

TEST_F(ReaderWindowTest, OpensBesideTheGridCoveringNoViewWindowWhenThereIsRoom) {
  chooseInMainWindow(h.views, 111111);
  click(button(ben(), "按钮_综卦"));
  click(button(ben(), "按钮_错卦"));
  click(button(ben(), "按钮_经传"));
  for (ViewRole role : {ViewRole::Ben, ViewRole::Zong, ViewRole::Cuo})
    EXPECT_FALSE(reader().frameGeometry().intersects(h.open(role).frameGeometry()));
  EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(reader().frameGeometry()));
}

// The harness is built inside the test, after the database file has been made, instead of as a
// member.
class ReaderWithoutPassages : public testing::Test {
 protected:
  TemporaryConfiguration configuration;
  TemporaryDirectory directory;
};

TEST_F(ReaderWithoutPassages, SaysTheDatabaseHasNoCommentaries) {
  const std::string path = directory.file("六十四.mdb");
  // A database holding only the hexagram table with one 乾 row, so the view windows work while the
  // reader has no passages to show.
  ASSERT_TRUE(makeDatabase(path, hexagramTableSql() + hexagramRowSql(1, "乾为天", "111111")));
  ViewWindowsHarness h(path);
  chooseInMainWindow(h.views, 111111);
  ViewWindow& ben = h.open(ViewRole::Ben);
  EXPECT_EQ(ben.windowTitle(), "本卦：乾为天");
  click(button(ben, "按钮_经传"));
  ReaderWindow* reader = h.views.sharedReader()->window();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->windowTitle(), "经传：乾为天");
  EXPECT_FALSE(reader->showsPassages());
  EXPECT_TRUE(pageText(*reader).contains("这个数据库没有传文"));
  click(reader->traditionalButton());
  // The missing-passages message follows the script switch as well.
  EXPECT_TRUE(pageText(*reader).contains("這個資料庫沒有傳文"));
  click(reader->nextButton());  // the books: the same message, no crash
  EXPECT_FALSE(reader->showsPassages());
}

// A cast shown in the 本卦 and 变卦 windows: the reader opened from either
// marks what 朱熹's rule asks to read there, with the rule's sentence; any
// hexagram's heading names its 互卦.
struct CastMarksCase {
  // Used as the test's name suffix, so it keeps to letters.
  const char* name;
  std::int32_t benCodeNumber;
  MovingLines moving;
  ViewRole openedFrom;
  std::vector<std::pair<PassageKind, int>> marked;  // (kind, position) in the shown hexagram
  // A negative position means the case expects no principal; the test maps it to seq 0 and skips
  // the principal checks.
  std::pair<PassageKind, int> principal;
  // A phrase of the rule's sentence that must appear on the page.
  const char* sentence;
};

// Parameterised over the cast cases, with the same fixture as the other reader tests.
class ReaderCastMarksTest : public ReaderWindowTest, public testing::WithParamInterface<CastMarksCase> {};

TEST_P(ReaderCastMarksTest, MarksThePassagesTheCastAsksToRead) {
  const CastMarksCase& c = GetParam();
  chooseInMainWindow(h.views, c.benCodeNumber);
  h.views.chooseMovingLines(c.moving);
  ViewWindow& from = h.open(c.openedFrom);
  click(button(from, "按钮_经传"));
  const ReaderRequest& request = reader().request();
  // The page's hexagram is taken from the request, because a reader opened from the 变卦 window
  // shows that hexagram, and the expected seqs are looked up in it.
  const int shown = request.hexagram;
  std::set<int> expected;
  for (const auto& [kind, position] : c.marked) expected.insert(seqOf(sharedReader(), shown, kind, position));
  // Compared as sets, so the order of request.marked does not matter.
  EXPECT_EQ(std::set<int>(request.marked.begin(), request.marked.end()), expected);
  const int principal =
      c.principal.second < 0 ? 0 : seqOf(sharedReader(), shown, c.principal.first, c.principal.second);
  if (principal != 0) {
    EXPECT_EQ(request.principal, principal);
    EXPECT_EQ(passageBackground(reader(), principal), QColor("#ffd966"));
  }
  EXPECT_TRUE(pageText(reader()).contains(QString::fromUtf8(c.sentence))) << c.sentence;
}

INSTANTIATE_TEST_SUITE_P(Casts, ReaderCastMarksTest,
                         testing::Values(CastMarksCase{"OneLineOfTheBen",
                                                       111111,
                                                       {false, false, false, false, false, true},
                                                       ViewRole::Ben,
                                                       {{PassageKind::Line, 6}},
                                                       {PassageKind::Line, 6},
                                                       "一爻变，则以本卦变爻辞占。"},
                                         CastMarksCase{"OneLineNothingInTheBian",
                                                       111111,
                                                       {false, false, false, false, false, true},
                                                       ViewRole::Bian,
                                                       {},
                                                       {PassageKind::Line, -1},
                                                       "（本卦《乾为天》）"},
                                         CastMarksCase{"TwoLinesTheUpperPrincipal",
                                                       111111,
                                                       {false, true, false, false, true, false},
                                                       ViewRole::Ben,
                                                       {{PassageKind::Line, 2}, {PassageKind::Line, 5}},
                                                       {PassageKind::Line, 5},
                                                       "仍以上爻为主"},
                                         CastMarksCase{"ThreeLinesBothJudgementsTheBenPrincipal",
                                                       111111,
                                                       {true, true, true, false, false, false},
                                                       ViewRole::Ben,
                                                       {{PassageKind::Judgement, 0}},
                                                       {PassageKind::Judgement, 0},
                                                       "三爻变"},
                                         CastMarksCase{"ThreeLinesTheBianJudgement",
                                                       111111,
                                                       {true, true, true, false, false, false},
                                                       ViewRole::Bian,
                                                       {{PassageKind::Judgement, 0}},
                                                       {PassageKind::Judgement, -1},
                                                       "之卦为悔"},
                                         CastMarksCase{"FourLinesTheUnmovedOfTheBianTheLowerPrincipal",
                                                       111111,
                                                       {true, true, true, true, false, false},
                                                       ViewRole::Bian,
                                                       {{PassageKind::Line, 5}, {PassageKind::Line, 6}},
                                                       {PassageKind::Line, 5},
                                                       "仍以下爻为主"},
                                         CastMarksCase{"FiveLinesTheUnmovedOfTheBian",
                                                       10001,
                                                       {true, true, false, true, true, true},
                                                       ViewRole::Bian,
                                                       {{PassageKind::Line, 3}},
                                                       {PassageKind::Line, 3},
                                                       "五爻变"},
                                         CastMarksCase{"SixLinesOfQianUseNine",
                                                       111111,
                                                       {true, true, true, true, true, true},
                                                       ViewRole::Ben,
                                                       {{PassageKind::Yong, 7}},
                                                       {PassageKind::Yong, 7},
                                                       "乾坤占二用"},
                                         CastMarksCase{"SixLinesOfAnotherTheBianJudgement",
                                                       10001,
                                                       {true, true, true, true, true, true},
                                                       ViewRole::Bian,
                                                       {{PassageKind::Judgement, 0}},
                                                       {PassageKind::Judgement, 0},
                                                       "余卦占之卦彖辞"}),
                         [](const testing::TestParamInfo<CastMarksCase>& info) {
                           // gtest accepts only letters, digits and underscores in these names.
                           return std::string(info.param.name);
                         });

TEST_F(ReaderWindowTest, ALookedUpHexagramHasNoCastMarksAndItsHeadingNamesTheNuclearHexagram) {
  chooseInMainWindow(h.views, 10001);  // 山水蒙: lines 2-4 and 3-5 make 地雷复
  click(button(ben(), "按钮_经传"));
  // A hexagram looked up without a cast gets no marks and no note, but its heading still names its
  // 互卦.
  EXPECT_TRUE(reader().request().marked.empty());
  EXPECT_TRUE(reader().request().note.empty());
  EXPECT_TRUE(pageText(reader()).contains("互卦：地雷复"));
  click(reader().traditionalButton());
  EXPECT_TRUE(pageText(reader()).contains("互卦：地雷復"));

  // Lines ticked but not yet confirmed are no cast.
  click(button(ben(), "按钮_变卦"));
  click(checkBox(ben(), "选择框6"));
  click(button(ben(), "按钮_经传"));
  EXPECT_TRUE(reader().request().note.empty());
}

}  // namespace
}  // namespace orlenta::test
