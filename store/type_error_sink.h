#pragma once
// The one seam through which the store reports a value that is not a text.
// The program's sink shows the error box and ends the process; tests record.

namespace orlenta {

class TypeErrorSink {
 public:
  virtual ~TypeErrorSink() = default;
  // Called once, at the read that found a value that is not a text. The
  // program's implementation does not return; when a test's does, the
  // operation that read the value stops and reports failure.
  virtual void reportTypeError() = 0;
};

}  // namespace orlenta
