/*
 * Writes the SQL scripts for a small text-tables database: the 卦象 table with five rows made by the
 * hexagram helpers, plus hand-written traditional_names, passages and notes tables. Tests
 * concatenate the scripts and give them to makeDatabase. passages.hexagram refers to 卦象 ids, and
 * notes.passage refers to passages.seq.
 */
#include "tests/support/text_tables_fixture.h"

#include "tests/support/fixture_database.h"

namespace orlenta::test {

std::string fiveHexagramsSql() {
  // The ids 1, 2, 25, 31 and 63 are the ones that traditional_names uses as hexagram.
  return hexagramTableSql() + hexagramRowSql(1, "乾为天", "111111") + hexagramRowSql(2, "坤为地", "000000") +
         hexagramRowSql(25, "天雷无妄", "100111") + hexagramRowSql(31, "泽山咸", "001110") +
         hexagramRowSql(63, "水火既济", "101010");
}

std::string traditionalNamesSql() {
  // short_name holds the short form of the name, for example 乾 for 乾為天.
  return "CREATE TABLE traditional_names (hexagram INTEGER PRIMARY KEY, name TEXT NOT NULL,"
         " short_name TEXT NOT NULL);\n"
         "INSERT INTO traditional_names VALUES (1, '乾為天', '乾'), (2, '坤為地', '坤'),"
         " (25, '天雷无妄', '无妄'), (31, '澤山咸', '咸'), (63, '水火既濟', '既濟');\n";
}

std::string passagesSql() {
  // position holds a line's place (1 and 5, and 7 for the yong row) or the paragraph number; it is
  // NULL for the judgement and image rows. book is set only on the row that has no hexagram.
  return "CREATE TABLE passages (seq INTEGER PRIMARY KEY, hexagram INTEGER, kind TEXT NOT NULL,"
         " book TEXT, position INTEGER, traditional TEXT NOT NULL, simplified TEXT NOT NULL);\n"
         "INSERT INTO passages VALUES"
         " (1, 1, 'judgement', NULL, NULL, '元亨，利貞。', '元亨，利贞。'),"
         " (2, 1, 'line', NULL, 1, '潛龍勿用。', '潜龙勿用。'),"
         " (3, 1, 'line_image', NULL, 1, '潛龍勿用，陽在下也。', '潜龙勿用，阳在下也。'),"
         " (4, 1, 'line', NULL, 5, '飛龍在天，利見大人。', '飞龙在天，利见大人。'),"
         " (5, 1, 'yong', NULL, 7, '見群龍無首，吉。', '见群龙无首，吉。'),"
         " (6, 1, 'wenyan', NULL, 2, '初九曰：「潛龍勿用。」何謂也？子曰：龍德而隱者也。',"
         "  '初九曰：“潜龙勿用。”何谓也？子曰：龙德而隐者也。'),"
         " (7, 2, 'line', NULL, 1, '履霜，堅冰至。', '履霜，坚冰至。'),"
         " (8, 2, 'image', NULL, NULL, '地勢坤，君子以厚德載物。', '地势坤，君子以厚德载物。'),"
         " (9, 99, 'line', NULL, 1, '龍在九十九', '龙在九十九'),"
         " (10, NULL, 'paragraph', '系辞上', 5, '一陰一陽之謂道，繼之者善也，成之者性也。',"
         "  '一阴一阳之谓道，继之者善也，成之者性也。');\n";
}

std::string notesSql() {
  // Both anchors are equal in every row (5 and 5 for the two notes on seq 2, 8 and 8 on seq 10),
  // so the same offset holds in either script.
  return "CREATE TABLE notes (id INTEGER PRIMARY KEY, passage INTEGER NOT NULL, source TEXT NOT NULL,"
         " anchor_traditional INTEGER NOT NULL, anchor_simplified INTEGER NOT NULL, traditional TEXT NOT NULL,"
         " simplified TEXT NOT NULL);\n"
         "INSERT INTO notes VALUES"
         " (1, 2, 'benyi', 5, 5, '潛藏也龍陽物也', '潜藏也龙阳物也'),"
         " (2, 2, 'chengzhuan', 5, 5, '下爻為初九陽數之盛故以名陽爻', '下爻为初九阳数之盛故以名阳爻'),"
         " (3, 10, 'benyi', 8, 8, '此第五章言道之體用不外乎陰陽', '此第五章言道之体用不外乎阴阳'),"
         " (4, 77, 'benyi', 0, 0, '龍在他處', '龙在他处');\n";
}

}  // namespace orlenta::test
