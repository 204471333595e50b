#include "webengine/embedded_browser_view.h"

#include "webengine/contained_web_page.h"

#include <QByteArray>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>

namespace orlenta {

EmbeddedBrowserView::EmbeddedBrowserView(QWidget* parent)
    : QWebEngineView(parent),
      profile_(new QWebEngineProfile(this)),  // off the record: no storage name
      page_(new ContainedWebPage(profile_, this)) {
  setPage(page_);
  connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
    if (navigationHandler_) navigationHandler_(ok);
  });
}

// The page goes before its profile; with the page its renderer process ends.
EmbeddedBrowserView::~EmbeddedBrowserView() { delete page_; }

void EmbeddedBrowserView::load(const QUrl& url) { QWebEngineView::load(url); }

QUrl EmbeddedBrowserView::url() const { return QWebEngineView::url(); }

QString EmbeddedBrowserView::title() const { return QWebEngineView::title(); }

void EmbeddedBrowserView::runScript(const QString& script, std::function<void(const QVariant&)> done) {
  page_->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                       [done = std::move(done)](const QVariant& result) { done(result); });
}

void EmbeddedBrowserView::setNavigationHandler(std::function<void(bool ok)> handler) {
  navigationHandler_ = std::move(handler);
}

}  // namespace orlenta

// Set before the first view makes the engine start.
// Web pages are composed in software: the view then paints into its window
// like any widget, and the main window keeps the plain surface it was made
// with (a view composed with OpenGL needs an OpenGL surface, and Qt would make
// the window's native window again for it). No OpenGL driver is loaded.
// So the engine starts no GPU process, and nothing else the panel runs needs
// its unsandboxed zygote: without it the engine holds one process fewer (the
// renderers still start from the sandboxed one).
extern "C" Q_DECL_EXPORT QWidget* orlenta_make_embedded_browser(QWidget* parent) {
  static const bool engineSetUp = [] {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QByteArray flag = "--no-unsandboxed-zygote";
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains(flag)) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? flag : flags + ' ' + flag);
    return true;
  }();
  (void)engineSetUp;
  return new orlenta::EmbeddedBrowserView(parent);
}
