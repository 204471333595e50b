// A reading printed and saved on real widgets over the built 六十四.mdb: the
// PDF read back with poppler's tools (its texts in both scripts and their
// order, pages, embedded fonts, headings kept with their texts), the long
// picture probed where the figures are, the print preview painting what the
// PDF holds, saving from the reader's keys (names, existing files, targets that
// cannot be written, cancel) and the journal's selected readings in one PDF.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTextBlock>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "journal/journal.h"

#include "model/reading_rule.h"
#include "store/texts/note_store.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/scoped_home.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/view_windows_harness.h"
#include "tests/ui/reader_test_support.h"
#include "ui/output/hexagram_figure_object.h"
#include "ui/output/output_labels.h"
#include "ui/output/pdf_text_mapping.h"
#include "ui/output/png_file.h"
#include "ui/output/reading_output.h"
#include "ui/output/reading_pages.h"
#include "ui/readings/casting_window.h"
#include "ui/readings/journal_output.h"
#include "ui/readings/journal_window.h"
#include "ui/readings/readings.h"
#include "ui/view/shared_reader.h"

namespace orlenta::test {
namespace {

// Shows nothing; answers every question as told, and notes it.
class AnsweringBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, const QString&, MessageStyle) override { shown << text; }
  bool ask(const QString& text, const QString&) override {
    asked << text;
    return answer;
  }
  QStringList shown;
  QStringList asked;
  bool answer = false;
};

// A poppler tool's standard output; empty when it fails.
QString runTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text without blanks and line breaks (nor the ideographic space).
QString folded(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))).remove(QChar(0x3000)); }

// The PDF's text without blanks and line breaks, its pages split at form feeds.
QStringList pdfPages(const QString& path) {
  QString text = runTool(QStringLiteral("pdftotext"),
                         {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  QStringList pages = text.split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  for (QString& page : pages) page = folded(page);
  return pages;
}

// A PDF written through a printer given the text mapping the PDF writer gets.
void mapped(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return;
  const QByteArray bytes = withUnifiedTextMapping(file.readAll(), QFont(readerFontFamily(ReaderScript::Simplified)));
  file.seek(0);
  file.write(bytes);
}

// Characters of the radical and stroke blocks, which the texts never use.
bool holdsRadicals(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) || (c.unicode() >= 0x31C0 && c.unicode() <= 0x31EF);
  });
}

// The passage of a hexagram in the script.
QString passageOf(const PassageStore& store, int hexagram, PassageKind kind, int position, ReaderScript script) {
  for (const Passage& passage : store.hexagram(hexagram).passages)
    if (passage.kind == kind && (position == 0 || passage.position == position)) return passageText(passage, script);
  ADD_FAILURE() << "no passage " << hexagram << "/" << position;
  return QStringLiteral("\x01");
}

ReadingSheet castSheet(const std::string& digits, const std::string& question, const std::string& note = {}) {
  ReadingSheet sheet;
  sheet.castDigits = digits;
  sheet.question = question;
  sheet.castAt = "2026-12-13 22:05:31";
  sheet.note = note;
  return sheet;
}

class ReadingOutputTest : public testing::Test {
 protected:
  QString pdfOf(const std::vector<ReadingSheet>& sheets, ReaderScript script, const char* name = "reading.pdf") {
    const QString path = QString::fromStdString(dir.file(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    ReadingDocumentOptions options;
    options.script = script;
    EXPECT_TRUE(writeReadingPdf(file, store, sheets, options, QStringLiteral("reading")));
    file.close();
    return path;
  }

  // The journal window's output over the built database, with the reader's
  // settings in the test's directory.
  ReadingOutput& attachOutput(JournalWindow& window, MessageBoxes& boxes) {
    return attachReadingOutput(window, builtDatabasePath(),
                               ReaderSettingsFile(QString::fromStdString(dir.file("reader.ini"))), boxes);
  }

  TemporaryConfiguration configuration;
  TemporaryDirectory dir;
  PassageStore store{builtDatabasePath()};
};

// 789678 问出行: 水火既济 → 泽雷随, lines 3 and 4 move; the rule reads the two
// moving lines of the 本卦, the upper principal.
struct ScriptCase {
  ReaderScript script;
  const char* question;
  const char* ben;
  const char* bian;
  const char* nuclear;
};

class PdfTextTest : public ReadingOutputTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(PdfTextTest, TheTextsComeBackInReadingOrder) {
  const ScriptCase& c = GetParam();
  const QString path = pdfOf({castSheet("789678", "出行")}, c.script);
  const QString text = pdfPages(path).join(QString());
  const ReadingGuide guide = readingGuideFor("101010", {false, false, true, true, false, false});
  const std::string& sentence = c.script == ReaderScript::Traditional ? guide.sentenceTraditional : guide.sentence;
  const QStringList inOrder{
      QString::fromUtf8(c.question),
      QStringLiteral("2026-12-1322:05:31"),
      QStringLiteral("789678"),
      QString::fromUtf8(c.ben),
      QString::fromUtf8(c.bian),
      QString::fromUtf8(c.nuclear),
      folded(QString::fromStdString(sentence)),
      folded(passageOf(store, 63, PassageKind::Judgement, 0, c.script)),
      folded(passageOf(store, 63, PassageKind::Line, 3, c.script)),
      folded(passageOf(store, 63, PassageKind::LineImage, 3, c.script)),
      folded(passageOf(store, 63, PassageKind::Line, 4, c.script)),
      folded(passageOf(store, 63, PassageKind::Line, 6, c.script)),
      QStringLiteral("Orlenta"),
      QStringLiteral("philosophia-antiqua"),
  };
  qsizetype from = 0;
  for (const QString& wanted : inOrder) {
    const qsizetype at = text.indexOf(wanted, from);
    EXPECT_GE(at, 0) << wanted.toStdString() << " not found after position " << from;
    if (at >= 0) from = at + wanted.size();
  }
  // 水, 火, 鬼, 风 … come back as themselves, not as the radicals of the same glyphs.
  EXPECT_FALSE(holdsRadicals(text)) << text.toStdString();
  // Two moving lines read no text of the 变卦.
  EXPECT_FALSE(text.contains(folded(passageOf(store, 17, PassageKind::Judgement, 0, c.script))));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PdfTextTest,
    testing::Values(ScriptCase{ReaderScript::Simplified, "问：出行", "水火既济", "泽雷随", "互卦：火水未济"},
                    ScriptCase{ReaderScript::Traditional, "問：出行", "水火既濟", "澤雷隨", "互卦：火水未濟"}),
    [](const testing::TestParamInfo<ScriptCase>& info) {
      return info.param.script == ReaderScript::Traditional ? "Traditional" : "Simplified";
    });

TEST_F(ReadingOutputTest, ALongReadingTakesSeveralNumberedPagesWithItsFontsEmbedded) {
  // 地天泰 → 坤为地: three moving lines read both judgements, so both hexagrams' texts are printed.
  const QString path = pdfOf({castSheet("999888", "明年如何", "一条很长的笔记")}, ReaderScript::Simplified);
  const QStringList pages = pdfPages(path);
  ASSERT_GT(pages.size(), 1);
  for (int page = 0; page < pages.size(); ++page)
    EXPECT_TRUE(pages[page].contains(QStringLiteral("%1/%2").arg(page + 1).arg(pages.size()))) << page;
  EXPECT_TRUE(
      pages.join(QString()).contains(folded(passageOf(store, 2, PassageKind::Judgement, 0, ReaderScript::Simplified))));
  EXPECT_TRUE(pages.back().contains(QStringLiteral("一条很长的笔记")));

  const QStringList fonts = runTool(QStringLiteral("pdffonts"), {path}).split('\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  bool cjk = false;
  for (const QString& line : fonts) {
    const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 6) << line.toStdString();
    EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "not embedded: " << line.toStdString();
    cjk = cjk || line.contains(QStringLiteral("CJK"));
  }
  EXPECT_TRUE(cjk);
  // The font is embedded as a subset, the glyphs the text uses: pdffonts says
  // "sub no" only because Qt names it without the subset tag. Its file holds
  // every glyph (tens of MB); the whole PDF is a small part of that.
  const QString fontFile = runTool(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{file}"),
                                                                readerFontFamily(ReaderScript::Simplified)});
  ASSERT_TRUE(QFileInfo::exists(fontFile)) << fontFile.toStdString();
  EXPECT_LT(QFileInfo(path).size() * 20, QFileInfo(fontFile).size());
}

// The figures are drawn as vector paths: the PDF holds no raster image, and
// its pages are A4 portrait.
TEST_F(ReadingOutputTest, ThePdfIsA4WithItsFiguresAsVectorsAndNoPictures) {
  const QString path = pdfOf({castSheet("789678", "出行")}, ReaderScript::Simplified);
  const QStringList images =
      runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(images.size(), 2) << images.join('\n').toStdString();  // the list's heading and its rule
  EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("pts (A4)")));
}

