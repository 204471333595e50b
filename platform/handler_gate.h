#pragma once
// Once the program has begun to end, no handler of the program may run.
// Every adapter asks the gate before it calls a handler.

namespace orlenta {

class HandlerGate {
 public:
  bool isOpen() const { return !ending_; }
  void beginEnding() { ending_ = true; }

 private:
  bool ending_ = false;
};

}  // namespace orlenta
