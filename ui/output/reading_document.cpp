#include "ui/output/reading_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

#include "model/chinese_number.h"
#include "model/hexagram_code.h"
#include "model/nuclear_hexagram.h"
#include "model/program_version.h"
#include "model/reading_rule.h"
#include "ui/output/hexagram_figure_object.h"
#include "ui/reader/cast_reading_marks.h"
#include "ui/reader/reader_page.h"

namespace orlenta {

namespace {

constexpr int kKeepWithNext = QTextFormat::UserProperty + 40;
constexpr int kBody = 15;

const QColor kMarked(0xff, 0xf3, 0xc4);
const QColor kPrincipal(0xff, 0xd9, 0x66);
const QColor kSentence(0xee, 0xf3, 0xfb);
const QColor kQuiet(0x55, 0x55, 0x55);

QString q(const std::string& text) { return QString::fromStdString(text); }

enum class Style { Title, Section, Heading, Body, Quiet };

// Marks of one hexagram's passages: which seqs, which one principal.
struct Marks {
  std::vector<int> marked;
  int principal = 0;
  bool has(int seq) const { return std::find(marked.begin(), marked.end(), seq) != marked.end(); }
};

class DocumentWriter {
 public:
  DocumentWriter(QTextDocument& document, const ReadingDocumentOptions& options)
      : cursor_(&document), options_(options) {}

  QString label(const char* simplified, const char* traditional) const {
    return QString::fromUtf8(options_.script == ReaderScript::Traditional ? traditional : simplified);
  }
  QString name(const HexagramName& hexagram) const {
    return q(options_.script == ReaderScript::Traditional ? hexagram.traditional : hexagram.simplified);
  }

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
    if (background.isValid()) block.setBackground(background);
    if (keepWithNext) block.setProperty(kKeepWithNext, true);
    if (pageBreakPending_) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreakPending_ = false;
    newBlock(block, chars);
    cursor_.insertText(text, chars);
  }

  void figure(const QTextCharFormat& format) {
    QTextBlockFormat block;
    block.setTopMargin(8);
    block.setProperty(kKeepWithNext, true);
    newBlock(block, {});
    cursor_.insertText(QString(QChar::ObjectReplacementCharacter), format);
  }

  // Rows of one or two centred columns under the figure.
  void columns(const std::vector<QStringList>& columns) {
    const int rows = static_cast<int>(columns.front().size());
    const int count = static_cast<int>(columns.size());
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(1);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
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
    cursor_.movePosition(QTextCursor::End);
    afterTable_ = true;
  }

  void passage(const Passage& passage, const Marks& marks, const QString& prefix, bool keepWithNext) {
    const bool principal = passage.seq != 0 && passage.seq == marks.principal;
    const QColor background = principal ? kPrincipal : marks.has(passage.seq) ? kMarked : QColor();
    paragraph(prefix + passageText(passage, options_.script), Style::Body, keepWithNext, background);
    if (!options_.commentary) return;
    for (const QString& note : options_.commentary(passage, options_.script)) paragraph(note, Style::Quiet);
  }

  void breakPageBeforeNext() { pageBreakPending_ = true; }

