#pragma once
// "update.ini", the file that tells the separate update program where updates
// come from and which version is installed.

#include <string>

namespace orlenta {

// Writes section "更新": "地址" = `updateAddress`, then "版本号" = the version,
// into programDirectory + "/update.ini", in GBK, both in one replacement of
// the file; first removes the temporary files that killed runs left behind.
// Failures are silent; the result only says whether the write succeeded.
bool writeUpdateSettingsFile(const std::string& programDirectory, const std::string& updateAddress);

}  // namespace orlenta