// The paper: the printer's default when it reports one, else A4; always
// portrait and without the device's margins.
TEST(ReadingPageLayout, IsThePrintersPaperOrA4) {
  const struct {
    QPageSize printer;
    QPageSize::PageSizeId expected;
  } cases[] = {{QPageSize(), QPageSize::A4},
               {QPageSize(QPageSize::Letter), QPageSize::Letter},
               {QPageSize(QPageSize::A5), QPageSize::A5}};
  for (const auto& c : cases) {
    const QPageLayout layout = readingPageLayout(c.printer);
    EXPECT_EQ(layout.pageSize().id(), c.expected) << c.printer.name().toStdString();
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(layout.margins(), QMarginsF());
  }
}

// The heading names how the cast was made when the journal knows it, and for
// a 梅花 cast the lunar moment; an older reading names no way.
TEST_F(ReadingOutputTest, TheHeadingNamesTheWayAndTheLunarMoment) {
  const struct {
    const char* way;
    const char* lunarDate;
    const char* shown;  // null: no way is named
  } cases[] = {{"梅花·时间", "癸卯年七月廿四 戌时", "起卦方式：梅花·时间癸卯年七月廿四戌时"},
               {"梅花·数字", "癸卯年七月廿四 午时", "起卦方式：梅花·数字癸卯年七月廿四午时"},
               {"三枚硬币", "", "起卦方式：三枚硬币"},
               {"", "", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    Reading reading;
    reading.castAt = "2023-09-08 20:30:00";
    reading.digits = "878987";
    reading.question = "出行";
    reading.way = c.way;
    reading.lunarDate = c.lunarDate;
    const QString text = pdfPages(pdfOf({sheetOf(reading)}, ReaderScript::Simplified)).join(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("起卦时间：2023-09-0820:30:00"))) << text.left(200).toStdString();
    if (c.shown) EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown))) << text.left(200).toStdString();
    else EXPECT_FALSE(text.contains(QStringLiteral("起卦方式"))) << text.left(200).toStdString();
  }
}

// A 梅花 cast 978787: 兑 below with its first line moving (用), 离 above (体);
// 火 overcomes 金. Another way names no 体 and 用.
TEST_F(ReadingOutputTest, APlumReadingPrintsItsBodyAndUseWithPhasesAndRelation) {
  const struct {
    const char* way;
    ReaderScript script;
    const char* shown;  // null: no 体 and 用
  } cases[] = {{"梅花·时间", ReaderScript::Simplified, "体：离（火），用：兑（金），体克用"},
               {"梅花·数字", ReaderScript::Traditional, "體：離（火），用：兌（金），體克用"},
               {"三枚硬币", ReaderScript::Simplified, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    Reading reading;
    reading.castAt = "2023-09-08 20:30:00";
    reading.digits = "978787";
    reading.way = c.way;
    const QString text = pdfPages(pdfOf({sheetOf(reading)}, c.script)).join(QString());
    if (c.shown) EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown))) << text.left(300).toStdString();
    else EXPECT_FALSE(text.contains(QStringLiteral("用："))) << text.left(300).toStdString();
  }
}

