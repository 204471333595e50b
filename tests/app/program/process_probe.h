#pragma once
// What runs in and below this process, read from /proc: the files mapped
// into it and the processes it has started (and they in turn).

#include <string>
#include <vector>

namespace orlenta::test {

// Whether a file whose name holds `part` is mapped into this process.
bool mappedHere(const std::string& part);

// The names (as /proc/<pid>/stat gives them, at most 15 characters) of every
// live process below this one.
std::vector<std::string> descendantNames();

// Whether a process below this one has a name that begins with `prefix`.
bool descendantRuns(const std::string& prefix);

}  // namespace orlenta::test
