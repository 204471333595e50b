/*
 * Locates the executable's directory by reading the /proc/self/exe link, and names files and the
 * working directory relative to it, an empty directory meaning the root.
 */
#include "platform/program_directory.h"

#include <unistd.h>

#include <vector>

namespace orlenta {

std::string directoryOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return path.substr(0, slash);
}

std::string executableDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::string();
    // readlink writes no closing zero and truncates silently, so only a length below the buffer
    // size proves the whole path was read.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return directoryOf(std::string(buffer.data(), static_cast<std::size_t>(length)));
    }
    buffer.resize(buffer.size() * 2);  // possibly cut short: read again
  }
}

std::string fileInDirectory(const std::string& directory, const std::string& name) { return directory + "/" + name; }

bool makeWorkingDirectory(const std::string& directory) {
  return chdir(directory.empty() ? "/" : directory.c_str()) == 0;
}

}  // namespace orlenta
