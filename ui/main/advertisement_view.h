#pragma once
// The advertisement panel's control 超文本浏览框1: a plain widget that shows
// its parent's white ground until started. start() makes the embedded
// browser's view (modules/embedded_browser.h) as its child, filling it: the
// module's view, with which the web engine starts in this process (it holds
// the user-interface thread for a moment, so the program starts the panel
// only once its window is up), or on X the view of the browser process
// (ui/main/browser_process_view.h), which starts the engine elsewhere. The
// page stays undrawn, the white ground in its place, until showPage(): what
// the panel shows of a page that was never judged to be the advertisement is
// nothing. release() ends the browser for good once the panel will show no
// page for the rest of the run.

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "modules/embedded_browser.h"

namespace orlenta {

class AdvertisementView : public QWidget {
  Q_OBJECT

 public:
  explicit AdvertisementView(QWidget* parent = nullptr);
  ~AdvertisementView() override;

  bool isStarted() const { return !browserView_.isNull(); }
  // Makes the browser with `make` (the module's function, or one that makes
  // another EmbeddedBrowser view; once; never after release()) and loads
  // what load() asked for until now.
  void start(const std::function<QWidget*(QWidget* parent)>& make);
  // Loads `url` now when started, else right after the start (and tells
  // loadRequested).
  void load(const QUrl& url);
  // The page asked for cannot be reached, found before the browser was
  // started: told as the browser tells a failed navigation
  // (navigationComplete(false)), with no document to read. Only before the
  // start and the release, with a load asked for.
  void reportUnreachable();
  // From now on the page is drawn in the panel (before: the white ground).
  void showPage();
  bool isPageShown() const { return pageShown_; }
  // Deletes the browser, its page and profile (their helper process for the
  // page ends with them), from the event loop; the panel stays as it is.
  void release();
  bool isReleased() const { return released_; }

  // The browser's view, for reading its document; nullptr until started and
  // after release().
  QWidget* browserView() const { return browserView_; }
  QUrl url() const;

 signals:
  // The browser has navigated to a page (its load finished, well or not).
  void navigationComplete(bool ok);
  // A page was asked for before the browser was started.
  void loadRequested(const QUrl& url);

 private:
  EmbeddedBrowser* browser() const;

  QPointer<QWidget> browserView_;
  QUrl pendingUrl_;
  bool pageShown_ = false;
  bool released_ = false;
};

}  // namespace orlenta
