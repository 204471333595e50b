#include "ui/reader/reader_page.h"

#include <algorithm>
#include <map>

#include "model/chinese_number.h"
#include "model/hexagram_code.h"
#include "store/texts/book_chapter.h"

namespace orlenta {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

bool traditional(ReaderScript script) { return script == ReaderScript::Traditional; }

// A label in the two scripts.
QString label(ReaderScript script, const char* simplified, const char* traditionalText) {
  return QString::fromUtf8(traditional(script) ? traditionalText : simplified);
}

const QString kMarkedColour = QStringLiteral("#fff3c4");
const QString kPrincipalColour = QStringLiteral("#ffd966");
const QString kNoteColour = QStringLiteral("#6b6b6b");

class PageWriter {
 public:
  PageWriter(const ReaderPage& page, ReaderScript script, int zoomStep)
      : page_(page), script_(script), body_(readerFontPixelSize(zoomStep)) {}

  void heading(const QString& text, int level) {
    const int size = level == 1 ? body_ * 3 / 2 : level == 2 ? body_ * 5 / 4 : body_ * 11 / 10;
    // A bold paragraph rather than <hN>, whose own sizes the rich-text engine would mix in.
    html_ += QStringLiteral("<p style=\"font-size:%1px; font-weight:bold; margin-top:%2px; margin-bottom:4px;\">")
                 .arg(size)
                 .arg(level == 3 ? body_ / 2 : body_) +
             text.toHtmlEscaped() + QStringLiteral("</p>");
  }

  void plainLine(const QString& text, const QString& style) {
    html_ += QStringLiteral("<p style=\"%1\">").arg(style) + text.toHtmlEscaped() + QStringLiteral("</p>");
  }

  // One passage in its own block, marked when asked; prefix is a label such as 象曰：.
  // The notes shown stand where the source prints them: 本义's inside the
  // text, in brackets; 程传's each in a block of its own after the part of
  // the passage it explains, the passage going on in a block of the same look.
  void passage(const Passage& passage, const QString& prefix = {}) {
    std::vector<const PassageNote*> shown;
    for (const PassageNote& note : page_.notes)
      if (note.passage == passage.seq && showsNotesOf(page_.shownNotes, note.source)) shown.push_back(&note);
    // By place in this script; at one place 本义's bracket before 程传's block.
    std::stable_sort(shown.begin(), shown.end(), [this](const PassageNote* a, const PassageNote* b) {
      if (anchorOf(*a) != anchorOf(*b)) return anchorOf(*a) < anchorOf(*b);
      return a->source == NoteSource::Benyi && b->source != NoteSource::Benyi;
    });
    const std::vector<int>& marked = page_.request.marked;
    const bool isPrincipal = passage.seq != 0 && passage.seq == page_.request.scrollTarget() &&
                             (page_.request.principal != 0 || !marked.empty());
    const bool isMarked = isPrincipal || std::find(marked.begin(), marked.end(), passage.seq) != marked.end();
    QString style = QStringLiteral("margin-top:2px; margin-bottom:6px;");
    if (isMarked) style += QStringLiteral(" background-color:%1;").arg(isPrincipal ? kPrincipalColour : kMarkedColour);

    const QList<uint> characters = passageText(passage, script_).toUcs4();
    const auto textBetween = [&](qsizetype from, qsizetype to) {
      return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()) + from, to - from)
          .toHtmlEscaped();
    };
    // The passage's anchor encloses its first part, and with it 本义's notes there.
    html_ += QStringLiteral("<p style=\"%1\"><a name=\"%2\">").arg(style, passageAnchor(passage.seq));
    if (!prefix.isEmpty()) html_ += prefix.toHtmlEscaped();
    bool first = true, open = true;
    qsizetype done = 0;
    for (const PassageNote* note : shown) {
      const qsizetype anchor = std::clamp<qsizetype>(anchorOf(*note), done, characters.size());
      if (!open) {
        html_ += QStringLiteral("<p style=\"%1\">").arg(style);
        open = true;
      }
      html_ += textBetween(done, anchor);
      done = anchor;
      if (note->source == NoteSource::Benyi) {
        html_ += benyiNote(*note);
        continue;
      }
      html_ += first ? QStringLiteral("</a></p>") : QStringLiteral("</p>");
      first = open = false;
      html_ += chengzhuanNote(*note);
    }
    if (!open && done == characters.size()) return;
    if (!open) html_ += QStringLiteral("<p style=\"%1\">").arg(style);
    html_ += textBetween(done, characters.size()) + (first ? QStringLiteral("</a></p>") : QStringLiteral("</p>"));
  }

  qsizetype anchorOf(const PassageNote& note) const {
    return static_cast<qsizetype>(traditional(script_) ? note.anchorTraditional : note.anchorSimplified);
  }

  // 本义's note inside the text, small and grey in brackets.
  QString benyiNote(const PassageNote& note) const {
    const bool marked = note.id == page_.request.markedNote;
    return QStringLiteral("<span style=\"font-size:%1px; color:%2;%3\">（%4）</span>")
        .arg(noteSize())
        .arg(kNoteColour)
        .arg(marked ? QStringLiteral(" background-color:%1;").arg(kPrincipalColour) : QString())
        .arg(noteText(note).toHtmlEscaped());
  }

  // 程传's note in its own block, headed 程传, with its own anchor.
  QString chengzhuanNote(const PassageNote& note) const {
    const bool marked = note.id == page_.request.markedNote;
    return QStringLiteral(
               "<p style=\"margin-top:0px; margin-bottom:6px; margin-left:%1px; font-size:%2px; "
               "color:%3;%4\"><a name=\"%5\"><b>%6</b>（%7）</a></p>")
        .arg(body_)
        .arg(noteSize())
        .arg(kNoteColour)
        .arg(marked ? QStringLiteral(" background-color:%1;").arg(kPrincipalColour) : QString())
        .arg(noteAnchor(note.id))
        .arg(label(script_, "程传", "程傳"))
        .arg(noteText(note).toHtmlEscaped());
  }

  QString noteText(const PassageNote& note) const {
    return q(traditional(script_) ? note.traditional : note.simplified);
  }
  int noteSize() const { return std::max(10, body_ * 3 / 4); }

  void note() {
    const QString heading = scriptText(page_.request.headingLine, script_);
    if (!heading.isEmpty()) plainLine(heading, QStringLiteral("color:#444444; margin-bottom:8px;"));
    const QString note = scriptText(page_.request.note, script_);
    if (!note.isEmpty())
      plainLine(note, QStringLiteral("background-color:#eef3fb; margin-top:4px; margin-bottom:10px;"));
  }

  QString html() const {
    return QStringLiteral("<html><body style=\"font-family:'%1'; font-size:%2px; color:#000000;\">")
               .arg(readerFontFamily(script_))
               .arg(body_) +
           html_ + QStringLiteral("</body></html>");
  }

 private:
  const ReaderPage& page_;
  ReaderScript script_;
  int body_;
  QString html_;
};

