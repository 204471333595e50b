#include "files/regular_file.h"

#include <sys/stat.h>

#include <cerrno>

namespace orlenta {

FileKind fileKindOf(const std::string& path) {
  if (path.empty()) return FileKind::Other;
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // A missing file, or a link whose target is missing; anything else
    // (no permission to look, a loop of links) is not known to be safe.
    return errno == ENOENT ? FileKind::Absent : FileKind::Other;
  }
  return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

}  // namespace orlenta
