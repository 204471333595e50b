#pragma once
// The advertisement panel's start-up: the browser starts once the window is
// up, and the advertisement worker, a detached thread, asks the panel to load
// the advertisement page and ends without waiting for it.

#include <QUrl>
#include <string>

namespace orlenta {

class AdvertisementView;
class HandlerGate;

// Starts the panel's browser (and with it the web engine, which holds this
// thread for a moment): once the panel's window has shown its first frame
// and the panel has been asked for a page, and the user's input has been
// quiet for half a second, one plain request, made by the reachability
// module beside `browserModule`, asks whether the page's server answers
// (without that module the browser starts as if it did). When it does not,
// the panel is told that the page cannot be reached (a failed navigation,
// with no document) and the engine is never loaded. When it does, on X, with the browser host program
// beside `browserModule`, the panel starts at once with its browser in the
// host's process (the engine never loads in this one, and a panel decided
// hidden ends that process); elsewhere the embedded browser module
// `browserModule` is loaded on a thread of its own, and once it is there and
// the user's input has been quiet for half a second, the panel starts and
// loads the page. The window appears and takes input without waiting for the
// engine, and keys typed at once echo at once. Nothing starts once
// `handlers` has closed or the panel is gone, nor without the module.
void startPanelAfterFirstFrame(AdvertisementView& view, const HandlerGate& handlers, const std::string& browserModule);

// Call on the user-interface thread. The worker hands the load request back
// to this thread through the application's event queue, so the panel is only
// ever touched where it lives; a panel that is gone by then is left alone. A
// panel that has not started yet loads once it starts.
void startAdvertisementWorker(AdvertisementView& view, const QUrl& url);

}  // namespace orlenta
