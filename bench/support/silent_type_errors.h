#pragma once
// A type-error sink that ignores the reports: a bench measures the look-ups,
// not the message that a damaged file would bring.

#include "store/type_error_sink.h"

namespace orlenta::bench {

class SilentTypeErrors final : public TypeErrorSink {
 public:
  void reportTypeError() override {}
};

}  // namespace orlenta::bench
