#pragma once
// The reachability check as the program sees it. The program itself does not
// link Qt Network (nor the Kerberos and proxy libraries that come with it):
// the check comes from a module that does (network/, installed beside the
// program), loaded off the user-interface thread when the first check is
// asked for, so that starting the program does not load those libraries.

#include <QUrl>
#include <functional>

class QObject;

namespace orlenta {

// The module's function, exported as "orlenta_check_reachable": sends one
// GET request for `url` and tells `done`, once and on the calling thread,
// whether a server answered (see app/advertisement_reachability.h); nothing
// is called when `context` is gone by then.
using CheckReachableFunction = void (*)(const QUrl& url, QObject& context, qint64 waitMilliseconds,
                                        std::function<void(bool reachable)> done);
inline constexpr char kCheckReachableSymbol[] = "orlenta_check_reachable";
// The module's file name, beside the program (and the embedded browser module).
inline constexpr char kReachabilityModule[] = "orlenta-network.so";

}  // namespace orlenta
