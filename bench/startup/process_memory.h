#pragma once
// Memory of a program together with every process it has started: the sum of
// the proportional set sizes (PSS, from /proc/PID/smaps_rollup) of the process,
// its descendants and the members of its process group.

#include <sys/types.h>

#include <cstddef>

namespace orlenta::bench {

struct ProcessMemory {
  double pssMiB = 0;
  std::size_t processes = 0;
};

// Zero processes when `root` is gone or unreadable.
ProcessMemory processTreeMemory(pid_t root);

}  // namespace orlenta::bench
