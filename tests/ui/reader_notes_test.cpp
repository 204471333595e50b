// The 经传 reader's notes on real widgets: the 注 list shows 本义's notes
// inside the passages and 程传's after the part of the passage each explains,
// in both scripts and at every zoom, keeps the marks of a cast visible,
// copies the notes, is remembered; a request with a marked note shows that
// commentary and marks the note.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QRawFont>
#include <QToolButton>

#include "tests/support/view_windows_harness.h"
#include "tests/ui/reader_test_support.h"
#include "ui/reader/reader_page.h"
#include "ui/view/shared_reader.h"

namespace orlenta::test {
namespace {

const QString kBenyiOnQian = QStringLiteral("元亨，利贞。（六画者伏羲所画之卦也");
const QString kChengzhuanOnLine1 = QStringLiteral("程传（下爻为初九阳数之盛");

void chooseNotes(ReaderWindow& reader, ReaderNotes notes) {
  const int index = static_cast<int>(notes);
  reader.notesList()->setCurrentIndex(index);
  emit reader.notesList()->activated(index);
}

// The background of the text fragment holding the phrase; invalid when it has none.
QColor fragmentBackground(const ReaderWindow& reader, const QString& phrase) {
  const QTextDocument& document = *reader.textView()->document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().text().contains(phrase)) {
        const QBrush brush = fragment.fragment().charFormat().background();
        if (brush.style() != Qt::NoBrush) return brush.color();
        const QBrush blockBrush = block.blockFormat().background();
        return blockBrush.style() == Qt::NoBrush ? QColor() : blockBrush.color();
      }
  return QColor(Qt::magenta);  // not on the page
}

class ReaderNotesTest : public testing::Test {
 protected:
  SharedReader& sharedReader() { return *h.views.sharedReader(); }
  ReaderWindow& reader() {
    ReaderWindow* window = sharedReader().window();
    if (!window) throw std::runtime_error("no reader");
    return *window;
  }

