/*
 * Converts traditional Chinese text to simplified through an OpenCC t2s handle that one
 * SimplifiedConverter owns for its whole lifetime, and swaps corner-bracket quotation marks for
 * curly ones. Before t2s runs, toSimplified swaps each kept character for its private-use code
 * point, and swaps it back afterwards, so t2s never sees those characters. Text moves between
 * UTF-8 and code points around each step, because the substitutions work on single code points.
 */
#include "tools/passage_generator/script_conversion.h"

#include "tools/passage_generator/utf8_text.h"

#include <opencc/opencc.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace orlenta::texts {
namespace {

// Each kept character travels through t2s as a private-use code point. 乾 is
// kept because t2s makes it 干; the others because their simplified forms lie
// outside the common CJK block (U+4E00–U+9FFF) that readers' fonts cover.
constexpr std::array<std::pair<char32_t, char32_t>, 8> keptCharacters{{{U'乾', U'\uE000'},
                                                                       {U'撝', U'\uE001'},
                                                                       {U'纆', U'\uE002'},
                                                                       {U'餗', U'\uE003'},
                                                                       {U'繻', U'\uE004'},
                                                                       {U'絪', U'\uE005'},
                                                                       {U'隤', U'\uE006'},
                                                                       {U'輮', U'\uE007'}}};

}  // namespace

SimplifiedConverter::SimplifiedConverter() : converter_(opencc_open("t2s.json")) {
  // opencc_open reports failure with the handle value (opencc_t)-1 rather than a null pointer, so
  // that value is the one compared.
  if (converter_ == reinterpret_cast<void*>(-1))
    throw std::runtime_error(std::string("OpenCC t2s.json cannot be loaded: ") + opencc_error());
}

// Closes the handle the constructor opened; copying is deleted, so no second object can close the
// same handle.
SimplifiedConverter::~SimplifiedConverter() { opencc_close(static_cast<opencc_t>(converter_)); }

std::string SimplifiedConverter::toSimplified(std::string_view traditional) const {
  std::u32string protectedText = codePointsOf(traditional);
  for (char32_t& c : protectedText)
    for (const auto& [kept, stand_in] : keptCharacters)
      if (c == kept) c = stand_in;
  const std::string input = utf8Of(protectedText);
  char* converted = opencc_convert_utf8(static_cast<opencc_t>(converter_), input.data(), input.size());
  if (converted == nullptr) throw std::runtime_error(std::string("OpenCC conversion failed: ") + opencc_error());
  std::u32string result = codePointsOf(converted);
  // The converted buffer belongs to OpenCC, so it is released with OpenCC's own free function once
  // its code points are copied into result.
  opencc_convert_utf8_free(converted);
  for (char32_t& c : result)
    for (const auto& [kept, stand_in] : keptCharacters)
      if (c == stand_in) c = kept;
  return utf8Of(result);
}

std::string withSimplifiedQuotes(std::string_view text) {
  std::u32string result = codePointsOf(text);
  for (char32_t& c : result) {
    switch (c) {
      case U'「': c = U'“'; break;
      case U'」': c = U'”'; break;
      case U'『': c = U'‘'; break;
      case U'』': c = U'’'; break;
      default: break;
    }
  }
  return utf8Of(result);
}

}  // namespace orlenta::texts
