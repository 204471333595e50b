/*
 * Matches the text each commentary note quotes against the passages' folded keys, and records
 * where the note belongs in a passage's traditional and simplified text. placeBenyi joins the
 * passages of one part of 本義 into a single stream and keeps a cursor after the last match. It maps
 * stream positions back to (passage, key character) through the stream's origin table, and holds
 * notes with no quoted text until the next match, placing them before it. placeChengzhuan first
 * picks the hexagram by scoring its first classic unit against every judgement. It then matches
 * each unit within that hexagram's passages, trying the labelled kinds, then the previous unit's
 * kinds, then all kinds.
 */
#include "tools/commentary_generator/note_placement.h"

#include "tools/commentary_generator/local_alignment.h"
#include "tools/passage_generator/utf8_text.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace orlenta::commentary {
namespace {

// Enough of a text matched to say that it is the one quoted.
bool quotesEnough(const Alignment& alignment, std::size_t length) {
  // Requires at least half the query's characters to match, and at least two of them, or one for a
  // one-character query. Example: a length of 5 needs 3 matches and a length of 1 needs 1. A
  // length of 0 never passes, so an empty query is never accepted.
  return length > 0 && alignment.matches * 2 >= length && alignment.matches >= std::min<std::size_t>(length, 2);
}

// Quoted, and to its last character: a note stands after the word the
// quotation ends with, never inside it (a variant there needs a row in
// EDITORIAL.md).
bool matchesEnough(const Alignment& alignment, std::size_t length) {
  // queryEnd must equal the query length, meaning the aligned span runs to the query's last
  // character, where the note's anchor goes.
  return quotesEnough(alignment, length) && alignment.queryEnd == length;
}

// The passages a part of 本義 follows, as one text.
struct PassageStream {
  // The keys of the wanted passages, concatenated in the order of the passages vector.
  std::u32string key;
  // Holds one entry per stream character, so origin.size() equals key.size(). origin[i] gives the
  // index into passages and the character's position within that passage's key.
  std::vector<std::pair<std::size_t, std::size_t>> origin;  // (passage index, key character)
};

PassageStream streamOf(const std::vector<PassageText>& passages, const std::set<std::string>& kinds,
                       const std::string& book) {
  PassageStream stream;
  for (std::size_t p = 0; p < passages.size(); ++p) {
    const auto& passage = passages[p];
    // With no book, takes the hexagram passages (hexagram non-zero) of the given kinds; with a
    // book, takes only that book's paragraphs.
    const bool wanted = book.empty() ? passage.hexagram != 0 && kinds.contains(passage.kind)
                                     : passage.kind == "paragraph" && passage.book == book;
    if (!wanted) continue;
    stream.key += passage.key;
    for (std::size_t k = 0; k < passage.key.size(); ++k) stream.origin.emplace_back(p, k);
  }
  return stream;
}

// Which passages each 卷 of 本義 follows: the kinds of a hexagram's passages, or a book.
std::pair<std::set<std::string>, std::string> partOf(const std::string& volume) {
  // Paired volumes map to the same kinds, so placeBenyi, which compares part names, keeps its
  // stream and cursor across the pair.
  if (volume == "001" || volume == "002") return {{"judgement", "line", "yong"}, ""};
  if (volume == "003" || volume == "004") return {{"tuan"}, ""};
  if (volume == "005" || volume == "006") return {{"image", "line_image", "yong_image"}, ""};
  if (volume == "009") return {{"wenyan"}, ""};
  static const std::map<std::string, std::string> books{
      {"007", "系辞上"}, {"008", "系辞下"}, {"010", "说卦"}, {"011", "序卦"}, {"012", "杂卦"}};
  const auto book = books.find(volume);
  // Any volume outside these pairs and the book table is rejected.
  if (book == books.end()) throw std::runtime_error("卷 " + volume + " of 本義 is not a part of the text");
  return {{}, book->second};
}

// Anchors the note just after key character k in both scripts and past any closing punctuation, so
// a note after 元亨。 stands after the 。.
PlacedNote placedAfter(const PassageText& passage, std::size_t k, NoteSource source) {
  PlacedNote note;
  note.source = source;
  note.passage = passage.seq;
  note.anchorTraditional = passage.traditionalAfter(k);
  note.anchorSimplified = passage.simplifiedAfter(k);
  return note;
}

PlacedNote placedBefore(const PassageText& passage, std::size_t k, NoteSource source) {
  PlacedNote note;
  note.source = source;
  note.passage = passage.seq;
  // Key character 0 anchors at the passage's very start, ahead of any leading punctuation. Any
  // other k anchors at that character's own position: before it, after the punctuation that
  // precedes it.
  note.anchorTraditional = k == 0 ? 0 : passage.traditionalIndex[k];
  note.anchorSimplified = k == 0 ? 0 : passage.simplifiedIndex[k];
  return note;
}

// Looks for the text just after the cursor, then in the rest of the part, then in the whole part.
Alignment findInStream(const std::u32string& text, const PassageStream& stream, std::size_t cursor) {
  // Searches three ranges in order: a window after the cursor, the rest of the stream, then the
  // whole stream. The window is twice the text plus 40: a 10-character text searches 60 characters
  // after the cursor first.
  const std::size_t window = text.size() * 2 + 40;
  const std::u32string_view all(stream.key);
  for (const auto& [begin, length] :
       {std::pair{cursor, window}, std::pair{cursor, all.size()}, std::pair{std::size_t{0}, all.size()}}) {
    // Clamping keeps substr from throwing if begin is past the stream; a length past the end is
    // cut short by substr.
    const std::size_t from = std::min(begin, all.size());
    Alignment found = alignToQueryEnd(text, all.substr(from, length));
    if (matchesEnough(found, text.size())) {
      // Alignment positions are relative to the searched view; adding from turns them into stream
      // positions that index stream.origin.
      found.targetBegin += from;
      found.targetEnd += from;
      return found;
    }
  }
  // The caller reads a targetEnd of 0 as "not found".
  return {};
}

// Declared here because placeBenyi strips labels with it; the definition follows, with the kind
// sets it returns.
const std::set<std::string>* labelled(std::u32string& text);

}  // namespace

