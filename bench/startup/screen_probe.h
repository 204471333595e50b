#pragma once
// Looks at an X display from outside the programs on it: finds a process's
// mapped top-level window, reads pixels of it and types keys as the X server
// would deliver them from a keyboard (XTEST).

#include <X11/Xlib.h>
#include <sys/types.h>

#include <set>
#include <string>

namespace orlenta::bench {

// A rectangle in a window's own coordinates.
struct Area {
  int x, y, width, height;
};

class ScreenProbe {
 public:
  // Connects to `display` (":N"); ok() tells whether that worked.
  explicit ScreenProbe(const std::string& display);
  ~ScreenProbe();
  ScreenProbe(const ScreenProbe&) = delete;
  ScreenProbe& operator=(const ScreenProbe&) = delete;

  bool ok() const { return display_ != nullptr; }

  // The mapped top-level window of `pid` (by _NET_WM_PID) at least
  // `minimumWidth` wide; 0 for none. Every such window is remembered.
  Window findWindow(pid_t pid, int minimumWidth);
  // How many different such windows have been seen since the last reset.
  std::size_t windowsSeen() const { return seen_.size(); }
  void resetSeen() { seen_.clear(); }

  // Whether every pixel of `area` of `window` is pure white; false also when
  // the window is gone.
  bool allWhite(Window window, Area area);
  // The rightmost column of `area` (in the window's coordinates) that holds
  // ink, a pixel clearly darker than white; -1 when there is none, -2 when
  // the window is gone.
  int rightmostInk(Window window, Area area);

  // Presses and releases the key of `keysym` on the keyboard, with Control
  // held down when `withControl`.
  void typeKey(unsigned long keysym, bool withControl = false);

 private:
  Display* display_ = nullptr;
  Atom pidAtom_ = 0;
  std::set<Window> seen_;
};

}  // namespace orlenta::bench
