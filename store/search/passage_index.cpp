#include "store/search/passage_index.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text/utf8.h"

namespace orlenta {

namespace {

// Punctuation, symbols and blanks: what a reader may leave out or type otherwise.
bool isIgnored(char32_t c) {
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
    simplified_.push_back(fold(passage.simplified));
    traditional_.push_back(fold(passage.traditional));
  }
}

PassageIndex::Folded PassageIndex::fold(std::string_view text) {
  Folded folded;
  folded.originalSize = text.size();
  folded.text.reserve(text.size());
  folded.origin.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = std::min(utf8CharacterLength(lead), text.size() - at);
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    if (!isIgnored(point)) {
      for (std::size_t i = 0; i < length; ++i) {
        folded.text += text[at + i];
        folded.origin.push_back(static_cast<std::uint32_t>(at + i));
      }
    }
    at += length;
  }
  return folded;
}

std::optional<std::pair<std::size_t, std::size_t>> PassageIndex::locate(const Folded& folded, std::string_view needle) {
  const std::size_t found = folded.text.find(needle);
  if (found == std::string::npos) return std::nullopt;
  // From the first byte of the first character to past the last byte of the last one.
  return std::make_pair(static_cast<std::size_t>(folded.origin[found]),
                        static_cast<std::size_t>(folded.origin[found + needle.size() - 1]) + 1);
}

std::vector<PassageFind> PassageIndex::find(std::string_view text) const {
  const std::string needle = fold(text).text;
  std::vector<PassageFind> finds;
  if (needle.empty()) return finds;
  for (std::size_t i = 0; i < passages_.size(); ++i) {
    if (const auto span = locate(simplified_[i], needle)) {
      finds.push_back({i, false, span->first, span->second});
    } else if (const auto traditionalSpan = locate(traditional_[i], needle)) {
      finds.push_back({i, true, traditionalSpan->first, traditionalSpan->second});
    }
  }
  return finds;
}

}  // namespace orlenta
