/*
 * Turns a ReaderPage into the HTML shown in the reader's rich-text view. readerPageOutline gathers
 * the page's texts and the note and mark choices into OutlineOptions, and pageOutline returns an
 * ordered list of items. readerPageHtml hands each item, by its variant type, to PageWriter, which
 * appends HTML for headings, notices and passages and at the end wraps everything in a body
 * carrying the script's font and the zoom step's size. Passages and 程传 notes get named anchors
 * from passageAnchor and noteAnchor, which the text view later searches for. The window's title
 * and its labels in either script are also built here.
 */
#include "ui/reader/reader_page.h"

#include <QColor>

#include <algorithm>
#include <variant>

#include "ui/common/reading_colours.h"

namespace orlenta {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

bool traditional(ReaderScript script) { return script == ReaderScript::Traditional; }

// A label in the two scripts.
QString label(ReaderScript script, const char* simplified, const char* traditionalText) {
  // The label is a UTF-8 literal, so both arguments must be UTF-8 encoded.
  return QString::fromUtf8(traditional(script) ? traditionalText : simplified);
}

// Builds a page's HTML in one pass: call item once per outline item, in outline order, then html()
// once. page_ is held by reference, so the writer must not outlive the ReaderPage it was made
// from.
class PageWriter {
 public:
  PageWriter(const ReaderPage& page, ReaderScript script, int zoomStep)
      : page_(page), script_(script), body_(readerFontPixelSize(zoomStep)) {}

  void item(const OutlineHeading& heading) {
    const int level = heading.level;
    // Integer division throughout: with an 18 px body, level 1 gives 27, level 2 gives 22 (22.5
    // truncated) and any other level 19 (19.8 truncated); level 3 also gets half the top margin.
    const int size = level == 1 ? body_ * 3 / 2 : level == 2 ? body_ * 5 / 4 : body_ * 11 / 10;
    // A bold paragraph rather than <hN>, whose own sizes the rich-text engine would mix in.
    html_ += QStringLiteral("<p style=\"font-size:%1px; font-weight:bold; margin-top:%2px; margin-bottom:4px;\">")
                 .arg(size)
                 .arg(level == 3 ? body_ / 2 : body_) +
             q(heading.text).toHtmlEscaped() + QStringLiteral("</p>");
    // The caller's lines stand under the page's title.
    if (level == 1) note();
  }

  // plainLine escapes the text, so the notice is passed unescaped.
  void item(const OutlineNotice& notice) { plainLine(q(notice.text), QStringLiteral("color:#8a1c1c;")); }

  // One passage in its own block, marked as the outline says, its prefix
  // (象曰：) first. The notes stand where the outline puts them: 本义's
  // inside the text, in brackets; 程传's each in a block of its own, the
  // passage going on after it in a block of the same look.
  void item(const OutlinePassage& passage) {
    QString style = QStringLiteral("margin-top:2px; margin-bottom:6px;");
    if (passage.mark != PassageMark::None)
      style +=
          QStringLiteral(" background-color:%1;")
              .arg(colourName(passage.mark == PassageMark::Principal ? kPrincipalPassageColour : kMarkedPassageColour));
    // The passage's anchor encloses its first part, and with it 本义's notes there.
    html_ += QStringLiteral("<p style=\"%1\"><a name=\"%2\">").arg(style, passageAnchor(passage.seq));
    html_ += q(passage.prefix).toHtmlEscaped();
    // first is true while the anchor opened with the first paragraph is still unclosed; open is
    // true while a passage paragraph is open and must be closed.
    bool first = true, open = true;
    for (const PassageRun& run : passage.runs) {
      // A paragraph reopened after a 程传 note carries the style but no anchor, so only the
      // passage's first part is the scroll target.
      if (!open) {
        html_ += QStringLiteral("<p style=\"%1\">").arg(style);
        open = true;
      }
      switch (run.kind) {
        case PassageRun::Kind::Text: html_ += q(run.text).toHtmlEscaped(); break;
        case PassageRun::Kind::InlineNote: html_ += inlineNote(run); break;
        case PassageRun::Kind::NoteAfter:
          // A note block may not sit inside a paragraph, so the passage paragraph closes first.
          // The first close also ends the anchor. For runs Text, NoteAfter, Text this yields
          // <p><a>prefix text</a></p>, then the note block, then <p>text</p>.
          html_ += first ? QStringLiteral("</a></p>") : QStringLiteral("</p>");
          first = open = false;
          html_ += noteAfter(run);
          break;
      }
    }
    // Closes what is still open: the anchor too when no note came, including a passage with no
    // runs, whose anchor then holds only the prefix.
    if (open) html_ += first ? QStringLiteral("</a></p>") : QStringLiteral("</p>");
  }

  // The body's font-size is the unscaled body size that headings and notes scale from.
  QString html() const {
    return QStringLiteral("<html><body style=\"font-family:'%1'; font-size:%2px; color:#000000;\">")
               .arg(readerFontFamily(script_))
               .arg(body_) +
           html_ + QStringLiteral("</body></html>");
  }

 private:
  // QColor::name gives the "#rrggbb" form that CSS accepts.
  static QString colourName(QRgb colour) { return QColor(colour).name(); }

  void plainLine(const QString& text, const QString& style) {
    html_ += QStringLiteral("<p style=\"%1\">").arg(style) + text.toHtmlEscaped() + QStringLiteral("</p>");
  }

  // 本义's note inside the text, small and grey in brackets.
  QString inlineNote(const PassageRun& note) const {
    // A marked note is shaded with the principal passage colour; an unmarked one gets no
    // background.
    return QStringLiteral("<span style=\"font-size:%1px; color:%2;%3\">（%4）</span>")
        .arg(noteSize())
        .arg(colourName(kNoteColour))
        .arg(note.marked ? QStringLiteral(" background-color:%1;").arg(colourName(kPrincipalPassageColour)) : QString())
        .arg(q(note.text).toHtmlEscaped());
  }

