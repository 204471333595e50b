/*
 * Finds the built database beside the program and copies it into a temporary store.
 */
#include "tests/support/store_fixture.h"

#include <filesystem>

namespace orlenta::test {

std::string builtDatabasePath() { return std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb"; }

void TemporaryStoreTest::storeWithBuiltDatabase() {
  std::error_code error;
  // overwrite_existing replaces any file made earlier; a failed copy stops the test.
  std::filesystem::copy_file(builtDatabasePath(), path, std::filesystem::copy_options::overwrite_existing, error);
  ASSERT_FALSE(error) << error.message();
}

}  // namespace orlenta::test
