// Start-up of the program on a real X server (an Xvfb of our own), beside its
// floor, a plain Qt Widgets window built the same way, in the same run:
//   first paint: from exec until the window shows its white ground;
//   first input: from exec until a key has been handled, seen from outside.
//     As soon as a window of the process is mapped, Delete is typed every
//     10 ms (a key that reaches a window that is then destroyed is lost, so
//     it is typed again); the search box holds a selected text, so the first
//     Delete that arrives empties it, and the box turning white marks it.
//   key echo: from then on, until 3 s after the first paint, a key every
//     20 ms (see key_echo.h); the worst and the median time until a typed
//     letter shows in the box.
//   memory: 15 s after exec, the PSS of the process and all it has started.
// The program runs three times per round: with its own advertisement address
// (a host that does not resolve, as for a user without the maker's site),
// with the advertisement served on 127.0.0.1, and with a page served there
// that is not the advertisement (a 404). All run one after the other, so
// that they share no pages.
// Usage: startup_bench [rounds, default 7] [build directories, default this
// build's: other builds to measure instead; several are measured side by
// side, round by round, for a before/after comparison]
//   [--no-memory: leave out the 15 s wait and the memory reading]

#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/startup/key_echo.h"
#include "bench/startup/local_page_server.h"
#include "bench/startup/process_memory.h"
#include "bench/startup/screen_probe.h"
#include "tests/support/xvfb_display.h"

