/*
 * Picks a QT_QPA_PLATFORM value from the three display variables read out of the process
 * environment.
 */
#include "platform/preferred_platform.h"

#include <cstdlib>

namespace orlenta {
namespace {

// Qt treats an empty value as no value.
bool hasValue(const std::optional<std::string>& variable) { return variable.has_value() && !variable->empty(); }

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<std::string> preferredPlatform(const DisplayEnvironment& environment) {
  // Order matters: the user's own choice wins, then no X display means no choice; DISPLAY set
  // together with WAYLAND_DISPLAY gives xcb;wayland.
  if (hasValue(environment.qtQpaPlatform)) return std::nullopt;
  if (!hasValue(environment.display)) return std::nullopt;
  if (hasValue(environment.waylandDisplay)) return "xcb;wayland";
  return "xcb";
}

DisplayEnvironment currentDisplayEnvironment() {
  return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")};
}

}  // namespace orlenta
