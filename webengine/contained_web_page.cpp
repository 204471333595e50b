#include "webengine/contained_web_page.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

namespace orlenta {

namespace {

bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace

ContainedWebPage::ContainedWebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
  // about:blank never asks acceptNavigationRequest(): once a page has been
  // shown, the panel goes back to it instead of going white.
  connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    if (ok && isWebAddress(url())) lastPage_ = url();
  });
  connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
    if (lastPage_.isEmpty() || isWebAddress(url)) return;
    QMetaObject::invokeMethod(
        this, [this] { setUrl(lastPage_); }, Qt::QueuedConnection);
  });
  connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
    setFeaturePermission(origin, feature, PermissionDeniedByUser);
  });
  connect(this, &QWebEnginePage::fullScreenRequested, this,
          [](QWebEngineFullScreenRequest request) { request.reject(); });
  connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
          [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
  connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
          [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
  connect(this, &QWebEnginePage::quotaRequested, this, [](QWebEngineQuotaRequest request) { request.reject(); });
}

QWebEnginePage* ContainedWebPage::createWindow(WebWindowType) { return nullptr; }

QStringList ContainedWebPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) { return {}; }

void ContainedWebPage::javaScriptAlert(const QUrl&, const QString&) {}

// Chromium's leave-page question comes here too, in Qt WebEngine's own words
// (after a Qt upgrade, check the text): it is answered yes, so leaving the
// page always goes ahead. A page that asks confirm() in those very words only
// answers itself.
bool ContainedWebPage::javaScriptConfirm(const QUrl&, const QString& message) {
  static const char kLeavePage[] = "Are you sure you want to leave this page? Changes that you made may not be saved.";
  return message == QLatin1String(kLeavePage) || message == QCoreApplication::translate("QWebEnginePage", kLeavePage);
}

bool ContainedWebPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) { return false; }

// The page's console is its own business, not the user's standard error.
void ContainedWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) {}

bool ContainedWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) { return isWebAddress(url); }

}  // namespace orlenta
