#pragma once
// The advertisement panel's control 超文本浏览框1: a plain widget that shows
// its parent's white ground until started. start() makes the web engine's
// view as its child, filling it; that is when the web engine starts (it holds
// the user-interface thread for a moment), so the program starts the panel
// only once its window is up. The page stays undrawn, the white ground in its
// place, until showPage(): what the panel shows of a page that was never
// judged to be the advertisement is nothing. The page is contained
// (ContainedWebPage): nothing it does reaches the user outside the panel.

#include <QUrl>
#include <QWidget>

class QWebEngineView;
class QWebEnginePage;

namespace orlenta {

class AdvertisementView : public QWidget {
  Q_OBJECT

 public:
  explicit AdvertisementView(QWidget* parent = nullptr);
  ~AdvertisementView() override;

  bool isStarted() const { return browser_ != nullptr; }
  // Makes the browser (once) and loads what load() asked for until now.
  void start();
  // Loads `url` now when started, else right after the start.
  void load(const QUrl& url);
  // From now on the page is drawn in the panel (before: the white ground).
  void showPage();
  bool isPageShown() const { return pageShown_; }

  // The page the browser shows, for reading its document; nullptr until started.
  QWebEnginePage* page() const;
  QUrl url() const;

 signals:
  // The browser has navigated to a page (its load finished, well or not).
  void navigationComplete(bool ok);

 private:
  QWebEngineView* browser_ = nullptr;
  QUrl pendingUrl_;
  bool pageShown_ = false;
};

}  // namespace orlenta
