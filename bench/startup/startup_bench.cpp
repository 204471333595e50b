// Start-up of the program on a real X server (an Xvfb of our own), beside its
// floor, a plain Qt Widgets window built the same way, in the same run:
//   first paint: from exec until the window shows its white ground;
//   first input: from exec until a key has been handled, seen from outside.
// As soon as a window of the process is mapped, Delete is typed every 10 ms
// (a key that reaches a window that is then destroyed is lost, so it is typed
// again); the search box holds a selected text, so the first Delete that
// arrives empties it, and the box turning all white marks the key handled.
// Usage: startup_bench [runs per program, default 7] [another build of the
// program to measure instead of this build's, for a before/after comparison]

#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup/screen_probe.h"
#include "tests/support/xvfb_display.h"

namespace orlenta::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr Area kGround{4, 4, 8, 8};            // white window ground, top left
constexpr Area kSearchText{57, 113, 310, 15};  // inside the search box, right of the caret
constexpr auto kKeyInterval = std::chrono::milliseconds(10);
constexpr auto kRunTimeout = std::chrono::seconds(30);

struct Candidate {
  const char* name;
  std::string executable;
};

struct Sample {
  bool complete = false;
  double firstPaintMs = 0;
  double firstInputMs = 0;
  std::size_t windows = 0;  // native top-level windows the run showed
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t startProgram(const std::string& executable, const std::string& display) {
  std::fflush(stdout);  // the child's stdout is reopened: nothing buffered may be written twice
  const pid_t pid = fork();
  if (pid != 0) {
    if (pid > 0) setpgid(pid, pid);
    return pid;
  }
  setpgid(0, 0);  // one group: the program and every helper process it starts
  setenv("DISPLAY", display.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
  execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

void stopGroup(pid_t group) {
  kill(-group, SIGKILL);
  waitpid(group, nullptr, 0);
  for (int i = 0; i < 500 && kill(-group, 0) == 0; ++i) {
    kill(-group, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Sample measure(const Candidate& candidate, const std::string& display, ScreenProbe& probe) {
  Sample sample;
  probe.resetSeen();
  const Clock::time_point start = Clock::now();
  const pid_t pid = startProgram(candidate.executable, display);
  if (pid < 0) return sample;
  bool painted = false;
  Clock::time_point lastKey{};
  while (Clock::now() - start < kRunTimeout) {
    const Window window = probe.findWindow(pid, 400);
    if (window) {
      if (!painted && probe.allWhite(window, kGround)) {
        painted = true;
        sample.firstPaintMs = millisecondsSince(start);
      }
      if (painted && probe.allWhite(window, kSearchText) && probe.allWhite(window, kGround)) {
        sample.firstInputMs = millisecondsSince(start);
        sample.complete = true;
        break;
      }
      if (Clock::now() - lastKey >= kKeyInterval) {
        probe.typeKey(XK_Delete);
        lastKey = Clock::now();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  sample.windows = probe.windowsSeen();
  stopGroup(pid);
  return sample;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Summary {
  double firstPaintMs = 0;
  double firstInputMs = 0;
  std::size_t mostWindows = 0;
  int complete = 0;
};

Summary summarise(const std::vector<Sample>& samples) {
  std::vector<double> paints;
  std::vector<double> inputs;
  Summary summary;
  for (const Sample& sample : samples) {
    summary.mostWindows = std::max(summary.mostWindows, sample.windows);
    if (!sample.complete) continue;
    ++summary.complete;
    paints.push_back(sample.firstPaintMs);
    inputs.push_back(sample.firstInputMs);
  }
  summary.firstPaintMs = median(paints);
  summary.firstInputMs = median(inputs);
  return summary;
}

// The program runs from a directory of its own, with its database beside it
// (it writes update.ini there and removes klxd.she).
std::string copyProgram(const fs::path& executable, const fs::path& directory) {
  fs::copy_file(executable, directory / "orlenta");
  fs::copy_file(fs::path(ORLENTA_RUNTIME_DIR) / "六十四.mdb", directory / "六十四.mdb");
  return (directory / "orlenta").string();
}

int run(int runs, const fs::path& program) {
  test::XvfbDisplay xvfb;
  if (!xvfb.start()) {
    std::fprintf(stderr, "Xvfb did not start (Debian package xvfb)\n");
    return 1;
  }
  ScreenProbe probe(xvfb.name());
  if (!probe.ok()) {
    std::fprintf(stderr, "cannot open display %s\n", xvfb.name().c_str());
    return 1;
  }
  char pattern[] = "/tmp/orlenta-startup-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path directory(pattern);
  const Candidate candidates[] = {{"plain window (floor)", PLAIN_WINDOW_EXECUTABLE},
                                  {"orlenta", copyProgram(program, directory)}};

  std::printf("start-up on Xvfb %s, %d runs each, medians in ms\n", xvfb.name().c_str(), runs);
  for (const Candidate& candidate : candidates) measure(candidate, xvfb.name(), probe);  // warm-up
  std::vector<Sample> samples[2];
  for (int i = 0; i < runs; ++i) {
    for (int c = 0; c < 2; ++c) {
      const Sample sample = measure(candidates[c], xvfb.name(), probe);
      std::printf("  run %d %-22s paint %7.1f  input %7.1f  windows %zu%s\n", i + 1,
                  candidates[c].name, sample.firstPaintMs, sample.firstInputMs, sample.windows,
                  sample.complete ? "" : "  (no input seen)");
      std::fflush(stdout);
      samples[c].push_back(sample);
    }
  }
  fs::remove_all(directory);

  const Summary floor = summarise(samples[0]);
  const Summary measured = summarise(samples[1]);
  std::printf("\n%-22s %12s %12s %8s\n", "", "first paint", "first input", "windows");
  for (int c = 0; c < 2; ++c) {
    const Summary& s = c == 0 ? floor : measured;
    std::printf("%-22s %12.1f %12.1f %8zu   (%d of %d runs complete)\n", candidates[c].name,
                s.firstPaintMs, s.firstInputMs, s.mostWindows, s.complete, runs);
  }
  if (floor.firstPaintMs > 0 && floor.firstInputMs > 0)
    std::printf("%-22s %11.1fx %11.1fx\n", "orlenta / floor", measured.firstPaintMs / floor.firstPaintMs,
                measured.firstInputMs / floor.firstInputMs);
  return floor.complete == runs && measured.complete == runs ? 0 : 2;
}

}  // namespace
}  // namespace orlenta::bench

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const std::filesystem::path program =
      argc > 2 ? argv[2] : std::filesystem::path(ORLENTA_RUNTIME_DIR) / "orlenta";
  return orlenta::bench::run(runs, program);
}
