#pragma once
// The advertisement worker: a detached thread that asks the panel's web view
// to load the advertisement page and ends without waiting for it.

#include <QUrl>

class QWebEngineView;

namespace orlenta {

// Call on the user-interface thread. The worker hands the load request back
// to this thread through the application's event queue, so the view is only
// ever touched where it lives; a view that is gone by then is left alone. The
// main window's view, which starts the web engine only after the window's
// first frame, loads once it has started.
void startAdvertisementWorker(QWebEngineView& view, const QUrl& url);

}  // namespace orlenta
