#pragma once
// The embedded web browser as the program sees it. The program itself does
// not link Qt WebEngine: the browser comes from a module that does
// (webengine/, installed beside the program), loaded once the main window is
// up. The module's one function makes the browser's view as a child of a
// given widget; that view is an EmbeddedBrowser (qobject_cast), and deleting
// it ends its page, its profile and the page's renderer process. On X the
// module runs in the browser host program instead, and the program's view
// of it (ui/browser_process_view.h) is the EmbeddedBrowser.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

namespace orlenta {

class EmbeddedBrowser {
 public:
  virtual ~EmbeddedBrowser() = default;

  virtual void load(const QUrl& url) = 0;
  virtual QUrl url() const = 0;
  // The title of the page shown, as the browser reports it.
  virtual QString title() const = 0;
  // Runs `script` in the page, in a world of its own apart from the page's
  // scripts; `done` gets its result later on this thread, an invalid value
  // when there is none (also when the page goes away first).
  virtual void runScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
  // `handler` is told of every navigation the browser completes (loaded or
  // failed), from now on.
  virtual void setNavigationHandler(std::function<void(bool ok)> handler) = 0;
};

// The module's function, exported as "orlenta_make_embedded_browser": makes
// the view, a child of `parent`; the caller may delete it at any time.
using MakeEmbeddedBrowser = QWidget* (*)(QWidget* parent);
inline constexpr char kMakeEmbeddedBrowserSymbol[] = "orlenta_make_embedded_browser";
// The module's file name, beside the program.
inline constexpr char kEmbeddedBrowserModule[] = "orlenta-webengine.so";
// The browser host program (browser_host/), which runs the module in a
// process of its own; beside the module.
inline constexpr char kBrowserHostProgram[] = "orlenta-browser";

}  // namespace orlenta

Q_DECLARE_INTERFACE(orlenta::EmbeddedBrowser, "org.orlenta.EmbeddedBrowser/1")