namespace orlenta::bench {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr Area kGround{4, 4, 8, 8};            // white window ground, top left
constexpr Area kSearchText{57, 113, 310, 15};  // inside the search box, right of the caret
constexpr Area kSearchLine{39, 113, 337, 15};  // the search box's whole text line
constexpr auto kFirstInputKeyInterval = milliseconds(10);
constexpr auto kEchoKeyInterval = milliseconds(20);
constexpr auto kEchoSpan = seconds(3);          // from the first paint
constexpr auto kEchoGrace = seconds(2);         // for the last keys to show
constexpr auto kMemoryAt = seconds(15);         // from exec
constexpr auto kCalibrationStart = seconds(6);  // from exec: the program is settled
constexpr int kMostLetters = 30;
constexpr auto kRunTimeout = seconds(30);

struct Candidate {
  std::string name;
  std::string executable;
  std::vector<std::string> arguments;
  std::vector<int> edges;  // the search box's ink edge per length, from calibration
};

struct Sample {
  bool complete = false;
  double firstPaintMs = 0;
  double firstInputMs = 0;
  double worstEchoMs = 0;
  double medianEchoMs = 0;
  std::size_t letters = 0;
  std::size_t unechoed = 0;
  std::optional<ProcessMemory> memory;
  std::size_t windows = 0;  // native top-level windows the run showed
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

pid_t startProgram(const Candidate& candidate, const std::string& display) {
  std::fflush(stdout);  // the child's stdout is reopened: nothing buffered may be written twice
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(candidate.executable.c_str()));
  for (const std::string& argument : candidate.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) {
    if (pid > 0) setpgid(pid, pid);
    return pid;
  }
  setpgid(0, 0);  // one group: the program and every helper process it starts
  setenv("DISPLAY", display.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
  execv(argv[0], argv.data());
  _exit(127);
}

void stopGroup(pid_t group) {
  kill(-group, SIGKILL);
  waitpid(group, nullptr, 0);
  for (int i = 0; i < 500 && kill(-group, 0) == 0; ++i) {
    kill(-group, SIGKILL);
    std::this_thread::sleep_for(milliseconds(10));
  }
}

// A run up to its first handled key; the program is left running.
struct Started {
  pid_t pid = -1;
  Clock::time_point start;
  Window window = 0;
  bool complete = false;
  Clock::time_point firstPaint;
  Clock::time_point firstInput;
};

Started startUntilFirstInput(const Candidate& candidate, const std::string& display, ScreenProbe& probe) {
  Started run;
  probe.resetSeen();
  run.start = Clock::now();
  run.pid = startProgram(candidate, display);
  if (run.pid < 0) return run;
  bool painted = false;
  Clock::time_point lastKey{};
  while (Clock::now() - run.start < kRunTimeout) {
    const Window window = probe.findWindow(run.pid, 400);
    if (window) {
      if (!painted && probe.allWhite(window, kGround)) {
        painted = true;
        run.firstPaint = Clock::now();
      }
      if (painted && probe.allWhite(window, kSearchText) && probe.allWhite(window, kGround)) {
        run.firstInput = Clock::now();
        run.window = window;
        run.complete = true;
        break;
      }
      if (Clock::now() - lastKey >= kFirstInputKeyInterval) {
        probe.typeKey(XK_Delete);
        lastKey = Clock::now();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return run;
}

// The box's ink edge, finding the window again when it has gone.
int readEdge(Started& run, ScreenProbe& probe) {
  int edge = probe.rightmostInk(run.window, kSearchLine);
  if (edge == -2) {
    run.window = probe.findWindow(run.pid, 400);
    edge = run.window ? probe.rightmostInk(run.window, kSearchLine) : -2;
  }
  return edge;
}

// Once the program has settled: the ink edge of the empty box, then of one
// letter more each time, typed slowly; stops where the box would scroll.
std::vector<int> calibrate(const Candidate& candidate, const std::string& display, ScreenProbe& probe) {
  Started run = startUntilFirstInput(candidate, display, probe);
  std::vector<int> edges;
  if (run.complete) {
    std::this_thread::sleep_until(run.start + kCalibrationStart);
    int empty = -1;
    for (int i = 0; i < 8; ++i) {  // the caret blinks
      empty = std::max(empty, readEdge(run, probe));
      std::this_thread::sleep_for(milliseconds(100));
    }
    edges.push_back(empty);
    for (int letters = 1; letters <= kMostLetters; ++letters) {
      probe.typeKey(XK_a);
      std::this_thread::sleep_for(milliseconds(200));
      const int edge = readEdge(run, probe);
      if (edge <= edges.back() || (letters > 1 && edge - edges.back() < 3)) break;
      edges.push_back(edge);
    }
  }
  stopGroup(run.pid);
  if (edges.size() < 6) edges.clear();  // nothing to measure with
  return edges;
}

Sample measure(const Candidate& candidate, const std::string& display, ScreenProbe& probe, bool withMemory) {
  Sample sample;
  Started run = startUntilFirstInput(candidate, display, probe);
  if (run.pid < 0) return sample;
  sample.complete = run.complete;
  if (run.complete) {
    sample.firstPaintMs = millisecondsBetween(run.start, run.firstPaint);
    sample.firstInputMs = millisecondsBetween(run.start, run.firstInput);
  }
  if (run.complete && !candidate.edges.empty()) {
    KeyEcho echo(candidate.edges);
    const Clock::time_point typingEnds = run.firstPaint + kEchoSpan;
    Clock::time_point nextKey = Clock::now();
    while (true) {
      const Clock::time_point now = Clock::now();
      const bool typing = now < typingEnds;
      if (!typing && (echo.allEchoed() || now >= typingEnds + kEchoGrace)) break;
      if (typing && now >= nextKey) {
        probe.typeKey(XK_a, echo.nextSelectsAll());
        echo.keySent(Clock::now());
        nextKey += kEchoKeyInterval;
      }
      const int edge = readEdge(run, probe);
      if (edge >= 0) echo.seen(edge, Clock::now());
      std::this_thread::sleep_for(milliseconds(1));
    }
    const Clock::time_point end = Clock::now();
    sample.worstEchoMs = echo.worstMs(end);
    sample.medianEchoMs = echo.medianMs(end);
    sample.letters = echo.sent();
    sample.unechoed = echo.unechoed();
  }
  sample.windows = probe.windowsSeen();
  if (withMemory && run.complete) {
    std::this_thread::sleep_until(run.start + kMemoryAt);
    sample.memory = processTreeMemory(run.pid);
  }
  stopGroup(run.pid);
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
  double worstEchoMs = 0;     // median over the runs of each run's worst
  double worstestEchoMs = 0;  // the worst of all runs
  double medianEchoMs = 0;
  double pssMiB = 0;
  double processes = 0;
  std::size_t mostWindows = 0;
  int complete = 0;
};

Summary summarise(const std::vector<Sample>& samples) {
  std::vector<double> paints, inputs, worst, typical, pss, processes;
  Summary summary;
  for (const Sample& sample : samples) {
    summary.mostWindows = std::max(summary.mostWindows, sample.windows);
    if (!sample.complete) continue;
    ++summary.complete;
    paints.push_back(sample.firstPaintMs);
    inputs.push_back(sample.firstInputMs);
    if (sample.letters) {
      worst.push_back(sample.worstEchoMs);
      typical.push_back(sample.medianEchoMs);
      summary.worstestEchoMs = std::max(summary.worstestEchoMs, sample.worstEchoMs);
    }
    if (sample.memory) {
      pss.push_back(sample.memory->pssMiB);
      processes.push_back(static_cast<double>(sample.memory->processes));
    }
  }
  summary.firstPaintMs = median(paints);
  summary.firstInputMs = median(inputs);
  summary.worstEchoMs = median(worst);
  summary.medianEchoMs = median(typical);
  summary.pssMiB = median(pss);
  summary.processes = median(processes);
  return summary;
}

double ratio(double value, double floor) { return floor > 0 ? value / floor : 0; }

void printSummaries(const std::vector<Candidate>& candidates, const std::vector<Summary>& summaries, int runs) {
  std::printf("\n%-28s %9s %9s %11s %11s %10s %9s %6s %7s\n", "(medians of the runs)", "paint ms", "input ms",
              "worst echo", "worst ever", "echo ms", "PSS MiB", "procs", "windows");
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const Summary& s = summaries[c];
    std::printf("%-28s %9.1f %9.1f %11.1f %11.1f %10.1f %9.1f %6.0f %7zu   (%d of %d complete)\n",
                candidates[c].name.c_str(), s.firstPaintMs, s.firstInputMs, s.worstEchoMs, s.worstestEchoMs,
                s.medianEchoMs, s.pssMiB, s.processes, s.mostWindows, s.complete, runs);
  }
  const Summary& floor = summaries[0];
  std::printf("as a multiple of the floor:\n");
  for (std::size_t c = 1; c < candidates.size(); ++c) {
    const Summary& s = summaries[c];
    std::printf("%-28s %8.2fx %8.2fx %10.2fx %10.2fx %9.2fx %8.2fx\n", candidates[c].name.c_str(),
                ratio(s.firstPaintMs, floor.firstPaintMs), ratio(s.firstInputMs, floor.firstInputMs),
                ratio(s.worstEchoMs, floor.worstEchoMs), ratio(s.worstestEchoMs, floor.worstestEchoMs),
                ratio(s.medianEchoMs, floor.medianEchoMs), ratio(s.pssMiB, floor.pssMiB));
  }
}

// The program runs from a directory of its own, with what it loads beside it
// (it writes update.ini there and removes klxd.she).
void copyProgram(const fs::path& build, const fs::path& directory) {
  fs::create_directories(directory);
  fs::copy_file(build / "orlenta", directory / "orlenta");
  fs::copy_file(build / "六十四.mdb", directory / "六十四.mdb");
  for (const auto& entry : fs::directory_iterator(build))  // the program's own modules
    if (entry.is_regular_file() && entry.path().extension() == ".so")
      fs::copy_file(entry.path(), directory / entry.path().filename());
  if (fs::exists(build / "orlenta-browser"))  // the browser host, where the build has one
    fs::copy_file(build / "orlenta-browser", directory / "orlenta-browser");
  if (fs::exists(build / "bench" / "orlenta_with_page"))
    fs::copy_file(build / "bench" / "orlenta_with_page", directory / "orlenta_with_page");
}

int run(int runs, const std::vector<fs::path>& builds, bool withMemory) {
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
  LocalPageServer server;
  if (!server.start()) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
    return 1;
  }
  char pattern[] = "/tmp/orlenta-startup-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path directory(pattern);
  std::vector<Candidate> candidates = {{"plain window (floor)", PLAIN_WINDOW_EXECUTABLE, {}, {}}};
  std::printf("start-up on Xvfb %s, %d runs each\n", xvfb.name().c_str(), runs);
  for (std::size_t b = 0; b < builds.size(); ++b) {
    // Each build's copy in a directory of its own; named by number when several.
    const std::string tag = builds.size() > 1 ? std::to_string(b + 1) + " " : "";
    const fs::path copy = directory / std::to_string(b + 1);
    copyProgram(builds[b], copy);
    std::printf("  %sprogram from %s\n", tag.c_str(), builds[b].c_str());
    candidates.push_back({tag + "orlenta, address offline", (copy / "orlenta").string(), {}, {}});
    if (fs::exists(copy / "orlenta_with_page")) {
      candidates.push_back(
          {tag + "orlenta, page 127.0.0.1", (copy / "orlenta_with_page").string(), {server.advertisementUrl()}, {}});
      candidates.push_back(
          {tag + "orlenta, not the ad page", (copy / "orlenta_with_page").string(), {server.otherPageUrl()}, {}});
    }
  }

  for (Candidate& candidate : candidates) {  // also the warm-up
    candidate.edges = calibrate(candidate, xvfb.name(), probe);
    std::printf("  %-28s search box letters measured: %zu%s\n", candidate.name.c_str(),
                candidate.edges.empty() ? 0 : candidate.edges.size() - 1,
                candidate.edges.empty() ? "  (no key echo)" : "");
  }
  std::vector<std::vector<Sample>> samples(candidates.size());
  for (int i = 0; i < runs; ++i) {
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      const Sample sample = measure(candidates[c], xvfb.name(), probe, withMemory);
      std::printf(
          "  run %d %-28s paint %6.1f  input %6.1f  echo worst %6.1f median %5.1f"
          " (%zu keys, %zu lost)",
          i + 1, candidates[c].name.c_str(), sample.firstPaintMs, sample.firstInputMs, sample.worstEchoMs,
          sample.medianEchoMs, sample.letters, sample.unechoed);
      if (sample.memory) std::printf("  PSS %6.1f MiB in %zu", sample.memory->pssMiB, sample.memory->processes);
      std::printf("  windows %zu%s\n", sample.windows, sample.complete ? "" : "  (no input seen)");
      std::fflush(stdout);
      samples[c].push_back(sample);
    }
  }
  fs::remove_all(directory);

  std::vector<Summary> summaries;
  bool allComplete = true;
  for (const auto& runsOfOne : samples) {
    summaries.push_back(summarise(runsOfOne));
    allComplete = allComplete && summaries.back().complete == runs;
  }
  printSummaries(candidates, summaries, runs);
  return allComplete ? 0 : 2;
}

}  // namespace
}  // namespace orlenta::bench

int main(int argc, char** argv) {
  int runs = 7;
  std::vector<std::filesystem::path> builds;
  bool withMemory = true;
  bool runsGiven = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-memory") == 0) withMemory = false;
    else if (!runsGiven && (runsGiven = true)) runs = std::max(1, std::atoi(argv[i]));
    else builds.emplace_back(argv[i]);
  }
  if (builds.empty()) builds.emplace_back(ORLENTA_RUNTIME_DIR);
  return orlenta::bench::run(runs, builds, withMemory);
}