// A PDF made while the reader shows 繁: no label of the program's own in
// simplified characters (the ways, the lunar hour, the trigrams' natures, 体用),
// and the commentaries credited with their licence once a note is shown.
TEST_F(ReadingOutputTest, ATraditionalPdfHoldsNoSimplifiedLabelAndCreditsTheCommentaries) {
  std::vector<ReadingSheet> sheets;
  for (const char* way : {"梅花·时间", "输入", "三枚硬币", "自己掷的硬币"}) {
    Reading reading;
    reading.castAt = "2023-04-14 02:30:00";
    reading.digits = "978787";
    reading.question = "出行";
    reading.way = way;
    if (std::string(way).starts_with("梅花")) reading.lunarDate = "癸卯年闰二月廿四 丑时";
    sheets.push_back(sheetOf(reading));
  }
  const NoteStore notes(builtDatabasePath());
  const QString credit = QStringLiteral("KansekiRepository");
  const QString licence = QStringLiteral("CCBY-SA");
  for (const bool withNotes : {false, true}) {
    SCOPED_TRACE(withNotes);
    const QString path = QString::fromStdString(dir.file(withNotes ? "notes.pdf" : "plain.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ReadingDocumentOptions options;
    options.script = ReaderScript::Traditional;
    if (withNotes) options.commentary = [&](int first, int last) { return notes.notesOf(first, last); };
    ASSERT_TRUE(writeReadingPdf(file, store, sheets, options, QStringLiteral("reading")));
    file.close();
    const QString text = pdfPages(path).join(QString());
    for (const char* simplified : {"梅花·时间", "丑时", "输入", "硬币", "掷", "上火下泽", "体：", "兑", "变卦", "闰"})
      EXPECT_FALSE(text.contains(QString::fromUtf8(simplified))) << simplified;
    for (const char* traditional :
         {"梅花·時間", "丑時", "輸入", "三枚硬幣", "自己擲的硬幣", "上火下澤", "體：離（火）", "閏二月"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(traditional))) << traditional << "\n" << text.toStdString();
    // No character of the labels' table in its simplified form anywhere.
    for (const QChar c : simplifiedLabelCharacters()) EXPECT_FALSE(text.contains(c)) << QString(c).toStdString();
    EXPECT_EQ(text.contains(credit), withNotes);
    EXPECT_EQ(text.contains(licence), withNotes) << text.right(400).toStdString();
    if (withNotes) {
      EXPECT_TRUE(text.contains(QStringLiteral("周易本義")));
    }
  }
}

// On paper a heading never stands at a page's foot apart from its text, nor a
// line's text apart from its 小象, and every block keeps its place after the
// moves; the table holds casts whose pages break in different places, alone
// and several in one document.
TEST_F(ReadingOutputTest, HeadingsStayOnThePageOfTheirTexts) {
  const std::vector<std::vector<const char*>> documents{
      {"789678"}, {"999888"}, {"999999"}, {"666666"}, {"978698"}, {"696969"}, {"666777", "999888", "789678"}};
  for (const std::vector<const char*>& casts : documents) {
    std::vector<ReadingSheet> sheets;
    for (const char* digits : casts) sheets.push_back(castSheet(digits, "问", "笔记"));
    ReadingDocumentOptions options;
    options.textWidth = 660;
    const auto document = readingDocument(store, sheets, options);
    const double pageHeight = 900;
    document->setPageSize(QSizeF(options.textWidth, pageHeight));
    keepHeadingsWithTexts(*document);
    ASSERT_GT(document->pageCount(), 1) << casts.front();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      if (!block.text().isEmpty()) {
        EXPECT_GT(layout->blockBoundingRect(block).height(), 0) << casts.front() << ": " << block.text().toStdString();
      }
      if (!keepsWithNext(block) || !block.next().isValid()) continue;
      const int page = static_cast<int>(layout->blockBoundingRect(block).top() / pageHeight);
      const int next = static_cast<int>((layout->blockBoundingRect(block.next()).bottom() - 1) / pageHeight);
      EXPECT_EQ(page, next) << casts.front() << ": " << block.text().toStdString();
    }
  }
}

// Whether a pixel within two physical pixels of the logical point matches.
bool colourNear(const QImage& picture, QPointF logical, const std::function<bool(QColor)>& matches) {
  const QPoint centre = (logical * kPictureScale).toPoint();
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const QPoint at = centre + QPoint(dx, dy);
      if (picture.rect().contains(at) && matches(picture.pixelColor(at))) return true;
    }
  return false;
}

bool isMarkRed(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }
bool isWhite(QColor c) { return c == QColor(Qt::white); }

TEST_F(ReadingOutputTest, ThePictureIsTwiceTenEightyWideGrowsWithItsTextAndDrawsTheFigures) {
  const ReadingSheet cast = castSheet("789678", "出行");
  const QImage picture = readingPicture(store, {cast}, {});
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), 2160);
  EXPECT_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_TRUE(isWhite(picture.pixelColor(4, 4)));
  EXPECT_TRUE(isWhite(picture.pixelColor(picture.width() - 4, picture.height() - 4)));
  // The PNG holds exactly the painted pixels.
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  ASSERT_TRUE(writePng(picture, png));
  EXPECT_EQ(QImage::fromData(png.data(), "PNG").convertToFormat(QImage::Format_RGB32),
            picture.convertToFormat(QImage::Format_RGB32));

  ReadingSheet lookUp;
  lookUp.hexagram = 63;
  const QImage shorter = readingPicture(store, {lookUp}, {});
  const QImage longer = readingPicture(store, {castSheet("999888", "出行", "笔记")}, {});
  EXPECT_EQ(shorter.width(), 2160);
  EXPECT_LT(shorter.height(), picture.height());
  EXPECT_GT(longer.height(), picture.height() + 1000);

  // Where the figure stands in the picture's document, and so in the picture
  // (the document drawn magnified between the margins).
  const PictureLayout layout = readingPictureLayout();
  ReadingDocumentOptions options;
  options.textWidth = layout.textWidth;
  const auto document = readingDocument(store, {cast}, options);
  QPointF figure;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (!block.text().contains(QChar::ObjectReplacementCharacter)) continue;
    const QRectF rect = document->documentLayout()->blockBoundingRect(block);
    figure = rect.topLeft() + QPointF(0, block.layout()->lineAt(0).y());
    break;
  }
  ASSERT_FALSE(figure.isNull());
  const auto inPicture = [&](QPointF inFigure) {
    return (figure + inFigure) * layout.zoom + QPointF(kPictureMargin, kPictureMargin);
  };
  const double scale = figureScale(options.textWidth);
  const std::vector<double> centres = figureColumnCentres(options.textWidth, true);
  const double ben = centres[0], bian = centres[1];
  // 水火既济: 101010 (1 at the bottom); 泽雷随: 100110.
  const auto at = [&](double centre, int position, double dx = 0) {
    return inPicture(figureLineRect(centre, position, scale).center() + QPointF(dx * scale, 0));
  };
  EXPECT_EQ(picture.pixelColor((at(ben, 1) * 2).toPoint()), kFigureYang);
  EXPECT_EQ(picture.pixelColor((at(ben, 2, -40) * 2).toPoint()), kFigureYin);
  EXPECT_TRUE(isWhite(picture.pixelColor((at(ben, 2) * 2).toPoint())));  // the broken line's gap
  EXPECT_EQ(picture.pixelColor((at(bian, 3, -40) * 2).toPoint()), kFigureYin);
  EXPECT_EQ(picture.pixelColor((at(bian, 4) * 2).toPoint()), kFigureYang);
  // ○ beside line 3 (old yang): its ring, white inside; × beside line 4 (old yin): its crossing.
  const QRectF circle = figureMarkRect(ben, 3, scale);
  EXPECT_TRUE(colourNear(picture, inPicture(QPointF(circle.left(), circle.center().y())), isMarkRed));
  EXPECT_TRUE(isWhite(picture.pixelColor((inPicture(circle.center()) * 2).toPoint())));
  EXPECT_TRUE(colourNear(picture, inPicture(figureMarkRect(ben, 4, scale).center()), isMarkRed));
  // No marks beside unmoved lines, nor in the 变卦.
  EXPECT_FALSE(colourNear(picture, inPicture(figureMarkRect(ben, 1, scale).center()), isMarkRed));
  EXPECT_FALSE(colourNear(picture, inPicture(figureMarkRect(bian, 4, scale).center()), isMarkRed));
  // The 本卦's marks stand clear of the 变卦's lines, the two side by side in the narrow column.
  EXPECT_LT(figureMarkRect(ben, 3, scale).right(), figureLineRect(bian, 3, scale).left());
  EXPECT_GE(figureLineRect(ben, 3, scale).left(), 0);
  EXPECT_LE(figureLineRect(bian, 3, scale).right(), options.textWidth);
}

