/*
 * Lists every numeric entry of /proc with its parent and process group. It then builds the tree of
 * `root`: root itself, every member of its group, then their descendants. Finally it sums each
 * member's Pss from smaps_rollup. A process that exits between the scan and the reading is skipped
 * and not counted.
 */
#include "bench/startup/process_memory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orlenta::bench {
namespace {

struct ProcessLinks {
  pid_t parent = 0;
  pid_t group = 0;
};

// Parent and process group from /proc/PID/stat (the name in parentheses may
// hold blanks, so the fields are read after its closing parenthesis).
bool readLinks(pid_t pid, ProcessLinks& links) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(file, text)) return false;
  const std::size_t nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos) return false;
  std::istringstream fields(text.substr(nameEnd + 1));
  char state = 0;
  // The state letter is read and dropped; the next two fields are the parent pid, then the process
  // group.
  fields >> state >> links.parent >> links.group;
  return static_cast<bool>(fields);
}

// The "Pss:" line of smaps_rollup, in kB; -1 when unreadable.
long pssKiB(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  while (std::getline(file, line))
    if (line.rfind("Pss:", 0) == 0) return std::strtol(line.c_str() + 4, nullptr, 10);
  return -1;
}

}  // namespace

ProcessMemory processTreeMemory(pid_t root) {
  std::map<pid_t, ProcessLinks> all;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::atoi(name.c_str()));
    ProcessLinks links;
    if (readLinks(pid, links)) all[pid] = links;
  }
  std::set<pid_t> tree;
  if (all.count(root)) tree.insert(root);
  for (const auto& [pid, links] : all)
    if (links.group == root) tree.insert(pid);
  // One pass can meet a child before its parent has joined the tree, so passes repeat until one
  // adds nothing.
  for (bool grew = true; grew;) {  // descendants, whatever their group
    grew = false;
    for (const auto& [pid, links] : all)
      if (!tree.count(pid) && tree.count(links.parent)) grew = tree.insert(pid).second;
  }
  ProcessMemory memory;
  for (const pid_t pid : tree) {
    const long kib = pssKiB(pid);
    if (kib < 0) continue;
    // kB / 1024 gives MiB; for example, 20480 kB adds 20.0.
    memory.pssMiB += kib / 1024.0;
    ++memory.processes;
  }
  return memory;
}

}  // namespace orlenta::bench
