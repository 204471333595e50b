#pragma once
// Every variable that lives for the whole run, in one object owned by the
// start routine. Nothing else in the program is global and mutable.

#include <cstdint>

#include "model/hexagram_state.h"
#include "platform/handler_gate.h"
#include "store/store_state.h"
#include "ui/view/window_open_flags.h"

namespace orlenta {

struct ProgramState {
  HexagramState hexagrams;               // six codes, two line lists
  StoreState store;                      // the connection the lookups read through
  WindowOpenFlags windowFlags;           // view windows that are open
  std::int32_t browserEventCounter = 0;  // navigation-complete notifications of the panel
  HandlerGate handlers;                  // closed once the program has begun to end
};

}  // namespace orlenta
