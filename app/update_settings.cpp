/*
 * Writes the two update keys into update.ini, converting section, key and value from UTF-8 to GBK
 * before each write.
 */
#include "app/update_settings.h"

#include "app/gbk_text.h"
#include "app/ini_file_writer.h"

namespace orlenta {
namespace {

bool writeGbkIniValue(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view value) {
  const auto gbkSection = utf8ToGbk(section);
  const auto gbkKey = utf8ToGbk(key);
  const auto gbkValue = utf8ToGbk(value);
  // If any of the three texts has no GBK form, nothing is written for this key.
  if (!gbkSection || !gbkKey || !gbkValue) return false;
  return writeIniValue(path, *gbkSection, *gbkKey, *gbkValue);
}

}  // namespace

bool writeUpdateSettingsFile(const std::string& programDirectory, const std::string& updateAddress) {
  const bool addressWritten =
      writeGbkIniValue(programDirectory + "/update.ini", "更新", "地址", updateAddress);
  // The version is written even when the address write failed.
  const bool versionWritten =
      writeGbkIniValue(programDirectory + "/update.ini", "更新", "版本号", kProgramVersion);
  return addressWritten && versionWritten;
}

}  // namespace orlenta
