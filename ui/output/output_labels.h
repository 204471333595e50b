#pragma once
// The program's own labels on a printed or saved reading and in its save
// menu, in the script the reader shows: they are written in simplified
// characters (the ways, the lunar dates, the trigrams' names and natures,
// the 体用 relations, the menu's items), and for 繁 each character of them
// that has a traditional form takes it. The user's own text (question,
// note) is printed as typed.

#include <QString>

#include <string_view>

#include "ui/common/reader_settings.h"

namespace orlenta {

// "梅花·时间" → "梅花·時間" for 繁; unchanged for 简.
QString labelInScript(std::string_view simplified, ReaderScript script);

// The simplified characters the labels use that have a traditional form.
QString simplifiedLabelCharacters();

}  // namespace orlenta
