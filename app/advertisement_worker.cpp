#include "app/advertisement_worker.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <system_error>
#include <thread>

#include "platform/background_library.h"
#include "platform/first_frame.h"
#include "platform/handler_gate.h"
#include "platform/input_quiet.h"
#include "ui/advertisement_view.h"
#include "ui/embedded_browser.h"

namespace orlenta {
namespace {

// Typing pauses are shorter than this; a user who stops for this long is
// reading, and does not notice the engine's start.
constexpr std::chrono::milliseconds kQuietBeforeStart(500);

}  // namespace

void startPanelAfterFirstFrame(AdvertisementView& view, const HandlerGate& handlers,
                               const std::string& browserModule) {
  QWidget& window = *view.window();
  afterFirstFrame(window, [guard = QPointer<AdvertisementView>(&view), &handlers,
                           module = QString::fromStdString(browserModule)] {
    if (!guard) return;
    loadLibraryInBackground(
        module, kMakeEmbeddedBrowserSymbol, *guard, [guard, &handlers](LibraryFunction make) {
          if (!make) return;  // no browser: the panel keeps its white ground
          whenInputQuiet(*guard, kQuietBeforeStart, [guard, &handlers, make] {
            if (guard && handlers.isOpen())
              guard->start(reinterpret_cast<MakeEmbeddedBrowser>(make));
          });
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
