/*
 * Builds the QTextDocument that is printed or saved for one or more readings. readingDocument sets
 * the width, the font and the figure handler, then feeds a single DocumentWriter. It writes an
 * optional fixed-width preface, then each sheet through writeSheet, with a page break before every
 * sheet after the first, then a footer whose credit depends on whether any notes were written. The
 * writer keeps one cursor at the document's end and routes every new block through newBlock, which
 * handles the document's first block and the empty block after a table. Blocks that must share a
 * page with the next carry kKeepWithNext, read back by keepsWithNext.
 */
#include "ui/output/reading_document.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <variant>

#include "model/chinese_number.h"
#include "model/hexagram.h"
#include "model/hexagram_code.h"
#include "model/nuclear_hexagram.h"
#include "model/plum_blossom/plum_cast.h"
#include "model/program_version.h"
#include "model/reading_rule.h"
#include "outline/page_outline.h"
#include "ui/common/cast_reading_marks.h"
#include "ui/common/reading_colours.h"
#include "ui/common/script_text.h"
#include "ui/output/hexagram_figure_object.h"
#include "ui/output/output_labels.h"

namespace orlenta {

namespace {

// Only a true value counts, since keepsWithNext reads it with boolProperty.
constexpr int kKeepWithNext = QTextFormat::UserProperty + 40;
constexpr int kBody = kReadingBodyPixels;

const QColor kQuiet(0x55, 0x55, 0x55);

QString q(const std::string& text) { return QString::fromStdString(text); }

enum class Style { Title, Section, Heading, Body, Quiet };

// Marks of one hexagram's passages: which seqs, which one principal.
struct Marks {
  // Seqs of the passages to highlight, and the seq of the one principal passage.
  std::vector<int> marked;
  int principal = 0;
};

class DocumentWriter {
 public:
  // options_ is a reference, so the options must outlive the writer. The cursor starts at the
  // document's start, which is also its end while the document is empty.
  DocumentWriter(QTextDocument& document, const ReadingDocumentOptions& options)
      : cursor_(&document), options_(options) {}

  // Chooses between two whole strings. This is for text whose traditional wording differs beyond a
  // character-for-character swap, or whose characters labelInScript's table lacks.
  QString label(const char* simplified, const char* traditional) const {
    return QString::fromUtf8(options_.script == ReaderScript::Traditional ? traditional : simplified);
  }
  // One of the program's own labels (a way, a lunar date, a trigram).
  QString label(std::string_view simplified) const { return labelInScript(simplified, options_.script); }
  // Takes the stored form of the name for the script; no character conversion is done.
  QString name(const HexagramName& hexagram) const {
    return q(options_.script == ReaderScript::Traditional ? hexagram.traditional : hexagram.simplified);
  }

  // Each call starts a new block with 140% line height. Sizes are fractions of kBody by integer
  // division: Title 3/2, Section 5/4, Heading and Body 1, Quiet 4/5. The text is inserted with the
  // same character format given to the block.
  void paragraph(const QString& text, Style style, bool keepWithNext = false, const QColor& background = {}) {
    QTextBlockFormat block;
    block.setLineHeight(140, QTextBlockFormat::ProportionalHeight);
    QTextCharFormat chars;
    chars.setForeground(Qt::black);
    switch (style) {
      case Style::Title:
        chars.setProperty(QTextFormat::FontPixelSize, kBody * 3 / 2);
        chars.setFontWeight(QFont::Bold);
        block.setBottomMargin(6);
        break;
      case Style::Section:
        chars.setProperty(QTextFormat::FontPixelSize, kBody * 5 / 4);
        chars.setFontWeight(QFont::Bold);
        block.setTopMargin(18);
        block.setBottomMargin(4);
        break;
      case Style::Heading:
        chars.setProperty(QTextFormat::FontPixelSize, kBody);
        chars.setFontWeight(QFont::Bold);
        block.setTopMargin(8);
        break;
      case Style::Body:
        chars.setProperty(QTextFormat::FontPixelSize, kBody);
        block.setBottomMargin(3);
        break;
      case Style::Quiet:
        chars.setProperty(QTextFormat::FontPixelSize, kBody * 4 / 5);
        chars.setForeground(kQuiet);
        block.setBottomMargin(3);
        break;
    }
    // An invalid colour, as passage() passes for unmarked passages, leaves the block without a
    // background.
    if (background.isValid()) block.setBackground(background);
    if (keepWithNext) block.setProperty(kKeepWithNext, true);
    // A pending break applies to the next paragraph only and is then cleared. figure and
    // fixedLines neither apply nor clear it.
    if (pageBreakPending_) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreakPending_ = false;
    newBlock(block, chars);
    cursor_.insertText(text, chars);
  }

