#pragma once
// While one lives, every write to a regular file by this process that would
// make it longer than `room` bytes fails (EFBIG, as ENOSPC on a full disk):
// files may be created and opened, but nothing more fits. Standard output
// and error may be files too, so a test says nothing while one lives.

#include <sys/resource.h>

#include <csignal>

namespace orlenta::test {

class FailingFileWrites {
 public:
  explicit FailingFileWrites(rlim_t room = 0) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{room, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FailingFileWrites() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FailingFileWrites(const FailingFileWrites&) = delete;
  FailingFileWrites& operator=(const FailingFileWrites&) = delete;

 private:
  rlimit before_{};
  void (*previousSignal_)(int) = nullptr;
};

}  // namespace orlenta::test
