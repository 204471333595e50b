#pragma once
// The last step before a file is written where the user chose: the dialogs
// are told not to ask about replacing (a native one may ask before the
// suffix is added, about a name that is then not the one written), and the
// program asks here, about the final name.

#include <QString>

namespace orlenta {

class MessageBoxes;

// True when `path` may be written: it does not exist, or it is a file the
// user agrees to replace. A folder by that name is refused with a message.
bool mayWriteTo(const QString& path, MessageBoxes& messageBoxes, const QString& title);

}  // namespace orlenta
