#pragma once
// Program-wide state of the text store: the looked-up texts that ReadLineTexts
// fills for the view windows, and the current record set of the last query.

#include <cstdint>
#include <string>

namespace orlenta {

using RecordSetHandle = std::uint64_t;
inline constexpr RecordSetHandle kNoRecordSet = 0;

// Named after their columns; each ReadLineTexts call replaces them.
struct LookedUpTexts {
  std::string 名称;
  std::string 上爻爻辞;
  std::string 五爻爻辞;
  std::string 四爻爻辞;
  std::string 三爻爻辞;
  std::string 二爻爻辞;
  std::string 初爻爻辞;
};

struct StoreState {
  LookedUpTexts lookedUp;
  RecordSetHandle currentRecordSet = kNoRecordSet;
};

}  // namespace orlenta
