// Writes the SQL of the table notes: 朱熹's 本義 and 程頤's 易傳, normalised,
// repaired, placed on the passages they explain, in both scripts:
//   commentary_generator <data/commentary> <passages.sql> <notes.sql>
// It reads benyi/KR1a0031_001…012.txt, chengzhuan/KR1a0016_001…004.txt and the
// tables of EDITORIAL.md from the commentary folder, and the passages from
// passages.sql as the passage generator writes them. The output is committed
// as data/commentary/notes.sql; a test checks that it is what this program
// makes from the committed inputs.
#include "tools/commentary_generator/benyi_reader.h"
#include "tools/commentary_generator/chengzhuan_reader.h"
#include "tools/commentary_generator/editorial_tables.h"
#include "tools/commentary_generator/note_placement.h"
#include "tools/commentary_generator/passage_texts.h"
#include "tools/passage_generator/script_conversion.h"
#include "tools/passage_generator/sql_literal.h"
#include "tools/passage_generator/utf8_text.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

using namespace orlenta::commentary;
using orlenta::codePointsOf;
using orlenta::utf8Of;
using orlenta::texts::quoted;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string volumeName(int number) {
  char name[4];
  std::snprintf(name, sizeof name, "%03d", number);
  return name;
}

// What a reader's fonts draw: the common CJK block, the CJK punctuation, the
// broken line ╍ (a form the CJK fonts draw) and the lacuna mark □.
bool isShown(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || c == U'╍' || c == U'□';
}

void checkCharacters(const std::u32string& text, const std::string& place) {
  for (const char32_t c : text)
    if (!isShown(c))
      throw std::runtime_error(place + ": the character " + utf8Of(std::u32string(1, c)) +
                               " needs a row in the characters table: " + utf8Of(text));
}

// OpenCC t2s of the note, keeping the traditional character wherever the
// simplified one would fall outside the common block (蒭 → 𫇴 stays 蒭).
std::string simplifiedNote(const PlacedNote& note, const orlenta::texts::SimplifiedConverter& converter) {
  std::u32string simplified = codePointsOf(converter.toSimplified(utf8Of(note.traditional)));
  if (simplified.size() != note.traditional.size())
    throw std::runtime_error(note.place + ": t2s changed the length of the note " + utf8Of(note.traditional));
  for (std::size_t i = 0; i < simplified.size(); ++i)
    if (!isShown(simplified[i])) simplified[i] = note.traditional[i];
  return utf8Of(simplified);
}

// The placement table applied to the quotations of the classic (本義's text
// before each note, 程傳's units); each row must apply exactly once.
void readForPlacement(std::vector<BenyiVolume>& benyi, std::vector<ChengzhuanHexagram>& chengzhuan,
                      const std::vector<CharacterReading>& placement) {
  std::vector<int> uses(placement.size(), 0);
  for (auto& volume : benyi)
    for (auto& note : volume.notes) applyReadings(note.textBefore, placement, uses);
  for (auto& hexagram : chengzhuan)
    for (auto& unit : hexagram.units) applyReadings(unit.classic, placement, uses);
  for (std::size_t i = 0; i < placement.size(); ++i)
    if (uses[i] != 1)
      throw std::runtime_error("EDITORIAL.md: the placement reading of " + utf8Of(placement[i].form) + " applies " +
                               std::to_string(uses[i]) + " times, not once");
}

void writeSql(std::ostream& out, const std::vector<PlacedNote>& notes,
              const orlenta::texts::SimplifiedConverter& converter) {
  out << "-- 朱熹《周易本義》 (benyi) and 程頤《伊川易傳》 (chengzhuan), 文淵閣四庫全書 text\n"
         "-- from the Kanseki Repository (Kyoto University), CC BY-SA 4.0: each note on the\n"
         "-- passage it explains, printed after anchor_traditional / anchor_simplified\n"
         "-- characters (code points) of the passage's text in that script.\n"
         "-- Written by tools/commentary_generator from data/commentary and passages.sql;\n"
         "-- do not edit by hand (data/commentary/README.md).\n\n"
         "BEGIN;\n\n"
         "CREATE TABLE notes (\n"
         "  id INTEGER PRIMARY KEY,\n"
         "  passage INTEGER NOT NULL,\n"
         "  source TEXT NOT NULL,\n"
         "  anchor_traditional INTEGER NOT NULL,\n"
         "  anchor_simplified INTEGER NOT NULL,\n"
         "  traditional TEXT NOT NULL,\n"
         "  simplified TEXT NOT NULL);\n\n";
  int id = 0;
  for (const auto& note : notes) {
    const std::string simplified = simplifiedNote(note, converter);
    out << "INSERT INTO notes VALUES (" << ++id << ", " << note.passage << ", '"
        << (note.source == NoteSource::Benyi ? "benyi" : "chengzhuan") << "', " << note.anchorTraditional << ", "
        << note.anchorSimplified << ",\n  " << quoted(utf8Of(note.traditional)) << ",\n  " << quoted(simplified)
        << ");\n";
  }
  out << "\nCREATE INDEX notes_by_passage ON notes (passage, source);\n\nCOMMIT;\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: commentary_generator <data/commentary> <passages.sql> <notes.sql>\n";
    return 2;
  }
  try {
    const std::string folder = argv[1];
    const EditorialTables tables = readEditorialTables(readFile(folder + "/EDITORIAL.md"));
    std::vector<BenyiVolume> benyi;
    for (int number = 1; number <= 12; ++number)
      benyi.push_back(readBenyiVolume(readFile(folder + "/benyi/KR1a0031_" + volumeName(number) + ".txt"),
                                      volumeName(number), tables));
    std::vector<ChengzhuanHexagram> chengzhuan;
    for (int number = 1; number <= 4; ++number) {
      auto hexagrams = readChengzhuanVolume(readFile(folder + "/chengzhuan/KR1a0016_" + volumeName(number) + ".txt"),
                                            volumeName(number), tables);
      std::move(hexagrams.begin(), hexagrams.end(), std::back_inserter(chengzhuan));
    }

    readForPlacement(benyi, chengzhuan, tables.placement);

    const orlenta::texts::SimplifiedConverter converter;
    CharacterFold fold(converter);
    const std::string passagesSql = readFile(argv[2]);
    const auto passages = readPassages(passagesSql, fold);
    auto notes = placeBenyi(benyi, passages, fold);
    const std::size_t benyiCount = notes.size();
    auto commentary = placeChengzhuan(chengzhuan, passages, readShortNames(passagesSql), fold);
    std::move(commentary.begin(), commentary.end(), std::back_inserter(notes));
    for (const auto& note : notes) checkCharacters(note.traditional, note.place);
    // Book order: by passage, then where the note stands in it, 本義 before 程傳.
    std::stable_sort(notes.begin(), notes.end(), [](const PlacedNote& a, const PlacedNote& b) {
      if (a.passage != b.passage) return a.passage < b.passage;
      if (a.anchorTraditional != b.anchorTraditional) return a.anchorTraditional < b.anchorTraditional;
      return a.source < b.source;
    });

    const std::string output = argv[3];
    const std::string partial = output + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      writeSql(out, notes, converter);
      if (!out.flush()) throw std::runtime_error("cannot write " + partial);
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) throw std::runtime_error("cannot write " + output);
    std::cout << "本義: " << benyiCount << " notes placed; 程傳: " << notes.size() - benyiCount << " notes placed\n";
  } catch (const std::exception& error) {
    std::cerr << "commentary_generator: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