 private:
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
  bool first_ = true;
  bool afterTable_ = false;
  bool pageBreakPending_ = false;
};

const Passage* findPassage(const std::vector<Passage>& passages, PassageKind kind, int position = 0) {
  for (const Passage& passage : passages)
    if (passage.kind == kind && (position == 0 || passage.position == position)) return &passage;
  return nullptr;
}

// The 卦辞, 彖, 大象, the six lines each with its 小象, and 用九/用六.
void writeTexts(DocumentWriter& out, const HexagramPassages& found, const QString& title, const Marks& marks) {
  out.paragraph(title, Style::Section, true);
  if (found.status != PassageReadStatus::Found) {
    out.paragraph(out.label("无法读取数据库中的经传。", "無法讀取資料庫中的經傳。"), Style::Body);
    return;
  }
  const std::vector<Passage>& passages = found.passages;
  const auto section = [&](PassageKind kind, const char* simplified, const char* traditional) {
    if (const Passage* passage = findPassage(passages, kind)) {
      out.paragraph(out.label(simplified, traditional), Style::Heading, true);
      out.passage(*passage, marks, {}, false);
    }
  };
  section(PassageKind::Judgement, "卦辞", "卦辭");
  section(PassageKind::Tuan, "彖曰", "彖曰");
  section(PassageKind::Image, "象曰", "象曰");
  const QString xiang = out.label("象曰：", "象曰：");
  const std::string& code = found.name.code;
  for (int position = 1; position <= 6; ++position) {
    const Passage* line = findPassage(passages, PassageKind::Line, position);
    if (!line) continue;
    const bool yang = code.size() == 6 ? code[static_cast<std::size_t>(position - 1)] == '1' : true;
    const Passage* image = findPassage(passages, PassageKind::LineImage, position);
    out.paragraph(q(linePositionName(position, yang)), Style::Heading, true);
    out.passage(*line, marks, {}, image != nullptr);
    if (image) out.passage(*image, marks, xiang, false);
  }
  if (const Passage* yong = findPassage(passages, PassageKind::Yong)) {
    const Passage* image = findPassage(passages, PassageKind::YongImage);
    out.paragraph(found.name.hexagram == 1 ? QStringLiteral("用九") : QStringLiteral("用六"), Style::Heading, true);
    out.passage(*yong, marks, {}, image != nullptr);
    if (image) out.passage(*image, marks, xiang, false);
  }
}

Marks marksFor(const CastOnScreen& cast, bool bian, const HexagramPassages& passages, const HexagramName& other,
               ReaderText* sentence) {
  ReaderRequest request;
  markCastReading(request, cast, bian, passages.passages, other.simplified, other.traditional);
  if (sentence) *sentence = request.note;
  return {request.marked, request.principal};
}

QStringList nameColumn(const DocumentWriter& out, const PassageStore& store, const QString& role,
                       const HexagramName& name) {
  const std::string nuclear = nuclearCode(name.code);
  const auto nuclearName = store.hexagramOfCode(nuclear);
  const QString natures =
      out.label("上", "上") + q(upperNature(name.code)) + out.label("下", "下") + q(lowerNature(name.code));
  return {role, out.label("第", "第") + q(chineseNumber(name.hexagram)) + out.label("卦 ", "卦 ") + out.name(name),
          natures, QStringLiteral("互卦：") + (nuclearName ? out.name(*nuclearName) : QStringLiteral("—"))};
}

void writeSheet(DocumentWriter& out, const PassageStore& store, const ReadingSheet& sheet,
                const ReadingDocumentOptions& options) {
  const int benNumber = benHexagramOf(sheet, store);
  const HexagramPassages ben = store.hexagram(benNumber);
  const bool cast = !sheet.castDigits.empty() && ben.status != PassageReadStatus::Unreadable;
  const MovingLines moving = cast ? movingOfThrows(sheet.castDigits) : MovingLines{};
  const bool anyMoving = std::find(moving.begin(), moving.end(), true) != moving.end();

  // The heading.
  if (cast && !sheet.question.empty()) out.paragraph(out.label("问：", "問：") + q(sheet.question), Style::Title);
  else out.paragraph(out.name(ben.name), Style::Title);
  if (cast) {
    QStringList facts;
    if (!sheet.castAt.empty()) facts << out.label("起卦时间：", "起卦時間：") + q(sheet.castAt);
    if (sheet.way && !sheet.way->empty()) facts << out.label("起卦方式：", "起卦方式：") + q(*sheet.way);
    facts << out.label("六爻（自初爻起）：", "六爻（自初爻起）：") + q(sheet.castDigits);
    out.paragraph(facts.join(QStringLiteral("　")), Style::Quiet);
  }

  // The figures and their names.
  std::optional<HexagramName> bianName;
  HexagramPassages bian;
  if (anyMoving) {
    bianName = store.hexagramOfCode(changedCode(lineListFromCode(ben.name.code), moving));
    if (bianName) bian = store.hexagram(bianName->hexagram);
  }
  out.figure(HexagramFigureObject::format(ben.name.code, moving, bianName ? bianName->code : std::string(),
                                          options.textWidth));
  std::vector<QStringList> columns{nameColumn(out, store, QStringLiteral("本卦"), ben.name)};
  if (bianName) columns.push_back(nameColumn(out, store, out.label("变卦", "變卦"), *bianName));
  out.columns(columns);

  // The rule and the texts.
  Marks benMarks, bianMarks;
  bool readsBian = false;
  if (cast) {
    const CastOnScreen onScreen{ben.name.code, moving};
    ReaderText sentence;
    benMarks = marksFor(onScreen, false, ben, bianName.value_or(HexagramName{}), &sentence);
    if (bianName) {
      bianMarks = marksFor(onScreen, true, bian, ben.name, nullptr);
      for (const PassageToRead& wanted : readingGuideFor(ben.name.code, moving).passages)
        readsBian = readsBian || wanted.hexagram == CastHexagram::Bian;
    }
    out.paragraph(scriptText(sentence, options.script), Style::Body, false, kSentence);
  }
  writeTexts(out, ben, QStringLiteral("本卦 ") + out.name(ben.name), benMarks);
  if (readsBian && bianName) writeTexts(out, bian, out.label("变卦 ", "變卦 ") + out.name(*bianName), bianMarks);

  if (!sheet.note.empty()) {
    out.paragraph(out.label("笔记", "筆記"), Style::Section, true);
    out.paragraph(q(sheet.note), Style::Body);
  }
}

}  // namespace

bool keepsWithNext(const QTextBlock& block) { return block.blockFormat().boolProperty(kKeepWithNext); }

QString readingFooterText(ReaderScript script) {
  const bool traditional = script == ReaderScript::Traditional;
  return QStringLiteral("Orlenta ") + QString::fromUtf8(programVersion()) + QStringLiteral("　") +
         QString::fromUtf8(traditional ? "經傳全文為公有領域的《周易》原文，取自 philosophia-antiqua 彙編的十三經本"
                                         "（MIT 許可，© 2025 vivo）。"
                                       : "经传全文为公有领域的《周易》原文，取自 philosophia-antiqua 汇编的十三经本"
                                         "（MIT 许可，© 2025 vivo）。");
}

std::unique_ptr<QTextDocument> readingDocument(const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                                               const ReadingDocumentOptions& options) {
  auto document = std::make_unique<QTextDocument>();
  document->setUseDesignMetrics(true);
  document->setDocumentMargin(0);
  document->setTextWidth(options.textWidth);
  QFont font(readerFontFamily(options.script));
  font.setPixelSize(kBody);
  document->setDefaultFont(font);
  HexagramFigureObject::registerWith(*document);

  DocumentWriter out(*document, options);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (i > 0) out.breakPageBeforeNext();
    writeSheet(out, store, sheets[i], options);
  }
  out.paragraph(readingFooterText(options.script), Style::Quiet);
  return document;
}

}  // namespace orlenta
