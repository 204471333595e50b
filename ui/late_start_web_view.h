#pragma once
// The advertisement panel's web view. A plain QWebEngineView makes its page,
// and with it starts the web engine (which holds the user-interface thread
// for a moment), as soon as it is first shown. This one is visible and shows
// its parent's ground from the start like any widget, but makes its page only
// when started; a load asked for before that waits for the start.

#include <QUrl>
#include <QWebEngineView>

namespace orlenta {

class LateStartWebView : public QWebEngineView {
  Q_OBJECT

 public:
  explicit LateStartWebView(QWidget* parent = nullptr);

  bool isStarted() const { return started_; }
  // Makes the page (if nothing has made it yet) and from now on behaves as a
  // plain QWebEngineView. Emits started() the first time.
  void start();
  // Loads `url` now when started, else right after the start.
  void loadWhenStarted(const QUrl& url);

 signals:
  void started();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool started_ = false;
};

}  // namespace orlenta
