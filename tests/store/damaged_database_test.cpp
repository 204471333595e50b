// A damaged, foreign or locked database is a failed connection, never an
// empty result, and the program never writes the file.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "store/text_store.h"
#include "tests/support/damaged_database.h"
#include "tests/support/store_fixture.h"

namespace orlenta {
namespace {

using namespace std::chrono_literals;
using namespace test;

// The built database that the truncation, header and journal damages are derived from.
const std::string kBuiltDatabase = builtDatabasePath();

struct DamageCase {
  const char* name;
  // Writes the damaged file at the test's path.
  std::function<void(const std::string& path)> damage;
  // A new file replaced the old one, which an open connection still reads;
  // a journal beside the name stops every reader of that name.
  bool earlierConnectionStillReads;
};

// Named in test output by its name.
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

// In five of the six cases the earlier connection keeps reading; only the hot journal stops it as
// well.
const DamageCase kDamages[] = {
    {"TruncatedToHalf", [](const std::string& path) { writeTruncatedToHalf(kBuiltDatabase, path); }, true},
    {"BareHeader", [](const std::string& path) { writeBareHeader(kBuiltDatabase, path); }, true},
    {"WithoutHexagramTable", [](const std::string& path) { writeWithoutHexagramTable(path); }, true},
    {"WithoutLineColumn", [](const std::string& path) { writeWithoutColumn(path, "上爻爻辞"); }, true},
    {"WithoutIdColumn", [](const std::string& path) { writeWithoutColumn(path, "id"); }, true},
    {"WithHotJournal", [](const std::string& path) { writeWithHotJournal(kBuiltDatabase, path); }, false},
};

// Each damage runs as its own instance of both tests below, on a temporary store.
class DamagedDatabase : public TemporaryStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedDatabase, EverySearchIsAFailedConnectionAndTheFileKeepsItsBytes) {
  // The damage is made before any search, so there is no earlier connection to fall back on.
  GetParam().damage(path);
  const std::string before = readBytes(path);
  // The journal's bytes are recorded as well, since the checks at the end must show that neither
  // file was written.
  const std::string journalBefore = readBytes(path + "-journal");
  ASSERT_FALSE(before.empty());

  // An empty text, a name and a LIKE wildcard all fail in the same way, with no matches.
  for (const std::string text : {"", "乾", "%"}) {
    const NameSearchResult result = store.search(text);
    EXPECT_TRUE(result.connectionFailed) << text;
    EXPECT_TRUE(result.matches.empty()) << text;
  }
  // Never connected: the lookups find no row, as without any file.
  EXPECT_EQ(store.ReadJudgement("111111"), "\r\n\r\n");
  // A failed connection adds no report to the sink.
  EXPECT_EQ(sink.reports, 0);
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(readBytes(path + "-journal"), journalBefore);
}

TEST_P(DamagedDatabase, LookupsKeepTheEarlierConnectionWhileItReads) {
  // Here the good file is in place for the first search, so a connection exists before the damage
  // is made.
  std::filesystem::copy_file(kBuiltDatabase, path);
  ASSERT_FALSE(store.search("乾").connectionFailed);
  GetParam().damage(path);
  const std::string damaged = readBytes(path);
  // The next search fails on the damaged file, while the lookups may still read through the
  // earlier connection.
  EXPECT_TRUE(store.search("坤").connectionFailed);
  const auto texts = store.ReadLineTexts("000000");
  // Only the hot journal blocks reads through the old connection, and then both lookups are
  // unreadable rather than empty.
  if (GetParam().earlierConnectionStillReads) {
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->名称, "坤为地");
  } else {
    EXPECT_TRUE(texts.unreadable());
    EXPECT_TRUE(store.ReadJudgement("000000").unreadable());
  }
  EXPECT_EQ(sink.reports, 0);
  EXPECT_EQ(readBytes(path), damaged);
}

// Names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDatabase, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

class LockedDatabase : public TemporaryStoreTest {
 protected:
  void SetUp() override {
    storeWithBuiltDatabase();
    // The bytes before any lock, so each test can show that the locked file was never written.
    bytes = readBytes(path);
  }

  std::string bytes;
};

TEST_F(LockedDatabase, ALockOutlastingTheBusyTimeoutIsAFailedConnection) {
  // A 50 ms busy timeout lets the held lock outlast the wait quickly. The search before the lock
  // finds all 64 names.
  store.database().setBusyTimeout(50ms);
  ASSERT_EQ(store.search("").matches.size(), 64u);
  {
    ExclusiveLock writer(path);
    const NameSearchResult result = store.search("乾");
    EXPECT_TRUE(result.connectionFailed);
    EXPECT_TRUE(result.matches.empty());
    // The lookups cannot read their row either: unreadable, not empty texts.
    const auto texts = store.ReadLineTexts("111111");
    EXPECT_FALSE(texts);
    EXPECT_TRUE(texts.unreadable());
    EXPECT_TRUE(store.ReadJudgement("111111").unreadable());
    // The failed reads leave no record set open behind them.
    EXPECT_EQ(store.database().openRecordSetCount(), 0u);
  }
  // Once the lock is gone, the same store reads again and finds the one match for 乾.
  EXPECT_EQ(store.search("乾").matches.size(), 1u);
  EXPECT_TRUE(store.ReadLineTexts("111111"));
  EXPECT_EQ(sink.reports, 0);
  EXPECT_EQ(readBytes(path), bytes);
}

TEST_F(LockedDatabase, AShortLockIsWaitedOut) {
  // The default 2000 ms timeout is well above the 200 ms the lock is held, so the search waits it
  // out and succeeds.
  ASSERT_EQ(store.database().kDefaultBusyTimeout, 2000ms);
  ExclusiveLock writer(path);
  std::thread releaser([&writer] {
    std::this_thread::sleep_for(200ms);
    writer.release();
  });
  const NameSearchResult result = store.search("乾");
  releaser.join();
  EXPECT_FALSE(result.connectionFailed);
  EXPECT_EQ(result.matches.size(), 1u);
  EXPECT_EQ(readBytes(path), bytes);
}

TEST(NameSearchText, APatternOverTheLikeLimitFindsNothingWithoutAWarning) {
  // The fixture is built and destroyed inside the lambda, so the result must stand on its own
  // without the store.
  const NameSearchResult result = [] {
    StoreFixture built;
    // 60000 characters is longer than the pattern length the search accepts. It gives no matches
    // and is not a failed connection.
    return built.store.search(std::string(60000, 'x'));
  }();
  EXPECT_FALSE(result.connectionFailed);
  EXPECT_TRUE(result.matches.empty());
}

}  // namespace
}  // namespace orlenta
