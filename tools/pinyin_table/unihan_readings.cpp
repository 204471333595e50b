/*
 * Builds pinyin table rows for a set of characters from Unihan reading data, read plain or
 * bzip2-compressed. readUnihanFile loads the whole text. readingTable collects each wanted
 * character's readings per field, strips the tones to plain ASCII and removes duplicates. It then
 * applies the editorial name reading choices and writes one row per character. Characters without
 * any reading gather in missing and choice mismatches in error, while the table is still produced.
 */
#include "tools/pinyin_table/unihan_readings.h"

#include <bzlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "text/utf8.h"

namespace orlenta::tools {

namespace {

// The fields that give Mandarin readings, the usual one first.
constexpr std::array<std::string_view, 4> kReadingFields = {"kMandarin", "kHanyuPinyin", "kXHC1983", "kTGHZ2013"};

bool readBzip2File(const std::string& path, std::string& text) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  int status = BZ_OK;
  BZFILE* bz = BZ2_bzReadOpen(&status, file, 0, 0, nullptr, 0);
  std::array<char, 1 << 16> buffer{};
  // Reads until bzlib reports anything other than BZ_OK; the last chunk arrives with BZ_STREAM_END
  // and is kept, and only that status counts as success.
  while (status == BZ_OK) {
    const int read = BZ2_bzRead(&status, bz, buffer.data(), static_cast<int>(buffer.size()));
    if (status == BZ_OK || status == BZ_STREAM_END) text.append(buffer.data(), static_cast<std::size_t>(read));
  }
  BZ2_bzReadClose(nullptr, bz);
  std::fclose(file);
  return status == BZ_STREAM_END;
}

char32_t codePointOf(const std::string& field) {  // "U+4E7E"
  // Skips the U+ prefix and reads the rest as hex: U+4E7E gives 0x4E7E.
  return static_cast<char32_t>(std::stoul(field.substr(2), nullptr, 16));
}

// "10056.100:qián,gān" or "0352.091:gān 0913.050:qián" or "qián gān": the readings.
std::vector<std::u32string> readingsOf(const std::string& value) {
  std::vector<std::u32string> readings;
  std::istringstream entries(value);
  std::string entry;
  while (entries >> entry) {
    // rfind keeps only the text after the last colon, which drops the dictionary position; an
    // entry without a colon is taken whole.
    const std::size_t colon = entry.rfind(':');
    std::istringstream alternatives(colon == std::string::npos ? entry : entry.substr(colon + 1));
    std::string reading;
    while (std::getline(alternatives, reading, ',')) {
      if (!reading.empty()) readings.push_back(codePointsOf(reading));
    }
  }
  return readings;
}

}  // namespace

bool readUnihanFile(const std::string& path, std::string& text) {
  text.clear();
  // The format is chosen by the .bz2 suffix alone.
  if (path.ends_with(".bz2")) return readBzip2File(path, text);
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream contents;
  contents << in.rdbuf();
  text = contents.str();
  return true;
}

std::string withoutTone(const std::u32string& reading) {
  static const std::map<char32_t, char> kToneless = {
      {U'ā', 'a'}, {U'á', 'a'}, {U'ǎ', 'a'}, {U'à', 'a'}, {U'ē', 'e'}, {U'é', 'e'}, {U'ě', 'e'}, {U'è', 'e'},
      {U'ê', 'e'}, {U'ế', 'e'}, {U'ề', 'e'}, {U'ī', 'i'}, {U'í', 'i'}, {U'ǐ', 'i'}, {U'ì', 'i'}, {U'ō', 'o'},
      {U'ó', 'o'}, {U'ǒ', 'o'}, {U'ò', 'o'}, {U'ū', 'u'}, {U'ú', 'u'}, {U'ǔ', 'u'}, {U'ù', 'u'}, {U'ü', 'v'},
      {U'ǖ', 'v'}, {U'ǘ', 'v'}, {U'ǚ', 'v'}, {U'ǜ', 'v'}, {U'ń', 'n'}, {U'ň', 'n'}, {U'ǹ', 'n'}, {U'ḿ', 'm'},
  };
  std::string plain;
  for (const char32_t c : reading) {
    // Combining marks U+0300–U+036F are dropped, so decomposed tones vanish just as precomposed
    // ones map to plain letters.
    if (c >= 0x300 && c <= 0x36F) continue;  // a combining tone mark
    if (c >= U'a' && c <= U'z') {
      plain += static_cast<char>(c);
    } else if (c >= U'A' && c <= U'Z') {
      plain += static_cast<char>(c - U'A' + U'a');
    } else if (const auto found = kToneless.find(c); found != kToneless.end()) {
      plain += found->second;
    } else {
      // Any other character makes the whole reading empty, and readingTable skips empty readings.
      return {};
    }
  }
  return plain;
}

std::string readingTable(const std::string& unihan, const std::set<std::u32string>& characters,
                         const std::map<std::string, NameReadingChoice>& choices, std::string& missing,
                         std::string& error) {
  // Per character, per field: the readings in the order the field gives them.
  std::map<char32_t, std::array<std::vector<std::u32string>, kReadingFields.size()>> found;
  // Seeding the map limits collection to the wanted characters and gives each one an entry even
  // when Unihan lists none, so it can land in missing.
  for (const std::u32string& character : characters) found[character.front()];

  std::istringstream lines(unihan);
  std::string line;
  while (std::getline(lines, line)) {
    // Data lines read U+XXXX, tab, field, tab, value; other lines and lines without two tabs are
    // skipped.
    if (!line.starts_with("U+")) continue;
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
    const auto entry = found.find(codePointOf(line.substr(0, tab1)));
    if (entry == found.end()) continue;
    const std::string field = line.substr(tab1 + 1, tab2 - tab1 - 1);
    for (std::size_t i = 0; i < kReadingFields.size(); ++i) {
      // A later line for the same character and field replaces the earlier one.
      if (field == kReadingFields[i]) entry->second[i] = readingsOf(line.substr(tab2 + 1));
    }
  }

  std::string table;
  missing.clear();
  for (const auto& [character, fields] : found) {
    std::vector<std::string> readings;
    // Fields are walked in kReadingFields order, so kMandarin's reading comes first: qián from
    // kMandarin and qián,gān from kHanyuPinyin give qian gan.
    for (const auto& field : fields) {
      for (const std::u32string& reading : field) {
        const std::string plain = withoutTone(reading);
        if (plain.empty() || std::find(readings.begin(), readings.end(), plain) != readings.end()) continue;
        readings.push_back(plain);
      }
    }
    const std::string utf8 = utf8Of(std::u32string(1, character));
    if (readings.empty()) {
      missing += utf8;
      continue;
    }
    if (const auto choice = choices.find(utf8); choice != choices.end()) {
      std::string why;
      // A choice that does not fit is appended to error, and the character's row is still written.
      if (!applyNameReadingChoice(choice->second, readings, why)) error += utf8 + ": " + why + "\n";
    }
    // Each row has the form {"乾", "qian gan"}, followed by a comma and a newline.
    table += "{\"" + utf8 + "\", \"";
    for (std::size_t i = 0; i < readings.size(); ++i) table += (i ? " " : "") + readings[i];
    table += "\"},\n";
  }
  return table;
}

}  // namespace orlenta::tools
