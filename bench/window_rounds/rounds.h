#pragma once
// The rounds that the window-rounds bench runs in each of its two programs,
// on the X display it is given, as a user would at the keyboard:
//   type 乾 in the search box (as an input method commits it), Enter (the
//   hexagram window opens), Ctrl+J in it (the reader opens), Esc in the
//   reader, Esc in the hexagram window;
// each window shown and painted before the next key. After the rounds named
// in kReportedRounds the process prints "round N rss KiB" (its resident set,
// VmRSS) on stdout.

#include <array>
#include <functional>

class QLineEdit;
class QWidget;

namespace orlenta::bench {

inline constexpr std::array kReportedRounds = {1, 50, 100, 150, 200};

struct RoundWindows {
  QLineEdit* searchBox = nullptr;
  // The open hexagram window and reader; nullptr while none is.
  std::function<QWidget*()> hexagramWindow;
  std::function<QWidget*()> reader;
};

// Runs the rounds in the running application (from inside it, before or in
// its event loop); false, with a line on stderr, when a window did not come
// or go as expected.
bool runRounds(const RoundWindows& windows);

}  // namespace orlenta::bench