// The picture is laid out for a phone: one column of 22 characters a line at
// the picture's width, the notes and figures magnified with the text.
TEST_F(ReadingOutputTest, ThePictureIsOneColumnOfAboutTwentyTwoCharactersAtItsWidth) {
  const PictureLayout layout = readingPictureLayout();
  EXPECT_DOUBLE_EQ(layout.textWidth * layout.zoom + 2 * kPictureMargin, kPictureWidth);
  // Text of 15 layout pixels shows at about 15 pixels on a phone 360 pixels wide.
  EXPECT_NEAR(kReadingBodyPixels * layout.zoom * 360 / kPictureWidth, 15, 1.5);

  ReadingDocumentOptions options;
  options.textWidth = layout.textWidth;
  const auto document = readingDocument(store, {castSheet("999888", "出行")}, options);
  int fullLines = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    // Lines of the passages' own text only (the notes are smaller, the figure an object).
    const QString text = block.text();
    if (text.contains(QChar::ObjectReplacementCharacter) || text.contains(QStringLiteral("（"))) continue;
    if (!block.begin().fragment().isValid() ||
        block.begin().fragment().charFormat().property(QTextFormat::FontPixelSize).toInt() != kReadingBodyPixels)
      continue;
    const QTextLayout* lines = block.layout();
    for (int i = 0; i + 1 < lines->lineCount(); ++i) {
      const int length = lines->lineAt(i).textLength();
      EXPECT_LE(length, kPictureLineCharacters) << text.toStdString();
      // A line may end early where punctuation must not stand at a line's end or start.
      EXPECT_GE(length, kPictureLineCharacters - 3) << text.toStdString();
      ++fullLines;
    }
  }
  EXPECT_GT(fullLines, 10);
}

// Takes every byte written and keeps none (a PNG of many readings is large).
class CountingDevice final : public QIODevice {
 public:
  CountingDevice() { open(QIODevice::WriteOnly); }
  qint64 written = 0;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 length) override {
    written += length;
    return length;
  }
};

