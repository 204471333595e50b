// The connection object: opening, record sets, handles and value kinds.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "store/external_database.h"
#include "tests/support/damaged_database.h"
#include "tests/support/fixture_database.h"
#include "tests/support/store_fixture.h"

namespace orlenta {
namespace {

using test::makeDatabase;
using test::TemporaryDirectory;

// Three rows that kAllWords reads in n order: one, two, three.
constexpr const char* kNumbers =
    "CREATE TABLE t (n INTEGER, word TEXT);"
    "INSERT INTO t VALUES (1, 'one'), (2, 'two'), (3, 'three');";
constexpr const char* kAllWords = "select word from t order by n";

// Each test gets a fresh temporary directory holding good.mdb with the three rows, and an
// unconnected 外部数据库.
class ExternalDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    good = dir.file("good.mdb");
    // If making the file fails, the test stops before anything uses good.
    ASSERT_TRUE(makeDatabase(good, kNumbers));
  }

  TemporaryDirectory dir;
  std::string good;
  外部数据库 db;
};

TEST_F(ExternalDatabase, MissingFileFailsAndIsNotCreated) {
  const std::string missing = dir.file("missing.mdb");
  // A failed open neither creates the missing file nor connects. An empty path and a directory
  // fail the same way, and with no connection OpenTable gives no record set.
  EXPECT_FALSE(db.OpenMdbDatabase(missing, "", "", false, true));
  EXPECT_FALSE(db.isConnected());
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_FALSE(db.OpenMdbDatabase("", "", "", false, true));
  EXPECT_FALSE(db.OpenMdbDatabase(dir.path().string(), "", "", false, true));  // a directory
  EXPECT_FALSE(db.isConnected());
  EXPECT_EQ(db.OpenTable(kAllWords), kNoRecordSet);
}

// Anything that is not a regular file, after following links, is no
// database: the open fails at once, keeps the earlier connection, and never
// waits on a FIFO for a writer that will not come.
TEST_F(ExternalDatabase, NonRegularFilesFailAtOnceWithoutBeingRead) {
  // A FIFO opened for reading would block until a writer appears, which is the wait this test
  // rules out.
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const struct {
    const char* name;
    std::function<std::string()> make;
  } cases[] = {
      {"FIFO", [&] { return fifo; }},
      {"link to a FIFO",
       [&] {
         std::filesystem::create_symlink(fifo, dir.file("fifo link.mdb"));
         return dir.file("fifo link.mdb");
       }},
      {"character device", [] { return std::string("/dev/null"); }},
      {"link to a character device",
       [&] {
         std::filesystem::create_symlink("/dev/zero", dir.file("zero link.mdb"));
         return dir.file("zero link.mdb");
       }},
      {"directory", [&] { return dir.path().string(); }},
  };
  // A good connection exists first, so each case can also show that it is kept.
  ASSERT_TRUE(db.OpenMdbDatabase(good, "", "", false, true));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.make();
    // The open runs on another thread, so an open that blocks shows up as a 10-second timeout
    // instead of hanging the test.
    auto opened = std::async(std::launch::async, [&] { return db.OpenMdbDatabase(path, "", "", false, true); });
    if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // Blocked on the FIFO: a writer lets the open go on so that the test ends.
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      opened.wait();
      if (writer >= 0) ::close(writer);
      ADD_FAILURE() << "the open waited on the file";
      continue;
    }
    // Each refused open leaves good.mdb connected and able to give a record set.
    EXPECT_FALSE(opened.get());
    EXPECT_TRUE(db.isConnected());
    EXPECT_NE(db.OpenTable(kAllWords), kNoRecordSet);
  }
}

