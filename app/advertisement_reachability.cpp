/*
 * Runs the reachability check from a module loaded off this thread, and builds that module's path
 * beside another file.
 */
#include "app/advertisement_reachability.h"

#include <QFileInfo>
#include <QObject>
#include <QPointer>

#include "modules/reachability_module.h"
#include "platform/background_library.h"

namespace orlenta {

void checkReachable(const QString& module, const QUrl& url, QObject& context, std::chrono::milliseconds wait,
                    std::function<void(bool reachable)> done) {
  loadLibraryInBackground(
      module, kCheckReachableSymbol, context,
      [guard = QPointer<QObject>(&context), url, wait, done = std::move(done)](LibraryFunction function) mutable {
        if (!guard) return;
        // A module that did not load yields true, so the engine starts as it would without a
        // check.
        if (!function) {
          done(true);
          return;
        }
        reinterpret_cast<CheckReachableFunction>(function)(url, *guard, wait.count(), std::move(done));
      });
}

QString reachabilityModuleBeside(const QString& besideFile) {
  // For "/a/b/f" this is "/a/b/" followed by the module's file name.
  return QFileInfo(besideFile).absolutePath() + QLatin1Char('/') + QLatin1String(kReachabilityModule);
}

}  // namespace orlenta