  // The figure is one object replacement character carrying the figure's format. Its block stays
  // with the name table under it.
  void figure(const QTextCharFormat& format) {
    QTextBlockFormat block;
    block.setTopMargin(8);
    block.setProperty(kKeepWithNext, true);
    newBlock(block, {});
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), format);
  }

  // Rows of one or two centred columns under the figure.
  void columns(const std::vector<QStringList>& columns) {
    // Precondition: columns is not empty and every column has as many rows as the first. Row 0 is
    // quiet (the role), row 1 is bold at 6/5 size (the name), and later rows are body text.
    const int rows = static_cast<int>(columns.front().size());
    const int count = static_cast<int>(columns.size());
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(1);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Equal percentage widths split the text width, so centred cells line up with the columns
    // figureColumnCentres gives the figure.
    format.setColumnWidthConstraints(
        QList<QTextLength>(count, QTextLength(QTextLength::PercentageLength, 100.0 / count)));
    QTextTable* table = cursor_.insertTable(rows, count, format);
    for (int column = 0; column < count; ++column) {
      for (int row = 0; row < rows; ++row) {
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        cell.setBlockFormat(block);
        QTextCharFormat chars;
        chars.setProperty(QTextFormat::FontPixelSize, row == 1 ? kBody * 6 / 5 : kBody);
        chars.setFontWeight(row == 1 ? QFont::Bold : QFont::Normal);
        chars.setForeground(row == 0 ? kQuiet : QColor(Qt::black));
        cell.insertText(columns[static_cast<std::size_t>(column)][row], chars);
      }
    }
    // Qt leaves an empty block after the table. Moving to End puts the cursor in it, and
    // afterTable_ tells newBlock to reuse it instead of inserting another.
    cursor_.movePosition(QTextCursor::End);
    afterTable_ = true;
  }

  // A passage of the outline, its prefix (象曰：) first, in blocks of its
  // mark's background: 本义's notes inside the text, small and grey in
  // brackets; 程传's each in an indented block of its own after the part it
  // explains, the passage going on after it. Its last block stays on one
  // page with the next when asked.
  void passage(const OutlinePassage& passage, bool keepWithNext) {
    const QColor background = passage.mark == PassageMark::Principal ? QColor(kPrincipalPassageColour)
                              : passage.mark == PassageMark::Marked  ? QColor(kMarkedPassageColour)
                                                                     : QColor();
    paragraph(q(passage.prefix), Style::Body, false, background);
    // open says the current block can take more text. After a NoteAfter block it is false, and the
    // next run opens a fresh block with the passage's background, so the passage continues below
    // the note.
    bool open = true;
    for (const PassageRun& run : passage.runs) {
      // Any note, inline or after, counts toward the footer's credit.
      if (run.kind != PassageRun::Kind::Text) holdsNotes_ = true;
      if (run.kind == PassageRun::Kind::NoteAfter) {
        noteAfter(run);
        open = false;
        continue;
      }
      if (!open) paragraph({}, Style::Body, false, background);
      open = true;
      if (run.kind == PassageRun::Kind::Text) cursor_.insertText(q(run.text), bodyFormat());
      else cursor_.insertText(QStringLiteral("（") + q(run.text) + QStringLiteral("）"), noteFormat(run));
    }
    // Only the passage's last block gets the property. It is merged, so that block's other
    // settings stay.
    if (keepWithNext) {
      QTextBlockFormat keep;
      keep.setProperty(kKeepWithNext, true);
      cursor_.mergeBlockFormat(keep);
    }
  }

