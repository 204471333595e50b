#include "tools/commentary_generator/local_alignment.h"

#include <algorithm>
#include <vector>

namespace orlenta::commentary {

Alignment alignLocally(std::u32string_view query, std::u32string_view target) {
  const std::size_t rows = query.size() + 1, columns = target.size() + 1;
  std::vector<int> score(rows * columns, 0);
  const auto at = [columns](std::size_t i, std::size_t j) { return i * columns + j; };
  int best = 0;
  std::size_t bestI = 0, bestJ = 0;
  for (std::size_t i = 1; i < rows; ++i) {
    for (std::size_t j = 1; j < columns; ++j) {
      const bool same = query[i - 1] == target[j - 1];
      const int value =
          std::max({0, score[at(i - 1, j - 1)] + (same ? 2 : -1), score[at(i - 1, j)] - 1, score[at(i, j - 1)] - 1});
      score[at(i, j)] = value;
      if (value > best || (value == best && value > 0 && j < bestJ)) {
        best = value;
        bestI = i;
        bestJ = j;
      }
    }
  }
  Alignment result;
  result.score = best;
  result.targetEnd = bestJ;
  std::size_t i = bestI, j = bestJ;
  while (i > 0 && j > 0 && score[at(i, j)] > 0) {
    const bool same = query[i - 1] == target[j - 1];
    if (score[at(i, j)] == score[at(i - 1, j - 1)] + (same ? 2 : -1)) {
      result.matches += same ? 1 : 0;
      --i;
      --j;
    } else if (score[at(i, j)] == score[at(i - 1, j)] - 1) {
      --i;
    } else {
      --j;
    }
  }
  result.targetBegin = j;
  return result;
}

}  // namespace orlenta::commentary
