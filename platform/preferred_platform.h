#pragma once
// Which Qt platform plugin the program asks for when the user chose none.
// The windows' placement (the grid of view windows, followers dragged by
// their parent) needs a windowing system that lets a program place its
// windows: X does, Wayland does not. On a Wayland desktop with an X server
// beside it (XWayland), Qt would still pick Wayland when its plugin is
// installed, so the program asks for X there. A user's own QT_QPA_PLATFORM
// always stands, and without an X display Qt picks as usual.

#include <optional>
#include <string>

namespace orlenta {

// The variables the choice depends on, as the environment has them
// (std::nullopt: not set).
struct DisplayEnvironment {
  std::optional<std::string> qtQpaPlatform;   // QT_QPA_PLATFORM
  std::optional<std::string> display;         // DISPLAY
  std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
};

// The value to give QT_QPA_PLATFORM, or std::nullopt to leave Qt's choice
// alone. With a Wayland display too, Wayland stays the fallback should the X
// server not answer.
std::optional<std::string> preferredPlatform(const DisplayEnvironment& environment);

// This process's environment.
DisplayEnvironment currentDisplayEnvironment();

}  // namespace orlenta