  void breakPageBeforeNext() { pageBreakPending_ = true; }

  // Lines in the fixed-width face, each a block of its own, kept together.
  void fixedLines(const QStringList& lines) {
    // Every line but the last keeps with the next, so the lines stay on one page. The last line
    // has 18 below it to part the preface from what follows.
    QTextCharFormat chars = bodyFormat();
    // The reader's face after it gives the Chinese characters the fixed face lacks.
    chars.setFontFamilies(
        {QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), readerFontFamily(options_.script)});
    for (qsizetype i = 0; i < lines.size(); ++i) {
      QTextBlockFormat block;
      block.setLineHeight(140, QTextBlockFormat::ProportionalHeight);
      if (i + 1 < lines.size()) block.setProperty(kKeepWithNext, true);
      else block.setBottomMargin(18);
      newBlock(block, chars);
      cursor_.insertText(lines[i], chars);
    }
  }
  // Whether a commentary's note was written, which the credit then names.
  bool holdsNotes() const { return holdsNotes_; }

 private:
  // The character format of passage text: body size, in black.
  static QTextCharFormat bodyFormat() {
    QTextCharFormat chars;
    chars.setForeground(Qt::black);
    chars.setProperty(QTextFormat::FontPixelSize, kBody);
    return chars;
  }

  // Notes are 3/4 of kBody in the note colour. A marked note also gets the principal passage
  // colour behind it.
  static QTextCharFormat noteFormat(const PassageRun& note) {
    QTextCharFormat chars;
    chars.setForeground(QColor(kNoteColour));
    chars.setProperty(QTextFormat::FontPixelSize, kBody * 3 / 4);
    if (note.marked) chars.setBackground(QColor(kPrincipalPassageColour));
    return chars;
  }

  // 程传's note in an indented block of its own, headed 程传.
  void noteAfter(const PassageRun& note) {
    // The block is indented by kBody. Its bold heading and bracketed text share the note's size
    // and colour.
    QTextBlockFormat block;
    block.setLineHeight(140, QTextBlockFormat::ProportionalHeight);
    block.setLeftMargin(kBody);
    block.setBottomMargin(3);
    QTextCharFormat chars = noteFormat(note);
    newBlock(block, chars);
    QTextCharFormat heading = chars;
    heading.setFontWeight(QFont::Bold);
    cursor_.insertText(q(note.heading), heading);
    cursor_.insertText(QStringLiteral("（") + q(note.text) + QStringLiteral("）"), chars);
  }

  // The document begins with one empty block, so the first call formats that block instead of
  // inserting one, leaving no blank first paragraph. The empty block after a table is formatted in
  // place the same way. Otherwise a block is inserted at the cursor.
  void newBlock(const QTextBlockFormat& block, const QTextCharFormat& chars) {
    if (first_) {
      cursor_.setBlockFormat(block);
      cursor_.setBlockCharFormat(chars);
      first_ = false;
    } else if (afterTable_) {
      // The empty block after a table takes this one's place.
      cursor_.setBlockFormat(block);
      cursor_.setBlockCharFormat(chars);
    } else {
      cursor_.insertBlock(block, chars);
    }
    afterTable_ = false;
  }

  QTextCursor cursor_;
  const ReadingDocumentOptions& options_;
  // True until newBlock has formatted the document's initial block.
  bool first_ = true;
  bool afterTable_ = false;
  bool pageBreakPending_ = false;
  bool holdsNotes_ = false;
};