std::vector<PlacedNote> placeBenyi(const std::vector<BenyiVolume>& volumes, const std::vector<PassageText>& passages,
                                   CharacterFold& fold) {
  std::vector<PlacedNote> placed;
  std::string part;
  PassageStream stream;
  std::size_t cursor = 0;
  for (const auto& volume : volumes) {
    const auto [kinds, book] = partOf(volume.volume);
    // The part's name is the first kind in std::set order, or the book's name. Successive volumes
    // of one part share it, so their notes continue in the same stream.
    const std::string name = book.empty() ? *kinds.begin() : book;
    if (name != part) {
      part = name;
      stream = streamOf(passages, kinds, book);
      cursor = 0;
      // An empty stream would make every search fail, so the volume is rejected at once.
      if (stream.key.empty()) throw std::runtime_error("卷 " + volume.volume + " of 本義: its passages are missing");
    }
    std::vector<const PrintedNote*> waiting;  // notes on a heading, before the text they precede
    for (const auto& note : volume.notes) {
      // The 經's line labels (初九 …) are not part of the passages.
      std::u32string quoted = note.textBefore;
      // Only the label removal is used here; the stream already fixes the kinds, so the returned
      // set is ignored.
      labelled(quoted);
      const std::u32string text = fold.key(quoted);
      // Nothing left to match once labels, punctuation and blanks are gone, as for a heading's
      // note: it waits for the next note that has text.
      if (text.empty()) {
        waiting.push_back(&note);
        continue;
      }
      const Alignment found = findInStream(text, stream, cursor);
      if (found.targetEnd == 0)
        throw std::runtime_error(
            note.place + ": the text before this note of 本義 is not in the passages: " + utf8Of(note.textBefore));
      // Each waiting note is anchored before the first matched character of this quotation, in the
      // order the notes appeared.
      for (const auto* heading : waiting) {
        const auto [p, k] = stream.origin[found.targetBegin];
        PlacedNote before = placedBefore(passages[p], k, NoteSource::Benyi);
        before.traditional = heading->note;
        before.place = heading->place;
        placed.push_back(std::move(before));
      }
      waiting.clear();
      // targetEnd is one past the last matched stream character, so targetEnd - 1 names that
      // character.
      const auto [p, k] = stream.origin[found.targetEnd - 1];
      PlacedNote after = placedAfter(passages[p], k, NoteSource::Benyi);
      after.traditional = note.note;
      after.place = note.place;
      placed.push_back(std::move(after));
      // The next search starts right after this match, keeping 本義's notes in reading order.
      cursor = found.targetEnd;
    }
    // Waiting notes may not carry over into the next volume.
    if (!waiting.empty()) throw std::runtime_error(waiting.front()->place + ": a note of 本義 with no text after it");
  }
  return placed;
}

