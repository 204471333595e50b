-- Run last into 六十四.mdb: every character that the passages and the notes
-- use, in either script, once. The full-text look-up asks it first, so a
-- text with a character found in none of them is answered without reading
-- every passage and note.
BEGIN;
CREATE TABLE text_characters (character TEXT PRIMARY KEY) WITHOUT ROWID;
WITH RECURSIVE
  texts(rest) AS (
    SELECT simplified FROM passages UNION ALL SELECT traditional FROM passages
    UNION ALL SELECT simplified FROM notes UNION ALL SELECT traditional FROM notes),
  characters(character, rest) AS (
    SELECT substr(rest, 1, 1), substr(rest, 2) FROM texts WHERE rest <> ''
    UNION ALL
    SELECT substr(rest, 1, 1), substr(rest, 2) FROM characters WHERE rest <> '')
INSERT OR IGNORE INTO text_characters SELECT character FROM characters;
COMMIT;
