#pragma once
// What ReadLineTexts finds for a hexagram code: its name and its six line
// texts, each named after its column.

#include <string>

namespace orlenta {

struct LineTexts {
  std::string 名称;
  std::string 上爻爻辞;
  std::string 五爻爻辞;
  std::string 四爻爻辞;
  std::string 三爻爻辞;
  std::string 二爻爻辞;
  std::string 初爻爻辞;
};

}  // namespace orlenta
