#pragma once
// Message boxes that show nothing: a bench measures windows, not a box that
// would wait for a click.

#include "platform/message_boxes.h"

namespace orlenta::bench {

class SilentMessageBoxes final : public MessageBoxes {
 public:
  void show(const QString&, const QString&, MessageStyle) override {}
};

}  // namespace orlenta::bench