namespace {

const std::set<std::string> judgementKinds{"judgement"};
const std::set<std::string> tuanKinds{"tuan"};
const std::set<std::string> imageKinds{"image", "line_image", "yong_image"};
const std::set<std::string> lineKinds{"line", "yong"};
const std::set<std::string> wenyanKinds{"wenyan"};
// Used as the last resort in placeChengzhuan; xugua is left out because the 序卦 unit is matched
// separately.
const std::set<std::string> anyKinds{"judgement",  "tuan", "image",      "line",
                                     "line_image", "yong", "yong_image", "wenyan"};

// The kinds a unit's label names, and the unit's text without it; no label: nullptr.
const std::set<std::string>* labelled(std::u32string& text) {
  static const std::vector<std::u32string> lineLabels{U"初九", U"初六", U"九二", U"六二", U"九三", U"六三", U"九四",
                                                      U"六四", U"九五", U"六五", U"上九", U"上六", U"用九", U"用六"};
  const std::pair<std::u32string, const std::set<std::string>*> prefixes[] = {
      {U"彖曰", &tuanKinds}, {U"象曰", &imageKinds}, {U"文言曰", &wenyanKinds}};
  for (const auto& [prefix, kinds] : prefixes)
    if (text.starts_with(prefix)) {
      text.erase(0, prefix.size());
      return kinds;
    }
  for (const auto& label : lineLabels)
    if (text.starts_with(label) && !(text.size() > 2 && text[2] == U'曰')) {
      text.erase(0, label.size());
      return &lineKinds;
    }
  return nullptr;
}

// Identifies the hexagram from the first unit with classic text. That text is aligned against each
// judgement prefixed by its hexagram's short name, and the strictly highest score wins. An equal
// score after the current best sets tie, which throws unless a higher score follows. If no score
// is above 0, best stays 0 and it throws.
int hexagramOf(const ChengzhuanHexagram& hexagram, const std::vector<PassageText>& passages,
               const std::map<int, std::u32string>& shortNames, CharacterFold& fold) {
  const auto first = std::find_if(hexagram.units.begin(), hexagram.units.end(),
                                  [](const CommentedUnit& unit) { return !unit.classic.empty(); });
  if (first == hexagram.units.end()) throw std::runtime_error(hexagram.place + ": a hexagram of 程傳 without its text");
  const std::u32string text = fold.key(first->classic);
  int best = 0, bestScore = 0;
  bool tie = false;
  for (const auto& passage : passages) {
    if (passage.kind != "judgement") continue;
    // shortNames.at throws std::out_of_range when a judgement's hexagram has no short name.
    const int score = alignLocally(text, fold.key(shortNames.at(passage.hexagram)) + passage.key).score;
    if (score > bestScore) {
      best = passage.hexagram;
      bestScore = score;
      tie = false;
    } else if (score == bestScore) {
      tie = true;
    }
  }
  if (best == 0 || tie)
    throw std::runtime_error(hexagram.place + ": no one hexagram's 卦辭 matches " + utf8Of(first->classic));
  return best;
}

}  // namespace

