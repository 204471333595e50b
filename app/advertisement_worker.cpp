#include "app/advertisement_worker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

#include "app/advertisement_reachability.h"
#include "modules/embedded_browser.h"
#include "platform/background_library.h"
#include "platform/complete_library_file.h"
#include "platform/first_frame.h"
#include "platform/handler_gate.h"
#include "platform/input_quiet.h"
#include "ui/main/advertisement_view.h"
#include "ui/main/browser_process_view.h"

namespace orlenta {
namespace {

// Typing pauses are shorter than this; a user who stops for this long is
// reading, and does not notice the engine's start.
constexpr std::chrono::milliseconds kQuietBeforeStart(500);

}  // namespace

namespace {

// Runs `then` with the address the panel was asked to load: at once when the
// request is there, else when it comes (once).
void whenLoadRequested(AdvertisementView& view, std::function<void(const QUrl&)> then) {
  if (view.url().isValid()) {
    then(view.url());
    return;
  }
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(&view, &AdvertisementView::loadRequested, &view,
                                 [connection, then = std::move(then)](const QUrl& url) {
                                   QObject::disconnect(*connection);
                                   then(url);
                                 });
}

// Loads the browser module off this thread and starts the panel with it once
// the user's input has been quiet.
void loadBrowserAndStart(AdvertisementView& view, const HandlerGate& handlers, const QString& module) {
  loadLibraryInBackground(module, kMakeEmbeddedBrowserSymbol, view,
                          [guard = QPointer<AdvertisementView>(&view), &handlers](LibraryFunction make) {
                            if (!make || !guard) return;  // no browser: the panel keeps its white ground
                            whenInputQuiet(*guard, kQuietBeforeStart, [guard, &handlers, make] {
                              if (guard && handlers.isOpen()) guard->start(reinterpret_cast<MakeEmbeddedBrowser>(make));
                            });
                          });
}

// The browser host program beside the module `module` (an absolute path),
// when it is there to run; never looked for anywhere else.
QString browserHostBeside(const QString& module) {
  const QFileInfo moduleFile(module);
  if (!moduleFile.isAbsolute()) return {};
  const QFileInfo host(moduleFile.absolutePath() + QLatin1Char('/') + QLatin1String(kBrowserHostProgram));
  return host.isFile() && host.isExecutable() ? host.absoluteFilePath() : QString();
}

// Starts the panel's browser: in the browser host's process, whose window
// the panel embeds, where the windowing system allows that and the host is
// there (starting it holds this thread for no time); else in this process,
// from the module.
void startBrowser(AdvertisementView& view, const HandlerGate& handlers, const QString& module) {
  const QString host = canEmbedBrowserProcess() ? browserHostBeside(module) : QString();
  if (host.isEmpty()) {
    loadBrowserAndStart(view, handlers, module);
    return;
  }
  // The host would map the module at once: a file cut short is not handed to
  // it, and the panel keeps its white ground, as without a browser.
  if (!libraryFileIsWhole(module.toStdString())) return;
  view.start([host](QWidget* parent) { return new BrowserProcessView(host, parent); });
}

}  // namespace

void startPanelAfterFirstFrame(AdvertisementView& view, const HandlerGate& handlers, const std::string& browserModule) {
  QWidget& window = *view.window();
  afterFirstFrame(
      window, [guard = QPointer<AdvertisementView>(&view), &handlers, module = QString::fromStdString(browserModule)] {
        if (!guard) return;
        whenLoadRequested(*guard, [guard, &handlers, module](const QUrl& url) {
          if (!guard) return;
          // Setting up the network access (the first request loads its parts)
          // holds this thread for a moment too: not while the user types.
          whenInputQuiet(*guard, kQuietBeforeStart, [guard, &handlers, module, url] {
            if (!guard || !handlers.isOpen()) return;
            // The engine starts only when a server is there to answer: without
            // one its navigation could only fail, and the panel learns that now.
            checkReachable(reachabilityModuleBeside(module), url, *guard, kReachabilityWait,
                           [guard, &handlers, module](bool reachable) {
                             if (!guard || !handlers.isOpen()) return;
                             if (reachable) startBrowser(*guard, handlers, module);
                             else guard->reportUnreachable();
                           });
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
