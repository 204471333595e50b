#pragma once
// The texts that the full-text look-up searches, read from the database
// through a connection object: every passage and note of the file (the index
// kept across keystrokes), or only those that may hold a text (what one
// search needs while the whole is not read yet). A missing table or a value
// that is not a text gives no passages rather than an error.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/external_database.h"
#include "store/search/passage_index.h"

namespace orlenta {

// The condition "holds each of the searchable text's first few distinct
// characters in one script" on a table with the columns simplified and
// traditional, with its parameters: true for every row whose text may hold
// the searchable text (the look-up leaves punctuation out, SQLite cannot).
struct HoldingCondition {
  std::string sql;
  std::vector<std::string> parameters;
  std::vector<std::string> characters;  // the distinct characters looked for
};

// Characters that no passage and no note of one version of the file holds in
// either script, as a scan in SQLite told: a text with one of them is found
// nowhere without another scan (each letter typed into the box after the
// first "a" that finds nothing, say).
struct AbsentCharacters {
  std::optional<外部数据库::FileVersion> version;
  std::set<std::string> characters;
};
HoldingCondition holdingCondition(const std::string& searchable);

// Whether every character of the searchable text is one that the passages and
// notes use in either script, as the file's list of them (table
// text_characters) says: false means no passage or note can hold the text,
// with no table scanned. Nothing where the file has no such list.
std::optional<bool> textsUseEveryCharacterOf(外部数据库& db, const std::string& searchable);

// Every passage and note and the names by id, read through the connection
// that `db` has current; the version of the file at `path` is set when the
// file did not change while it was read (or it has no table passages).
PassageIndexCache readPassageTexts(外部数据库& db, const std::string& path);

// The same on a connection of its own, for a worker thread: nothing (no
// version) when the file cannot be opened.
PassageIndexCache readPassageTextsAlone(const std::string& path);

// Only the passages and notes that may hold the searchable text, with the
// passages those notes explain: what find() returns on them is what it
// returns on the whole. No version: kept for one search.
PassageIndexCache readPassageTextsHolding(外部数据库& db, const std::string& searchable);

}  // namespace orlenta
