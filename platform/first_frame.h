#pragma once
// Work that must not delay a window's first appearance: run once the window
// has painted its first frame and handed it to the window system.

#include <functional>

class QWidget;

namespace orlenta {

// Runs `then` once, from the event loop, after the first paint of the
// top-level `window` (which must be shown for that to happen). Nothing runs
// when the window is gone first.
void afterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace orlenta
