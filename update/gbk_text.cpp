/*
 * Converts UTF-8 text to GBK bytes with one iconv call into an output buffer sized in advance.
 */
#include "update/gbk_text.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace orlenta {

std::optional<std::string> utf8ToGbk(std::string_view utf8) {
  iconv_t converter = ::iconv_open("GBK", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

  std::string input(utf8);
  // Each UTF-8 character takes at least one byte, so three input bytes get a ten-byte buffer,
  // which is always enough.
  std::vector<char> output(input.size() * 2 + 4);  // GBK never needs more than 2 bytes a character
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();

  const std::size_t result = ::iconv(converter, &in, &inLeft, &out, &outLeft);
  ::iconv_close(converter);
  // A failed call, or input left unconverted, gives nothing.
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  return std::string(output.data(), output.size() - outLeft);
}

}  // namespace orlenta
