#include "ui/advertisement_view.h"

#include <QVBoxLayout>
#include <QWebEngineView>
#include <utility>

#include "ui/contained_web_page.h"

namespace orlenta {

AdvertisementView::AdvertisementView(QWidget* parent) : QWidget(parent) {}

AdvertisementView::~AdvertisementView() = default;

void AdvertisementView::start() {
  if (browser_) return;
  browser_ = new QWebEngineView(this);
  browser_->setPage(new ContainedWebPage(browser_));
  // Hidden before it joins the layout, which would otherwise show it: a
  // hidden view draws nothing, while its page loads as usual.
  browser_->setVisible(pageShown_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  connect(browser_, &QWebEngineView::loadFinished, this, &AdvertisementView::navigationComplete);
  if (pendingUrl_.isValid()) browser_->load(std::exchange(pendingUrl_, QUrl()));
}

void AdvertisementView::load(const QUrl& url) {
  if (browser_)
    browser_->load(url);
  else
    pendingUrl_ = url;
}

void AdvertisementView::showPage() {
  pageShown_ = true;
  if (browser_) browser_->show();
}

QWebEnginePage* AdvertisementView::page() const { return browser_ ? browser_->page() : nullptr; }

QUrl AdvertisementView::url() const { return browser_ ? browser_->url() : pendingUrl_; }

}  // namespace orlenta