// The picture is painted and written a band at a time: no image larger than
// kMostBytes is ever made, whatever its length, and the PNG holds the pixels
// the whole picture has.
TEST_F(ReadingOutputTest, ThePictureIsPaintedAndWrittenABandAtATime) {
  constexpr qsizetype kMostBytes = qsizetype(4) << 20;  // 4 MiB; the 80 readings' whole picture is gigabytes
  qsizetype largest = 0;
  int bands = 0;
  const auto painting = [&](const ReadingPicture& picture) {
    return [&](QImage& band, int top) {
      largest = std::max(largest, band.sizeInBytes());
      ++bands;
      picture.paint(band, top);
    };
  };
  const int dotsPerMeter = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();

  const std::vector<ReadingSheet> one{castSheet("789678", "出行", "笔记")};
  const ReadingPicture picture(store, one, {});
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  ASSERT_TRUE(writePng(picture.size(), dotsPerMeter, painting(picture), png));
  EXPECT_GT(bands, 1);
  // The same pixels as the picture painted whole, but for the rounding of an
  // antialiased edge under the picture's magnification (one level of a colour
  // channel at most).
  const QImage banded = QImage::fromData(png.data(), "PNG").convertToFormat(QImage::Format_RGB32);
  const QImage whole = readingPicture(store, one, {}).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(banded.size(), whole.size());
  int largestDifference = 0;
  for (int y = 0; y < whole.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(banded.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
    for (int x = 0; x < whole.width(); ++x) {
      largestDifference = std::max({largestDifference, std::abs(qRed(a[x]) - qRed(b[x])),
                                    std::abs(qGreen(a[x]) - qGreen(b[x])), std::abs(qBlue(a[x]) - qBlue(b[x]))});
    }
  }
  EXPECT_LE(largestDifference, 1);

  // Readings enough for a picture of over a gigabyte whole, yet no taller
  // than viewers open: written in bands of a few megabytes.
  std::vector<ReadingSheet> many;
  for (int i = 0; i < 80; ++i) many.push_back(castSheet(i % 2 ? "789678" : "999888", "出行", "笔记"));
  const ReadingPicture longPicture(store, many, {});
  EXPECT_EQ(longPicture.size().width(), 2160);
  EXPECT_GT(qint64(longPicture.size().width()) * longPicture.size().height() * 4, qint64(1) << 30);
  ASSERT_LE(longPicture.size().height(), kPngMostRows);
  CountingDevice counted;
  largest = 0;
  ASSERT_TRUE(writePng(longPicture.size(), dotsPerMeter, painting(longPicture), counted));
  EXPECT_GT(counted.written, 0);
  EXPECT_LE(largest, kMostBytes);

  // Taller than viewers open: nothing is painted or written.
  CountingDevice refused;
  bands = 0;
  EXPECT_FALSE(writePng(QSize(2160, kPngMostRows + 1), dotsPerMeter, painting(longPicture), refused));
  EXPECT_EQ(bands, 0);
  EXPECT_EQ(refused.written, 0);
}

// The reader showing a cast from its 本卦 window, saving with the keys.
class ReaderOutputTest : public ReadingOutputTest {
 protected:
  ReaderOutputTest() {
    chooseInMainWindow(h.views, 101010);
    h.views.chooseMovingLines({false, false, true, true, false, false});
    click(button(h.open(ViewRole::Ben), "按钮_经传"));
    reader().output().setMessageBoxes(boxes);
    reader().output().setFileChooser([this](QWidget*, const SaveRequest& request) {
      suggestions << request.suggestedPath;
      titles << request.title;
      return SaveChoice{answer};
    });
  }
  ReaderWindow& reader() {
    ReaderWindow* window = h.views.sharedReader()->window();
    if (!window) throw std::runtime_error("no reader");
    return *window;
  }
  void press(int key, Qt::KeyboardModifiers modifiers) {
    QApplication::setActiveWindow(&reader());
    pressInReader(reader(), key, modifiers);
  }
  std::vector<std::string> files() const { return directoryEntries(dir.path()); }

  ViewWindowsHarness h;
  AnsweringBoxes boxes;
  QStringList suggestions, titles;
  QString answer;
};

TEST_F(ReaderOutputTest, TheKeysSuggestADatedNameInDocumentsAndSaveTheCastTheReaderShows) {
  // A home with a documents folder (without one the home folder is suggested).
  TemporaryDirectory homeFolder;
  std::filesystem::create_directory(homeFolder.path() / "Documents");
  const ScopedHome home(QString::fromStdString(homeFolder.path().string()));
  answer = QString::fromStdString(dir.file("既济"));  // no suffix: the chosen type's is added
  press(Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(suggestions.size(), 1);
  const QString documents = QString::fromStdString(homeFolder.file("Documents"));
  EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
  EXPECT_EQ(suggestions[0],
            QDir(documents).filePath(QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 水火既济.pdf")));
  ASSERT_TRUE(fileExists(dir.file("既济.pdf")));
  const QString text = pdfPages(QString::fromStdString(dir.file("既济.pdf"))).join(QString());
  EXPECT_TRUE(text.contains(QStringLiteral("泽雷随")));
  EXPECT_TRUE(text.contains(QStringLiteral("789678")));
  EXPECT_TRUE(text.contains(folded(passageOf(store, 63, PassageKind::Line, 4, ReaderScript::Simplified))));

  answer = QString::fromStdString(dir.file("既济.png"));
  press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(suggestions.size(), 2);
  EXPECT_TRUE(suggestions[1].endsWith(QStringLiteral(" 水火既济.png")));
  QImage saved(answer);
  EXPECT_EQ(saved.width(), 2160);
  EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('\n').toStdString();
  EXPECT_EQ(files(), (std::vector<std::string>{"既济.pdf", "既济.png"}));
}

// The save menu, its button's tip and the save dialog's title follow the
// script the reader shows, back and forth.
TEST_F(ReaderOutputTest, TheSaveMenuFollowsTheScriptShown) {
  auto* button = reader().findChild<QToolButton*>(QStringLiteral("outputButton"));
  ASSERT_NE(button, nullptr);
  const struct {
    QToolButton* scriptButton;
    QStringList items;
    QString tip, title;
  } cases[] = {{reader().traditionalButton(),
                {QStringLiteral("打印…"), QStringLiteral("導出 PDF…"), QStringLiteral("導出圖片…")},
                QStringLiteral("打印、導出 PDF 或圖片"),
                QStringLiteral("導出 PDF")},
               {reader().findChild<QToolButton*>(QStringLiteral("simplifiedButton")),
                {QStringLiteral("打印…"), QStringLiteral("导出 PDF…"), QStringLiteral("导出图片…")},
                QStringLiteral("打印、导出 PDF 或图片"),
                QStringLiteral("导出 PDF")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip.toStdString());
    ASSERT_NE(c.scriptButton, nullptr);
    click(c.scriptButton);
    QStringList items;
    for (QAction* action : button->menu()->actions()) items << action->text();
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(button->toolTip(), c.tip);
    titles.clear();
    answer.clear();  // cancelled
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(titles, QStringList{c.title});
  }
}

TEST_F(ReaderOutputTest, ThePrintPreviewPaintsWhatThePdfHolds) {
  const QString printed = QString::fromStdString(dir.file("printed.pdf"));
  int runs = 0;
  reader().output().setPrintRunner([&](QWidget*, const std::function<void(QPagedPaintDevice&)>& paint) {
    ++runs;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);  // as the printing module's printer
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    paint(printer);
  });
  press(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(runs, 1);
  answer = QString::fromStdString(dir.file("saved.pdf"));
  reader().output().exportPdf();
  mapped(printed);  // the PDF written through the printer has the writer's text mapping
  const QStringList printedPages = pdfPages(printed);
  EXPECT_GT(printedPages.size(), 0);
  EXPECT_EQ(printedPages, pdfPages(answer));
}

// What the user answers, and what is then on the disk and said.
struct TargetCase {
  const char* name;
  const char* existing;  // a file there before, with this content; null: none
  const char* chosen;    // the dialog's answer; "" cancels
  bool replace;          // the answer to the question
  bool asked;
  bool written;         // reading.pdf holds a PDF afterwards
  const char* message;  // a message containing this, or null for none
};

class ReaderTargetTest : public ReaderOutputTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(ReaderTargetTest, NothingIsWrittenUnlessTheTargetIsFreeOrReplaceable) {
  const TargetCase& c = GetParam();
  if (c.existing) writeBytes(dir.file("reading.pdf"), c.existing);
  writeBytes(dir.file("plain.txt"), "x");
  answer = *c.chosen ? QString::fromStdString(dir.file(c.chosen)) : QString();
  boxes.answer = c.replace;
  const QString written = reader().output().exportPdf();

  EXPECT_EQ(boxes.asked.size(), c.asked ? 1 : 0);
  if (c.asked) {
    EXPECT_TRUE(boxes.asked[0].contains(QString::fromStdString(dir.file("reading.pdf"))));
  }
  const std::string bytes = readBytes(dir.file("reading.pdf"));
  if (c.written) {
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_FALSE(written.isEmpty());
  } else {
    EXPECT_EQ(bytes, c.existing ? c.existing : "");
    EXPECT_TRUE(written.isEmpty());
  }
  if (c.message) {
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].contains(QString::fromUtf8(c.message))) << boxes.shown[0].toStdString();
  } else {
    EXPECT_TRUE(boxes.shown.isEmpty());
  }
  // No temporary file is left beside the target.
  std::vector<std::string> expected{"plain.txt"};
  if (c.existing || c.written) expected.push_back("reading.pdf");
  EXPECT_EQ(files(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ReaderTargetTest,
    testing::Values(TargetCase{"Cancelled", nullptr, "", false, false, false, nullptr},
                    TargetCase{"NewFile", nullptr, "reading.pdf", false, false, true, nullptr},
                    TargetCase{"ExistingKept", "old", "reading.pdf", false, true, false, nullptr},
                    TargetCase{"ExistingReplaced", "old", "reading.pdf", true, true, true, nullptr},
                    TargetCase{"SuffixAddedBeforeAsking", "old", "reading", false, true, false, nullptr},
                    TargetCase{"FolderThatIsAFile", nullptr, "plain.txt/reading.pdf", false, false, false,
                               "无法写入文件"}),
    [](const testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

// The notes of 本义 and 程传 are printed where the reader shows them: 本义's
// in brackets inside the passage at their place, 程传's headed 程传 after the
// part of the passage they explain, the passage going on after them.
TEST_F(ReaderOutputTest, TheCommentaryTheReaderShowsIsPrintedWhereItStands) {
  const NoteStore notes(builtDatabasePath());
  const int judgement = seqOf(*h.views.sharedReader(), 63, PassageKind::Judgement);
  const QList<uint> passage = passageOf(store, 63, PassageKind::Judgement, 0, ReaderScript::Simplified).toUcs4();
  const auto piece = [&](qsizetype from, qsizetype to) {
    return folded(QString::fromUcs4(reinterpret_cast<const char32_t*>(passage.constData()) + from, to - from));
  };
  std::vector<PassageNote> judgementNotes = notes.notesOf(judgement, judgement);
  ASSERT_TRUE(std::any_of(judgementNotes.begin(), judgementNotes.end(),
                          [](const PassageNote& note) { return note.source == NoteSource::Benyi; }));
  ASSERT_TRUE(std::any_of(judgementNotes.begin(), judgementNotes.end(),
                          [](const PassageNote& note) { return note.source == NoteSource::Chengzhuan; }));
  std::stable_sort(judgementNotes.begin(), judgementNotes.end(), [](const PassageNote& a, const PassageNote& b) {
    if (a.anchorSimplified != b.anchorSimplified) return a.anchorSimplified < b.anchorSimplified;
    return a.source == NoteSource::Benyi && b.source != NoteSource::Benyi;
  });
  const struct {
    ReaderNotes shown;
    bool benyi;
    bool chengzhuan;
  } cases[] = {{ReaderNotes::None, false, false},
               {ReaderNotes::Benyi, true, false},
               {ReaderNotes::Chengzhuan, false, true},
               {ReaderNotes::Both, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shown));
    reader().setShownNotes(c.shown);
    answer = QString::fromStdString(dir.file("notes" + std::to_string(static_cast<int>(c.shown)) + ".pdf"));
    ASSERT_EQ(reader().output().exportPdf(), answer);
    const QString text = pdfPages(answer).join(QString());
    // The passage in order: each part of its text, each note shown right after the part before its place.
    QStringList expected;
    qsizetype done = 0;
    for (const PassageNote& note : judgementNotes) {
      const bool benyi = note.source == NoteSource::Benyi;
      if (!(benyi ? c.benyi : c.chengzhuan)) continue;
      const qsizetype place = std::clamp<qsizetype>(note.anchorSimplified, done, passage.size());
      const QString opening = folded(QString::fromStdString(note.simplified)).left(12);
      expected << piece(done, place) + (benyi ? QStringLiteral("（") : QStringLiteral("程传（")) + opening;
      done = place;
    }
    expected << piece(done, passage.size());
    qsizetype from = 0;
    for (const QString& part : expected) {
      const qsizetype found = text.indexOf(part, from);
      EXPECT_GE(found, 0) << part.toStdString();
      if (found >= 0) from = found + part.size();
    }
    EXPECT_EQ(text.contains(QStringLiteral("程传（")), c.chengzhuan);
    // Not in paragraphs of their own under the passage.
    EXPECT_FALSE(text.contains(QStringLiteral("本义：")));
    EXPECT_FALSE(text.contains(QStringLiteral("程传：")));
  }
}

// A hexagram looked up, not cast: today's date in the name, no cast part and no rule.
TEST_F(ReaderOutputTest, APlainLookUpHasNoCastPartAndNoRule) {
  reader().showRequest(ReaderRequest::forHexagram(63));
  answer = QString::fromStdString(dir.file("look-up.pdf"));
  press(Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(suggestions.size(), 1);
  EXPECT_TRUE(QFileInfo(suggestions[0]).fileName().startsWith(QDate::currentDate().toString(Qt::ISODate) + " 水火既济"))
      << suggestions[0].toStdString();
  const QString text = pdfPages(answer).join(QString());
  EXPECT_TRUE(text.startsWith(QStringLiteral("水火既济"))) << text.left(100).toStdString();
  EXPECT_TRUE(text.contains(folded(passageOf(store, 63, PassageKind::Judgement, 0, ReaderScript::Simplified))));
  for (const QString& absent :
       {QStringLiteral("问："), QStringLiteral("起卦"), QStringLiteral("六爻（自初爻起）"), QStringLiteral("789678")})
    EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
  // No rule's sentence, whichever lines a cast of 水火既济 might move.
  for (int lines = 1; lines < 64; ++lines) {
    MovingLines moving{};
    for (std::size_t line = 0; line < 6; ++line) moving[line] = (lines >> line) & 1;
    const QString sentence = folded(QString::fromStdString(readingGuideFor("101010", moving).sentence));
    EXPECT_FALSE(text.contains(sentence)) << sentence.toStdString();
  }
}

// The printer's paper is kept: printing lays the pages out on it, not on A4.
TEST_F(ReaderOutputTest, PrintingUsesThePrintersPaper) {
  const QString printed = QString::fromStdString(dir.file("letter.pdf"));
  reader().output().setPrintRunner([&](QWidget*, const std::function<void(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);  // as the printing module's printer
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageLayout(readingPageLayout(QPageSize(QPageSize::Letter)));
    paint(printer);
  });
  press(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {printed}).contains(QStringLiteral("pts (letter)")));
}

// Without its printing module (no file, or one cut short) the program says
// that it cannot print, and names the module, instead of showing nothing.
TEST_F(ReaderOutputTest, WithoutThePrintingModulePrintingSaysSo) {
  const QString cutShort = QString::fromStdString(dir.file("orlenta-printing.so"));
  {
    QFile file(cutShort);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "\x7f"
        "ELF");
  }
  for (const QString& module : {QString::fromStdString(dir.file("absent.so")), cutShort}) {
    SCOPED_TRACE(module.toStdString());
    boxes.shown.clear();
    reader().output().setPrintingModule(module);
    press(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].contains(QStringLiteral("无法打印"))) << boxes.shown[0].toStdString();
    EXPECT_TRUE(boxes.shown[0].contains(module)) << boxes.shown[0].toStdString();
  }
}

TEST_F(ReaderOutputTest, AFolderChosenAsTheFileIsNamedInAMessage) {
  std::filesystem::create_directory(dir.path() / "folder.pdf");
  answer = QString::fromStdString(dir.file("folder.pdf"));
  EXPECT_TRUE(reader().output().exportPdf().isEmpty());
  ASSERT_EQ(boxes.shown.size(), 1);
  EXPECT_TRUE(boxes.shown[0].contains(QStringLiteral("无法写入文件")));
  EXPECT_TRUE(boxes.asked.isEmpty());
}

TEST_F(ReaderOutputTest, ABookPageHasNothingToPrint) {
  reader().showRequest(ReaderRequest::forBook("系辞上"));
  EXPECT_FALSE(reader().output().pdfAction()->isEnabled());
  press(Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(suggestions.isEmpty());
  EXPECT_FALSE(reader().findChild<QToolButton*>(QStringLiteral("outputButton"))->isEnabled());
}

TEST_F(ReadingOutputTest, TheJournalsSelectedReadingsMakeOnePdfInTheirOrder) {
  Journal journal(dir.file("journal.db"));
  const std::vector<std::pair<std::string, std::string>> casts{
      {"789678", "第一问"}, {"999888", "第二问"}, {"666777", "第三问"}, {"777777", "不选"}};
  for (const auto& [digits, question] : casts) {
    Reading reading;
    reading.castAt = "2026-12-13 10:00:00";
    reading.digits = digits;
    reading.question = question;
    journal.add(reading);
  }
  AnsweringBoxes boxes;
  auto* window = new JournalWindow(journal, boxes);
  ReadingOutput& output = attachOutput(*window, boxes);
  QString chosen = QString::fromStdString(dir.file("three.pdf"));
  output.setFileChooser([&](QWidget*, const SaveRequest&) { return SaveChoice{chosen}; });
  window->show();
  // The list is newest first: the last added on top. Select rows 1..3.
  auto* table = window->findChild<QTableView*>(QStringLiteral("readingsTable"));
  ASSERT_NE(table, nullptr);
  table->selectionModel()->select(QItemSelection(table->model()->index(1, 0), table->model()->index(3, 0)),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QApplication::setActiveWindow(window);
  QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier);
  const QStringList pages = pdfPages(chosen);
  ASSERT_FALSE(pages.isEmpty());
  const QString text = pages.join(QString());
  EXPECT_FALSE(text.contains(QStringLiteral("不选")));
  // Shown order: 第三问, 第二问, 第一问; each begins a page.
  qsizetype from = 0;
  for (const QString& heading :
       {QStringLiteral("问：第三问"), QStringLiteral("问：第二问"), QStringLiteral("问：第一问")}) {
    const qsizetype at = text.indexOf(heading, from);
    EXPECT_GE(at, from) << heading.toStdString();
    from = at < 0 ? from : at;
    EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [&](const QString& page) { return page.startsWith(heading); }),
              1)
        << heading.toStdString();
  }
  delete window;
}

// The picture of more readings than image viewers can show in one picture
// (200 are well over a million rows) is refused with a message before a
// file is asked for; nothing is written.
TEST_F(ReadingOutputTest, APictureTallerThanViewersOpenIsRefusedBeforeAFileIsChosen) {
  Journal journal(dir.file("journal.db"));
  for (int i = 0; i < 200; ++i) {
    Reading reading;
    reading.castAt = "2026-12-13 10:00:00";
    reading.digits = i % 2 ? "789678" : "999888";
    reading.question = "出行";
    journal.add(reading);
  }
  AnsweringBoxes boxes;
  auto* window = new JournalWindow(journal, boxes);
  ReadingOutput& output = attachOutput(*window, boxes);
  int asked = 0;
  output.setFileChooser([&](QWidget*, const SaveRequest&) {
    ++asked;
    return SaveChoice{QString::fromStdString(dir.file("all.png"))};
  });
  window->show();
  auto* table = window->findChild<QTableView*>(QStringLiteral("readingsTable"));
  ASSERT_NE(table, nullptr);
  table->selectAll();
  QApplication::setActiveWindow(window);
  QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(boxes.shown.size(), 1);
  EXPECT_TRUE(boxes.shown.front().startsWith(QStringLiteral("无法导出图片：200 条记录的图片高")))
      << boxes.shown.front().toStdString();
  EXPECT_FALSE(std::filesystem::exists(dir.file("all.png")));
  delete window;
}

// The journal window's keys: Ctrl+P prints the selected reading, Ctrl+Shift+E
// saves its picture.
TEST_F(ReadingOutputTest, TheJournalWindowPrintsAndSavesThePictureWithItsKeys) {
  Journal journal(dir.file("journal.db"));
  Reading reading;
  reading.castAt = "2025-03-01 10:20:30";
  reading.digits = "789678";
  reading.question = "出行";
  journal.add(reading);
  AnsweringBoxes boxes;
  auto* window = new JournalWindow(journal, boxes);
  ReadingOutput& output = attachOutput(*window, boxes);
  const QString printed = QString::fromStdString(dir.file("printed.pdf"));
  int prints = 0;
  output.setPrintRunner([&](QWidget*, const std::function<void(QPagedPaintDevice&)>& paint) {
    ++prints;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);  // as the printing module's printer
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageLayout(readingPageLayout());
    paint(printer);
  });
  QStringList suggested;
  const QString picture = QString::fromStdString(dir.file("picture.png"));
  output.setFileChooser([&](QWidget*, const SaveRequest& request) {
    suggested << request.suggestedPath;
    return SaveChoice{picture};
  });
  window->show();
  auto* table = window->findChild<QTableView*>(QStringLiteral("readingsTable"));
  ASSERT_NE(table, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  table->setFocus();
  table->selectionModel()->select(table->model()->index(0, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

  ASSERT_EQ(window->selectedReadings().size(), 1u);
  QTest::keyClick(table, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(prints, 1);
  mapped(printed);
  const QStringList pages = pdfPages(printed);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(pages.front().startsWith(QStringLiteral("问：出行"))) << pages.front().left(100).toStdString();

  QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(suggested.size(), 1);
  EXPECT_EQ(QFileInfo(suggested[0]).fileName(), QStringLiteral("2025-03-01 水火既济.png"));
  const QImage saved(picture);
  EXPECT_EQ(saved.width(), 2160);
  EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('\n').toStdString();
  delete window;
}

// What a line edit does under the X11 key scheme of a Linux desktop: it
// claims Ctrl+E (end of line) before any shortcut sees it. The offscreen
// platform has the Windows scheme, so the test gives the controls that one.
class ClaimsEndOfLine final : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_E || key->modifiers() != Qt::ControlModifier) return false;
    key->accept();
    return true;
  }
};

// The journal window's keys work whichever control has the focus: the filter
// box (which has it when the window opens) takes Ctrl+E as end-of-line.
TEST_F(ReadingOutputTest, TheJournalWindowsKeysWorkFromEveryControl) {
  Journal journal(dir.file("journal.db"));
  Reading reading;
  reading.castAt = "2025-03-01 10:20:30";
  reading.digits = "789678";
  journal.add(reading);
  AnsweringBoxes boxes;
  auto* window = new JournalWindow(journal, boxes);
  ReadingOutput& output = attachOutput(*window, boxes);
  QStringList asked;  // the suggested names, cancelled
  output.setFileChooser([&](QWidget*, const SaveRequest& request) {
    asked << QFileInfo(request.suggestedPath).suffix();
    return SaveChoice{};
  });
  int prints = 0;
  output.setPrintRunner([&](QWidget*, const std::function<void(QPagedPaintDevice&)>&) { ++prints; });
  ClaimsEndOfLine x11Keys;
  for (QWidget* control : window->findChildren<QWidget*>()) control->installEventFilter(&x11Keys);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* table = window->findChild<QTableView*>(QStringLiteral("readingsTable"));
  table->selectionModel()->select(table->model()->index(0, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  auto* filter = window->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
  ASSERT_NE(filter, nullptr);
  const struct {
    const char* name;
    QWidget* focus;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    const char* suffix;  // the file asked for; null: printed
  } cases[] = {
      {"Ctrl+E from the filter box", filter, Qt::ControlModifier, Qt::Key_E, "pdf"},
      {"Ctrl+Shift+E from the filter box", filter, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_E, "png"},
      {"Ctrl+P from the filter box", filter, Qt::ControlModifier, Qt::Key_P, nullptr},
      {"Ctrl+E from the list", table, Qt::ControlModifier, Qt::Key_E, "pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    asked.clear();
    prints = 0;
    c.focus->setFocus();
    QTest::keyClick(c.focus, c.key, c.modifiers);
    EXPECT_EQ(asked, c.suffix ? QStringList{QString::fromLatin1(c.suffix)} : QStringList{});
    EXPECT_EQ(prints, c.suffix ? 0 : 1);
  }
  EXPECT_TRUE(filter->text().isEmpty());
  delete window;
}

// A cast reaches the reader with what the journal keeps of it: typed with a
// question in the main window, re-opened from the journal, made in the
// casting window. The reader's PDF has its question, time and way, and the
// suggested name the cast's date.
class ChosenCastOutputTest : public ReadingOutputTest {
 protected:
  ChosenCastOutputTest() {
    QApplication::setActiveWindow(&driver.window());
    QCoreApplication::processEvents();
  }
  ~ChosenCastOutputTest() override { readings.reset(); }

  void openReaderFromBen() {
    ViewWindow* ben = h.views.window(ViewRole::Ben);
    ASSERT_NE(ben, nullptr);
    click(button(*ben, "按钮_经传"));
  }
  // The reader's PDF through its Ctrl+E, folded; the suggested file name in `suggested`.
  QString readerPdf(const char* name) {
    ReaderWindow* reader = h.views.sharedReader()->window();
    if (!reader) {
      ADD_FAILURE() << "no reader";
      return {};
    }
    const QString path = QString::fromStdString(dir.file(name));
    reader->output().setMessageBoxes(boxes);
    reader->output().setFileChooser([&](QWidget*, const SaveRequest& request) {
      suggested = QFileInfo(request.suggestedPath).fileName();
      return SaveChoice{path};
    });
    QApplication::setActiveWindow(reader);
    pressInReader(*reader, Qt::Key_E, Qt::ControlModifier);
    return pdfPages(path).join(QString());
  }

  ViewWindowsHarness h;
  AnsweringBoxes boxes;
  MainWindowDriver driver{h.state.handlers, [this](const std::string& text) { return h.store.search(text); }, boxes,
                          h.views};
  QDateTime now;
  std::unique_ptr<Readings> readings =
      std::make_unique<Readings>(driver.window(), h.state.handlers, boxes, dir.file("journal.db"),
                                 std::make_unique<SystemRandomSource>(), [this] { return now; });
  QString suggested;
};

TEST_F(ChosenCastOutputTest, TheReadersPdfHasTheCastsQuestionTimeAndWay) {
  // A cast typed into the search box at `when`, read from its 本卦 window.
  const auto typedAt = [&](QDateTime when, QString text) -> std::function<void()> {
    return [this, when, text] {
      now = when;
      driver.choose(text);
      openReaderFromBen();
    };
  };
  const struct {
    const char* path;
    std::function<void()> cast;  // the cast made, the reader showing it
    const char* fileName;
    QStringList shown;  // in this order
  } cases[] = {
      {"typed in the main window",
       typedAt(QDateTime(QDate(2025, 3, 1), QTime(10, 20, 30)), QStringLiteral("789678 问：出行")),
       "2025-03-01 水火既济.pdf",
       {"问：出行", "起卦时间：2025-03-0110:20:30", "起卦方式：输入", "789678", "泽雷随"}},
      {"typed, no line moving",
       typedAt(QDateTime(QDate(2025, 2, 3), QTime(4, 5, 6)), QStringLiteral("777777 问：守成")),
       "2025-02-03 乾为天.pdf",
       {"问：守成", "起卦时间：2025-02-0304:05:06", "起卦方式：输入", "777777", "占法："}},
      {"re-opened from the journal",
       [&] {
         now = QDateTime(QDate(2025, 4, 2), QTime(8, 0, 0));
         driver.choose(QStringLiteral("999888 问：明年"));
         now = QDateTime(QDate(2025, 4, 3), QTime(9, 0, 0));
         driver.choose(QStringLiteral("789678 问：迁居"));
         readings->openJournal();
         auto* table = readings->journalWindow()->findChild<QTableView*>(QStringLiteral("readingsTable"));
         ASSERT_NE(table, nullptr);
         // Newest first: 迁居, 明年, 出行, 守成. The reader follows the 本卦 window.
         table->setFocus();
         table->setCurrentIndex(table->model()->index(1, 0));
         QTest::keyClick(table, Qt::Key_Return);
         QCoreApplication::processEvents();
       },
       "2025-04-02 地天泰.pdf",
       {"问：明年", "起卦时间：2025-04-0208:00:00", "起卦方式：输入", "999888", "坤为地"}},
      {"made in the casting window",
       [&] {
         now = QDateTime(QDate(2025, 5, 6), QTime(7, 8, 9));
         readings->openCasting();
         CastingWindow* casting = readings->castingWindow();
         ASSERT_NE(casting, nullptr);
         QApplication::setActiveWindow(casting);
         QTest::keyClick(casting, Qt::Key_4, Qt::AltModifier);
         casting->findChild<QDateTimeEdit*>(QStringLiteral("momentEdit"))
             ->setDateTime(QDateTime(QDate(2023, 9, 8), QTime(20, 30)));
         ASSERT_EQ(casting->cast().digits(), "878987");
         casting->findChild<QLineEdit*>(QStringLiteral("questionEdit"))->setText(QStringLiteral("出行"));
         QTest::keyClick(casting, Qt::Key_Return);
         ASSERT_EQ(driver.searchBox()->text(), QStringLiteral("878987 问：出行"));
         openReaderFromBen();
       },
       "2025-05-06 火水未济.pdf",
       {"问：出行", "起卦时间：2025-05-0607:08:09", "起卦方式：梅花·时间癸卯年七月廿四戌时", "878987", "山水蒙"}},
  };
  int written = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    c.cast();
    const QString text = readerPdf(("cast" + std::to_string(++written) + ".pdf").c_str());
    EXPECT_EQ(suggested, QString::fromUtf8(c.fileName));
    qsizetype from = 0;
    for (const QString& wanted : c.shown) {
      const qsizetype at = text.indexOf(wanted, from);
      EXPECT_GE(at, 0) << wanted.toStdString() << " not after position " << from << " in "
                       << text.left(300).toStdString();
      if (at >= 0) from = at + wanted.size();
    }
  }
  EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join('\n').toStdString();
}

}  // namespace
}  // namespace orlenta::test
