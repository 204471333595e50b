#include "webengine/embedded_browser_view.h"

#include "webengine/contained_web_page.h"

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

// Web pages are composed in software, set before the first view makes the
// engine start: the view then paints into its window like any widget, and the
// main window keeps the plain surface it was made with (a view composed with
// OpenGL needs an OpenGL surface, and Qt would make the window's native window
// again for it). No OpenGL driver is loaded.
extern "C" Q_DECL_EXPORT QWidget* orlenta_make_embedded_browser(QWidget* parent) {
  static const bool composedInSoftware = [] {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
  }();
  (void)composedInSoftware;
  return new orlenta::EmbeddedBrowserView(parent);
}
