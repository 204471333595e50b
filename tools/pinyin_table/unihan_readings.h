#pragma once
// The Mandarin readings of characters in Unihan_Readings.txt, and the table
// the store includes.

#include <set>
#include <string>

namespace orlenta::tools {

// The file's text; a name ending in ".bz2" is decompressed. False when the
// file is absent or cannot be read.
bool readUnihanFile(const std::string& path, std::string& text);

// A reading without its tone: lowercase ASCII, ü written as v ("lǚ" -> "lv").
// Empty when the reading holds a letter that pinyin does not use.
std::string withoutTone(const std::u32string& reading);

// The table for these characters, one line per character in code-point order:
//   {"屯", "tun zhun"},
// the readings of kMandarin first, then those that only the other fields give.
// Characters without any reading are listed in missing.
std::string readingTable(const std::string& unihan, const std::set<std::u32string>& characters,
                         std::string& missing);

}  // namespace orlenta::tools