// The texts of one hexagram as the outline gives them: a part's or a line's
// heading kept with its text, a line's text with its 小象.
void writeTexts(DocumentWriter& out, const HexagramPassages& found, const QString& title, const Marks& marks,
                const ReadingDocumentOptions& options) {
  // The title stays with what follows. A hexagram whose passages were not found gets one line
  // saying so and nothing more.
  out.paragraph(title, Style::Section, true);
  if (found.status != PassageReadStatus::Found) {
    out.paragraph(out.label("无法读取数据库中的经传。", "無法讀取資料庫中的經傳。"), Style::Body);
    return;
  }
  std::vector<PassageNote> notes;
  // The commentary is asked once, for the seq range from the smallest to the largest of this
  // hexagram's passages. Without a commentary, or with no passages, notes stay empty.
  if (options.commentary && !found.passages.empty()) {
    const auto [first, last] = std::minmax_element(found.passages.begin(), found.passages.end(),
                                                   [](const Passage& a, const Passage& b) { return a.seq < b.seq; });
    notes = options.commentary(first->seq, last->seq);
  }
  // texts points at found and notes, both of which outlive the pageOutline call that reads them.
  PageTexts texts;
  texts.hexagram = &found;
  texts.notes = &notes;
  OutlineOptions outlineOptions;
  outlineOptions.script = options.script;
  outlineOptions.benyi = outlineOptions.chengzhuan = true;  // the commentary gives only the notes shown
  outlineOptions.marked = marks.marked;
  outlineOptions.principal = marks.principal;
  outlineOptions.readingTextsOnly = true;
  const std::vector<OutlineItem> items = pageOutline(texts, outlineOptions).items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Headings always keep with the next item. A passage keeps with the next only when that item
    // is another passage, so the last passage before a heading, or at the end, may break away.
    if (const auto* heading = std::get_if<OutlineHeading>(&items[i])) {
      out.paragraph(q(heading->text), Style::Heading, true);
    } else if (const auto* passage = std::get_if<OutlinePassage>(&items[i])) {
      const bool passageFollows = i + 1 < items.size() && std::holds_alternative<OutlinePassage>(items[i + 1]);
      out.passage(*passage, passageFollows);
    }
  }
}

Marks marksFor(const CastOnScreen& cast, bool bian, const HexagramPassages& passages, const HexagramName& other,
               ReaderText* sentence) {
  ReaderRequest request;
  // Runs the shared marking for one of the two hexagrams, with other as the partner hexagram's
  // name. The rule's sentence is copied out only when sentence is non-null.
  markCastReading(request, cast, bian, passages.passages, other.simplified, other.traditional);
  if (sentence) *sentence = request.note;
  return {request.marked, request.principal};
}

QStringList nameColumn(const DocumentWriter& out, const PassageStore& store, const QString& role,
                       const HexagramName& name) {
  // Four rows, matching the styles of columns(): the role, "第N卦 name", the upper and lower
  // natures, and the nuclear hexagram's name, or a dash when the store has none for its code.
  const std::string nuclear = nuclearCode(name.code);
  const auto nuclearName = store.hexagramOfCode(nuclear);
  const QString natures = QStringLiteral("上") + out.label(upperNature(name.code)) + QStringLiteral("下") +
                          out.label(lowerNature(name.code));
  return {role, out.label("第", "第") + q(chineseNumber(name.hexagram)) + out.label("卦 ", "卦 ") + out.name(name),
          natures, QStringLiteral("互卦：") + (nuclearName ? out.name(*nuclearName) : QStringLiteral("—"))};
}

// The ways of 梅花易数 begin so ("梅花·时间", "梅花·数字").
constexpr std::string_view kPlumWay = "梅花";

// "离（火）"
QString trigramWithPhase(const DocumentWriter& out, const Trigram& trigram) {
  return out.label(trigram.name) + QStringLiteral("（") + q(phaseName(trigram.phase)) + QStringLiteral("）");
}

