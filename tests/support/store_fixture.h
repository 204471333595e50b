#pragma once
// A text store over one database file, held as the program holds it, and a
// test over a store whose 六十四.mdb lies in a fresh temporary directory.
//
//   class MyTest : public test::TemporaryStoreTest {};
//   TEST_F(MyTest, ...) { storeWith(hexagramTableSql() + ...); store.search("乾"); }

#include <gtest/gtest.h>

#include <string>

#include "store/text_store.h"
#include "tests/support/fixture_database.h"
#include "tests/support/temporary_directory.h"

namespace orlenta::test {

// The database the build makes, beside the program.
std::string builtDatabasePath();

// The store's state, a type-error sink that counts, and the store reading
// `databasePath` (nothing is opened before the first search).
struct StoreFixture {
  explicit StoreFixture(const std::string& databasePath = builtDatabasePath())
      : store(state, databasePath, typeErrors) {}

  StoreState state;
  RecordingTypeErrorSink typeErrors;
  TextStore store;
};

class TemporaryStoreTest : public ::testing::Test {
 protected:
  // Makes the store's file from `sql`.
  void storeWith(const std::string& sql) { ASSERT_TRUE(makeDatabase(path, sql)); }
  // Makes the store's file a copy of the built database.
  void storeWithBuiltDatabase();

  TemporaryDirectory dir;
  const std::string path = dir.file("六十四.mdb");
  StoreFixture fixture{path};
  TextStore& store = fixture.store;
  RecordingTypeErrorSink& sink = fixture.typeErrors;
};

}  // namespace orlenta::test
