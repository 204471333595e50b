#pragma once
// Whether the advertisement address answers at all, asked with one plain
// HTTP request before the web engine is started: when no server can be
// reached (no route, a host name that does not resolve, a refused
// connection, no answer in time), the browser could only show its own error
// page, whose title is never "广告", so the engine is not worth starting.

#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

class QObject;

namespace orlenta {

// How long the request may wait for the server's first answer.
inline constexpr std::chrono::milliseconds kReachabilityWait(10000);

// Sends one GET request for `url` and tells `done`, once and on this thread,
// whether a server answered: true at the first response header of any status
// (the rest of the reply is not fetched), and also for failures that do not
// show that no server is there (TLS, protocol, unknown scheme), which the
// browser then judges as before; false when the host does not resolve, the
// connection is refused, reset or unroutable, or nothing has come after
// `wait`. Nothing is called when `context` is gone by then. Call from the
// user-interface thread, with an application object.
//
// The request is made by the reachability module at `module` (an absolute
// path), loaded on a thread of its own at the first call. Without a whole
// module nothing can be asked, and `done` is told true: the browser judges
// the page as it did before there was a check.
void checkReachable(const QString& module, const QUrl& url, QObject& context, std::chrono::milliseconds wait,
                    std::function<void(bool reachable)> done);

// The reachability module's path beside the file `besideFile` (an absolute path).
QString reachabilityModuleBeside(const QString& besideFile);

}  // namespace orlenta
