#pragma once
// The embedded browser of the module: a web view with a page and a profile
// of its own (nothing kept on disk), deleted with it.

#include <QWebEngineView>

#include "modules/embedded_browser.h"

class QWebEnginePage;
class QWebEngineProfile;

namespace orlenta {

class EmbeddedBrowserView final : public QWebEngineView, public EmbeddedBrowser {
  Q_OBJECT
  Q_INTERFACES(orlenta::EmbeddedBrowser)

 public:
  explicit EmbeddedBrowserView(QWidget* parent);
  ~EmbeddedBrowserView() override;

  void load(const QUrl& url) override;
  QUrl url() const override;
  QString title() const override;
  void runScript(const QString& script, std::function<void(const QVariant&)> done) override;
  void setNavigationHandler(std::function<void(bool ok)> handler) override;

 private:
  QWebEngineProfile* profile_;
  QWebEnginePage* page_;
  std::function<void(bool ok)> navigationHandler_;
};

}  // namespace orlenta