  TemporaryConfiguration configuration;
  ViewWindowsHarness h;
};

TEST_F(ReaderNotesTest, TheNotesChoiceShowsEachCommentaryAndIsRemembered) {
  sharedReader().open(ReaderRequest::forHexagram(1));
  EXPECT_EQ(reader().shownNotes(), ReaderNotes::None);
  ASSERT_EQ(reader().notesList()->count(), 4);
  EXPECT_EQ(reader().notesList()->itemText(3), "本义＋程传");
  const QString bare = pageText(reader());
  EXPECT_TRUE(bare.contains("元亨，利贞。\n"));

  struct Choice {
    ReaderNotes notes;
    bool benyi, chengzhuan;
  };
  for (const Choice& choice : {Choice{ReaderNotes::Benyi, true, false}, Choice{ReaderNotes::Chengzhuan, false, true},
                               Choice{ReaderNotes::Both, true, true}, Choice{ReaderNotes::None, false, false}}) {
    chooseNotes(reader(), choice.notes);
    const QString text = pageText(reader());
    EXPECT_EQ(text.contains(kBenyiOnQian), choice.benyi) << static_cast<int>(choice.notes);
    EXPECT_EQ(text.contains(kChengzhuanOnLine1), choice.chengzhuan) << static_cast<int>(choice.notes);
    // 本义 on the line stands right after its text, 程传 follows in its own block.
    if (choice.benyi) {
      EXPECT_TRUE(text.contains("潜龙勿用。（初九者卦下阳爻之名"));
    }
    if (choice.chengzhuan) {
      EXPECT_TRUE(text.contains("潜龙勿用。\n程传（下爻为初") || choice.benyi);
    }
    EXPECT_EQ(h.readerSettings.load().notes, choice.notes);
  }
  EXPECT_EQ(pageText(reader()), bare);

  // The choice follows the script, and the next reader starts with it.
  chooseNotes(reader(), ReaderNotes::Both);
  click(reader().traditionalButton());
  EXPECT_EQ(reader().notesList()->itemText(3), "本義＋程傳");
  EXPECT_TRUE(pageText(reader()).contains("程傳（下爻為初九陽數之盛"));
  EXPECT_TRUE(pageText(reader()).contains("元亨，利貞。（六畫者伏羲所畫之卦也"));
  closeByUser(&reader());
  sharedReader().open(ReaderRequest::forHexagram(2));
  EXPECT_EQ(reader().shownNotes(), ReaderNotes::Both);
  EXPECT_EQ(reader().notesList()->currentIndex(), 3);
  EXPECT_TRUE(pageText(reader()).contains("╍者耦也"));
}

// The broken line in 坤's 本义 note is a sign the reader's own font draws, in
// both scripts, not one left to a fallback font.
TEST(ReaderNotesFont, TheBrokenLineSignIsInTheReadersFont) {
  for (const ReaderScript script : {ReaderScript::Simplified, ReaderScript::Traditional}) {
    const QRawFont font = QRawFont::fromFont(QFont(readerFontFamily(script)));
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(font.familyName(), readerFontFamily(script));
    EXPECT_TRUE(font.supportsCharacter(U'╍')) << font.familyName().toStdString();
  }
}

TEST_F(ReaderNotesTest, NotesFollowTheZoomAndKeepTheCastMarksAndAreCopied) {
  ReaderRequest request = ReaderRequest::forHexagram(1);
  request.markedLine = 1;
  sharedReader().open(request);
  chooseNotes(reader(), ReaderNotes::Both);
  const int line1 = seqOf(sharedReader(), 1, PassageKind::Line, 1);
  EXPECT_EQ(passageBackground(reader(), line1), QColor("#ffd966"));
  EXPECT_EQ(passageBackground(reader(), seqOf(sharedReader(), 1, PassageKind::LineImage, 1)), QColor("#fff3c4"));
  for (const int step : {3, -2}) {
    reader().setZoomStep(step);
    EXPECT_TRUE(reader().textView()->toHtml().contains(
        QStringLiteral("font-size:%1px").arg(std::max(10, readerFontPixelSize(step) * 3 / 4))))
        << step;
  }

  QApplication::clipboard()->clear();
  pressInReader(reader(), Qt::Key_A, Qt::ControlModifier);
  pressInReader(reader(), Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->text().contains(kBenyiOnQian));
  EXPECT_TRUE(copied->text().contains("程传（下爻为初"));
}

// A cast's marks with both commentaries shown: the principal passage and the
// lighter ones the rule also asks to read, every part of a passage that
// 程传's notes divide keeping its mark.
TEST_F(ReaderNotesTest, TheLighterCastMarksStayWithNotesShown) {
  struct Marks {
    int hexagram;
    std::pair<PassageKind, int> principal;
    std::vector<std::pair<PassageKind, int>> lighter;
    const char* continuing;  // text of a lighter passage after a 程传 block, or ""
  };
  const Marks cases[] = {
      // Two moving lines: the upper one principal.
      {1, {PassageKind::Line, 5}, {{PassageKind::Line, 2}}, ""},
      // Both judgements read: the 卦辞, divided by 程传, and the 彖.
      {2, {PassageKind::Line, 5}, {{PassageKind::Judgement, 0}, {PassageKind::Tuan, 0}}, "君子有攸往，"},
      {15, {PassageKind::Judgement, 0}, {{PassageKind::Tuan, 0}, {PassageKind::Image, 0}}, "地道变盈而流谦，"},
  };
  for (const Marks& m : cases) {
    ReaderRequest request = ReaderRequest::forHexagram(m.hexagram);
    request.principal = seqOf(sharedReader(), m.hexagram, m.principal.first, m.principal.second);
    request.marked.push_back(request.principal);
    for (const auto& [kind, position] : m.lighter)
      request.marked.push_back(seqOf(sharedReader(), m.hexagram, kind, position));
    sharedReader().open(request);
    chooseNotes(reader(), ReaderNotes::Both);
    EXPECT_EQ(passageBackground(reader(), request.principal), QColor("#ffd966")) << m.hexagram;
    for (std::size_t i = 1; i < request.marked.size(); ++i)
      EXPECT_EQ(passageBackground(reader(), request.marked[i]), QColor("#fff3c4")) << m.hexagram << " " << i;
    if (*m.continuing) {
      EXPECT_TRUE(pageText(reader()).contains("\n" + QString::fromUtf8(m.continuing))) << m.continuing;
      EXPECT_EQ(fragmentBackground(reader(), QString::fromUtf8(m.continuing)), QColor("#fff3c4")) << m.continuing;
    }
  }
}

// 程传's note follows the part of the passage it explains and the passage
// goes on after it, in both scripts; copying keeps that order.
TEST_F(ReaderNotesTest, ChengzhuanFollowsThePartOfThePassageItExplains) {
  struct Order {
    bool traditional;
    const char* before;  // the passage's text up to the note, and the note's head
    const char* after;   // the passage's text that follows the note
  };
  const Order orders[] = {
      {false, "元亨，利牝马之贞。\n程传（坤乾之对也", "\n君子有攸往，"},
      {true, "元亨，利牝馬之貞。\n程傳（坤乾之對也", "\n君子有攸往，"},
  };
  sharedReader().open(ReaderRequest::forHexagram(2));
  chooseNotes(reader(), ReaderNotes::Chengzhuan);
  for (const Order& order : orders) {
    if (order.traditional) click(reader().traditionalButton());
    const QString text = pageText(reader());
    const qsizetype before = text.indexOf(QString::fromUtf8(order.before));
    ASSERT_GE(before, 0) << order.before;
    EXPECT_GT(text.indexOf(QString::fromUtf8(order.after)), before) << order.after;
  }
  // 本义 too: its bracket inside the text, then 程传's block, then the text.
  chooseNotes(reader(), ReaderNotes::Both);
  click(reader().simplifiedButton());
  QApplication::clipboard()->clear();
  pressInReader(reader(), Qt::Key_A, Qt::ControlModifier);
  pressInReader(reader(), Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  const QString text = copied->text();
  const qsizetype first = text.indexOf("利牝马之贞。\n程传（坤乾之对也");
  ASSERT_GE(first, 0) << text.toStdString();
  EXPECT_GT(text.indexOf("\n君子有攸往，"), first);
  EXPECT_GT(text.indexOf("（╍者耦也"), text.indexOf("\n君子有攸往，"));
}

TEST_F(ReaderNotesTest, AMarkedNoteShowsItsCommentaryAndIsMarked) {
  const NoteStore notes(sharedReader().store().databasePath());
  const int line1 = seqOf(sharedReader(), 1, PassageKind::Line, 1);
  struct Marked {
    NoteSource source;
    ReaderNotes before, after;
    const char* phrase;
  };
  for (const Marked& m : {Marked{NoteSource::Benyi, ReaderNotes::None, ReaderNotes::Benyi, "（初九者卦下阳爻之名"},
                          Marked{NoteSource::Chengzhuan, ReaderNotes::Benyi, ReaderNotes::Both, "（下爻为初"}}) {
    int id = 0;
    for (const PassageNote& note : notes.notesOf(line1, line1))
      if (note.source == m.source) id = note.id;
    ASSERT_NE(id, 0);
    sharedReader().open(ReaderRequest::forHexagram(1));
    chooseNotes(reader(), m.before);
    ReaderRequest request = ReaderRequest::forHexagram(1);
    request.markedNote = id;
    sharedReader().open(request);
    EXPECT_EQ(reader().shownNotes(), m.after);
    EXPECT_EQ(fragmentBackground(reader(), QString::fromUtf8(m.phrase)), QColor("#ffd966")) << m.phrase;
    EXPECT_EQ(fragmentBackground(reader(), "（六画者伏羲所画之卦也"),
              m.after == ReaderNotes::None ? QColor(Qt::magenta) : QColor());
  }
}

}  // namespace
}  // namespace orlenta::test
