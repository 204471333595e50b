#pragma once
// The warning for a database that cannot be opened or read: shown by the name
// search and by a view-window fill, after which the program goes on.

#include "platform/message_boxes.h"

namespace orlenta {

inline void showConnectionWarning(MessageBoxes& messageBoxes) {
  messageBoxes.show(QStringLiteral("数据库连接失败，请检查！"), QStringLiteral("警告"), MessageStyle::Exclamation);
}

}  // namespace orlenta
