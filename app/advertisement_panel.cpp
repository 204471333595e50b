#include "advertisement_panel.h"

#include <QWebEngineView>

#include "document_access.h"
#include "program_state.h"

namespace orlenta {

bool advertisementTitleMatches(QWebEngineView& view) {
  DocumentAccess document;
  document.attach(&view);  // without a document the title simply reads empty
  return document.readProperty(QStringLiteral("title")) == QStringLiteral("广告");
}

void handleNavigationComplete(ProgramState& state, QWebEngineView& view) {
  if (!state.handlers.isOpen()) return;
  state.browserEventCounter += 1;
  if (state.browserEventCounter == 2) view.setVisible(advertisementTitleMatches(view));
}

}  // namespace orlenta
