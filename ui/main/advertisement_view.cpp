#include "ui/main/advertisement_view.h"

#include <QPointer>
#include <QVBoxLayout>
#include <utility>

namespace orlenta {

AdvertisementView::AdvertisementView(QWidget* parent) : QWidget(parent) {}

AdvertisementView::~AdvertisementView() = default;

EmbeddedBrowser* AdvertisementView::browser() const { return qobject_cast<EmbeddedBrowser*>(browserView_.data()); }

void AdvertisementView::start(const std::function<QWidget*(QWidget* parent)>& make) {
  if (browserView_ || released_ || !make) return;
  QWidget* view = make(this);
  if (!view) return;
  EmbeddedBrowser* browser = qobject_cast<EmbeddedBrowser*>(view);
  if (!browser) {
    delete view;
    return;
  }
  browserView_ = view;
  // Hidden before it joins the layout, which would otherwise show it: a
  // hidden view draws nothing, while its page loads as usual.
  view->setVisible(pageShown_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  browser->setNavigationHandler([self = QPointer<AdvertisementView>(this)](bool ok) {
    if (self) emit self->navigationComplete(ok);
  });
  if (pendingUrl_.isValid()) browser->load(std::exchange(pendingUrl_, QUrl()));
}

void AdvertisementView::load(const QUrl& url) {
  if (released_) return;
  if (EmbeddedBrowser* started = browser()) {
    started->load(url);
    return;
  }
  pendingUrl_ = url;
  emit loadRequested(url);
}

void AdvertisementView::reportUnreachable() {
  if (browserView_ || released_ || !pendingUrl_.isValid()) return;
  emit navigationComplete(false);
}

void AdvertisementView::showPage() {
  pageShown_ = true;
  if (browserView_) browserView_->show();
}

void AdvertisementView::release() {
  released_ = true;
  pendingUrl_ = QUrl();
  if (!browserView_) return;
  // Later, not now: this may run inside one of the browser's own notifications.
  browserView_->hide();
  browserView_->deleteLater();
  browserView_ = nullptr;
}

QUrl AdvertisementView::url() const {
  if (EmbeddedBrowser* started = browser()) return started->url();
  return pendingUrl_;
}

}  // namespace orlenta
