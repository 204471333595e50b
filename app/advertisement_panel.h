#pragma once
// The advertisement panel's decision: at the first navigation-complete
// notification after start-up the view stays visible only when the document
// it shows is titled "广告"; later notifications change nothing.

#include <functional>

class QWebEngineView;

namespace orlenta {

struct ProgramState;

// Title test: `decided` learns whether the title of the document shown in
// `view` is exactly "广告" (no trimming, no case folding); no document within
// 1000 ms counts as no. Any other title is known at once, from the title the
// browser reports; that one is trimmed of blanks such as U+00A0, so a "广告"
// there is confirmed from the document's own title, read by script. `decided`
// is not called when the view is gone by then.
void testAdvertisementTitle(QWebEngineView& view, std::function<void(bool matches)> decided);

// Navigation-complete handler: counts the notification in
// state.browserEventCounter; when the count is now 2, shows or hides the
// view by the title test, and tells `decided` (optional) the outcome.
void handleNavigationComplete(ProgramState& state, QWebEngineView& view,
                              std::function<void(bool visible)> decided = {});

}  // namespace orlenta