// A 梅花 cast's 体 and 用 with their phases and how they stand, as the
// casting window shows them: "体：离（火），用：坎（水），用克体". Empty
// unless the throws hold exactly one moving line.
QString tiYongText(const DocumentWriter& out, const std::string& digits) {
  const std::optional<Hexagram> cast = hexagramFromThrows(digits);
  if (!cast || std::count(cast->moving.begin(), cast->moving.end(), true) != 1) return {};
  const auto trigramAt = [&](std::size_t from) {
    return trigramOfLines({cast->yang[from], cast->yang[from + 1], cast->yang[from + 2]});
  };
  PlumCast plum;
  plum.lower = trigramAt(0).number;
  plum.upper = trigramAt(3).number;
  plum.movingLine =
      static_cast<int>(std::find(cast->moving.begin(), cast->moving.end(), true) - cast->moving.begin()) + 1;
  const std::optional<PlumReading> reading = plumReading(plum);
  if (!reading) return {};
  return out.label("体：") + trigramWithPhase(out, reading->body) + QStringLiteral("，用：") +
         trigramWithPhase(out, reading->use) + QStringLiteral("，") + out.label(relationName(reading->relation));
}

void writeSheet(DocumentWriter& out, const PassageStore& store, const ReadingSheet& sheet,
                const ReadingDocumentOptions& options) {
  const int benNumber = benHexagramOf(sheet, store);
  const HexagramPassages ben = store.hexagram(benNumber);
  // A cast needs throw digits and passages not marked Unreadable. A sheet without them draws the
  // 本卦 alone with every line still, with no facts, no rule sentence and unmarked texts.
  const bool cast = !sheet.castDigits.empty() && ben.status != PassageReadStatus::Unreadable;
  const MovingLines moving = cast ? movingOfThrows(sheet.castDigits) : MovingLines{};
  const bool anyMoving = std::find(moving.begin(), moving.end(), true) != moving.end();

  // The heading.
  if (cast && !sheet.question.empty()) out.paragraph(out.label("问：", "問：") + q(sheet.question), Style::Title);
  else out.paragraph(out.name(ben.name), Style::Title);
  if (cast) {
    QStringList facts;
    if (!sheet.castAt.empty()) facts << out.label("起卦时间：", "起卦時間：") + q(sheet.castAt);
    if (sheet.way && !sheet.way->empty()) facts << QStringLiteral("起卦方式：") + out.label(*sheet.way);
    facts << QStringLiteral("六爻（自初爻起）：") + q(sheet.castDigits);
    // The facts share one quiet line, joined by an ideographic space.
    out.paragraph(facts.join(QStringLiteral("　")), Style::Quiet);
    // The 体用 line is added only for a 梅花 way, and only when tiYongText finds a single moving line.
    if (sheet.way && sheet.way->starts_with(kPlumWay)) {
      const QString tiYong = tiYongText(out, sheet.castDigits);
      if (!tiYong.isEmpty()) out.paragraph(tiYong, Style::Quiet);
    }
  }

  // The figures and their names.
  std::optional<HexagramName> bianName;
  HexagramPassages bian;
  // The 变卦 exists only when a line moves and the store knows the changed code. Otherwise bianName
  // stays empty, the figure gets an empty 变卦 code and shows the 本卦 alone, and only one name column
  // is written.
  if (anyMoving) {
    bianName = store.hexagramOfCode(changedCode(lineListFromCode(ben.name.code), moving));
    if (bianName) bian = store.hexagram(bianName->hexagram);
  }
  // The figure is as wide as the text, the same width the name table under it spans.
  out.figure(HexagramFigureObject::format(ben.name.code, moving, bianName ? bianName->code : std::string(),
                                          options.textWidth));
  std::vector<QStringList> columns{nameColumn(out, store, QStringLiteral("本卦"), ben.name)};
  if (bianName) columns.push_back(nameColumn(out, store, out.label("变卦"), *bianName));
  out.columns(columns);

  // The rule and the texts.
  Marks benMarks, bianMarks;
  bool readsBian = false;
  if (cast) {
    const CastOnScreen onScreen{ben.name.code, moving};
    ReaderText sentence;
    // Without a 变卦, the 本卦's marks are computed against an empty name.
    benMarks = marksFor(onScreen, false, ben, bianName.value_or(HexagramName{}), &sentence);
    if (bianName) {
      bianMarks = marksFor(onScreen, true, bian, ben.name, nullptr);
      // The 变卦's texts are printed only when the reading guide asks for at least one of its
      // passages. Its marks are computed whenever it exists.
      for (const PassageToRead& wanted : readingGuideFor(ben.name.code, moving).passages)
        readsBian = readsBian || wanted.hexagram == CastHexagram::Bian;
    }
    // The rule's sentence sits on its own background, before the texts.
    out.paragraph(scriptText(sentence, options.script), Style::Body, false, QColor(kSentenceColour));
  }
  writeTexts(out, ben, QStringLiteral("本卦 ") + out.name(ben.name), benMarks, options);
  if (readsBian && bianName)
    writeTexts(out, bian, out.label("变卦 ", "變卦 ") + out.name(*bianName), bianMarks, options);

  // The user's note is printed as typed, under a heading kept with it.
  if (!sheet.note.empty()) {
    out.paragraph(out.label("笔记", "筆記"), Style::Section, true);
    out.paragraph(q(sheet.note), Style::Body);
  }
}

}  // namespace

