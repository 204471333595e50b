// Writes the SQL of the tables passages and traditional_names from the base
// text of the 周易, the table 卦象 (hexagrams.sql) and the decision tables of
// EDITORIAL.md (base text, readings, chapters, simplified):
//   passage_generator <周易.txt> <hexagrams.sql> <EDITORIAL.md> <passages.sql>
// The output is committed as data/hexagrams/passages.sql; a test checks that
// it is what this program makes from the committed inputs.
#include "tools/passage_generator/base_text.h"
#include "tools/passage_generator/base_text_changes.h"
#include "tools/passage_generator/editorial_readings.h"
#include "tools/passage_generator/passages.h"
#include "tools/passage_generator/script_conversion.h"
#include "tools/passage_generator/sql_literal.h"

#include <sqlite3.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

using orlenta::texts::quoted;

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The table 卦象 as hexagrams.sql builds it, in an in-memory database.
std::vector<orlenta::texts::SimplifiedClassic> readClassic(const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  std::vector<orlenta::texts::SimplifiedClassic> rows;
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    sqlite3_close(db);
    throw std::runtime_error("hexagrams.sql: " + message);
  }
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT 名称, 卦辞, 卦象, 初爻爻辞, 二爻爻辞, 三爻爻辞, 四爻爻辞, 五爻爻辞, 上爻爻辞 "
                     "FROM [卦象] ORDER BY id",
                     -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    orlenta::texts::SimplifiedClassic row;
    row.name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    for (int i = 0; i < 8; ++i)
      row.texts[static_cast<std::size_t>(i)] = reinterpret_cast<const char*>(sqlite3_column_text(statement, i + 1));
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

std::string numberOrNull(int value) { return value == 0 ? "NULL" : std::to_string(value); }

void writeSql(std::ostream& out, const std::vector<orlenta::texts::Passage>& passages,
              const std::vector<orlenta::texts::TraditionalName>& names) {
  out << "-- The whole 周易 in traditional and simplified characters, and the\n"
         "-- traditional names of the hexagrams: tables of 六十四.mdb beside 卦象.\n"
         "-- Written by tools/passage_generator from 周易.txt, hexagrams.sql and the\n"
         "-- decision tables of EDITORIAL.md; do not edit by hand (README.md).\n\n"
         "BEGIN;\n\n"
         "CREATE TABLE passages (\n"
         "  seq INTEGER PRIMARY KEY,\n"
         "  hexagram INTEGER,\n"
         "  kind TEXT NOT NULL,\n"
         "  book TEXT,\n"
         "  position INTEGER,\n"
         "  traditional TEXT NOT NULL,\n"
         "  simplified TEXT NOT NULL);\n\n"
         "CREATE TABLE traditional_names (\n"
         "  hexagram INTEGER PRIMARY KEY,\n"
         "  name TEXT NOT NULL,\n"
         "  short_name TEXT NOT NULL);\n\n";
  int seq = 0;
  for (const auto& p : passages) {
    out << "INSERT INTO passages VALUES (" << ++seq << ", " << numberOrNull(p.hexagram) << ", " << quoted(p.kind)
        << ", " << (p.book.empty() ? "NULL" : quoted(p.book)) << ", " << numberOrNull(p.position) << ",\n  "
        << quoted(p.traditional) << ",\n  " << quoted(p.simplified) << ");\n";
  }
  out << "\n";
  for (const auto& n : names)
    out << "INSERT INTO traditional_names VALUES (" << n.hexagram << ", " << quoted(n.name) << ", "
        << quoted(n.shortName) << ");\n";
  out << "\nCOMMIT;\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: passage_generator <周易.txt> <hexagrams.sql> <EDITORIAL.md> <passages.sql>\n";
    return 2;
  }
  try {
    using namespace orlenta::texts;
    const SimplifiedConverter converter;
    const std::string editorial = readFile(argv[3]);
    const std::string baseText = withBaseTextChanges(readFile(argv[1]), readBaseTextChanges(editorial));
    const auto passages =
        buildPassages(readBaseText(baseText), readClassic(readFile(argv[2])), readEditorialReadings(editorial),
                      readChapterOpenings(editorial), readSimplifiedReadings(editorial, converter), converter);
    const std::string partial = std::string(argv[4]) + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      writeSql(out, passages, traditionalNames());
      if (!out.flush()) throw std::runtime_error("cannot write " + partial);
    }
    if (std::rename(partial.c_str(), argv[4]) != 0) throw std::runtime_error(std::string("cannot write ") + argv[4]);
  } catch (const std::exception& error) {
    std::cerr << "passage_generator: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
