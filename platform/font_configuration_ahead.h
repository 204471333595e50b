#pragma once
// The system's font configuration (fontconfig: its files parsed, its font
// caches mapped) read on a thread of its own while the application object is
// made. Qt reads it on the first window's first font, on the user-interface
// thread; read ahead, that finds it loaded. Not on X or Wayland alone: every
// Qt platform on Linux asks fontconfig.

#include <future>

namespace orlenta {

// Starts the reading; an invalid future when no thread can be had (Qt then
// reads the configuration itself, as without this).
std::future<void> loadFontConfigurationAhead();

}  // namespace orlenta