// False for blocks never given the property.
bool keepsWithNext(const QTextBlock& block) { return block.blockFormat().boolProperty(kKeepWithNext); }

// The program's version and the texts' source always appear. The notes' credit is appended only
// when withCommentary is true. Both follow the script.
QString readingFooterText(ReaderScript script, bool withCommentary) {
  const bool traditional = script == ReaderScript::Traditional;
  QString text = QStringLiteral("Orlenta ") + QString::fromUtf8(programVersion()) + QStringLiteral("　") +
                 QString::fromUtf8(traditional ? "經傳全文為公有領域的《周易》原文，取自 philosophia-antiqua "
                                                 "彙編的十三經本（MIT 許可，© 2025 vivo）。"
                                               : "经传全文为公有领域的《周易》原文，取自 philosophia-antiqua "
                                                 "汇编的十三经本（MIT 许可，© 2025 vivo）。");
  if (withCommentary) {
    // The notes' licence asks for their source and licence wherever they are shown.
    text += QString::fromUtf8(traditional ? "注：朱熹《周易本義》、程頤《伊川易傳》，文淵閣四庫全書本，取自京都大學"
                                            "人文科學研究所 Kanseki Repository（漢籍リポジトリ），CC BY-SA 4.0；"
                                            "經整理的注文同以 CC BY-SA 4.0 發布。"
                                          : "注：朱熹《周易本义》、程颐《伊川易传》，文渊阁四库全书本，取自京都大学"
                                            "人文科学研究所 Kanseki Repository（漢籍リポジトリ），CC BY-SA 4.0；"
                                            "经整理的注文同以 CC BY-SA 4.0 发布。");
  }
  return text;
}

std::unique_ptr<QTextDocument> readingDocument(const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                                               const ReadingDocumentOptions& options) {
  auto document = std::make_unique<QTextDocument>();
  // Design metrics and a zero margin make the layout width exactly options.textWidth, the width
  // the figure format and its name table are built for.
  document->setUseDesignMetrics(true);
  document->setDocumentMargin(0);
  document->setTextWidth(options.textWidth);
  QFont font(readerFontFamily(options.script));
  font.setPixelSize(kBody);
  document->setDefaultFont(font);
  // Registered before anything is written, so the figure characters can be sized and drawn.
  HexagramFigureObject::registerWith(*document);

  DocumentWriter out(*document, options);
  // The preface, if any, comes before the first sheet, with no page break between them.
  if (!options.preface.isEmpty()) out.fixedLines(options.preface);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (i > 0) out.breakPageBeforeNext();
    writeSheet(out, store, sheets[i], options);
  }
  // Written last, after every sheet, so holdsNotes reflects the notes of all of them.
  out.paragraph(readingFooterText(options.script, out.holdsNotes()), Style::Quiet);
  return document;
}

}  // namespace orlenta
