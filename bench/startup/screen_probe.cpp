/*
 * Holds one Xlib connection, opened in the constructor. findWindow walks the root window's
 * children for a viewable one whose _NET_WM_PID matches. allWhite and rightmostInk copy an area of
 * that window into an image and scan its pixels. Once the display opens, an error handler that
 * ignores errors is installed for the whole process. A window destroyed between finding and
 * reading then makes XGetImage return null, reported as false or -2. Every method uses display_
 * without checking it, so ok() must hold first.
 */
#include "bench/startup/screen_probe.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "tests/support/xvfb_display.h"

namespace orlenta::bench {
namespace {

// Windows come and go under the probe: a request on a window that is gone
// must not end the benchmark (Xlib's default handler exits).
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

ScreenProbe::ScreenProbe(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  if (!display_) return;
  XSetErrorHandler(ignoreErrors);
  pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
}

ScreenProbe::~ScreenProbe() {
  if (display_) XCloseDisplay(display_);
}

Window ScreenProbe::findWindow(pid_t pid, int minimumWidth) {
  Window root = DefaultRootWindow(display_);
  Window rootReturn = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, root, &rootReturn, &parent, &children, &count)) return 0;
  Window found = 0;
  // XQueryTree lists children bottom to top, so counting down visits the topmost first; the loop
  // ends at the first match.
  for (unsigned int i = count; i-- > 0 && !found;) {  // topmost first
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable || attributes.width < minimumWidth) continue;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Xlib hands back 32-bit property items as longs, hence the unsigned long read.
    if (XGetWindowProperty(display_, children[i], pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data) {
      if (format == 32 && items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
        found = children[i];
      XFree(data);
    }
  }
  if (children) XFree(children);
  if (found) seen_.insert(found);
  return found;
}

bool ScreenProbe::allWhite(Window window, Area area) {
  XImage* image = XGetImage(display_, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (!image) return false;
  bool white = true;
  for (int y = 0; y < area.height && white; ++y)
    for (int x = 0; x < area.width && white; ++x) white = (XGetPixel(image, x, y) & 0xFFFFFF) == 0xFFFFFF;
  XDestroyImage(image);
  return white;
}

int ScreenProbe::rightmostInk(Window window, Area area) {
  XImage* image = XGetImage(display_, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (!image) return -2;
  int rightmost = -1;
  // Columns are scanned right to left and the first with ink ends the scan; adding area.x gives
  // window coordinates, so column 12 of an area at x 39 gives 51.
  for (int x = area.width; x-- > 0 && rightmost < 0;)
    for (int y = 0; y < area.height; ++y) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const bool ink = ((pixel >> 16) & 0xFF) < 0xA0 || ((pixel >> 8) & 0xFF) < 0xA0 || (pixel & 0xFF) < 0xA0;
      if (ink) {
        rightmost = area.x + x;
        break;
      }
    }
  XDestroyImage(image);
  return rightmost;
}

void ScreenProbe::typeKey(unsigned long keysym, bool withControl) {
  // Control_L is passed as the modifier key, or 0 when there is none.
  test::typeKey(display_, keysym, withControl ? XK_Control_L : 0);
}

}  // namespace orlenta::bench
