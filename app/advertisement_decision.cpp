/*
 * Decides the panel's fate at the navigation-complete notification that brings the counter to 2:
 * the title test rejects at once from the browser's trimmed title and confirms a match by script,
 * then the panel is shown with its page or hidden and released.
 */
#include "app/advertisement_decision.h"

#include <QPointer>

#include "app/document_access.h"
#include "platform/handler_gate.h"
#include "ui/main/advertisement_view.h"

namespace orlenta {

namespace {
const QString kAdvertisementTitle = QStringLiteral("广告");
}  // namespace

void testAdvertisementTitle(AdvertisementView& view, std::function<void(bool matches)> decided) {
  DocumentAccess document;
  document.attach(&view);  // without a document the title simply reads empty
  // A trimmed title that differs cannot match once untrimmed, so a no needs no script.
  if (document.readProperty(QStringLiteral("title")) != kAdvertisementTitle) {
    decided(false);
    return;
  }
  document.readPropertyLater(QStringLiteral("title"), &view, [decided = std::move(decided)](const QString& title) {
    decided(title == kAdvertisementTitle);
  });
}

void handleNavigationComplete(std::int32_t& browserEventCounter, const HandlerGate& handlers, AdvertisementView& view,
                              std::function<void(bool visible)> decided) {
  if (!handlers.isOpen()) return;
  browserEventCounter += 1;
  // The created step sets the counter to 1, so the first notification makes it 2; later ones pass
  // 2 and only count.
  if (browserEventCounter != 2) return;
  testAdvertisementTitle(
      view, [&handlers, guard = QPointer<AdvertisementView>(&view), decided = std::move(decided)](bool visible) {
        if (!guard || !handlers.isOpen()) return;
        if (visible) guard->showPage();
        guard->setVisible(visible);
        // Hidden for the rest of the run: the browser has nothing more to do.
        if (!visible) guard->release();
        if (decided) decided(visible);
      });
}

}  // namespace orlenta
