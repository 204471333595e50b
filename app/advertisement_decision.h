#pragma once
// The advertisement panel's decision: at the first navigation-complete
// notification after start-up the panel stays, its page drawn, only when the
// document it shows is titled "广告"; otherwise it is hidden for the rest of
// the run. Later notifications only count.

#include <cstdint>
#include <functional>

namespace orlenta {

class AdvertisementView;
class HandlerGate;

// Title test: `decided` learns whether the title of the document shown in
// `view` is exactly "广告" (no trimming, no case folding); no document within
// 1000 ms counts as no. Any other title is known at once, from the title the
// browser reports; that one is trimmed of blanks such as U+00A0, so a "广告"
// there is confirmed from the document's own title, read by script. `decided`
// is not called when the view is gone by then.
void testAdvertisementTitle(AdvertisementView& view, std::function<void(bool matches)> decided);

// Navigation-complete handler: counts the notification in
// `browserEventCounter`; when the count is now 2, shows the page or hides the
// panel by the title test, and tells `decided` (optional) the outcome.
// Nothing happens once `handlers` has closed (the program is ending); the
// counter, the gate and the view must outlive the pending title test or, for
// the view, be deleted before it ends.
void handleNavigationComplete(std::int32_t& browserEventCounter, const HandlerGate& handlers, AdvertisementView& view,
                              std::function<void(bool visible)> decided = {});

}  // namespace orlenta
