#pragma once
// The program's answer to a value that is not a text: the error box, then the
// process ends at once with exit code -1, without the exit step and without
// releasing anything.

#include <functional>

#include "platform/handler_gate.h"
#include "platform/message_boxes.h"
#include "store/type_error_sink.h"

namespace orlenta {

QString typeErrorText();

class FatalTypeErrorSink final : public TypeErrorSink {
 public:
  // `endProcess` ends the process with the given code; the program passes
  // std::_Exit.
  FatalTypeErrorSink(MessageBoxes& messageBoxes, HandlerGate& gate, std::function<void(int)> endProcess);

  void reportTypeError() override;

 private:
  MessageBoxes& messageBoxes_;
  HandlerGate& gate_;
  std::function<void(int)> endProcess_;
};

}  // namespace orlenta
