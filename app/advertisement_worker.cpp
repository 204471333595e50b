#include "app/advertisement_worker.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <system_error>
#include <thread>

#include "platform/first_frame.h"
#include "platform/handler_gate.h"
#include "ui/advertisement_view.h"

namespace orlenta {
namespace {

// After the first frame: time for the events that come with it.
constexpr int kBrowserStartDelayMs = 50;

}  // namespace

void startPanelAfterFirstFrame(AdvertisementView& view, const HandlerGate& handlers) {
  QWidget& window = *view.window();
  afterFirstFrame(window, [guard = QPointer<AdvertisementView>(&view), &handlers] {
    if (!guard) return;
    QTimer::singleShot(kBrowserStartDelayMs, guard, [guard, &handlers] {
      if (guard && handlers.isOpen()) guard->start();
    });
  });
  // A window already on the screen paints again, so the start is not left
  // waiting for a frame that nothing asks for.
  if (window.isVisible()) window.update();
}

void startAdvertisementWorker(AdvertisementView& view, const QUrl& url) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  // Built here, run on this thread again: the worker only carries it.
  std::function<void()> navigate = [guard = QPointer<AdvertisementView>(&view), url] {
    if (guard) guard->load(url);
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
