// "update.ini" on disk: GBK bytes, existing files kept, read-only files left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include "app/ini_file_writer.h"
#include "app/update_settings.h"
#include "tests/support/temporary_directory.h"

namespace orlenta {
namespace {

using test::fileExists;
using test::readBytes;
using test::writeBytes;

// GBK bytes of the names, spelt out so that the test does not depend on the
// converter it checks.
const std::string kSection = "\xB8\xFC\xD0\xC2";               // 更新
const std::string kAddress = "\xB5\xD8\xD6\xB7";               // 地址
const std::string kVersion = "\xB0\xE6\xB1\xBE\xBA\xC5";       // 版本号
const std::string kOtherKey = "\xC6\xE4\xCB\xFC";              // 其它

// Each test gets its own fresh temporary directory, and SetUp stops the test if that directory
// could not be created.
class UpdateSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(directory.isValid()); }
  std::string iniPath() const { return directory.file("update.ini"); }

  test::TemporaryDirectory directory;  // its path contains blanks
};

TEST_F(UpdateSettingsFile, NewFileHoldsTheSectionWithAddressThenVersion) {
  EXPECT_TRUE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  EXPECT_EQ(readBytes(iniPath()), "[" + kSection + "]\r\n" + kAddress +
                                      "=http://u.example/update/\r\n" + kVersion + "=1.0.0.1\r\n");
}

TEST_F(UpdateSettingsFile, ExistingFileKeepsOtherSectionsAndKeys) {
  const std::string before = "[other]\r\nA=1\r\n\r\n[" + kSection + "]\r\n" + kVersion +
                             "=0.9\r\n" + kOtherKey + "=x\r\n\r\n[last]\r\nz=9";
  writeBytes(iniPath(), before);
  EXPECT_TRUE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  // Existing keys are updated where they stand, and the missing address key is appended at the end
  // of its section, before the blank line that precedes the next section; other sections, and a
  // last line without a line end, keep their bytes.
  EXPECT_EQ(readBytes(iniPath()), "[other]\r\nA=1\r\n\r\n[" + kSection + "]\r\n" + kVersion +
                                      "=1.0.0.1\r\n" + kOtherKey + "=x\r\n" + kAddress +
                                      "=http://u.example/update/\r\n\r\n[last]\r\nz=9");
}

TEST_F(UpdateSettingsFile, SecondStartReplacesTheValues) {
  ASSERT_TRUE(writeUpdateSettingsFile(directory.path(), "http://old.example/update/"));
  // Writing a second time replaces both values instead of adding duplicate keys.
  EXPECT_TRUE(writeUpdateSettingsFile(directory.path(), "http://new.example/update/"));
  EXPECT_EQ(readBytes(iniPath()), "[" + kSection + "]\r\n" + kAddress +
                                      "=http://new.example/update/\r\n" + kVersion + "=1.0.0.1\r\n");
}

TEST_F(UpdateSettingsFile, ReplacementKeepsTheFileModeAndLeavesNoTemporaryFile) {
  writeBytes(iniPath(), "[a]\r\n");
  ASSERT_EQ(::chmod(iniPath().c_str(), 0640), 0);
  ASSERT_TRUE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  struct stat status {};
  ASSERT_EQ(::stat(iniPath().c_str(), &status), 0);
  // The mode stays 0640 after the rewrite, and the listing, hidden entries included, shows that no
  // temporary or backup file remains beside update.ini.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(QDir(QString::fromStdString(directory.path())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("update.ini")});
}

TEST_F(UpdateSettingsFile, ReadOnlyFileIsLeftUntouchedSilently) {
  const std::string before = "[" + kSection + "]\r\n" + kAddress + "=old\r\n";
  writeBytes(iniPath(), before);
  ASSERT_EQ(::chmod(iniPath().c_str(), 0444), 0);
  // A file without write permission makes the call return false and leaves its bytes exactly as
  // they were.
  EXPECT_FALSE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  EXPECT_EQ(readBytes(iniPath()), before);
}

TEST_F(UpdateSettingsFile, MissingDirectoryFailsSilently) {
  // A directory that does not exist is not created on the way.
  EXPECT_FALSE(writeUpdateSettingsFile(directory.file("missing"), "http://u.example/update/"));
  EXPECT_FALSE(fileExists(directory.file("missing")));
}

TEST_F(UpdateSettingsFile, UnwritableDirectoryRewritesAWritableFileInPlace) {
  // Root is not bound by directory permission bits, so the read-only directory would prove
  // nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "directory permissions do not bind root";
  writeBytes(iniPath(), "[a]\r\n");
  // With the directory read-only, no new file can be created beside the ini file, yet an existing
  // writable file must still be rewritten.
  ASSERT_EQ(::chmod(directory.path().c_str(), 0555), 0);
  EXPECT_TRUE(writeIniValue(iniPath(), "s", "k", "v"));
  ::chmod(directory.path().c_str(), 0755);
  // A missing section is appended directly after the last line, with no blank line before it.
  EXPECT_EQ(readBytes(iniPath()), "[a]\r\n[s]\r\nk=v\r\n");
}

TEST_F(UpdateSettingsFile, SymbolicLinkIsWrittenThrough) {
  writeBytes(directory.file("real.ini"), "[a]\r\n");
  // The relative target "real.ini" resolves against the link's own directory.
  ASSERT_EQ(::symlink("real.ini", iniPath().c_str()), 0);
  EXPECT_TRUE(writeIniValue(iniPath(), "s", "k", "v"));
  struct stat status {};
  ASSERT_EQ(::lstat(iniPath().c_str(), &status), 0);
  // The link must stay a link, with the new value reaching the file it points to.
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(readBytes(directory.file("real.ini")), "[a]\r\n[s]\r\nk=v\r\n");
}

}  // namespace
}  // namespace orlenta
