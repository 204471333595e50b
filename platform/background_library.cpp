#include "platform/background_library.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <string>
#include <system_error>
#include <thread>

#include "platform/complete_library_file.h"

namespace orlenta {
namespace {

LibraryFunction loadAndResolve(const QByteArray& path, const QByteArray& symbol) {
  // A file cut short would end the program inside dlopen: it is not loaded.
  if (!libraryFileIsWhole(path.toStdString())) return nullptr;
  void* library = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  // The library is never closed: what it made may live until the program ends.
  return reinterpret_cast<LibraryFunction>(::dlsym(library, symbol.constData()));
}

// The loading thread, owned by the context: when the context goes, it waits
// for the thread, so that the program never ends while a library is half
// loaded (its constructors would run into the program's exit).
class LoadingThread final : public QObject {
 public:
  explicit LoadingThread(QObject& context) : QObject(&context) {}
  ~LoadingThread() override {
    if (thread.joinable()) thread.join();
  }
  std::thread thread;
};

}  // namespace

LibraryFunction loadLibraryFunction(const QString& path, const QByteArray& symbol) {
  return loadAndResolve(path.toLocal8Bit(), symbol);
}

void loadLibraryInBackground(const QString& path, const QByteArray& symbol, QObject& context,
                             std::function<void(LibraryFunction)> loaded) {
  QPointer<QObject> guard(&context);
  auto deliver = [guard, loaded = std::move(loaded)](LibraryFunction function) {
    if (guard) loaded(function);
  };
  auto* loading = new LoadingThread(context);
  try {
    loading->thread = std::thread([file = path.toLocal8Bit(), symbol, deliver]() mutable {
      const LibraryFunction function = loadAndResolve(file, symbol);
      // Queued to the application object, which outlives every context; the
      // guard is read there, on the user-interface thread.
      QObject* application = QCoreApplication::instance();
      if (!application) return;
      QMetaObject::invokeMethod(
          application, [deliver = std::move(deliver), function] { deliver(function); }, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    // No thread: load here, where the caller already is.
    QMetaObject::invokeMethod(
        &context, [deliver, function = loadAndResolve(path.toLocal8Bit(), symbol)] { deliver(function); },
        Qt::QueuedConnection);
  }
}

}  // namespace orlenta
