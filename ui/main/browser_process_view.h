#pragma once
// The embedded browser run in a process of its own: the browser host program
// (browser_host/, "orlenta-browser" beside the program) runs the engine and
// shows the page in a native window of its own, which this widget embeds and
// fills itself with. The program itself never loads the engine. Talks to the
// host over a pipe (browser_host/browser_pipe.h); the host starts at once,
// in the background, and the page asked for before it is up loads when it is.
// Works where the windowing system lets one program embed another's window
// (X); see canEmbedBrowserProcess().
//
// What the browser reports comes from the host as it happens: the page's
// address and title are those the host last told, which, at a navigation's
// notification, are the ones the host saw when the navigation completed. A
// script's result reaches the program as a text or, for anything else, as no
// value. Deleting the widget asks the host to end and kills it when it has
// not ended after a short while; the host also ends when the program dies
// (its input closes).

#include <QHash>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "browser_host/browser_pipe.h"
#include "modules/embedded_browser.h"

class QProcess;
class QWindow;

namespace orlenta {

// Whether this application's windowing system lets the panel embed the
// browser host's window: on X only.
bool canEmbedBrowserProcess();

class BrowserProcessView final : public QWidget, public EmbeddedBrowser {
  Q_OBJECT
  Q_INTERFACES(orlenta::EmbeddedBrowser)

 public:
  // How long the host may take to end once asked, before it is killed.
  static constexpr int kEndGraceMilliseconds = 3000;

  // `hostProgram`: the host's absolute path, started as it is (no search).
  BrowserProcessView(const QString& hostProgram, QWidget* parent);
  ~BrowserProcessView() override;

  void load(const QUrl& url) override;
  QUrl url() const override { return url_; }
  QString title() const override { return title_; }
  void runScript(const QString& script, std::function<void(const QVariant&)> done) override;
  void setNavigationHandler(std::function<void(bool ok)> handler) override;

 private:
  void readHost();
  void handle(const QList<QByteArray>& words);
  void embed(WId window);
  void hostEnded();

  QProcess* host_;
  browserpipe::LineReader reader_;
  QUrl url_;
  QString title_;
  std::function<void(bool ok)> navigationHandler_;
  quint64 nextScript_ = 1;
  QHash<QByteArray, std::function<void(const QVariant&)>> pendingScripts_;
  QPointer<QWindow> embedded_;  // the host's window, owned by the container
  QPointer<QWidget> container_;
};

}  // namespace orlenta
