#pragma once
// "update.ini", the file that tells the separate update program where updates
// come from and which version is installed.

#include <string>

namespace orlenta {

inline constexpr const char* kProgramVersion = "1.0.0.1";

// Writes section "更新": "地址" = `updateAddress`, then "版本号" = the version,
// into programDirectory + "/update.ini", in GBK. Failures are silent; the
// result only says whether both writes succeeded.
bool writeUpdateSettingsFile(const std::string& programDirectory, const std::string& updateAddress);

}  // namespace orlenta
