#pragma once
// The fill routine of a view window. Both lookups run first, before the
// window is touched, so that a database that cannot be read leaves the window
// as it was; then, once the window is open: line names, page captions and
// pictures, the looked-up name and texts, the judgement, the trigram natures.
// A lookup that ended with a type error stops the fill at the step that
// shows its texts.

#include <string>

#include <QString>

#include "store/line_texts.h"
#include "store/lookup_result.h"

namespace orlenta {

class TextStore;
class ViewWindow;

struct ViewLookups {
  LookupResult<LineTexts> lineTexts;
  LookupResult<std::string> judgement;  // not looked up when lineTexts has none

  // The database could not be read: nothing may be shown.
  bool unreadable() const { return lineTexts.unreadable() || judgement.unreadable(); }
};

ViewLookups lookUpViewTexts(TextStore& store, const std::string& code);

// Returns false when a lookup stopped at a type error (the remaining steps
// have not run).
bool fillViewContents(ViewWindow& window, const QString& captionPrefix, const std::string& code,
                      const ViewLookups& found);

}  // namespace orlenta
