#pragma once
// Where the journal of readings lives: "journal.db" in the user's data
// directory (QStandardPaths::AppDataLocation, ~/.local/share/orlenta), made
// when missing. Never the program directory.

#include <string>

namespace orlenta {

// Empty when the system names no data directory; the journal then keeps its
// readings in memory.
std::string journalFilePath();

}  // namespace orlenta
