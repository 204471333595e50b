/*
 * Rewrites a file through its own descriptor: new bytes over the old from offset 0, then
 * truncation and sync, with the callback told of each step that succeeded.
 */
#include "update/in_place_rewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace orlenta {

namespace {

bool writeAllAt(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Writing at offset done keeps every retry at the right place, whatever the descriptor's own
    // offset is.
    const ssize_t written = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    // A zero-byte write counts as failure, so the loop cannot spin.
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool rewriteInPlace(const std::string& path, const std::string& content,
                    const std::function<void(InPlaceStep)>& afterStep) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  auto step = [&](InPlaceStep done) {
    if (afterStep) afterStep(done);
  };
  bool ok = writeAllAt(fd, content);
  if (ok) step(InPlaceStep::newBytesWritten);
  ok = ok && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0;
  if (ok) step(InPlaceStep::lengthCut);
  ok = ok && ::fsync(fd) == 0;
  if (ok) step(InPlaceStep::synced);
  // The descriptor is closed even after a failed step.
  return ::close(fd) == 0 && ok;
}

}  // namespace orlenta
