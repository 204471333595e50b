// Starting "update.exe": exactly that file, no arguments, in the program
// directory, not waited for, no zombie, nothing when it is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "tests/support/temporary_directory.h"
#include "update/update_launcher.h"

namespace orlenta {
namespace {

using test::fileExists;
using test::readBytes;
using test::waitUntil;
using test::writeBytes;

constexpr int kProbeDescriptor = 200;

// Records how it was started into record.txt (written whole, by rename), then
// waits until the test writes "release" (at most a minute) and writes
// finished.txt.
const char* const kUpdateScript = R"script(#!/bin/sh
dir=$(dirname "$0")
stdout=$(readlink /proc/$$/fd/1)
{
  echo "program=$0"
  echo "count=$#"
  echo "args=$@"
  echo "pwd=$(pwd)"
  echo "mark=$ORLENTA_TEST_MARK"
  if [ -e /proc/$$/fd/200 ]; then echo "probe=open"; else echo "probe=closed"; fi
  echo "stdout=$stdout"
  echo "pid=$$"
} > "$dir/record.part"
mv "$dir/record.part" "$dir/record.txt"
i=0
while [ ! -e "$dir/release" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done
echo done > "$dir/finished.txt"
)script";

std::map<std::string, std::string> readRecord(const std::string& path) {
  std::map<std::string, std::string> record;
  std::istringstream lines(readBytes(path));
  std::string line;
  while (std::getline(lines, line)) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) record[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return record;
}

// Children of this process that have ended but were never reaped.
int zombieChildren() {
  int zombies = 0;
  for (const std::string& entry : test::directoryEntries("/proc")) {
    if (entry.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = readBytes("/proc/" + entry + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(stat.substr(close + 2));
    char state = 0;
    long parent = 0;
    fields >> state >> parent;
    if (parent == ::getpid() && state == 'Z') ++zombies;
  }
  return zombies;
}

// Every fork() of this process, counted in the parent before it happens.
std::atomic<int> forksMade{0};
int forkCount() {
  static const bool counting = [] { return ::pthread_atfork([] { ++forksMade; }, nullptr, nullptr) == 0; }();
  EXPECT_TRUE(counting);
  return forksMade.load();
}

class UpdateLauncher : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(directory.isValid()); }
  void TearDown() override {
    // Let a started script end before its directory goes away.
    if (fileExists(program())) {
      writeBytes(directory.file("release"), "");
      waitUntil([&] { return fileExists(directory.file("finished.txt")); });
    }
  }

  std::string program() const { return directory.file("update.exe"); }
  std::string record() const { return directory.file("record.txt"); }
  void writeProgram(mode_t mode) {
    writeBytes(program(), kUpdateScript);
    ASSERT_EQ(::chmod(program().c_str(), mode), 0);
  }

  test::TemporaryDirectory directory;  // its path contains blanks
};

TEST_F(UpdateLauncher, StartsExactlyTheProgramWithoutArgumentsInItsDirectory) {
  writeProgram(0755);
  ::setenv("ORLENTA_TEST_MARK", "inherited", 1);
  // A descriptor opened without close-on-exec must not reach the program.
  const int probe = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(probe, 0);
  ASSERT_EQ(::dup2(probe, kProbeDescriptor), kProbeDescriptor);
  ::close(probe);

  const bool started = launchUpdateProgram(directory.path());
  ::close(kProbeDescriptor);

  EXPECT_TRUE(started);
  ASSERT_TRUE(waitUntil([&] { return fileExists(record()); }));
  auto fields = readRecord(record());
  EXPECT_EQ(fields["program"], program());
  EXPECT_EQ(fields["count"], "0");
  EXPECT_EQ(fields["args"], "");
  EXPECT_EQ(fields["pwd"], directory.path());
  EXPECT_EQ(fields["mark"], "inherited");
  EXPECT_EQ(fields["probe"], "closed");
  EXPECT_EQ(fields["stdout"], "/dev/null") << "our stdio is not passed on";
}

TEST_F(UpdateLauncher, DoesNotWaitForTheProgramAndLeavesNoZombie) {
  writeProgram(0755);
  EXPECT_TRUE(launchUpdateProgram(directory.path()));

  // The launch has returned; the program is still running, held at its gate.
  ASSERT_TRUE(waitUntil([&] { return fileExists(record()); }));
  EXPECT_FALSE(fileExists(directory.file("finished.txt")));
  EXPECT_EQ(zombieChildren(), 0);
  const std::string pid = readRecord(record())["pid"];
  const std::string stat = readBytes("/proc/" + pid + "/stat");
  ASSERT_FALSE(stat.empty());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  char state = 0;
  long parent = 0;
  fields >> state >> parent;
  EXPECT_NE(parent, ::getpid()) << "the program is not this process's child";

  writeBytes(directory.file("release"), "");
  EXPECT_TRUE(waitUntil([&] { return fileExists(directory.file("finished.txt")); }));
}

TEST_F(UpdateLauncher, WorkerThreadStartsTheProgram) {
  writeProgram(0755);
  startUpdateWorker(directory.path());
  EXPECT_TRUE(waitUntil([&] { return fileExists(record()); }));
}

// Nothing that could be started: no process is made at all (no copy of this
// process either), nothing is reported, nothing is left behind.
TEST_F(UpdateLauncher, NothingStartableMakesNoProcess) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"missing", [] {}},
      {"not executable", [this] { writeProgram(0644); }},
      {"a directory", [this] { ASSERT_EQ(::mkdir(program().c_str(), 0755), 0); }},
      {"a link to nothing", [this] { fs::create_symlink(directory.file("gone"), program()); }},
      {"a link to a non-executable file",
       [this] {
         writeBytes(directory.file("target"), kUpdateScript);
         fs::create_symlink(directory.file("target"), program());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    const std::vector<std::string> before = test::directoryEntries(directory.path());
    const int forks = forkCount();
    EXPECT_FALSE(launchUpdateProgram(directory.path()));
    EXPECT_EQ(forkCount(), forks) << "no process made";
    EXPECT_EQ(zombieChildren(), 0);
    EXPECT_FALSE(fileExists(record()));
    EXPECT_EQ(test::directoryEntries(directory.path()), before) << "nothing written";
    for (const std::string& entry : before) fs::remove_all(directory.path() / entry);
  }
}

TEST_F(UpdateLauncher, StartsThroughALinkToTheProgram) {
  writeBytes(directory.file("updater"), kUpdateScript);
  ASSERT_EQ(::chmod(directory.file("updater").c_str(), 0755), 0);
  std::filesystem::create_symlink(directory.file("updater"), program());
  EXPECT_TRUE(launchUpdateProgram(directory.path()));
  ASSERT_TRUE(waitUntil([&] { return fileExists(record()); }));
  EXPECT_EQ(readRecord(record())["program"], program());
  EXPECT_EQ(zombieChildren(), 0);
}

}  // namespace
}  // namespace orlenta
