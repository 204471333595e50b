#include "model/five_phases.h"

namespace orlenta {

namespace {

// Each phase generates the next: 木 火 土 金 水 木.
int generatingOrder(Phase phase) {
  switch (phase) {
    case Phase::Wood: return 0;
    case Phase::Fire: return 1;
    case Phase::Earth: return 2;
    case Phase::Metal: return 3;
    case Phase::Water: return 4;
  }
  return 0;
}

}  // namespace

std::string phaseName(Phase phase) {
  switch (phase) {
    case Phase::Metal: return "金";
    case Phase::Wood: return "木";
    case Phase::Water: return "水";
    case Phase::Fire: return "火";
    case Phase::Earth: return "土";
  }
  return {};
}

bool generates(Phase from, Phase to) { return (generatingOrder(from) + 1) % 5 == generatingOrder(to); }

// A phase overcomes the one two steps on in the generating order.
bool overcomes(Phase from, Phase to) { return (generatingOrder(from) + 2) % 5 == generatingOrder(to); }

}  // namespace orlenta
