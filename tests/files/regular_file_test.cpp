// Only a regular file, or nothing, may be opened by name: a FIFO, a device or
// a directory is told apart without opening it (opening a FIFO would block).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/regular_file.h"
#include "tests/support/temporary_directory.h"

namespace orlenta::test {
namespace {

namespace fs = std::filesystem;

TEST(RegularFile, KindsOfNames) {
  TemporaryDirectory dir;
  writeBytes(dir.file("plain"), "x");
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  fs::create_directory(dir.path() / "directory");
  fs::create_symlink(dir.path() / "plain", dir.path() / "link to plain");
  fs::create_symlink(dir.path() / "fifo", dir.path() / "link to fifo");
  fs::create_symlink(dir.path() / "nothing", dir.path() / "link to nothing");

  const struct {
    std::string path;
    FileKind kind;
  } cases[] = {
      {dir.file("plain"), FileKind::Regular},
      {dir.file("link to plain"), FileKind::Regular},
      {dir.file("missing"), FileKind::Absent},
      {dir.file("link to nothing"), FileKind::Absent},
      {dir.file("fifo"), FileKind::Other},
      {dir.file("link to fifo"), FileKind::Other},
      {dir.file("directory"), FileKind::Other},
      {"/dev/null", FileKind::Other},
      {dir.file("plain/below a file"), FileKind::Other},
      {"", FileKind::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(fileKindOf(c.path), c.kind);
    EXPECT_EQ(isRegularFileOrAbsent(c.path), c.kind != FileKind::Other);
    EXPECT_EQ(isRegularFile(c.path), c.kind == FileKind::Regular);
  }
}

}  // namespace
}  // namespace orlenta::test
