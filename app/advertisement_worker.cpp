#include "app/advertisement_worker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWebEngineView>
#include <functional>
#include <system_error>
#include <thread>

namespace orlenta {
namespace {

// Loads `url` into `view` once the view is shown, then goes away.
class LoadWhenShown final : public QObject {
 public:
  LoadWhenShown(QWebEngineView& view, QUrl url) : QObject(&view), view_(view), url_(std::move(url)) {
    view.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      view_.removeEventFilter(this);
      // After the view's own show handling, which makes its page.
      QMetaObject::invokeMethod(
          &view_, [view = &view_, url = url_] { view->load(url); }, Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }

 private:
  QWebEngineView& view_;
  QUrl url_;
};

void loadWhenShown(QWebEngineView& view, const QUrl& url) {
  if (view.isVisible()) {
    view.load(url);
    return;
  }
  new LoadWhenShown(view, url);
}

}  // namespace

void startAdvertisementWorker(QWebEngineView& view, const QUrl& url) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  // Built here, run on this thread again: the worker only carries it.
  std::function<void()> navigate = [guard = QPointer<QWebEngineView>(&view), url] {
    if (guard) loadWhenShown(*guard, url);
  };
  try {
    std::thread([application, navigate = std::move(navigate)]() mutable {
      QMetaObject::invokeMethod(application, std::move(navigate), Qt::QueuedConnection);
    }).detach();
  } catch (const std::system_error&) {
    // No thread, no advertisement: the panel keeps its first state.
  }
}

}  // namespace orlenta
