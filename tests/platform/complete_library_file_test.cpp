// A library file cut short (an interrupted copy or upgrade) is refused before
// it is mapped, where mapping it would end the program with SIGBUS; the built
// module, stripped as the Debian package strips it, is whole; a FIFO by that
// name is refused at once, never opened.
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>

#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/background_library.h"
#include "platform/complete_library_file.h"
#include "tests/support/temporary_directory.h"

namespace orlenta {
namespace {

namespace fs = std::filesystem;

const std::string kModule = std::string(ORLENTA_RUNTIME_DIR) + "/orlenta-webengine.so";

std::string strippedCopy(const test::TemporaryDirectory& dir, const std::string& name, const std::string& how) {
  const std::string path = dir.file(name);
  fs::copy_file(kModule, path);
  const std::string command = "strip " + how + " '" + path + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return path;
}

// Where the last loadable segment of a library file ends (the debugging
// sections after it are never mapped).
std::uintmax_t loadedEnd(const std::string& path) {
  const std::string bytes = test::readBytes(path);
  ElfW(Ehdr) header{};
  std::memcpy(&header, bytes.data(), sizeof header);
  std::uintmax_t end = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof segment, sizeof segment);
    if (segment.p_type == PT_LOAD) end = std::max<std::uintmax_t>(end, segment.p_offset + segment.p_filesz);
  }
  return end;
}

// The packaged (stripped) module, cut at `size`.
std::string truncatedCopy(const test::TemporaryDirectory& dir, const std::string& name, std::uintmax_t size) {
  const std::string path = strippedCopy(dir, name, "");
  fs::resize_file(path, size);
  return path;
}

TEST(CompleteLibraryFile, WholeFilesPassAndCutOnesDoNot) {
  test::TemporaryDirectory dir;
  const std::uintmax_t loaded = loadedEnd(strippedCopy(dir, "measured.so", ""));
  ASSERT_GT(loaded, 4096u);
  ASSERT_EQ(::mkfifo(dir.file("fifo.so").c_str(), 0600), 0);
  test::writeBytes(dir.file("text.so"), "not a library at all\n");
  const struct {
    const char* name;
    std::string path;
    bool whole;
  } cases[] = {
      {"built module", kModule, true},
      {"stripped as packaged", strippedCopy(dir, "stripped.so", ""), true},
      {"stripped of debug symbols", strippedCopy(dir, "debug-stripped.so", "--strip-debug"), true},
      {"small test library", ORLENTA_TEST_LIBRARY, true},
      {"cut in the ELF header", truncatedCopy(dir, "header.so", 40), false},
      {"cut in the program headers", truncatedCopy(dir, "program-headers.so", 100), false},
      {"cut at a quarter", truncatedCopy(dir, "quarter.so", loaded / 4), false},
      {"cut in half", truncatedCopy(dir, "half.so", loaded / 2), false},
      {"last loaded byte missing", truncatedCopy(dir, "last-byte.so", loaded - 1), false},
      {"cut after the loaded part", truncatedCopy(dir, "after.so", loaded), true},
      {"empty", truncatedCopy(dir, "empty.so", 0), false},
      {"text", dir.file("text.so"), false},
      {"FIFO", dir.file("fifo.so"), false},
      {"directory", dir.path().string(), false},
      {"missing", dir.file("missing.so"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(incompleteLibraryReason(c.path).empty(), c.whole) << incompleteLibraryReason(c.path);
  }
}

// Loading a copy cut short delivers no function, and the test process lives on.
TEST(CompleteLibraryFile, LoaderRefusesACutCopy) {
  test::TemporaryDirectory dir;
  const std::string half = truncatedCopy(dir, "half.so", loadedEnd(kModule) / 2);
  QObject context;
  std::optional<LibraryFunction> delivered;
  loadLibraryInBackground(QString::fromStdString(half), "orlenta_make_embedded_browser", context,
                          [&](LibraryFunction function) { delivered = function; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.has_value(); }, 10000));
  EXPECT_EQ(*delivered, nullptr);
}

}  // namespace
}  // namespace orlenta
