// "update.ini" on disk: GBK bytes, existing files kept, read-only files left alone.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/program_version.h"
#include "tests/support/temporary_directory.h"
#include "update/in_place_rewrite.h"
#include "update/ini_file_writer.h"
#include "update/update_settings.h"

namespace orlenta {
namespace {

using test::fileExists;
using test::readBytes;
using test::writeBytes;

// GBK bytes of the names, spelt out so that the test does not depend on the
// converter it checks.
const std::string kSection = "\xB8\xFC\xD0\xC2";          // 更新
const std::string kAddress = "\xB5\xD8\xD6\xB7";          // 地址
const std::string kVersion = "\xB0\xE6\xB1\xBE\xBA\xC5";  // 版本号
const std::string kOtherKey = "\xC6\xE4\xCB\xFC";         // 其它

// Each test gets a fresh temporary directory, and the settings functions are pointed at it as the
// program directory.
class UpdateSettingsFile : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so no write is attempted into a directory that
  // was never made.
  void SetUp() override { ASSERT_TRUE(directory.isValid()); }
  // writeUpdateSettingsFile is given only the directory, and these tests expect the file it writes
  // there to be named update.ini.
  std::string iniPath() const { return directory.file("update.ini"); }

  test::TemporaryDirectory directory;  // its path contains blanks
};

// A new file gets the section header, then the address, then the version, each line ending in
// "\r\n".
TEST_F(UpdateSettingsFile, NewFileHoldsTheSectionWithAddressThenVersion) {
  EXPECT_TRUE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  EXPECT_EQ(readBytes(iniPath()), "[" + kSection + "]\r\n" + kAddress + "=http://u.example/update/\r\n" + kVersion +
                                      "=" + std::string(programVersion()) + "\r\n");
}

TEST_F(UpdateSettingsFile, ExistingFileKeepsOtherSectionsAndKeys) {
  const std::string before =
      "[other]\r\nA=1\r\n\r\n[" + kSection + "]\r\n" + kVersion + "=0.9\r\n" + kOtherKey + "=x\r\n\r\n[last]\r\nz=9";
  writeBytes(iniPath(), before);
  EXPECT_TRUE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  EXPECT_EQ(readBytes(iniPath()), "[other]\r\nA=1\r\n\r\n[" + kSection + "]\r\n" + kVersion + "=" +
                                      std::string(programVersion()) + "\r\n" + kOtherKey + "=x\r\n" + kAddress +
                                      "=http://u.example/update/\r\n\r\n[last]\r\nz=9");
}

// A second write replaces both values where they stand and adds no duplicate keys.
TEST_F(UpdateSettingsFile, SecondStartReplacesTheValues) {
  ASSERT_TRUE(writeUpdateSettingsFile(directory.path(), "http://old.example/update/"));
  EXPECT_TRUE(writeUpdateSettingsFile(directory.path(), "http://new.example/update/"));
  EXPECT_EQ(readBytes(iniPath()), "[" + kSection + "]\r\n" + kAddress + "=http://new.example/update/\r\n" + kVersion +
                                      "=" + std::string(programVersion()) + "\r\n");
}

// The mask 07777 drops the file-type bits, so only the permission bits are compared. A directory
// holding nothing but update.ini afterwards means no temporary file is left behind.
TEST_F(UpdateSettingsFile, ReplacementKeepsTheFileModeAndLeavesNoTemporaryFile) {
  writeBytes(iniPath(), "[a]\r\n");
  ASSERT_EQ(::chmod(iniPath().c_str(), 0640), 0);
  ASSERT_TRUE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  struct stat status {};
  ASSERT_EQ(::stat(iniPath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(test::directoryEntries(directory.path()), std::vector<std::string>{"update.ini"});
}

// How often a file named `name` was renamed into `directory` while `write` ran.
int replacementsDuring(const std::string& directory, const std::string& name, const std::function<void()>& write) {
  // IN_NONBLOCK makes the read loop stop with -1 once the queued events are drained, instead of
  // blocking. IN_MOVED_TO counts only renames into the directory, so a rewrite of the file in
  // place is not counted.
  const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(watcher, 0);
  EXPECT_GE(::inotify_add_watch(watcher, directory.c_str(), IN_MOVED_TO), 0);
  write();
  int replacements = 0;
  // The alignment lets the bytes be read through an inotify_event pointer.
  alignas(inotify_event) char buffer[8192];
  ssize_t got;
  while ((got = ::read(watcher, buffer, sizeof buffer)) > 0) {
    for (char* at = buffer; at < buffer + got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      // An event with len 0 carries no name and cannot be about update.ini.
      if (event->len > 0 && name == event->name) ++replacements;
      // Events vary in length: a fixed header followed by `len` bytes of name, padding included.
      at += sizeof(inotify_event) + event->len;
    }
  }
  ::close(watcher);
  return replacements;
}

// One rename while writing means both the address and the version changed through a single
// replacement, not one replacement per key.
TEST_F(UpdateSettingsFile, BothKeysChangeInOneReplacement) {
  ASSERT_TRUE(writeUpdateSettingsFile(directory.path(), "http://old.example/update/"));
  std::string old = readBytes(iniPath());
  const std::string oldVersion = kVersion + "=" + std::string(programVersion()) + "";
  // The version is set back to 0.9 so that both keys differ from what the next write will set.
  old.replace(old.find(oldVersion), oldVersion.size(), kVersion + "=0.9");
  writeBytes(iniPath(), old);

  EXPECT_EQ(
      replacementsDuring(directory.path(), "update.ini",
                         [&] { EXPECT_TRUE(writeUpdateSettingsFile(directory.path(), "http://new.example/update/")); }),
      1);
  EXPECT_EQ(readBytes(iniPath()), "[" + kSection + "]\r\n" + kAddress + "=http://new.example/update/\r\n" + kVersion +
                                      "=" + std::string(programVersion()) + "\r\n");
}

// The id of a process that has ended.
pid_t endedProcess() {
  // The child exits at once and the parent reaps it. Its pid then belongs to no running process,
  // unless the system reuses the number.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// At start, leftover temporary files named ".update.ini.tmp<pid>-<digits>" are removed when that
// pid is not running. This process's own pid counts as stale too, as the "-2" entry shows.
TEST_F(UpdateSettingsFile, StaleTemporaryFilesOfKilledRunsAreRemovedAtStart) {
  const std::string dead = std::to_string(endedProcess());
  const std::string own = std::to_string(::getpid());
  // The parent of the test process is still running, so its temporary file must survive.
  const std::string alive = std::to_string(::getppid());
  const std::vector<std::string> stale = {".update.ini.tmp" + dead + "-0", ".update.ini.tmp" + dead + "-17",
                                          ".update.ini.tmp" + own + "-2"};
  // Not ours, or not stale: another name, another pattern, a running writer.
  const std::vector<std::string> kept = {".update.ini.tmp" + alive + "-0", ".other.ini.tmp" + dead + "-0",
                                         "update.ini.tmp" + dead + "-0",   ".update.ini.tmp" + dead + "-",
                                         ".update.ini.tmp" + dead + "-1x", ".update.ini.tmpx-1",
                                         ".update.ini.tmp" + dead,         "update.ini.bak"};
  // "[half" stands in for a write that was cut short.
  for (const std::string& name : stale) writeBytes(directory.file(name), "[half");
  // Each kept name breaks the pattern in one way: a live pid, another base name, no leading dot,
  // an empty or non-digit suffix, a non-numeric pid, no dash, or an unrelated name.
  for (const std::string& name : kept) writeBytes(directory.file(name), "keep");
  // Only plain files in the program directory itself.
  std::filesystem::create_directory(directory.file(".update.ini.tmp" + dead + "-5"));
  // A matching name inside a subdirectory checks that the cleanup does not search below the
  // program directory.
  std::filesystem::create_directory(directory.file("sub"));
  writeBytes(directory.file("sub/.update.ini.tmp" + dead + "-0"), "keep");

  ASSERT_TRUE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  for (const std::string& name : stale) EXPECT_FALSE(fileExists(directory.file(name))) << name;
  for (const std::string& name : kept) EXPECT_EQ(readBytes(directory.file(name)), "keep") << name;
  // A directory whose name matches the pattern is kept, because only plain files are removed.
  EXPECT_TRUE(std::filesystem::is_directory(directory.file(".update.ini.tmp" + dead + "-5")));
  EXPECT_EQ(readBytes(directory.file("sub/.update.ini.tmp" + dead + "-0")), "keep");
}

// A read-only file makes the write return false, and the file's bytes stay unchanged.
TEST_F(UpdateSettingsFile, ReadOnlyFileIsLeftUntouchedSilently) {
  const std::string before = "[" + kSection + "]\r\n" + kAddress + "=old\r\n";
  writeBytes(iniPath(), before);
  ASSERT_EQ(::chmod(iniPath().c_str(), 0444), 0);
  EXPECT_FALSE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  EXPECT_EQ(readBytes(iniPath()), before);
}

// A missing program directory is not created.
TEST_F(UpdateSettingsFile, MissingDirectoryFailsSilently) {
  EXPECT_FALSE(writeUpdateSettingsFile(directory.file("missing"), "http://u.example/update/"));
  EXPECT_FALSE(fileExists(directory.file("missing")));
}

// Root ignores directory permission bits, so the case cannot be set up under root. With the
// directory at 0555 no temporary file can be made there, yet the writable file is still rewritten
// in place. The mode is restored before checking, so the temporary directory can be removed
// afterwards.
TEST_F(UpdateSettingsFile, UnwritableDirectoryRewritesAWritableFileInPlace) {
  if (::geteuid() == 0) GTEST_SKIP() << "directory permissions do not bind root";
  writeBytes(iniPath(), "[a]\r\n");
  ASSERT_EQ(::chmod(directory.path().c_str(), 0555), 0);
  EXPECT_TRUE(writeIniValue(iniPath(), "s", "k", "v"));
  ::chmod(directory.path().c_str(), 0755);
  EXPECT_EQ(readBytes(iniPath()), "[a]\r\n[s]\r\nk=v\r\n");
}

// The usual start: update.ini already says what it would be told. It is not
// written at all: same file, same time stamp, nothing renamed into place.
TEST_F(UpdateSettingsFile, UnchangedContentIsNotWrittenAtAll) {
  ASSERT_TRUE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/"));
  struct stat before {};
  ASSERT_EQ(::stat(iniPath().c_str(), &before), 0);
  const std::string bytes = readBytes(iniPath());
  EXPECT_EQ(
      replacementsDuring(directory.path(), "update.ini",
                         [&] { EXPECT_TRUE(writeUpdateSettingsFile(directory.path(), "http://u.example/update/")); }),
      0);
  struct stat after {};
  ASSERT_EQ(::stat(iniPath().c_str(), &after), 0);
  // The same inode shows the file was not replaced. The same modification time down to nanoseconds
  // shows it was not rewritten in place either.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(readBytes(iniPath()), bytes);
}

// A process killed between the steps of an in-place rewrite leaves every new
// byte in place: never an empty file, never one cut short of the new text.
TEST_F(UpdateSettingsFile, InPlaceRewriteKilledBetweenItsStepsKeepsTheNewText) {
  // The old file is longer than `shorter`, so a kill before the cut leaves the old tail behind the
  // new bytes.
  const std::string old = "[other]\r\nkept=a long value that makes the old file longer\r\n[" + kSection + "]\r\n" +
                          kAddress + "=http://old.example/update/\r\n";
  const std::string shorter = "[other]\r\nkept=a long value\r\n";
  // `longer` extends the old text by a version line, so a kill at any step already leaves the
  // whole new text.
  const std::string longer = old + kVersion + "=" + std::string(programVersion()) + "\r\n";
  const struct {
    const char* name;
    const std::string& content;
    InPlaceStep killedAfter;
    std::string left;
  } cases[] = {
      {"shorter, killed after writing", shorter, InPlaceStep::newBytesWritten, shorter + old.substr(shorter.size())},
      {"shorter, killed after the cut", shorter, InPlaceStep::lengthCut, shorter},
      {"shorter, killed after the sync", shorter, InPlaceStep::synced, shorter},
      {"longer, killed after writing", longer, InPlaceStep::newBytesWritten, longer},
      {"longer, killed after the cut", longer, InPlaceStep::lengthCut, longer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(iniPath(), old);
    // Forking means the SIGKILL ends only the child. The callback runs after each step of
    // rewriteInPlace and kills at the chosen one.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      rewriteInPlace(iniPath(), c.content, [&](InPlaceStep step) {
        if (step == c.killedAfter) ::kill(::getpid(), SIGKILL);
      });
      ::_exit(0);  // not reached when the step was
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checking the signal confirms the child really died at the chosen step, rather than finishing
    // the rewrite.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(readBytes(iniPath()), c.left);
  }
  // Without a callback, the full rewrite to `shorter` leaves exactly `shorter`.
  writeBytes(iniPath(), old);
  EXPECT_TRUE(rewriteInPlace(iniPath(), shorter));
  EXPECT_EQ(readBytes(iniPath()), shorter);
}

// Writing through update.ini keeps it a symbolic link and changes only the bytes of the file it
// points to.
TEST_F(UpdateSettingsFile, SymbolicLinkIsWrittenThrough) {
  writeBytes(directory.file("real.ini"), "[a]\r\n");
  ASSERT_EQ(::symlink("real.ini", iniPath().c_str()), 0);
  EXPECT_TRUE(writeIniValue(iniPath(), "s", "k", "v"));
  struct stat status {};
  ASSERT_EQ(::lstat(iniPath().c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(readBytes(directory.file("real.ini")), "[a]\r\n[s]\r\nk=v\r\n");
}

}  // namespace
}  // namespace orlenta