const Passage* findPassage(const std::vector<Passage>& passages, PassageKind kind, int position = 0) {
  for (const Passage& passage : passages)
    if (passage.kind == kind && (position == 0 || passage.position == position)) return &passage;
  return nullptr;
}

void writeHexagram(PageWriter& out, const ReaderPage& page, ReaderScript script) {
  const HexagramPassages& found = page.hexagram;
  const QString name = q(traditional(script) ? found.name.traditional : found.name.simplified);
  out.heading(
      QStringLiteral("第") + QString::fromStdString(chineseNumber(found.name.hexagram)) + QStringLiteral("卦 ") + name,
      1);
  out.note();
  if (found.status == PassageReadStatus::NoPassages) {
    out.plainLine(label(script, "这个数据库没有传文（彖、象、文言、系辞等），无法显示经传。",
                        "這個資料庫沒有傳文（彖、象、文言、繫辭等），無法顯示經傳。"),
                  QStringLiteral("color:#8a1c1c;"));
    return;
  }
  if (found.status != PassageReadStatus::Found) {
    out.plainLine(label(script, "无法读取数据库中的经传。", "無法讀取資料庫中的經傳。"),
                  QStringLiteral("color:#8a1c1c;"));
    return;
  }
  const std::vector<Passage>& passages = found.passages;
  const auto section = [&](PassageKind kind, const char* simplified, const char* traditionalText) {
    if (const Passage* passage = findPassage(passages, kind)) {
      out.heading(label(script, simplified, traditionalText), 2);
      out.passage(*passage);
    }
  };
  section(PassageKind::Judgement, "卦辞", "卦辭");
  section(PassageKind::Tuan, "彖曰", "彖曰");
  section(PassageKind::Image, "象曰", "象曰");

  const QString xiang = label(script, "象曰：", "象曰：");
  const std::string& code = found.name.code;
  for (int position = 1; position <= 6; ++position) {
    const Passage* line = findPassage(passages, PassageKind::Line, position);
    if (!line) continue;
    const bool yang = isYangAt(lineListFromCode(code), position);
    out.heading(q(linePositionName(position, yang)), 3);
    out.passage(*line);
    if (const Passage* image = findPassage(passages, PassageKind::LineImage, position)) out.passage(*image, xiang);
  }
  if (const Passage* yong = findPassage(passages, PassageKind::Yong)) {
    out.heading(q(yongName(code)), 3);
    out.passage(*yong);
    if (const Passage* image = findPassage(passages, PassageKind::YongImage)) out.passage(*image, xiang);
  }
  bool wenyanHeading = false;
  for (const Passage& passage : passages) {
    if (passage.kind != PassageKind::Wenyan) continue;
    if (!wenyanHeading) out.heading(label(script, "文言", "文言"), 2);
    wenyanHeading = true;
    out.passage(passage);
  }
  section(PassageKind::Xugua, "序卦", "序卦");
  section(PassageKind::Zagua, "杂卦", "雜卦");
}

