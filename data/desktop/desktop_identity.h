#pragma once
// How the desktop knows the program: its window icon (the Taiji mark, for
// every window) and the name of its menu entry, which ties its windows to
// that entry and its icon.

namespace orlenta {

// Call once the application object exists.
void applyDesktopIdentity();

}  // namespace orlenta
