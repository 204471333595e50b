#pragma once
// The advertisement panel's decision: at the first navigation-complete
// notification after start-up the view stays visible only when the document
// it shows is titled "广告"; later notifications change nothing.

class QWebEngineView;

namespace orlenta {

struct ProgramState;

// Title test: true exactly when the title of the document shown in `view` is
// "广告" (no trimming here, no case folding). No document: false.
bool advertisementTitleMatches(QWebEngineView& view);

// Navigation-complete handler: counts the notification in
// state.browserEventCounter; when the count is now 2, shows or hides the
// view by the title test.
void handleNavigationComplete(ProgramState& state, QWebEngineView& view);

}  // namespace orlenta
