// The platform the program asks Qt for, from the environment: X wherever an X
// display is there and the user chose nothing; the user's choice always.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "platform/preferred_platform.h"

namespace orlenta {
namespace {

// One environment and the platform string expected from it; nullopt means the program sets nothing
// and leaves the choice to Qt.
struct PlatformCase {
  const char* what;
  DisplayEnvironment environment;
  std::optional<std::string> expected;
};

class PreferredPlatform : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PreferredPlatform, FollowsTheEnvironment) {
  const PlatformCase& c = GetParam();
  EXPECT_EQ(preferredPlatform(c.environment), c.expected) << c.what;
}

// unset marks a missing variable and qtDecides an expected nullopt. Both are nullopt under
// different names, so the table reads by column.
const std::nullopt_t unset = std::nullopt;
const std::optional<std::string> qtDecides = std::nullopt;

// By the table, an X display alone gives xcb, and X with Wayland gives xcb;wayland. Any non-empty
// QT_QPA_PLATFORM gives nullopt. An empty DISPLAY or an empty QT_QPA_PLATFORM counts as unset.
INSTANTIATE_TEST_SUITE_P(Environments, PreferredPlatform,
                         ::testing::Values(
                             // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
                             PlatformCase{"X session", {unset, ":0", unset}, "xcb"},
                             PlatformCase{"Wayland session with XWayland", {unset, ":0", "wayland-0"}, "xcb;wayland"},
                             PlatformCase{"Wayland session without X", {unset, unset, "wayland-0"}, qtDecides},
                             PlatformCase{"no display at all", {unset, unset, unset}, qtDecides},
                             PlatformCase{"empty DISPLAY is no X display", {unset, "", "wayland-0"}, qtDecides},
                             PlatformCase{"empty choice is no choice", {"", ":0", "wayland-0"}, "xcb;wayland"},
                             PlatformCase{"user chose Wayland", {"wayland", ":0", "wayland-0"}, qtDecides},
                             PlatformCase{"user chose X", {"xcb", ":0", "wayland-0"}, qtDecides},
                             PlatformCase{"user chose offscreen", {"offscreen", ":0", unset}, qtDecides},
                             PlatformCase{"user chose a list", {"wayland;xcb", ":1", "wayland-1"}, qtDecides},
                             PlatformCase{"remote X display", {unset, "host.example:10.0", unset}, "xcb"}),
                         [](const ::testing::TestParamInfo<PlatformCase>& info) {
                           // Test names keep only the letters and digits of the description, so "X
                           // session" becomes XSession.
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
}  // namespace orlenta
