/*
 * Builds every row of the passages and traditional_names tables. buildPassages first applies the
 * editorial readings to the hexagram sections and maps hexagram titles to numbers. It then splits
 * the 序卦 and 雜卦 books into per-hexagram texts. Each hexagram's passages are emitted in a fixed
 * order, followed by each book's chapters or paragraphs. Classic texts are aligned character by
 * character with the table's simplified text in classicText, and all other passages go through
 * commentaryTexts. Every commentary call shares one simplified-readings vector, and any reading
 * whose uses count is still zero at the end throws.
 */
#include "tools/passage_generator/passages.h"

#include "tools/passage_generator/utf8_text.h"

#include <map>
#include <stdexcept>

namespace orlenta::texts {
namespace {

// The pair of script versions for one passage, moved into a Passage by add in buildPassages.
struct Texts {
  std::string traditional;
  std::string simplified;
};

// A passage of the commentaries: the citation rule, then t2s, the simplified
// readings and the simplified quotation marks.
Texts commentaryTexts(std::u32string_view base, const SimplifiedConverter& converter,
                      std::vector<SimplifiedReading>& simplifiedReadings) {
  // The citation rule runs before conversion, so the traditional column and the t2s input lose the
  // same quotation marks.
  const std::string traditional = utf8Of(withCitationsUnquoted(base));
  return {traditional,
          withSimplifiedQuotes(withSimplifiedReadings(converter.toSimplified(traditional), simplifiedReadings))};
}

// A text of the classic: the base text's characters with the punctuation of
// the simplified text, provided both say the same character for character.
Texts classicText(std::u32string_view base, const std::string& simplified, const SimplifiedConverter& converter,
                  const std::string& where) {
  const std::u32string traditionalCharacters = withoutPunctuation(base);
  const std::u32string simplifiedText = codePointsOf(simplified);
  const std::u32string simplifiedCharacters = withoutPunctuation(simplifiedText);
  const std::u32string converted = codePointsOf(converter.toSimplified(utf8Of(traditionalCharacters)));
  // Equal lengths are checked separately because the loop below takes one base character for each
  // non-punctuation character of the simplified text, and matching t2s output alone does not
  // guarantee that count.
  if (converted != simplifiedCharacters || traditionalCharacters.size() != simplifiedCharacters.size())
    throw std::runtime_error(where + ": the base text " + utf8Of(traditionalCharacters) + " (t2s " + utf8Of(converted) +
                             ") differs from the table's " + utf8Of(simplifiedCharacters) +
                             "; add its reading to the editorial table");
  std::u32string traditional;
  std::size_t next = 0;
  // The loop keeps the table's punctuation and puts the next base character in place of every
  // other character; e.g. base 元亨利貞 and table 元亨，利贞 give 元亨，利貞.
  for (const char32_t c : simplifiedText) traditional.push_back(isPunctuation(c) ? c : traditionalCharacters[next++]);
  return {utf8Of(traditional), simplified};
}

std::u32string* readingTarget(HexagramSection& section, const EditorialReading& reading) {
  if (reading.kind == "judgement") return &section.judgement;
  if (reading.kind == "image") return &section.image;
  // Reading the table limits position to 1..6 for line and line_image, so the index is 0..5.
  const auto index = static_cast<std::size_t>(reading.position - 1);
  return reading.kind == "line" ? &section.lines[index] : &section.lineImages[index];
}

std::vector<std::u32string> sentences(std::u32string_view paragraph) {
  std::vector<std::u32string> out;
  std::size_t start = 0;
  // Each sentence keeps its closing 。; text after the last 。 becomes a final sentence, and an
  // empty paragraph yields none.
  for (auto end = paragraph.find(U'。'); end != std::u32string_view::npos; end = paragraph.find(U'。', start)) {
    out.emplace_back(paragraph.substr(start, end + 1 - start));
    start = end + 1;
  }
  if (start < paragraph.size()) out.emplace_back(paragraph.substr(start));
  return out;
}

using NameNumbers = std::map<std::u32string, int>;

int numberOfName(const NameNumbers& numbers, std::u32string_view name) {
  const auto found = numbers.find(std::u32string(name));
  if (found == numbers.end()) throw std::runtime_error("unknown hexagram name " + utf8Of(name));
  return found->second;
}

// 《屯》者、盈也。 屯者、物之始生也。 嗑者、合也。: a sentence that says what the hexagram just named means.
bool isDefinition(std::u32string_view sentence) {
  // A name of one or two characters, optionally in 《》, must be followed directly by 者、: 《屯》者、 and
  // 屯者、 pass, while 屯者也 and a three-character name do not.
  std::size_t at = sentence.starts_with(U'《') ? 1 : 0;
  std::size_t length = 0;
  while (at + length < sentence.size() && !isPunctuation(sentence[at + length]) && sentence[at + length] != U'者')
    ++length;
  if (length < 1 || length > 2) return false;
  at += length;
  if (at < sentence.size() && sentence[at] == U'》') ++at;
  return sentence.substr(at, 2) == U"者、";
}

// 序卦: each hexagram's sentence runs to 受之以《X》 and takes the sentences
// that then say what X means. 乾 and 坤 have none; the second paragraph opens
// the lower canon with 咸 without naming it.
std::map<int, std::u32string> sequenceSentences(const BookSection& book, const NameNumbers& numbers) {
  std::map<int, std::u32string> out;
  for (std::size_t p = 0; p < book.paragraphs.size(); ++p) {
    std::vector<std::u32string> all = sentences(book.paragraphs[p]);
    std::size_t first = 0;
    // The second paragraph's first sentence belongs to hexagram 31 without naming it, so it is
    // stored directly and the loop starts after it; at(0) throws on an empty paragraph.
    if (p == 1) {
      out[31] = all.at(0);
      first = 1;
    }
    std::u32string pending;
    int current = 0;
    for (std::size_t s = first; s < all.size(); ++s) {
      const std::u32string& sentence = all[s];
      // Definition sentences directly after a 受之以《X》 sentence are appended to X's text; any other
      // sentence ends that run.
      if (current != 0 && isDefinition(sentence)) {
        out[current] += sentence;
        continue;
      }
      current = 0;
      // Sentences pile up until one introduces a hexagram, and that whole run becomes the
      // hexagram's text.
      pending += sentence;
      const auto lead = sentence.find(U"受之以《");
      if (lead == std::u32string::npos) continue;
      const auto nameStart = lead + 4;
      // The name runs to the next 》, or to the sentence's end if there is none, and numberOfName
      // throws for an unknown name.
      const int number = numberOfName(
          numbers, std::u32string_view(sentence).substr(nameStart, sentence.find(U'》', nameStart) - nameStart));
      if (out.contains(number))
        throw std::runtime_error("序卦 introduces hexagram " + std::to_string(number) + " twice");
      out[number] = pending;
      pending.clear();
      current = number;
    }
    // A paragraph may not end with sentences that lead to no hexagram.
    if (!pending.empty()) throw std::runtime_error("序卦: a sentence leads to no hexagram: " + utf8Of(pending));
  }
  return out;
}

// 雜卦: a sentence names one or two hexagrams. Two named one after the other
// (《臨》《觀》之義) share the sentence; otherwise the sentence is cut before the
// second name (《乾》剛 | 《坤》柔。). A sentence naming none continues the previous one.
std::map<int, std::u32string> miscellanyPhrases(const BookSection& book, const NameNumbers& numbers) {
  std::map<int, std::u32string> out;
  int last = 0;
  const auto place = [&](int number, std::u32string phrase) {
    if (out.contains(number)) throw std::runtime_error("雜卦 names hexagram " + std::to_string(number) + " twice");
    out[number] = std::move(phrase);
    last = number;
  };
  for (const std::u32string& paragraph : book.paragraphs) {
    for (const std::u32string& sentence : sentences(paragraph)) {
      std::vector<std::pair<std::size_t, int>> names;  // position of 《, number
      // Each entry pairs the position of a 《 with the number of the name inside it.
      for (auto open = sentence.find(U'《'); open != std::u32string::npos; open = sentence.find(U'《', open + 1))
        names.emplace_back(open, numberOfName(numbers, std::u32string_view(sentence).substr(
                                                           open + 1, sentence.find(U'》', open) - open - 1)));
      if (names.empty()) {
        if (last == 0) throw std::runtime_error("雜卦 begins without a name");
        // A sentence with no name is appended to the hexagram placed most recently.
        out[last] += sentence;
      } else if (names.size() == 1) {
        place(names[0].second, sentence);
      } else if (names.size() == 2) {
        const std::size_t second = names[1].first;
        // Adjacent names have the first 》 directly before the second 《, so 《臨》《觀》之義 goes whole to
        // both hexagrams.
        if (sentence.find(U'》', names[0].first) + 1 == second) {
          place(names[0].second, sentence);
          place(names[1].second, sentence);
        } else {
          std::u32string head = sentence.substr(0, second);
          while (!head.empty() && (head.back() == U'而' || head.back() == U'，')) head.pop_back();
          place(names[0].second, head);
          place(names[1].second, sentence.substr(second));
        }
      } else {
        throw std::runtime_error("雜卦: a sentence names more than two hexagrams");
      }
    }
  }
  return out;
}

}  // namespace

std::u32string withCitationsUnquoted(std::u32string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != U'「') {
      out.push_back(text[i++]);
      continue;
    }
    // A run of quoted texts, each without quotation marks inside.
    std::u32string contents;
    std::size_t end = i;
    // Consecutive 「…」 groups are merged. The run stops at a 「 with no closing 」 or at a group
    // whose contents hold 「 or 『, leaving end at that group.
    while (end < text.size() && text[end] == U'「') {
      const auto close = text.find(U'」', end + 1);
      const auto inner = text.substr(end + 1, close == std::u32string_view::npos ? 0 : close - end - 1);
      if (close == std::u32string_view::npos || inner.find_first_of(U"「『") != std::u32string_view::npos) break;
      contents += inner;
      end = close + 1;
    }
    const bool opensSentence = i == 0 || std::u32string_view(U"。！？").find(text[i - 1]) != std::u32string_view::npos;
    // The run is unquoted only if it is followed by 、, or by ， when it opens the text or follows
    // 。！？. The following mark is consumed and replaced by ，, so 「潛龍勿用」、陽在下也 becomes 潛龍勿用，陽在下也.
    const bool cited = end > i && end < text.size() && (text[end] == U'、' || (text[end] == U'，' && opensSentence));
    if (cited) {
      out += contents;
      out.push_back(U'，');
      i = end + 1;
    } else if (end > i) {
      // Otherwise the merged run is copied with its marks; when not even one group could be read,
      // the lone 「 is copied and the scan moves on.
      out += text.substr(i, end - i);
      i = end;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::vector<Passage> buildPassages(BaseText base, const std::vector<SimplifiedClassic>& classic,
                                   const std::vector<EditorialReading>& readings,
                                   const std::vector<ChapterOpening>& chapters,
                                   std::vector<SimplifiedReading> simplifiedReadings,
                                   const SimplifiedConverter& converter) {
  const auto commentary = [&](std::u32string_view text) {
    return commentaryTexts(text, converter, simplifiedReadings);
  };
  // Rows are indexed below by hexagram number minus one, so the table must hold exactly 64.
  if (classic.size() != 64) throw std::runtime_error("the table 卦象 must hold 64 hexagrams");
  // Readings are applied before titles are mapped and passages built, so every later step sees the
  // corrected texts.
  for (const EditorialReading& reading : readings)
    applyReading(*readingTarget(base.hexagrams[static_cast<std::size_t>(reading.hexagram - 1)], reading), reading);

  NameNumbers numbers;
  for (const HexagramSection& section : base.hexagrams) numbers[section.title] = section.number;
  // The section's title is 習坎; the added key 坎 lets 序卦 and 雜卦 name it either way.
  numbers[U"坎"] = numbers.at(U"習坎");
  // Books 3 and 4 are taken as 序卦 and 雜卦; at() throws when there are fewer than five books.
  const std::map<int, std::u32string> sequence = sequenceSentences(base.books.at(3), numbers);
  const std::map<int, std::u32string> miscellany = miscellanyPhrases(base.books.at(4), numbers);
  // Every hexagram needs a 雜卦 phrase because miscellany.at(h) below has no fallback; 序卦 may lack
  // some, and those simply get no xugua row.
  if (miscellany.size() != 64)
    throw std::runtime_error("雜卦 names " + std::to_string(miscellany.size()) + " hexagrams, not 64");

  std::vector<Passage> passages;
  const auto add = [&](int hexagram, std::string kind, int position, Texts texts) {
    passages.push_back(
        {hexagram, std::move(kind), {}, position, std::move(texts.traditional), std::move(texts.simplified)});
  };
  for (const HexagramSection& section : base.hexagrams) {
    const int h = section.number;
    const auto& simplified = classic[static_cast<std::size_t>(h - 1)].texts;
    const std::string where = "hexagram " + std::to_string(h);
    add(h, "judgement", 0, classicText(section.judgement, simplified[0], converter, where + " judgement"));
    add(h, "tuan", 0, commentary(section.tuan));
    add(h, "image", 0, classicText(section.image, simplified[1], converter, where + " image"));
    for (std::size_t i = 0; i < 6; ++i) {
      const int position = static_cast<int>(i) + 1;
      add(h, "line", position,
          classicText(section.lines[i], simplified[i + 2], converter, where + " line " + std::to_string(position)));
      add(h, "line_image", position, commentary(section.lineImages[i]));
    }
    if (!section.yong.empty()) {
      // yong rows use position 7, after the six lines, and are emitted only for sections that have
      // a yong text.
      add(h, "yong", 7, commentary(section.yong));
      add(h, "yong_image", 7, commentary(section.yongImage));
    }
    for (std::size_t p = 0; p < section.wenyan.size(); ++p)
      add(h, "wenyan", static_cast<int>(p) + 1, commentary(section.wenyan[p]));
    if (const auto found = sequence.find(h); found != sequence.end()) add(h, "xugua", 0, commentary(found->second));
    add(h, "zagua", 0, commentary(miscellany.at(h)));
  }
  for (const BookSection& book : base.books) {
    // The simplified book name is stored on each row and is also the key matched against the
    // chapters table's book column.
    const std::string bookName = converter.toSimplified(utf8Of(book.title));
    const std::vector<std::u32string> paragraphs = chaptersOf(book, bookName, chapters);
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
      // The position is the 1-based chapter number, or the paragraph number for a book without
      // chapter rows.
      Passage passage{0, "paragraph", bookName, static_cast<int>(p) + 1, {}, {}};
      Texts texts = commentary(paragraphs[p]);
      passage.traditional = std::move(texts.traditional);
      passage.simplified = std::move(texts.simplified);
      passages.push_back(std::move(passage));
    }
  }
  for (const SimplifiedReading& reading : simplifiedReadings)
    if (reading.uses == 0)
      throw std::runtime_error("simplified reading " + reading.converted + " -> " + reading.simplified +
                               " is used nowhere");
  return passages;
}

std::vector<TraditionalName> traditionalNames() {
  static constexpr const char* names[64] = {
      "乾為天",   "坤為地",   "水雷屯", "山水蒙",   "水天需",   "天水訟",   "地水師",   "水地比",
      "風天小畜", "天澤履",   "地天泰", "天地否",   "天火同人", "火天大有", "地山謙",   "雷地豫",
      "澤雷隨",   "山風蠱",   "地澤臨", "風地觀",   "火雷噬嗑", "山火賁",   "山地剝",   "地雷復",
      "天雷无妄", "山天大畜", "山雷頤", "澤風大過", "坎為水",   "離為火",   "澤山咸",   "雷風恆",
      "天山遯",   "雷天大壯", "火地晉", "地火明夷", "風火家人", "火澤睽",   "水山蹇",   "雷水解",
      "山澤損",   "風雷益",   "澤天夬", "天風姤",   "澤地萃",   "地風升",   "澤水困",   "水風井",
      "澤火革",   "火風鼎",   "震為雷", "艮為山",   "風山漸",   "雷澤歸妹", "雷火豐",   "火山旅",
      "巽為風",   "兌為澤",   "風水渙", "水澤節",   "風澤中孚", "雷山小過", "水火既濟", "火水未濟"};
  std::vector<TraditionalName> out;
  for (int i = 0; i < 64; ++i) {
    const std::u32string name = codePointsOf(names[i]);
    // X為Y names the doubled trigram X; the others are two images and the short name.
    const std::u32string shortName = name.size() == 3 && name[1] == U'為' ? name.substr(0, 1) : name.substr(2);
    out.push_back({i + 1, names[i], utf8Of(shortName)});
  }
  return out;
}

}  // namespace orlenta::texts
