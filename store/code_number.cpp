#include "store/code_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace orlenta {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// White space as the C locale's isspace sees it.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The longest prefix of text (after white space and sign) that reads as a
// decimal number, and where its first significant digit stands.
struct DecimalSpan {
  std::string_view digits;  // mantissa and exponent, without the sign
  bool negative = false;
  // Power of ten of the first non-zero mantissa digit, roughly; only its
  // sign is used, to tell a huge value from a tiny one.
  long long leadingExponent = 0;
  bool allZero = true;
};

bool scanDecimal(std::string_view text, DecimalSpan& span) {
  std::size_t at = 0;
  while (at < text.size() && isSpace(text[at])) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    span.negative = text[at] == '-';
    ++at;
  }
  const std::size_t start = at;
  std::size_t mantissaDigits = 0;
  long long integerDigitsAfterLead = 0;  // integer digits from the first non-zero one
  long long zerosAfterPoint = 0;         // fraction zeros before the first non-zero one
  while (at < text.size() && isDigit(text[at])) {
    if (text[at] != '0') span.allZero = false;
    if (!span.allZero) ++integerDigitsAfterLead;
    ++mantissaDigits;
    ++at;
  }
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && isDigit(text[at])) {
      if (span.allZero) {
        if (text[at] != '0') span.allZero = false;
        else ++zerosAfterPoint;
      }
      ++mantissaDigits;
      ++at;
    }
  }
  if (mantissaDigits == 0) return false;

  long long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponentAt = at + 1;
    bool exponentNegative = false;
    if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
      exponentNegative = text[exponentAt] == '-';
      ++exponentAt;
    }
    if (exponentAt < text.size() && isDigit(text[exponentAt])) {
      while (exponentAt < text.size() && isDigit(text[exponentAt])) {
        if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[exponentAt] - '0');
        ++exponentAt;
      }
      if (exponentNegative) exponent = -exponent;
      at = exponentAt;
    }
  }
  span.digits = text.substr(start, at - start);
  span.leadingExponent = (integerDigitsAfterLead > 0 ? integerDigitsAfterLead - 1 : -zerosAfterPoint - 1) + exponent;
  return true;
}

std::int64_t truncateToInt64(double value) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (value >= kTwoTo63) return INT64_MAX;
  if (value < -kTwoTo63) return INT64_MIN;
  return static_cast<std::int64_t>(std::trunc(value));
}

}  // namespace

std::int32_t codeNumberFromText(std::string_view code) {
  const std::string ascii = fullWidthToAscii(code);
  DecimalSpan span;
  if (!scanDecimal(ascii, span)) return 0;

  double magnitude = 0.0;
  const auto [end, error] = std::from_chars(span.digits.data(), span.digits.data() + span.digits.size(), magnitude,
                                            std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Beyond the range of double: huge values saturate, tiny ones are 0.
    magnitude = (!span.allZero && span.leadingExponent > 0) ? HUGE_VAL : 0.0;
  } else if (error != std::errc() || end != span.digits.data() + span.digits.size()) {
    return 0;  // cannot happen for a scanned span; kept as a safe answer
  }
  const std::int64_t whole = truncateToInt64(span.negative ? -magnitude : magnitude);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
}

}  // namespace orlenta
