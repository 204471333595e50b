#pragma once
// An Xvfb X server of our own for what only a real X server shows (window
// re-creation, focus, real key events): started on a free display that the
// server picks itself (-displayfd), stopped when the object goes.

#include <sys/types.h>
#include <string>

struct _XDisplay;  // Xlib's Display

namespace orlenta::test {

class XvfbDisplay {
 public:
  XvfbDisplay() = default;
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // Starts Xvfb with one screen of the given size ("1920x1080x24"), a black
  // root window and no TCP listener; false when it does not come up within
  // ten seconds (not installed, say).
  bool start(const std::string& screen = "1920x1080x24");
  // ":N", empty until started.
  const std::string& name() const { return name_; }
  void stop();

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Types one key (press and release) on the keyboard of the X connection
// through XTEST, as a user would: the X server delivers it to the window that
// has the input focus; a `modifier` key (XK_Control_L, say) is held around
// it. The requests are flushed, not waited for.
void typeKey(_XDisplay* connection, unsigned long keysym, unsigned long modifier = 0);

// The same on a connection of its own to `display`, waited for until the
// server has handled it. False when the display cannot be opened.
bool typeKeyOnDisplay(const std::string& display, unsigned long keysym);

}  // namespace orlenta::test
