/*
 * Makes the same title decision for a plain QWebEngineView, with the counter and gate taken from
 * the program state; unlike the panel version, it only sets visibility, drawing and releasing
 * nothing.
 */
#include "app/advertisement_panel.h"

#include <QPointer>
#include <QWebEngineView>

#include "app/document_access.h"
#include "app/program_state.h"

namespace orlenta {

namespace {
const QString kAdvertisementTitle = QStringLiteral("广告");
}  // namespace

void testAdvertisementTitle(QWebEngineView& view, std::function<void(bool matches)> decided) {
  DocumentAccess document;
  document.attach(&view);  // without a document the title simply reads empty
  if (document.readProperty(QStringLiteral("title")) != kAdvertisementTitle) {
    decided(false);
    return;
  }
  // Reached only when the reported title matches; the script read gives the untrimmed title, up to
  // 1000 ms later.
  document.readPropertyLater(QStringLiteral("title"), &view,
                             [decided = std::move(decided)](const QString& title) {
                               decided(title == kAdvertisementTitle);
                             });
}

void handleNavigationComplete(ProgramState& state, QWebEngineView& view,
                              std::function<void(bool visible)> decided) {
  if (!state.handlers.isOpen()) return;
  state.browserEventCounter += 1;
  if (state.browserEventCounter != 2) return;
  testAdvertisementTitle(view, [&state, guard = QPointer<QWebEngineView>(&view),
                                decided = std::move(decided)](bool visible) {
    // The answer can come after the view is deleted or the program has begun ending.
    if (!guard || !state.handlers.isOpen()) return;
    guard->setVisible(visible);
    if (decided) decided(visible);
  });
}

}  // namespace orlenta
