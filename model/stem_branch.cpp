/*
 * Names stems, branches and their pairs, gives a branch's phase, and maps between a pair and its
 * place in the sixty. Every input that takes an index is reduced with modulo, so values out of
 * range wrap around instead of failing.
 */
#include "model/stem_branch.h"

#include <array>
#include <string_view>

namespace orlenta {

namespace {

constexpr std::array<std::string_view, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                        "午", "未", "申", "酉", "戌", "亥"};

// C++ % keeps the dividend's sign, hence the second +divisor. For example, modulo(-1, 12) =
// ((-1)+12)%12 = 11.
int modulo(long long value, int divisor) { return static_cast<int>(((value % divisor) + divisor) % divisor); }

}  // namespace

std::string stemName(int stem) { return std::string(kStems[static_cast<std::size_t>(modulo(stem, 10))]); }

std::string branchName(int branch) { return std::string(kBranches[static_cast<std::size_t>(modulo(branch, 12))]); }

std::string stemBranchName(const StemBranch& pair) { return stemName(pair.stem) + branchName(pair.branch); }

Phase branchPhase(int branch) {
  // Branches 1, 4, 7 and 10 fall through to Earth.
  switch (modulo(branch, 12)) {
    case 2:
    case 3: return Phase::Wood;
    case 5:
    case 6: return Phase::Fire;
    case 8:
    case 9: return Phase::Metal;
    case 11:
    case 0: return Phase::Water;
  }
  return Phase::Earth;  // 辰 戌 丑 未
}

// For example, index 61 gives stem 1, branch 1 (乙丑), and index -1 gives 9, 11 (癸亥).
StemBranch sexagenaryPair(long long index) { return {modulo(index, 10), modulo(index, 12)}; }

// The index n with n ≡ stem (mod 10) and n ≡ branch (mod 12).
int sexagenaryIndex(const StemBranch& pair) {
  // Tries stem, stem+10, … below 60. For stem 2 and branch 4, n runs 2, 12, 22, 32, 42, 52, and 52
  // % 12 = 4, so 52.
  for (int n = pair.stem; n < 60; n += 10)
    if (n % 12 == pair.branch) return n;
  return 0;  // unreachable for a pair of equal parity
}

}  // namespace orlenta
