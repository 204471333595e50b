// Memory over many window rounds, on a real X server (an Xvfb of its own),
// beside its floor in the same run: the program and a plain Qt program doing
// the same work (see rounds.h, floor_rounds.cpp) each run 200 rounds of
// "乾, Enter, Ctrl+J, Esc, Esc"; their resident memory after rounds 1, 50,
// 100, 150 and 200, and its growth from round 50 to 200 (goal: within 1 MB,
// as the floor's). The two run one after the other, `passes` times.
// Usage: window_rounds_bench [passes, default 1]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/window_rounds/rounds.h"
#include "tests/support/xvfb_display.h"

namespace {

struct Side {
  const char* name;
  const char* executable;
};

// Resident KiB by round, from the side's "round N rss KiB" lines; empty when
// the side failed.
std::map<int, long> runSide(const Side& side, const std::string& display) {
  const std::string command = "DISPLAY=" + display + " QT_QPA_PLATFORM=xcb '" + side.executable + "' 2>/dev/null";
  std::map<int, long> resident;
  FILE* output = popen(command.c_str(), "r");
  if (!output) return resident;
  int round = 0;
  long kib = 0;
  char line[256];
  while (std::fgets(line, sizeof line, output))
    if (std::sscanf(line, "round %d rss %ld", &round, &kib) == 2) resident[round] = kib;
  if (pclose(output) != 0) resident.clear();
  return resident;
}

}  // namespace

int main(int argc, char** argv) {
  const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  orlenta::test::XvfbDisplay xvfb;
  if (!xvfb.start()) {
    std::fprintf(stderr, "Xvfb did not start (Debian package xvfb)\n");
    return 1;
  }
  const std::vector<Side> sides = {{"plain Qt (floor)", FLOOR_EXECUTABLE}, {"orlenta", PROGRAM_EXECUTABLE}};
  std::printf("window rounds on Xvfb %s: resident memory (MB) after round\n", xvfb.name().c_str());
  std::printf("%-8s %-18s", "pass", "");
  for (int round : orlenta::bench::kReportedRounds) std::printf(" %8d", round);
  std::printf("  %12s\n", "50 -> 200");
  bool allComplete = true;
  for (int pass = 1; pass <= passes; ++pass) {
    for (const Side& side : sides) {
      const std::map<int, long> resident = runSide(side, xvfb.name());
      std::printf("%-8d %-18s", pass, side.name);
      if (resident.size() != orlenta::bench::kReportedRounds.size()) {
        std::printf("  (did not complete its rounds)\n");
        allComplete = false;
        continue;
      }
      for (const auto& [round, kib] : resident) std::printf(" %8.1f", kib / 1024.0);
      const double growth = (resident.at(200) - resident.at(50)) / 1024.0;
      std::printf("  %+9.2f MB%s\n", growth, growth <= 1.0 ? "" : "  (over 1 MB)");
      std::fflush(stdout);
    }
  }
  return allComplete ? 0 : 2;
}
