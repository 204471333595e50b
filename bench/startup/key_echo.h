#pragma once
// Key echo as the user sees it: how long after a key is typed the search box
// shows its effect. The typing appends "a" after "a" to the empty box and,
// once the box holds as many as fit, selects all (Ctrl+A) so that the next
// "a" starts again at one. The box's length is read off the screen from the
// right edge of its ink, against edges measured beforehand for each length,
// so each screen reading tells how many of the typed keys have been handled.

#include <chrono>
#include <cstddef>
#include <vector>

namespace orlenta::bench {

using Clock = std::chrono::steady_clock;

class KeyEcho {
 public:
  // `edges[n]`: the rightmost ink column of the box holding n letters (caret
  // shown), n = 0 .. letters per round; strictly increasing from n = 1.
  explicit KeyEcho(std::vector<int> edges);

  // Whether the next key to type is Ctrl+A rather than "a".
  bool nextSelectsAll() const;
  void keySent(Clock::time_point when);
  // A screen reading of the box's rightmost ink column.
  void seen(int edge, Clock::time_point when);

  std::size_t sent() const { return keys_.size(); }
  bool allEchoed() const { return handled_ == keys_.size(); }
  // Over the typed letters (Ctrl+A shows no letter and is left out), in ms;
  // a letter not echoed by `end` counts as echoed at `end`.
  double worstMs(Clock::time_point end) const;
  double medianMs(Clock::time_point end) const;
  std::size_t unechoed() const;

 private:
  struct Key {
    Clock::time_point sent;
    int length;  // letters in the box once handled; -1 for Ctrl+A
    Clock::time_point echoed{};
    bool seen = false;
  };
  std::vector<double> echoesMs(Clock::time_point end) const;
  int lengthAt(int edge) const;

  std::vector<int> edges_;
  int tolerance_ = 1;
  std::vector<Key> keys_;
  std::size_t handled_ = 0;  // keys known handled, in typing order
};

}  // namespace orlenta::bench
