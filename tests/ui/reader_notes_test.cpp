// The 经传 reader's notes on real widgets: the 注 list shows 本义's notes
// inside the passages and 程传's after them, in both scripts and at every
// zoom, keeps the marks of a cast visible, copies the notes, is remembered;
// a request with a marked note shows that commentary and marks the note.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QToolButton>

#include "tests/ui/reader_test_support.h"
#include "tests/ui/view_windows_harness.h"
#include "ui/reader/shared_reader.h"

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
  EXPECT_TRUE(pageText(reader()).contains("⚋者耦也"));
}

TEST_F(ReaderNotesTest, NotesFollowTheZoomAndKeepTheCastMarksAndAreCopied) {
  ReaderRequest request = ReaderRequest::forHexagram(1);
  request.markedLine = 1;
  sharedReader().open(request);
  chooseNotes(reader(), ReaderNotes::Both);
  const int line1 = seqOf(sharedReader(), 1, PassageKind::Line, 1);
  EXPECT_EQ(passageBackground(reader(), line1), QColor("#ffd966"));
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
