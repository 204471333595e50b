#pragma once
// A shared library that is large to load (mapping and relocating it holds
// whatever thread loads it for a good while) is loaded on a thread of its
// own, and what the program needs of it is handed back to the user-interface
// thread, through its event loop.

#include <QByteArray>
#include <QString>
#include <functional>

class QObject;

namespace orlenta {

using LibraryFunction = void (*)();

// Loads the library file `path` here and now (when it is whole) and resolves
// the function `symbol` in it; nullptr when the library or the function
// cannot be had. The library stays loaded for the rest of the run.
LibraryFunction loadLibraryFunction(const QString& path, const QByteArray& symbol);

// Loads the library file `path` on a new detached thread and resolves the
// function `symbol` in it; then calls `loaded` on the user-interface thread
// with its address, or with nullptr when the library or the function cannot
// be had. Call from the user-interface thread, with an application object.
// Nothing is called when `context` is gone by then; deleting `context` waits
// until the library has been loaded. The library stays loaded for the rest
// of the run.
void loadLibraryInBackground(const QString& path, const QByteArray& symbol, QObject& context,
                             std::function<void(LibraryFunction)> loaded);

}  // namespace orlenta
