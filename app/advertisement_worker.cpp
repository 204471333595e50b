#include "app/advertisement_worker.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWebEngineView>
#include <functional>
#include <system_error>
#include <thread>

#include "ui/late_start_web_view.h"

namespace orlenta {

void startAdvertisementWorker(QWebEngineView& view, const QUrl& url) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  // Built here, run on this thread again: the worker only carries it.
  std::function<void()> navigate = [guard = QPointer<QWebEngineView>(&view), url] {
    if (!guard) return;
    if (auto* late = qobject_cast<LateStartWebView*>(guard.data()))
      late->loadWhenStarted(url);  // the main window's view: once the engine has started
    else
      guard->load(url);
  };
  try {
    std::thread([application, navigate = std::move(navigate)]() mutable {
      QMetaObject::invokeMethod(application, std::move(navigate), Qt::QueuedConnection);
    }).detach();
  } catch (const std::system_error&) {
    // No thread, no advertisement: the panel keeps its first state.
  }
}

}  // namespace orlenta
