/*
 * Builds the in-memory full-text index. At construction, each passage's two scripts are folded
 * once by dropping punctuation, symbols and blanks. A query is folded the same way and then
 * searched as a plain byte substring of each fold. forEachKeptRun is the one walk that both fold
 * and locate use, so an offset found in a fold can be mapped back to the original text by
 * replaying the same runs. The file also turns a passages row of texts into a Passage.
 */
#include "store/search/passage_index.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/utf8.h"

namespace orlenta {

namespace {

// Punctuation, symbols and blanks: what a reader may leave out or type otherwise.
bool isIgnored(char32_t c) {
  // In ASCII only digits and letters are kept; blanks, control characters and every other sign are
  // ignored.
  if (c < 0x80) return !((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'));
  return c == 0x00A0 || c == 0x00B7 ||    // no-break space, middle dot
         (c >= 0x2000 && c <= 0x206F) ||  // general punctuation: … — ‘ ’ “ ”
         (c >= 0x3000 && c <= 0x303F) ||  // CJK punctuation: 　、。〈〉《》「」『』【】
         (c >= 0xFE10 && c <= 0xFE1F) || (c >= 0xFE30 && c <= 0xFE4F) ||  // vertical forms
         (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||  // full-width ！，．：？
         (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
}

constexpr std::array<std::pair<std::string_view, PassageKind>, 11> kKindNames = {{
    {"judgement", PassageKind::Judgement},
    {"tuan", PassageKind::Tuan},
    {"image", PassageKind::Image},
    {"line", PassageKind::Line},
    {"line_image", PassageKind::LineImage},
    {"yong", PassageKind::Yong},
    {"yong_image", PassageKind::YongImage},
    {"wenyan", PassageKind::Wenyan},
    {"xugua", PassageKind::Xugua},
    {"zagua", PassageKind::Zagua},
    {"paragraph", PassageKind::Paragraph},
}};

// The code point of the character of `length` bytes at `at` (a stray byte as itself).
char32_t codePointAt(std::string_view text, std::size_t at, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte keeps only its payload bits: for length 3 the mask is 0x7F >> 3 = 0x0F, and for
  // length 2 it is 0x1F.
  char32_t point = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return point;
}

// Calls kept(begin, end) for each run of characters that the fold keeps, in order.
template <typename Kept>
void forEachKeptRun(std::string_view text, Kept kept) {
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Most characters are ideographs from U+4000 to U+EFFF, none of them ignored.
    if (lead >= 0xE4 && lead <= 0xEE && at + 3 <= text.size()) {
      at += 3;
      continue;
    }
    // min clips a character cut off by the end of the text, so decoding never reads past the last
    // byte.
    const std::size_t length = std::min(utf8CharacterLength(lead), text.size() - at);
    if (isIgnored(codePointAt(text, at, length))) {
      // run is where the current kept run began, and each ignored character ends that run. For
      // 履霜，坚冰至。 the runs are bytes [0,6) and [9,18), and the fold is 履霜坚冰至. A false from kept
      // stops the walk.
      if (run < at && !kept(run, at)) return;
      run = at + length;
    }
    at += length;
  }
  if (run < text.size()) kept(run, text.size());
}

}  // namespace

bool isClassicText(PassageKind kind) {
  return kind == PassageKind::Judgement || kind == PassageKind::Image || kind == PassageKind::Line;
}

PassageKind passageKindNamed(std::string_view name) {
  for (const auto& [kindName, kind] : kKindNames) {
    if (kindName == name) return kind;
  }
  return PassageKind::Other;
}

int wholeNumberIn(std::string_view text) {
  int number = 0;
  for (const char c : text) {
    // The check runs before multiplying, so a number above 1,000,000 followed by another digit
    // gives 0; the largest result is 10,000,009, which stays inside int.
    if (c < '0' || c > '9' || number > 1'000'000) return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

Passage passageFromRow(std::array<std::string, 7> columns) {
  auto& [seq, hexagram, kind, book, position, traditional, simplified] = columns;
  return {wholeNumberIn(seq),      wholeNumberIn(hexagram), passageKindNamed(kind), std::move(book),
          wholeNumberIn(position), std::move(traditional),  std::move(simplified)};
}

PassageIndex::PassageIndex(std::vector<Passage> passages) : passages_(std::move(passages)) {
  simplified_.reserve(passages_.size());
  traditional_.reserve(passages_.size());
  for (const Passage& passage : passages_) {
    // simplified_[i] and traditional_[i] are the folds of passages_[i], made once so that find()
    // never folds a passage.
    simplified_.push_back(fold(passage.simplified));
    traditional_.push_back(fold(passage.traditional));
  }
}

std::string PassageIndex::fold(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  forEachKeptRun(text, [&](std::size_t begin, std::size_t end) {
    folded.append(text.substr(begin, end - begin));
    return true;
  });
  return folded;
}

std::optional<std::pair<std::size_t, std::size_t>> PassageIndex::locate(std::string_view text,
                                                                        const std::string& folded,
                                                                        std::string_view needle) {
  const std::size_t found = folded.find(needle);
  if (found == std::string::npos) return std::nullopt;
  // The folded bytes found and the last one of the needle, back in the text:
  // from the first byte of the first character to past the last byte of the last one.
  const std::size_t last = found + needle.size() - 1;
  std::size_t first = 0;
  std::size_t end = 0;
  std::size_t foldedAt = 0;
  // Replays the runs, with foldedAt as the current run's start in the fold. For needle 坚冰 in
  // 履霜，坚冰至。, found is 6 and last is 11. The run [0,6) holds neither, and the run [9,18) starts at
  // fold byte 6, so first is 9 and end is 9 + 5 + 1 = 15.
  forEachKeptRun(text, [&](std::size_t begin, std::size_t runEnd) {
    const std::size_t runSize = runEnd - begin;
    if (found >= foldedAt && found < foldedAt + runSize) first = begin + (found - foldedAt);
    if (last < foldedAt + runSize) {
      end = begin + (last - foldedAt) + 1;
      return false;
    }
    foldedAt += runSize;
    return true;
  });
  return std::make_pair(first, end);
}

std::vector<PassageFind> PassageIndex::find(std::string_view text) const {
  const std::string needle = fold(text);
  std::vector<PassageFind> finds;
  // A query made only of punctuation folds to nothing and would match every passage, so it finds
  // nothing.
  if (needle.empty()) return finds;
  for (std::size_t i = 0; i < passages_.size(); ++i) {
    if (const auto span = locate(passages_[i].simplified, simplified_[i], needle)) {
      finds.push_back({i, false, span->first, span->second});
    } else if (const auto traditionalSpan = locate(passages_[i].traditional, traditional_[i], needle)) {
      finds.push_back({i, true, traditionalSpan->first, traditionalSpan->second});
    }
  }
  return finds;
}

}  // namespace orlenta
