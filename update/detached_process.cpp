#include "update/detached_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace orlenta {
namespace {

// Only async-signal-safe calls from here on: the parent has other threads.
[[noreturn]] void failInChild(int reportFd) {
  const int error = errno;
  ssize_t ignored = ::write(reportFd, &error, sizeof error);
  (void)ignored;
  ::_exit(127);
}

void resetSignals() {
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
      struct sigaction standard {};
      standard.sa_handler = SIG_DFL;
      ::sigaction(signal, &standard, nullptr);
    }
  }
}

// Every descriptor above stdio is closed when the program starts, whether or
// not its opener asked for close-on-exec.
void closeDescriptorsOnExec(int descriptorLimit) {
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  for (int fd = 3; fd < descriptorLimit; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// The program gets no stdio of ours: a pipe we were given stays ours alone.
void detachStdio(int nullFd) {
  if (nullFd < 0) return;
  for (int fd = 0; fd <= 2; ++fd) ::dup2(nullFd, fd);
}

[[noreturn]] void runAsGrandchild(const char* path, char* const argv[], const char* directory, int descriptorLimit,
                                  int reportFd, int nullFd) {
  ::setsid();
  resetSignals();
  if (::chdir(directory) != 0) failInChild(reportFd);
  detachStdio(nullFd);
  closeDescriptorsOnExec(descriptorLimit);
  ::execve(path, argv, environ);
  failInChild(reportFd);
}

// A regular file (after links) that this process may execute.
bool isExecutableFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

int descriptorLimit() {
  const long limit = ::sysconf(_SC_OPEN_MAX);
  if (limit <= 0 || limit > 65536) return 65536;
  return static_cast<int>(limit);
}

}  // namespace

bool startDetachedProcess(const std::string& programPath, const std::string& workingDirectory) {
  // Copying this whole process for a program that is not there costs the
  // start-up time and memory: most installations have none.
  if (!isExecutableFile(programPath)) return false;

  // Everything the children need is prepared before fork: no allocation after it.
  std::string path = programPath;
  char* const argv[] = {path.data(), nullptr};
  const int limit = descriptorLimit();

  // The report pipe closes by itself when the program starts (close-on-exec);
  // an errno written into it means the start failed.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const int nullFd = ::open("/dev/null", O_RDWR | O_CLOEXEC);

  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    if (nullFd >= 0) ::close(nullFd);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    const pid_t grandchild = ::fork();
    if (grandchild < 0) failInChild(report[1]);
    if (grandchild > 0) ::_exit(0);
    runAsGrandchild(path.c_str(), argv, workingDirectory.c_str(), limit, report[1], nullFd);
  }

  ::close(report[1]);
  if (nullFd >= 0) ::close(nullFd);
  int childStatus = 0;
  while (::waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
  }
  int startError = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &startError, sizeof startError);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);

  const bool childFine = WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0;
  return childFine && got == 0;
}

}  // namespace orlenta
