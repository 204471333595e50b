/*
 * Runs a private Xvfb server as a child process and sends fake key events to X connections through
 * XTEST. start forks, sends the child's standard streams to /dev/null and execs Xvfb with
 * -displayfd set to the write end of a pipe. The parent reads that pipe one byte at a time until
 * the newline and keeps ":" plus the digits as name_. stop sends SIGTERM and reaps the child, so
 * the destructor and a failed start both leave pid_ at -1 and name_ empty.
 */
#include "tests/support/xvfb_display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace orlenta::test {

XvfbDisplay::~XvfbDisplay() { stop(); }

bool XvfbDisplay::start(const std::string& screen) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return false;
  }
  // The child closes only the read end; the write end stays open across exec, so Xvfb can write to
  // the descriptor number named on its command line.
  if (pid == 0) {
    close(pipeEnds[0]);
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
      dup2(devNull, STDIN_FILENO);
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
    }
    const std::string fd = std::to_string(pipeEnds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-br",
           "-noreset", static_cast<char*>(nullptr));
    // Reached only when execlp fails, for example when no Xvfb is on PATH; _exit leaves the
    // parent's copied buffers and exit handlers alone.
    _exit(127);
  }
  // With the parent's write end closed, read returns 0 as soon as Xvfb exits, which ends the loop
  // below.
  close(pipeEnds[1]);
  pid_ = pid;
  // Xvfb writes its display number and a newline once it accepts clients.
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd reader{pipeEnds[0], POLLIN, 0};
    // The 100 ms poll timeout lets the loop check the ten-second deadline again even while Xvfb
    // writes nothing.
    if (::poll(&reader, 1, 100) <= 0) continue;
    char c;
    const ssize_t got = read(pipeEnds[0], &c, 1);
    if (got <= 0) break;  // Xvfb ended without a display
    if (c == '\n') {
      name_ = ":" + number;
      break;
    }
    number += c;
  }
  close(pipeEnds[0]);
  // No number before the deadline or EOF: the child is killed and reaped, so a failed start leaves
  // no server behind.
  if (name_.empty()) stop();
  return !name_.empty();
}

void XvfbDisplay::stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
  name_.clear();
}

void typeKey(Display* connection, unsigned long keysym, unsigned long modifier) {
  // A modifier of 0 means none: its keycode stays 0 and the press and release around the key are
  // skipped.
  const KeyCode modifierCode = modifier ? XKeysymToKeycode(connection, modifier) : 0;
  const KeyCode code = XKeysymToKeycode(connection, keysym);
  if (modifierCode) XTestFakeKeyEvent(connection, modifierCode, True, CurrentTime);
  XTestFakeKeyEvent(connection, code, True, CurrentTime);
  XTestFakeKeyEvent(connection, code, False, CurrentTime);
  if (modifierCode) XTestFakeKeyEvent(connection, modifierCode, False, CurrentTime);
  XFlush(connection);
}

bool typeKeyOnDisplay(const std::string& display, unsigned long keysym) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return false;
  typeKey(connection, keysym);
  // XSync blocks until the server has handled the fake events, which the flush in typeKey does not
  // do.
  XSync(connection, False);
  XCloseDisplay(connection);
  return true;
}

}  // namespace orlenta::test
