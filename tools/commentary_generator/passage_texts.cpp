/*
 * Runs the passages' SQL into an in-memory SQLite database and builds, for each passage, a
 * matching key plus index tables that map every key character back into the traditional and
 * simplified text. CharacterFold makes keys by dropping punctuation and ideographic spaces and
 * folding each remaining character through the converter, caching each result. traditionalAfter
 * and simplifiedAfter turn a key position into a position in a script's text, which is the anchor
 * used by note placement.
 */
#include "tools/commentary_generator/passage_texts.h"

#include "tools/passage_generator/utf8_text.h"

#include <sqlite3.h>

#include <stdexcept>

namespace orlenta::commentary {
namespace {

// Punctuation and the ideographic space U+3000 take no part in keys or index tables.
bool isIgnored(char32_t c) { return texts::isPunctuation(c) || c == U'\u3000'; }

bool closesText(char32_t c) {
  // Closing marks belong with the character before them, so an anchor after 亨 in 亨。 moves past the
  // 。.
  static constexpr std::u32string_view marks = U"，。、；：？！」』》”’）〕";
  return marks.find(c) != std::u32string_view::npos;
}

std::vector<std::size_t> characterIndexes(const std::u32string& text) {
  std::vector<std::size_t> indexes;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!isIgnored(text[i])) indexes.push_back(i);
  return indexes;
}

std::size_t after(const std::u32string& text, const std::vector<std::size_t>& indexes, std::size_t k) {
  // at() throws std::out_of_range for a k past the passage's last character.
  std::size_t at = indexes.at(k) + 1;
  while (at < text.size() && closesText(text[at])) ++at;
  return at;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  // A NULL column reads as an empty string.
  return text == nullptr ? std::string() : reinterpret_cast<const char*>(text);
}

sqlite3* databaseFrom(const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  char* error = nullptr;
  // On failure, SQLite's message is copied before sqlite3_free and the database is closed before
  // throwing.
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    sqlite3_close(db);
    throw std::runtime_error("passages.sql: " + message);
  }
  return db;
}

}  // namespace

char32_t CharacterFold::folded(char32_t c) {
  const auto known = cache_.find(c);
  if (known != cache_.end()) return known->second;
  const std::u32string simplified = codePointsOf(converter_.toSimplified(utf8Of(std::u32string(1, c))));
  // A conversion that does not give exactly one code point keeps the character as it is, so a key
  // is never longer or shorter than its index tables.
  const char32_t result = simplified.size() == 1 ? simplified[0] : c;
  cache_.emplace(c, result);
  return result;
}

std::u32string CharacterFold::key(std::u32string_view text) {
  std::u32string out;
  for (const char32_t c : text)
    if (!isIgnored(c)) out.push_back(folded(c));
  return out;
}

std::size_t PassageText::traditionalAfter(std::size_t k) const { return after(traditional, traditionalIndex, k); }

std::size_t PassageText::simplifiedAfter(std::size_t k) const { return after(simplified, simplifiedIndex, k); }

std::map<int, std::u32string> readShortNames(const std::string& sql) {
  sqlite3* db = databaseFrom(sql);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT hexagram, short_name FROM traditional_names", -1, &statement, nullptr);
  std::map<int, std::u32string> names;
  while (sqlite3_step(statement) == SQLITE_ROW)
    names[sqlite3_column_int(statement, 0)] = codePointsOf(columnText(statement, 1));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  // The map is keyed by number, so this counts 64 distinct hexagram numbers.
  if (names.size() != 64) throw std::runtime_error("passages.sql does not name the 64 hexagrams");
  return names;
}

std::vector<PassageText> readPassages(const std::string& sql, CharacterFold& fold) {
  sqlite3* db = databaseFrom(sql);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT seq, coalesce(hexagram, 0), kind, coalesce(book, ''), traditional, simplified "
                     "FROM passages ORDER BY seq",
                     -1, &statement, nullptr);
  std::vector<PassageText> passages;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    PassageText passage;
    passage.seq = sqlite3_column_int(statement, 0);
    passage.hexagram = sqlite3_column_int(statement, 1);
    passage.kind = columnText(statement, 2);
    passage.book = columnText(statement, 3);
    passage.traditional = codePointsOf(columnText(statement, 4));
    passage.simplified = codePointsOf(columnText(statement, 5));
    passage.key = fold.key(passage.traditional);
    passage.traditionalIndex = characterIndexes(passage.traditional);
    passage.simplifiedIndex = characterIndexes(passage.simplified);
    // One key position indexes both tables, so they must be the same length.
    if (passage.traditionalIndex.size() != passage.simplifiedIndex.size()) {
      sqlite3_finalize(statement);
      sqlite3_close(db);
      throw std::runtime_error("passage " + std::to_string(passage.seq) +
                               ": the scripts hold different numbers of characters");
    }
    passages.push_back(std::move(passage));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  if (passages.empty()) throw std::runtime_error("passages.sql holds no passages");
  return passages;
}

}  // namespace orlenta::commentary
