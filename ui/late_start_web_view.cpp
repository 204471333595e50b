#include "ui/late_start_web_view.h"

#include <QWebEnginePage>

namespace orlenta {

LateStartWebView::LateStartWebView(QWidget* parent) : QWebEngineView(parent) {}

void LateStartWebView::start() {
  if (started_) return;
  started_ = true;
  page()->setVisible(isVisible());
  emit started();
}

void LateStartWebView::loadWhenStarted(const QUrl& url) {
  if (started_) {
    load(url);
    return;
  }
  connect(this, &LateStartWebView::started, this, [this, url] { load(url); },
          Qt::SingleShotConnection);
}

// Until started, showing and hiding leave the page alone (QWebEngineView's
// own handlers make it); start() hands the page the visibility of then.
void LateStartWebView::showEvent(QShowEvent* event) {
  if (started_)
    QWebEngineView::showEvent(event);
  else
    QWidget::showEvent(event);
}

void LateStartWebView::hideEvent(QHideEvent* event) {
  if (started_)
    QWebEngineView::hideEvent(event);
  else
    QWidget::hideEvent(event);
}

}  // namespace orlenta
