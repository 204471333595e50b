/*
 * Checks how a program path splits into its directory and joins back. directoryOf keeps everything
 * before the last slash. fileInDirectory joins with a single slash, so an empty directory gives a
 * path at the root.
 */
#include <gtest/gtest.h>

#include "platform/program_directory.h"

namespace orlenta {
namespace {

TEST(ProgramDirectory, IsThePathUpToItsLastSlash) {
  const struct {
    const char* path;
    const char* directory;
  } cases[] = {
      {"/opt/orlenta/orlenta", "/opt/orlenta"},
      {"/opt/六十四/orlenta", "/opt/六十四"},
      {"/orlenta", ""},  // the root: "" + "/" + name still names the file
      {"orlenta", ""},
      {"/a/b", "/a"},
      {"/a", ""},
      {"/x", ""},
      {"a", ""},
      {"", ""},
      {"/a/b/", "/a/b"},
  };
  for (const auto& c : cases) EXPECT_EQ(directoryOf(c.path), c.directory) << c.path;
  // An empty directory, which directoryOf gives for "/orlenta", joins back to a path at the root.
  EXPECT_EQ(fileInDirectory("", "klxd.she"), "/klxd.she");
  EXPECT_EQ(fileInDirectory("/opt/orlenta", "六十四.mdb"), "/opt/orlenta/六十四.mdb");
}

TEST(ProgramDirectory, OfTheRunningExecutableHasNoTrailingSlash) {
  EXPECT_EQ(executableDirectory(), std::string(ORLENTA_RUNTIME_DIR) + "/tests");
}

}  // namespace
}  // namespace orlenta
