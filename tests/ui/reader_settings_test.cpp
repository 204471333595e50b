// The reader's settings file when a save fails for lack of space: the file
// on disk keeps its bytes, however many saves fail in a row, and the next
// save that fits replaces it.
#include <gtest/gtest.h>

#include <QSettings>

#include "tests/support/failing_file_writes.h"
#include "tests/support/temporary_directory.h"
#include "ui/common/reader_settings.h"

namespace orlenta::test {
namespace {

TEST(ReaderSettingsFileTest, FailedSavesLeaveTheFileByteForByte) {
  const struct {
    const char* name;
    std::string before;
  } cases[] = {
      {"settings", "[reader]\nscript=traditional\nzoom=3\nnotes=both\ngeometry=10,20,500,640\n"},
      {"damaged", "[reader\nscript=traditional\nzoom=3\n"},
      {"no file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory dir;
    const std::string path = dir.file("reader.ini");
    if (!c.before.empty()) writeBytes(path, c.before);
    const ReaderSettingsFile file(QString::fromStdString(path));
    ReaderSettings changed;
    changed.zoomStep = 5;
    bool saved[3] = {true, true, true};
    {
      const FailingFileWrites full;
      for (bool& s : saved) s = file.save(changed);  // the reader saves at every change
    }
    for (bool s : saved) EXPECT_FALSE(s);
    EXPECT_EQ(fileExists(path), !c.before.empty());
    EXPECT_EQ(readBytes(path), c.before);
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>(c.before.empty() ? 0 : 1, "reader.ini"));

    // Room again: the next save is kept.
    EXPECT_TRUE(file.save(changed));
    EXPECT_EQ(file.load().zoomStep, 5);
  }
}

}  // namespace
}  // namespace orlenta::test
