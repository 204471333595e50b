#pragma once
// The ten heavenly stems and twelve earthly branches, and their sexagenary
// pairs (干支), numbered from 0: 甲 0 … 癸 9, 子 0 … 亥 11, 甲子 0 … 癸亥 59.

#include <string>

#include "model/five_phases.h"

namespace orlenta {

struct StemBranch {
  int stem = 0;    // 甲 0 … 癸 9
  int branch = 0;  // 子 0 … 亥 11

  friend bool operator==(const StemBranch&, const StemBranch&) = default;
};

std::string stemName(int stem);                      // "甲"
std::string branchName(int branch);                  // "子"
std::string stemBranchName(const StemBranch& pair);  // "甲子"

// 寅卯 木, 巳午 火, 申酉 金, 亥子 水, 辰戌丑未 土.
Phase branchPhase(int branch);

// The pair at a place of the sixty (any integer, taken modulo 60).
StemBranch sexagenaryPair(long long index);
// 0..59; the stem and branch of a real pair share their parity.
int sexagenaryIndex(const StemBranch& pair);

}  // namespace orlenta
