#include "bench/startup/key_echo.h"

#include <algorithm>
#include <cstdlib>

namespace orlenta::bench {

KeyEcho::KeyEcho(std::vector<int> edges) : edges_(std::move(edges)) {
  // A reading taken while the caret blinks off lies a pixel or two left of
  // the calibrated edge; half a letter apart is another length.
  int narrowest = 1000;
  for (std::size_t n = 2; n < edges_.size(); ++n) narrowest = std::min(narrowest, edges_[n] - edges_[n - 1]);
  tolerance_ = std::clamp((narrowest - 1) / 2, 1, 3);
}

bool KeyEcho::nextSelectsAll() const {
  const std::size_t round = edges_.size();  // letters 1..N, then Ctrl+A
  return keys_.size() % round == round - 1;
}

void KeyEcho::keySent(Clock::time_point when) {
  const std::size_t round = edges_.size();
  const std::size_t place = keys_.size() % round;
  keys_.push_back({when, place == round - 1 ? -1 : static_cast<int>(place) + 1});
}

int KeyEcho::lengthAt(int edge) const {
  for (std::size_t n = 1; n < edges_.size(); ++n)
    if (edge <= edges_[n] + 1 && edge >= edges_[n] - tolerance_) return static_cast<int>(n);
  return -1;
}

void KeyEcho::seen(int edge, Clock::time_point when) {
  const int length = lengthAt(edge);
  if (length < 0) return;
  // Keys are handled in order and a frame shows the state after the last
  // one handled; after a stall many are handled at once, so of the keys that
  // leave this length the latest typed one is taken.
  for (std::size_t k = keys_.size(); k-- > handled_;) {
    if (keys_[k].length != length) continue;
    for (std::size_t done = handled_; done <= k; ++done) {
      keys_[done].echoed = when;
      keys_[done].seen = true;
    }
    handled_ = k + 1;
    return;
  }
}

std::vector<double> KeyEcho::echoesMs(Clock::time_point end) const {
  std::vector<double> echoes;
  for (const Key& key : keys_) {
    if (key.length < 0) continue;
    const Clock::time_point shown = key.seen ? key.echoed : end;
    echoes.push_back(std::chrono::duration<double, std::milli>(shown - key.sent).count());
  }
  return echoes;
}

double KeyEcho::worstMs(Clock::time_point end) const {
  const std::vector<double> echoes = echoesMs(end);
  return echoes.empty() ? 0 : *std::max_element(echoes.begin(), echoes.end());
}

double KeyEcho::medianMs(Clock::time_point end) const {
  std::vector<double> echoes = echoesMs(end);
  if (echoes.empty()) return 0;
  std::nth_element(echoes.begin(), echoes.begin() + echoes.size() / 2, echoes.end());
  return echoes[echoes.size() / 2];
}

std::size_t KeyEcho::unechoed() const {
  return static_cast<std::size_t>(
      std::count_if(keys_.begin(), keys_.end(), [](const Key& key) { return key.length >= 0 && !key.seen; }));
}

}  // namespace orlenta::bench