std::vector<PlacedNote> placeChengzhuan(const std::vector<ChengzhuanHexagram>& hexagrams,
                                        const std::vector<PassageText>& passages,
                                        const std::map<int, std::u32string>& shortNames, CharacterFold& fold) {
  std::vector<PlacedNote> placed;
  for (const auto& hexagram : hexagrams) {
    const int number = hexagramOf(hexagram, passages, shortNames, fold);
    const std::set<std::string>* kinds = nullptr;
    // previous starts at passages.size(), which is no passage index, so the first unit searches
    // whole passages.
    std::size_t previous = passages.size(), previousEnd = 0;
    for (const auto& unit : hexagram.units) {
      PlacedNote note;
      if (unit.classic.empty()) {
        // The 序卦 sentence leading to the hexagram, quoted in the commentary.
        const auto sequence = std::find_if(passages.begin(), passages.end(), [&](const PassageText& p) {
          return p.hexagram == number && p.kind == "xugua";
        });
        if (sequence == passages.end() ||
            !quotesEnough(alignLocally(sequence->key, fold.key(unit.note)), sequence->key.size()))
          throw std::runtime_error(unit.place +
                                   ": 程傳's commentary before the text does not quote the "
                                   "hexagram's 序卦 sentence");
        // quotesEnough rejects an empty key, so size() - 1 cannot wrap around here.
        note = placedAfter(*sequence, sequence->key.size() - 1, NoteSource::Chengzhuan);
      } else {
        // The kinds the label names; failing those, the previous unit's
        // kinds (a 小象 may repeat its line's label, 用九天德…), then any.
        std::u32string text = unit.classic;
        const auto* named = labelled(text);
        // Until a unit has matched, the unlabelled kinds default to the judgement, so the first
        // unit is sought among the 卦辭.
        const std::set<std::string>* continued = kinds != nullptr ? kinds : &judgementKinds;
        // Three attempts: the named kinds with the label stripped (or, when unlabelled, the
        // continued kinds with the full text); then the continued kinds with the label kept; then
        // any kind.
        const std::pair<const std::set<std::string>*, std::u32string> tries[] = {
            {named != nullptr ? named : continued, named != nullptr ? text : unit.classic},
            {continued, unit.classic},
            {&anyKinds, unit.classic}};
        Alignment best;
        std::size_t bestPassage = passages.size(), bestFrom = 0, keyLength = 0;
        for (const auto& [tryKinds, tryText] : tries) {
          const std::u32string key = fold.key(tryText);
          best = Alignment{};
          bestPassage = passages.size();
          for (std::size_t p = 0; p < passages.size(); ++p) {
            const auto& passage = passages[p];
            if (passage.hexagram != number || !tryKinds->contains(passage.kind)) continue;
            // In the passage matched last, the search starts after the previous match, so
            // successive units of one passage move forward through it.
            const std::size_t from = p == previous ? previousEnd : 0;
            const Alignment found = alignToQueryEnd(key, std::u32string_view(passage.key).substr(from));
            // A higher score wins. On an equal score, the passage with the shorter key wins, but
            // only once some passage has been chosen.
            const bool better =
                found.score > best.score || (found.score == best.score && bestPassage != passages.size() &&
                                             passage.key.size() < passages[bestPassage].key.size());
            if (better) {
              best = found;
              bestPassage = p;
              bestFrom = from;
            }
          }
          keyLength = key.size();
          // The first attempt that matches enough fixes the kinds that later unlabelled units
          // continue with.
          if (bestPassage != passages.size() && matchesEnough(best, keyLength)) {
            kinds = tryKinds;
            break;
          }
        }
        if (bestPassage == passages.size() || !matchesEnough(best, keyLength))
          throw std::runtime_error(unit.place + ": the text of this unit of 程傳 is not in hexagram " +
                                   std::to_string(number) + "'s passages: " + utf8Of(unit.classic));
        previous = bestPassage;
        // targetEnd is relative to the searched substring, so bestFrom is added back to get a
        // position in the passage key.
        previousEnd = bestFrom + best.targetEnd;
        note = placedAfter(passages[bestPassage], previousEnd - 1, NoteSource::Chengzhuan);
      }
      note.traditional = unit.note;
      note.place = unit.place;
      placed.push_back(std::move(note));
    }
  }
  return placed;
}

}  // namespace orlenta::commentary
