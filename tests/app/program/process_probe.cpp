/*
 * Reads /proc to report on the current process. mappedHere scans its memory maps for a part of a
 * file name. descendantNames builds a pid-keyed table of every process's name, state and parent,
 * then collects those below this pid; descendantRuns matches their names by prefix.
 */
#include "tests/app/program/process_probe.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace orlenta::test {

bool mappedHere(const std::string& part) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(part) != std::string::npos) return true;
  return false;
}

std::vector<std::string> descendantNames() {
  struct Process {
    std::string name;
    std::string parent;
    char state = 0;
  };
  std::map<std::string, Process> processes;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream statFile(entry.path() / "stat");
    std::string stat;
    if (!std::getline(statFile, stat)) continue;
    // The name sits in parentheses and may itself hold ')', so the last ')' ends it, and the state
    // and parent pid are read after it.
    const std::size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    Process process;
    process.name = stat.substr(open + 1, close - open - 1);
    std::istringstream fields(stat.substr(close + 1));
    fields >> process.state >> process.parent;
    processes[entry.path().filename().string()] = process;
  }
  std::set<std::string> below = {std::to_string(getpid())};
  std::vector<std::string> names;
  // Passes repeat until one adds nothing, because keys sort as strings: a child "100" of "99"
  // comes first in the map and joins only on the next pass.
  for (bool grown = true; grown;) {
    grown = false;
    for (const auto& [pid, process] : processes) {
      if (below.count(pid) || !below.count(process.parent)) continue;
      below.insert(pid);
      if (process.state != 'Z') names.push_back(process.name);  // a zombie has ended
      grown = true;
    }
  }
  return names;
}

bool descendantRuns(const std::string& prefix) {
  for (const std::string& name : descendantNames())
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace orlenta::test