// A page check made ahead stands for the file version it read, and only for
// it: a file replaced after the check is checked again at the open.
TEST_F(ExternalDatabase, APageCheckMadeAheadCountsForTheVersionItRead) {
  // The same database whole and cut in half, placed in turn at one name, to test whether a check
  // made ahead still counts once the file has changed.
  const std::string whole = dir.file("whole.mdb");
  const std::string damaged = dir.file("damaged.mdb");
  std::filesystem::copy_file(test::builtDatabasePath(), whole);
  test::writeTruncatedToHalf(test::builtDatabasePath(), damaged);
  const struct {
    const char* name;
    const std::string* checked;  // the file the check ahead reads
    const std::string* opened;   // what is at the name when it is opened
    bool opens;
  } cases[] = {
      {"whole, as checked", &whole, &whole, true},
      {"damaged, as checked", &damaged, &damaged, false},
      {"damaged when checked, whole when opened", &damaged, &whole, true},
      {"whole when checked, damaged when opened", &whole, &damaged, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file("六十四.mdb");
    std::filesystem::copy_file(*c.checked, path, std::filesystem::copy_options::overwrite_existing);
    // The check reads the file at the name on another thread and records which version of it it
    // saw.
    std::future<外部数据库::PageCheck> ahead = 外部数据库::checkPagesAhead(path);
    ASSERT_TRUE(ahead.valid());
    ahead.wait();
    if (c.opened != c.checked) {
      std::filesystem::remove(path);  // a new file: another inode, size and time
      std::filesystem::copy_file(*c.opened, path);
    }
    外部数据库 fresh;
    // The fresh connection takes the check. Whether the open succeeds depends on the file at the
    // name at open time: damaged when checked but whole when opened still opens.
    fresh.adoptPageCheck(std::move(ahead));
    EXPECT_EQ(fresh.OpenMdbDatabase(path), c.opens);
  }
  // No regular file: nothing is opened ahead, and nothing counts.
  const std::string fifo = dir.file("fifo.mdb");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // For a FIFO the check records no version and does not pass.
  const 外部数据库::PageCheck none = 外部数据库::checkPagesAhead(fifo).get();
  EXPECT_FALSE(none.version.has_value());
  EXPECT_FALSE(none.passed);
}

TEST_F(ExternalDatabase, FileThatIsNoDatabaseFailsToOpen) {
  // An empty file, a short text and 4096 bytes of 'x' all fail to open and leave no connection,
  // since none existed before.
  for (const std::string& content : {std::string(), std::string("not a database"), std::string(4096, 'x')}) {
    const std::string garbage = dir.file("garbage.mdb");
    std::ofstream(garbage, std::ios::binary | std::ios::trunc) << content;
    EXPECT_FALSE(db.OpenMdbDatabase(garbage, "", "", false, true)) << content.size();
    EXPECT_FALSE(db.isConnected());
  }
}

TEST_F(ExternalDatabase, FailedOpenKeepsTheEarlierConnection) {
  ASSERT_TRUE(db.OpenMdbDatabase(good, "", "", false, true));
  const RecordSetHandle open = db.OpenTable(kAllWords);
  // The failed open leaves the connection and the record set already open on it untouched.
  EXPECT_FALSE(db.OpenMdbDatabase(dir.file("missing.mdb"), "", "", false, true));
  ASSERT_TRUE(db.isConnected());
  EXPECT_EQ(db.ReadColByName(open, "word").text, "one");  // its record sets stay too
  const RecordSetHandle again = db.OpenTable(kAllWords);
  EXPECT_EQ(db.ReadColByName(again, "word").text, "one");
}

TEST_F(ExternalDatabase, EachOpenReplacesTheConnectionAndItsRecordSets) {
  ASSERT_TRUE(db.OpenMdbDatabase(good));
  const RecordSetHandle first = db.OpenTable(kAllWords);
  ASSERT_NE(first, kNoRecordSet);
  // Opening the same file again still replaces the connection and closes all its record sets.
  ASSERT_TRUE(db.OpenMdbDatabase(good));
  EXPECT_EQ(db.openRecordSetCount(), 0u);

  const RecordSetHandle second = db.OpenTable(kAllWords);
  db.MoveNext(second);
  EXPECT_NE(second, first);  // handles are never reused, not even by a new connection
  // The stale handle is not found in the new connection.
  db.MoveNext(first);
  // A stale handle reads as at its end with empty text, and closing it is ignored, so only the new
  // record set is counted.
  EXPECT_TRUE(db.IsEOF(first));
  EXPECT_EQ(db.ReadColByName(first, "word").text, "");
  db.CloseTable(first);  // ignored
  EXPECT_EQ(db.openRecordSetCount(), 1u);
  EXPECT_EQ(db.ReadColByName(second, "word").text, "two");
}

TEST_F(ExternalDatabase, HandlesOfAClosedConnectionStayStale) {
  ASSERT_TRUE(db.OpenMdbDatabase(good));
  const RecordSetHandle before = db.OpenTable(kAllWords);
  // After CloseDatabase, old handles read as at their end and OpenTable is refused until the next
  // open; a second close does nothing.
  db.CloseDatabase();
  EXPECT_FALSE(db.isConnected());
  EXPECT_TRUE(db.IsEOF(before));
  EXPECT_EQ(db.OpenTable(kAllWords), kNoRecordSet);
  db.CloseDatabase();  // nothing to close

  ASSERT_TRUE(db.OpenMdbDatabase(good));
  const RecordSetHandle after = db.OpenTable(kAllWords);
  // Handles keep counting up across connections, so the old handle never names a record set of the
  // new connection.
  EXPECT_NE(after, before);
  EXPECT_EQ(db.ReadColByName(before, "word").text, "");
  EXPECT_EQ(db.ReadColByName(after, "word").text, "one");
}

TEST_F(ExternalDatabase, AtMostThirtyRecordSetsPerConnection) {
  ASSERT_TRUE(db.OpenMdbDatabase(good));
  RecordSetHandle last = kNoRecordSet;
  // Fills the connection up to kMaxOpenRecordSets. The next open fails until one is closed, and
  // CloseTable without a handle closes them all.
  for (std::size_t i = 0; i < 外部数据库::kMaxOpenRecordSets; ++i) {
    last = db.OpenTable(kAllWords);
    ASSERT_NE(last, kNoRecordSet) << i;
  }
  EXPECT_EQ(db.OpenTable(kAllWords), kNoRecordSet);
  db.CloseTable(last);
  EXPECT_NE(db.OpenTable(kAllWords), kNoRecordSet);
  db.CloseTable();  // no handle: every record set of the connection
  EXPECT_EQ(db.openRecordSetCount(), 0u);
}

// A new record set stands on its first row. Reads past the end give empty text still marked as
// text, and MoveFirst returns to the start.
TEST_F(ExternalDatabase, RecordSetWalksItsRowsAndReadsEmptyPastTheEnd) {
  ASSERT_TRUE(db.OpenMdbDatabase(good));
  const RecordSetHandle rows = db.OpenTable(kAllWords);
  ASSERT_FALSE(db.IsEOF(rows));
  EXPECT_EQ(db.ReadColByName(rows, "word").text, "one");  // stands on the first row
  db.MoveNext(rows);
  db.MoveNext(rows);
  EXPECT_EQ(db.ReadColByName(rows, "word").text, "three");
  db.MoveNext(rows);
  EXPECT_TRUE(db.IsEOF(rows));
  db.MoveNext(rows);
  const DatabaseValue past = db.ReadColByName(rows, "word");
  EXPECT_TRUE(past.isText);
  EXPECT_EQ(past.text, "");
  db.MoveFirst(rows);
  EXPECT_EQ(db.ReadColByName(rows, "word").text, "one");

  // A query with no rows is a valid record set that starts at its end. kNoRecordSet also reads as
  // at its end.
  const RecordSetHandle none = db.OpenTable("select word from t where n > 99");
  ASSERT_NE(none, kNoRecordSet);
  EXPECT_TRUE(db.IsEOF(none));
  EXPECT_EQ(db.ReadColByName(none, "word").text, "");
  EXPECT_TRUE(db.IsEOF(kNoRecordSet));
}

// Column names are compared exactly: a change of case, a trailing space, a variant character, an
// empty name or an unknown name all give empty text marked as text.
TEST_F(ExternalDatabase, ColumnNamesMatchByteForByte) {
  ASSERT_TRUE(db.OpenMdbDatabase(good));
  const RecordSetHandle rows = db.OpenTable("select word, word as 名称 from t order by n");
  EXPECT_EQ(db.ReadColByName(rows, "名称").text, "one");
  EXPECT_EQ(db.ReadColByName(rows, "word").text, "one");
  for (const char* other : {"WORD", "word ", "名稱", "", "missing"}) {
    const DatabaseValue value = db.ReadColByName(rows, other);
    EXPECT_TRUE(value.isText) << other;
    EXPECT_EQ(value.text, "") << other;
  }
}

TEST_F(ExternalDatabase, RejectedStatementsGiveNoRecordSet) {
  ASSERT_TRUE(db.OpenMdbDatabase(good));
  // Statements that do not compile, statements that write and a second statement after a semicolon
  // are all refused, and none leaves a record set open.
  for (const char* statement : {"", "   ", "select word from", "select word from missing_table", "select nope from t",
                                "delete from t", "insert into t values (4, 'four')", "update t set word = 'x'",
                                "drop table t", "select word from t; delete from t"}) {
    EXPECT_EQ(db.OpenTable(statement), kNoRecordSet) << statement;
  }
  // A parameter for every "?", no more, no fewer.
  EXPECT_EQ(db.OpenTable("select word from t where n = ?"), kNoRecordSet);
  EXPECT_EQ(db.OpenTable(kAllWords, {"1"}), kNoRecordSet);
  EXPECT_EQ(db.openRecordSetCount(), 0u);
  // Nothing was written: the three rows are as they were.
  const RecordSetHandle rows = db.OpenTable(kAllWords);
  std::string words;
  // Walks every row, so a write by any of the refused statements would show up here.
  for (; !db.IsEOF(rows); db.MoveNext(rows)) words += db.ReadColByName(rows, "word").text + " ";
  EXPECT_EQ(words, "one two three ");
}

TEST_F(ExternalDatabase, ParametersAreBoundAsText) {
  ASSERT_TRUE(
      makeDatabase(dir.file("quotes.mdb"), "CREATE TABLE q (word TEXT); INSERT INTO q VALUES ('it''s'), ('its');"));
  ASSERT_TRUE(db.OpenMdbDatabase(dir.file("quotes.mdb")));
  // The parameter is bound as a value, so the quote in it needs no escaping.
  const RecordSetHandle rows = db.OpenTable("select word from q where word = ?", {"it's"});
  ASSERT_FALSE(db.IsEOF(rows));
  EXPECT_EQ(db.ReadColByName(rows, "word").text, "it's");
  // The quotes and "or" are compared as part of one literal string, so no row matches.
  const RecordSetHandle injected = db.OpenTable("select word from q where word = ?", {"x' or '1'='1"});
  EXPECT_TRUE(db.IsEOF(injected));
}

TEST_F(ExternalDatabase, AFileOnWhichARequiredStatementDoesNotCompileFailsToOpen) {
  // Every required statement must compile on each file opened afterwards. good.mdb has the word
  // column and other.mdb lacks it, so the second open fails.
  db.requireStatements({kAllWords});
  ASSERT_TRUE(db.OpenMdbDatabase(good));
  const std::string other = dir.file("other.mdb");
  ASSERT_TRUE(makeDatabase(other, "CREATE TABLE t (n INTEGER); INSERT INTO t VALUES (1);"));
  EXPECT_FALSE(db.OpenMdbDatabase(other));
  // The earlier connection stays and reads.
  EXPECT_EQ(db.ReadColByName(db.OpenTable(kAllWords), "word").text, "one");
}

// The failure is Refused with no connection or for a writing statement, StatementFailed for one
// that does not compile, and None after a success.
TEST_F(ExternalDatabase, LastQueryFailureSaysWhyThereIsNoRecordSet) {
  EXPECT_EQ(db.OpenTable(kAllWords), kNoRecordSet);
  EXPECT_EQ(db.lastQueryFailure(), QueryFailure::Refused);  // no connection
  ASSERT_TRUE(db.OpenMdbDatabase(good));
  EXPECT_NE(db.OpenTable(kAllWords), kNoRecordSet);
  EXPECT_EQ(db.lastQueryFailure(), QueryFailure::None);
  EXPECT_EQ(db.OpenTable("select nope from t"), kNoRecordSet);
  EXPECT_EQ(db.lastQueryFailure(), QueryFailure::StatementFailed);
  EXPECT_EQ(db.OpenTable("delete from t"), kNoRecordSet);
  EXPECT_EQ(db.lastQueryFailure(), QueryFailure::Refused);
}

struct KindCase {
  const char* column;
  bool isText;
  const char* text;
};

TEST_F(ExternalDatabase, ValueKindsFollowTheDeclaredType) {
  const std::string path = dir.file("kinds.mdb");
  ASSERT_TRUE(makeDatabase(path,
                           "CREATE TABLE k ("
                           " t TEXT, v VARCHAR(10), m MEMO, c CLOB, nc NCHAR(2), lt longtext,"
                           " n NUMERIC, d DECIMAL(5,2), b BIGINT,"
                           " i INTEGER, s SMALLINT, r REAL, f FLOAT, dbl DOUBLE, bit BIT,"
                           " bo BOOLEAN, dt DATE, ts TIMESTAMP, bl BLOB, vb VARBINARY(4),"
                           " u_text, u_int, u_real, u_blob, u_null,"
                           " t_null TEXT, t_empty TEXT, i_null INTEGER);"
                           "INSERT INTO k VALUES ("
                           " '文本', 'abc', 'memo', 'clob', 'nc', 'lt',"
                           " 12, 1.5, 7,"
                           " 1, 2, 3.5, 4.5, 5.5, 1,"
                           " 1, '2024-01-01', '2024-01-01 10:00', x'00ff', x'01',"
                           " 'plain', 5, 2.5, x'02', NULL,"
                           " NULL, '', NULL);"));
  ASSERT_TRUE(db.OpenMdbDatabase(path));
  // Adds three computed columns that have no declared type, next to the table's own columns.
  const RecordSetHandle row =
      db.OpenTable("select k.*, 'a' || 'b' as joined, 1 + 1 as sum, NULL as empty_value from k");
  ASSERT_NE(row, kNoRecordSet);
  // Read by declared type. Columns declared TEXT, VARCHAR, MEMO, CLOB, NCHAR, longtext, NUMERIC,
  // DECIMAL or BIGINT come back as text with their value. INTEGER, SMALLINT, REAL, FLOAT, DOUBLE,
  // BIT, BOOLEAN, DATE, TIMESTAMP, BLOB and VARBINARY come back as not text, with empty text.
  // Untyped columns follow the stored value: text and NULL read as text, numbers and blobs do not.
  // NULL reads as text in a TEXT column but as not text in an INTEGER one.
  const KindCase cases[] = {
      {"t", true, "文本"},       {"v", true, "abc"},   {"m", true, "memo"},       {"c", true, "clob"},
      {"nc", true, "nc"},        {"lt", true, "lt"},   {"n", true, "12"},         {"d", true, "1.5"},
      {"b", true, "7"},          {"i", false, ""},     {"s", false, ""},          {"r", false, ""},
      {"f", false, ""},          {"dbl", false, ""},   {"bit", false, ""},        {"bo", false, ""},
      {"dt", false, ""},         {"ts", false, ""},    {"bl", false, ""},         {"vb", false, ""},
      {"u_text", true, "plain"}, {"u_int", false, ""}, {"u_real", false, ""},     {"u_blob", false, ""},
      {"u_null", true, ""},      {"t_null", true, ""}, {"t_empty", true, ""},     {"i_null", false, ""},
      {"joined", true, "ab"},    {"sum", false, ""},   {"empty_value", true, ""},
  };
  for (const KindCase& expected : cases) {
    const DatabaseValue value = db.ReadColByName(row, expected.column);
    EXPECT_EQ(value.isText, expected.isText) << expected.column;
    EXPECT_EQ(value.text, expected.text) << expected.column;
  }
}

TEST_F(ExternalDatabase, LongTextsComeBackWhole) {
  std::string longText;
  // 50000 characters of three bytes each, 150000 bytes in all, must come back with nothing cut.
  for (int i = 0; i < 50000; ++i) longText += "爻";
  const std::string path = dir.file("long.mdb");
  // The text is put into the SQL directly; it holds no quote that could end the literal.
  ASSERT_TRUE(makeDatabase(path, "CREATE TABLE l (body MEMO); INSERT INTO l VALUES ('" + longText + "');"));
  ASSERT_TRUE(db.OpenMdbDatabase(path));
  EXPECT_EQ(db.ReadColByName(db.OpenTable("select body from l"), "body").text, longText);
}

}  // namespace
}  // namespace orlenta
