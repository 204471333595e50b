#include "ui/output/output_labels.h"

#include <utility>

namespace orlenta {

namespace {

// Every simplified character of the program's own labels whose traditional
// form differs, with that form. The labels are a closed set, so the table is
// one-to-one where a general conversion would have to choose.
constexpr std::pair<char16_t, char16_t> kTraditionalForms[] = {
    {u'币', u'幣'}, {u'掷', u'擲'}, {u'时', u'時'}, {u'间', u'間'}, {u'数', u'數'}, {u'输', u'輸'},
    {u'闰', u'閏'}, {u'泽', u'澤'}, {u'风', u'風'}, {u'兑', u'兌'}, {u'离', u'離'}, {u'体', u'體'},
    {u'问', u'問'}, {u'变', u'變'}, {u'导', u'導'}, {u'图', u'圖'}, {u'笔', u'筆'}, {u'记', u'記'},
};

}  // namespace

QString labelInScript(std::string_view simplified, ReaderScript script) {
  QString text = QString::fromUtf8(simplified.data(), static_cast<qsizetype>(simplified.size()));
  if (script != ReaderScript::Traditional) return text;
  for (QChar& c : text)
    for (const auto& [from, to] : kTraditionalForms)
      if (c.unicode() == from) c = QChar(to);
  return text;
}

QString simplifiedLabelCharacters() {
  QString characters;
  for (const auto& [from, to] : kTraditionalForms) characters += QChar(from);
  return characters;
}

}  // namespace orlenta
