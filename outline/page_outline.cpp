/*
 * Builds a PageOutline for a hexagram's or a book's passages. pageOutline creates an
 * OutlineWriter, which filters the notes once by the chosen commentaries, appends headings,
 * passages and notices, and hands the list over with take. writeHexagram looks each part up by
 * kind in a fixed order, so the page order comes from this code rather than from the stored order,
 * except for 文言, which keeps the stored order. Either writer stops after the title with a notice
 * when the texts' status is not Found.
 */
#include "outline/page_outline.h"

#include <algorithm>
#include <map>

#include "model/chinese_number.h"
#include "model/hexagram_code.h"
#include "store/texts/book_chapter.h"

namespace orlenta {

namespace {

class OutlineWriter {
 public:
  // shownNotes_ points into texts.notes, and options_ is a reference, so both must outlive the
  // writer. When notes is null, no notes are shown.
  OutlineWriter(const PageTexts& texts, const OutlineOptions& options) : options_(options) {
    if (!texts.notes) return;
    for (const PassageNote& note : *texts.notes)
      if (note.source == NoteSource::Benyi ? options.benyi : options.chengzhuan) shownNotes_.push_back(&note);
  }

  bool traditional() const { return options_.script == PageScript::Traditional; }
  std::string label(const char* simplified, const char* traditionalText) const {
    return traditional() ? traditionalText : simplified;
  }

  void heading(int level, std::string text) { outline_.items.emplace_back(OutlineHeading{level, std::move(text)}); }

  void passage(const Passage& passage, std::string prefix = {}) {
    // Seq 0 is never principal, because principal 0 means none. Principal outranks marked.
    const bool principal = passage.seq != 0 && passage.seq == options_.principal;
    const bool marked = std::find(options_.marked.begin(), options_.marked.end(), passage.seq) != options_.marked.end();
    outline_.items.emplace_back(
        OutlinePassage{passage.seq, passage.kind, passage.position, std::move(prefix),
                       principal ? PassageMark::Principal
                       : marked  ? PassageMark::Marked
                                 : PassageMark::None,
                       passageRuns(passage, shownNotes_, options_.script, options_.markedNote)});
  }

  // False, with a notice, when the texts cannot be shown.
  bool readable(PassageReadStatus status) {
    if (status == PassageReadStatus::Found) return true;
    // NoPassages gives the notice that the database lacks 传文; any other failed status gives the
    // read-failure notice.
    const bool none = status == PassageReadStatus::NoPassages;
    outline_.items.emplace_back(
        OutlineNotice{none, none ? label("这个数据库没有传文（彖、象、文言、系辞等），无法显示经传。",
                                         "這個資料庫沒有傳文（彖、象、文言、繫辭等），無法顯示經傳。")
                                 : label("无法读取数据库中的经传。", "無法讀取資料庫中的經傳。")});
    return false;
  }

  PageOutline take() { return std::move(outline_); }

 private:
  const OutlineOptions& options_;
  std::vector<const PassageNote*> shownNotes_;
  PageOutline outline_;
};

// Position 0 matches any position. The first match in stored order wins, so a second passage of
// the same kind is never shown.
const Passage* findPassage(const std::vector<Passage>& passages, PassageKind kind, int position = 0) {
  for (const Passage& passage : passages)
    if (passage.kind == kind && (position == 0 || passage.position == position)) return &passage;
  return nullptr;
}

void writeHexagram(OutlineWriter& out, const HexagramPassages& found, const OutlineOptions& options) {
  if (!options.readingTextsOnly)
    out.heading(1, "第" + chineseNumber(found.name.hexagram) + "卦 " +
                       (out.traditional() ? found.name.traditional : found.name.simplified));
  // The title is written before this check, so a page whose texts fail still shows its title.
  if (!out.readable(found.status)) return;
  const std::vector<Passage>& passages = found.passages;
  const auto part = [&](PassageKind kind, const char* simplified, const char* traditional) {
    if (const Passage* passage = findPassage(passages, kind)) {
      out.heading(2, out.label(simplified, traditional));
      out.passage(*passage);
    }
  };
  part(PassageKind::Judgement, "卦辞", "卦辭");
  part(PassageKind::Tuan, "彖曰", "彖曰");
  part(PassageKind::Image, "象曰", "象曰");

  const std::string xiang = out.label("象曰：", "象曰：");
  // Line names need each line's yin or yang from the hexagram's code, for example 初九 against 初六.
  const LineList lines = lineListFromCode(found.name.code);
  for (int position = 1; position <= 6; ++position) {
    const Passage* line = findPassage(passages, PassageKind::Line, position);
    if (!line) continue;
    out.heading(3, linePositionName(position, isYangAt(lines, position)));
    out.passage(*line);
    // The line's 小象 follows it at once, with the 象曰： prefix.
    if (const Passage* image = findPassage(passages, PassageKind::LineImage, position)) out.passage(*image, xiang);
  }
  if (const Passage* yong = findPassage(passages, PassageKind::Yong)) {
    out.heading(3, yongName(found.name.code));
    out.passage(*yong);
    if (const Passage* image = findPassage(passages, PassageKind::YongImage)) out.passage(*image, xiang);
  }
  // Reading texts alone end after 用九/用六's 象.
  if (options.readingTextsOnly) return;

  // One 文言 heading goes before the first 文言 passage. Unlike part, every 文言 passage is written.
  bool wenyanHeading = false;
  for (const Passage& passage : passages) {
    if (passage.kind != PassageKind::Wenyan) continue;
    if (!wenyanHeading) out.heading(2, out.label("文言", "文言"));
    wenyanHeading = true;
    out.passage(passage);
  }
  part(PassageKind::Xugua, "序卦", "序卦");
  part(PassageKind::Zagua, "杂卦", "雜卦");
}

void writeBook(OutlineWriter& out, const std::string& name, const BookPassages* book, const OutlineOptions& options) {
  out.heading(1, bookTitleIn(name, options.script));
  // A null book counts as NotFound, and returning here keeps book from being dereferenced below.
  if (!out.readable(book ? book->status : PassageReadStatus::NotFound)) return;
  // Each chapter under its name as readers cite it (第一章 …, 上篇 / 下篇).
  for (const Passage& paragraph : book->paragraphs) {
    const std::string chapter = bookChapterName(paragraph.book, paragraph.position);
    // An empty chapter name adds no heading, so the paragraph runs on under the previous
    // chapter's.
    if (!chapter.empty()) out.heading(3, chapter);
    out.passage(paragraph);
  }
}

}  // namespace

PageOutline pageOutline(const PageTexts& texts, const OutlineOptions& options) {
  OutlineWriter out(texts, options);
  if (texts.hexagram) writeHexagram(out, *texts.hexagram, options);
  else writeBook(out, texts.bookName, texts.book, options);
  return out.take();
}

std::string bookTitleIn(const std::string& book, PageScript script) {
  // Only these five names change. Any other name, or the simplified script, returns the name
  // unchanged.
  static const std::map<std::string, std::string> traditionalTitles = {
      {"系辞上", "繫辭上"}, {"系辞下", "繫辭下"}, {"说卦", "說卦"}, {"序卦", "序卦"}, {"杂卦", "雜卦"}};
  const auto found = traditionalTitles.find(book);
  if (script != PageScript::Traditional || found == traditionalTitles.end()) return book;
  return found->second;
}

}  // namespace orlenta
