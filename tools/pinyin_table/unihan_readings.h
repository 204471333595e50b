#pragma once
// The Mandarin readings of characters in Unihan_Readings.txt, and the table
// the store includes.

#include <map>
#include <set>
#include <string>

#include "tools/pinyin_table/name_reading_choices.h"

namespace orlenta::tools {

// The file's text; a name ending in ".bz2" is decompressed. False when the
// file is absent or cannot be read.
bool readUnihanFile(const std::string& path, std::string& text);

// A reading without its tone: lowercase ASCII, ü written as v ("lǚ" -> "lv").
// Empty when the reading holds a letter that pinyin does not use.
std::string withoutTone(const std::u32string& reading);

// The table for these characters, one line per character in code-point order:
//   {"屯", "zhun tun"},
// the readings of kMandarin first, then those that only the other fields give,
// changed by the choices (the usual reading in the names first, readings no
// one types dropped). Characters without any reading are listed in missing; a
// choice that does not fit the readings is reported in error.
std::string readingTable(const std::string& unihan, const std::set<std::u32string>& characters,
                         const std::map<std::string, NameReadingChoice>& choices, std::string& missing,
                         std::string& error);

}  // namespace orlenta::tools
