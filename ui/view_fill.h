#pragma once
// The fill routine of a view window, after the window has been opened: line
// names, page captions and pictures, then the looked-up name and texts, then
// the trigram natures. A lookup that ends with a type error stops the fill.

#include <string>

#include <QString>

namespace orlenta {

class TextStore;
class ViewWindow;

// Returns false when a lookup stopped at a type error (the remaining steps
// have not run).
bool fillViewContents(ViewWindow& window, const QString& captionPrefix, const std::string& code,
                      TextStore& store);

}  // namespace orlenta
