#pragma once
// The key that confirms: Return or the keypad's Enter, whatever the modifiers.

#include <QKeyEvent>

namespace orlenta {

inline bool isEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace orlenta
