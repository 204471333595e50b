#pragma once
// The advertisement panel's page, kept inside the panel: nothing the page
// does reaches the user outside it. No JavaScript dialog (alert, confirm,
// prompt, the leave-page question) is shown: alert returns at once, confirm
// and prompt answer as if cancelled, and leaving the page is always allowed.
// No new windows, no file chooser; every permission request (location,
// notifications, camera and microphone, screen, pointer lock, full screen,
// protocol handlers, local files) is denied at once. Navigation goes to http
// and https addresses only, so no file: page opens and no mailto:, tel: or
// other scheme is handed to the desktop; once a page has loaded, the page
// cannot leave it for about:blank either. Downloads are never accepted.

#include <QUrl>
#include <QWebEnginePage>

class QWebEngineProfile;

namespace orlenta {

class ContainedWebPage final : public QWebEnginePage {
 public:
  ContainedWebPage(QWebEngineProfile* profile, QObject* parent);

 protected:
  QWebEnginePage* createWindow(WebWindowType type) override;
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                          const QStringList& acceptedMimeTypes) override;
  void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
  bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
  bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                        QString* result) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                const QString& sourceId) override;
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

 private:
  QUrl lastPage_;  // the last http(s) page loaded
};

}  // namespace orlenta