void writeBook(PageWriter& out, const ReaderPage& page, ReaderScript script) {
  out.heading(bookTitle(page.request.book, script), 1);
  out.note();
  if (page.book.status == PassageReadStatus::NoPassages) {
    out.plainLine(label(script, "这个数据库没有传文（彖、象、文言、系辞等），无法显示经传。",
                        "這個資料庫沒有傳文（彖、象、文言、繫辭等），無法顯示經傳。"),
                  QStringLiteral("color:#8a1c1c;"));
    return;
  }
  if (page.book.status != PassageReadStatus::Found) {
    out.plainLine(label(script, "无法读取数据库中的经传。", "無法讀取資料庫中的經傳。"),
                  QStringLiteral("color:#8a1c1c;"));
    return;
  }
  // Each chapter under its name as readers cite it (第一章 …, 上篇 / 下篇).
  for (const Passage& paragraph : page.book.paragraphs) {
    const std::string chapter = bookChapterName(paragraph.book, paragraph.position);
    if (!chapter.empty()) out.heading(q(chapter), 3);
    out.passage(paragraph);
  }
}

}  // namespace

QString passageAnchor(int seq) { return QStringLiteral("p%1").arg(seq); }

QString noteAnchor(int id) { return QStringLiteral("n%1").arg(id); }

bool showsNotesOf(ReaderNotes shown, NoteSource source) {
  if (shown == ReaderNotes::Both) return true;
  return source == NoteSource::Benyi ? shown == ReaderNotes::Benyi : shown == ReaderNotes::Chengzhuan;
}

int readerFontPixelSize(int zoomStep) {
  const int step = std::clamp(zoomStep, ReaderSettings::kMinZoomStep, ReaderSettings::kMaxZoomStep);
  return 18 + 2 * step;
}

QString readerFontFamily(ReaderScript script) {
  return traditional(script) ? QStringLiteral("Noto Serif CJK TC") : QStringLiteral("Noto Serif CJK SC");
}

QString readerPageHtml(const ReaderPage& page, ReaderScript script, int zoomStep) {
  PageWriter out(page, script, zoomStep);
  if (page.request.hexagram != 0) writeHexagram(out, page, script);
  else writeBook(out, page, script);
  return out.html();
}

QString readerWindowTitle(const ReaderPage& page, ReaderScript script) {
  const QString prefix = label(script, "经传：", "經傳：");
  if (page.request.hexagram == 0) return prefix + bookTitle(page.request.book, script);
  const HexagramName& name = page.hexagram.name;
  return prefix + q(traditional(script) ? name.traditional : name.simplified);
}

QString passageText(const Passage& passage, ReaderScript script) {
  return q(traditional(script) ? passage.traditional : passage.simplified);
}

QString scriptText(const ReaderText& text, ReaderScript script) {
  return q(traditional(script) && !text.traditional.empty() ? text.traditional : text.simplified);
}

QString bookTitle(const std::string& book, ReaderScript script) {
  static const std::map<std::string, const char*> traditionalTitles = {
      {"系辞上", "繫辭上"}, {"系辞下", "繫辭下"}, {"说卦", "說卦"}, {"序卦", "序卦"}, {"杂卦", "雜卦"}};
  const auto found = traditionalTitles.find(book);
  if (!traditional(script) || found == traditionalTitles.end()) return q(book);
  return QString::fromUtf8(found->second);
}

ReaderLabels readerLabels(ReaderScript script) {
  return {label(script, "上一卦", "上一卦"),
          label(script, "下一卦", "下一卦"),
          label(script, "上一篇", "上一篇"),
          label(script, "下一篇", "下一篇"),
          label(script, "简", "簡"),
          label(script, "繁", "繁"),
          label(script, "注", "注"),
          {label(script, "无", "無"), label(script, "本义", "本義"), label(script, "程传", "程傳"),
           label(script, "本义＋程传", "本義＋程傳")}};
}

}  // namespace orlenta