  // 程传's note in its own block, headed 程传, with its own anchor.
  QString noteAfter(const PassageRun& note) const {
    // Indented by one body size; the anchor wraps both the 程传 heading and the note text, so
    // scrolling to it shows the heading.
    return QStringLiteral(
               "<p style=\"margin-top:0px; margin-bottom:6px; margin-left:%1px; font-size:%2px; "
               "color:%3;%4\"><a name=\"%5\"><b>%6</b>（%7）</a></p>")
        .arg(body_)
        .arg(noteSize())
        .arg(colourName(kNoteColour))
        .arg(note.marked ? QStringLiteral(" background-color:%1;").arg(colourName(kPrincipalPassageColour)) : QString())
        .arg(noteAnchor(note.noteId))
        .arg(q(note.heading))
        .arg(q(note.text).toHtmlEscaped());
  }

  // Three quarters of the body size, never below 10 px: an 18 px body gives 13 (13.5 truncated).
  int noteSize() const { return std::max(10, body_ * 3 / 4); }

  // Called only after a level-1 heading, so the request's heading line and note stand under the
  // page title. Each is converted to the current script and skipped when empty.
  void note() {
    const QString heading = scriptText(page_.request.headingLine, script_);
    if (!heading.isEmpty()) plainLine(heading, QStringLiteral("color:#444444; margin-bottom:8px;"));
    const QString note = scriptText(page_.request.note, script_);
    if (!note.isEmpty())
      plainLine(
          note,
          QStringLiteral("background-color:%1; margin-top:4px; margin-bottom:10px;").arg(colourName(kSentenceColour)));
  }

  const ReaderPage& page_;
  ReaderScript script_;
  int body_;
  QString html_;
};

}  // namespace

// Gives names such as "p12"; the text view finds passages by this exact string.
QString passageAnchor(int seq) { return QStringLiteral("p%1").arg(seq); }

// Gives names such as "n5", kept apart from passage anchors by the prefix.
QString noteAnchor(int id) { return QStringLiteral("n%1").arg(id); }

// Both shows every source. Otherwise the choice must equal the source's own value, so None matches
// neither source.
bool showsNotesOf(ReaderNotes shown, NoteSource source) {
  if (shown == ReaderNotes::Both) return true;
  return source == NoteSource::Benyi ? shown == ReaderNotes::Benyi : shown == ReaderNotes::Chengzhuan;
}

// The step is clamped to the settings' range first, then each step adds 2 px to 18: step 0 gives
// 18 px, step 3 gives 24 px.
int readerFontPixelSize(int zoomStep) {
  const int step = std::clamp(zoomStep, ReaderSettings::kMinZoomStep, ReaderSettings::kMaxZoomStep);
  return 18 + 2 * step;
}

PageOutline readerPageOutline(const ReaderPage& page, ReaderScript script) {
  const ReaderRequest& request = page.request;
  PageTexts texts;
  // The hexagram texts are passed only for a hexagram page (hexagram number not 0); the book name
  // and texts are always passed.
  if (request.hexagram != 0) texts.hexagram = &page.hexagram;
  texts.bookName = request.book;
  texts.book = &page.book;
  texts.notes = &page.notes;
  OutlineOptions options;
  options.script = script;
  options.benyi = showsNotesOf(page.shownNotes, NoteSource::Benyi);
  options.chengzhuan = showsNotesOf(page.shownNotes, NoteSource::Chengzhuan);
  options.marked = request.marked;
  // The request's scroll target becomes the passage drawn as principal.
  options.principal = request.scrollTarget();
  options.markedNote = request.markedNote;
  return pageOutline(texts, options);
}

// The outline is rebuilt on each call, so a change of script or note choice takes effect on the
// next render.
QString readerPageHtml(const ReaderPage& page, ReaderScript script, int zoomStep) {
  PageWriter out(page, script, zoomStep);
  for (const OutlineItem& item : readerPageOutline(page, script).items)
    std::visit([&out](const auto& part) { out.item(part); }, item);
  return out.html();
}

QString readerWindowTitle(const ReaderPage& page, ReaderScript script) {
  const QString prefix = label(script, "经传：", "經傳：");
  // A hexagram number of 0 means a book page, whose title comes from the book's name.
  if (page.request.hexagram == 0) return prefix + bookTitle(page.request.book, script);
  const HexagramName& name = page.hexagram.name;
  return prefix + q(traditional(script) ? name.traditional : name.simplified);
}

QString bookTitle(const std::string& book, ReaderScript script) { return q(bookTitleIn(book, script)); }

// Brace-initialised, so the order must follow ReaderLabels' fields. The four note choices follow
// ReaderNotes order, which the window relies on when it casts a list index to ReaderNotes.
ReaderLabels readerLabels(ReaderScript script) {
  return {label(script, "上一卦", "上一卦"),
          label(script, "下一卦", "下一卦"),
          label(script, "上一篇", "上一篇"),
          label(script, "下一篇", "下一篇"),
          label(script, "简", "簡"),
          label(script, "繁", "繁"),
          label(script, "注", "注"),
          {label(script, "无", "無"), label(script, "本义", "本義"), label(script, "程传", "程傳"),
           label(script, "本义＋程传", "本義＋程傳")},
          label(script, "卦与篇", "卦與篇"),
          label(script, "所附之注", "所附之注"),
          label(script, "打印或导出", "打印或導出"),
          label(script, "经传正文", "經傳正文"),
          label(script, "简体", "簡體"),
          label(script, "繁体", "繁體")};
}

}  // namespace orlenta
