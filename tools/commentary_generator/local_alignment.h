#pragma once
// The best local alignment of a short text (a commentary's quotation of the
// classic) inside a longer one (the passages), by matching characters: a
// match scores 2, a mismatch or a gap costs 1, so that a few variant
// characters still align while scattered chance matches do not.
#include <cstddef>
#include <string_view>

namespace orlenta::commentary {

struct Alignment {
  int score = 0;
  std::size_t matches = 0;      // query characters aligned to equal target characters
  std::size_t targetBegin = 0;  // first aligned target character
  std::size_t targetEnd = 0;    // one past the last aligned target character
  std::size_t queryEnd = 0;     // one past the last aligned query character (it matched)
};

// The highest-scoring alignment; among equal ones, the one that ends first.
Alignment alignLocally(std::u32string_view query, std::u32string_view target);

// The highest-scoring alignment that ends with the query's last character
// matched (a quotation to its end); among equal ones, the one that ends first.
// No such alignment: a score of 0.
Alignment alignToQueryEnd(std::u32string_view query, std::u32string_view target);

}  // namespace orlenta::commentary
