#include "update/update_settings.h"

#include "model/program_version.h"
#include "update/gbk_text.h"
#include "update/ini_file_writer.h"

namespace orlenta {

bool writeUpdateSettingsFile(const std::string& programDirectory, const std::string& updateAddress) {
  // Left behind by a run killed while it wrote: nothing else removes them.
  removeStaleTemporaryFiles(programDirectory, "update.ini");
  const auto section = utf8ToGbk("更新");
  const auto addressKey = utf8ToGbk("地址");
  const auto address = utf8ToGbk(updateAddress);
  const auto versionKey = utf8ToGbk("版本号");
  const auto version = utf8ToGbk(programVersion());
  if (!section || !addressKey || !address || !versionKey || !version) return false;
  // Both keys in one replacement: never a new address beside an old version.
  return writeIniValues(programDirectory + "/update.ini", *section, {{*addressKey, *address}, {*versionKey, *version}});
}

}  // namespace orlenta
