/*
 * Recursive search that returns the first matching widget, or nullptr.
 */
#include "app/widget_search.h"

#include <QWidget>

namespace orlenta {

QWidget* findWidgetDepthFirst(const QWidget& parent,
                              const std::function<bool(const QWidget&)>& matches) {
  for (QObject* object : parent.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    // Skipping windows keeps top-level children and their descendants out of the search.
    if (!child || child->isWindow()) continue;
    if (matches(*child)) return child;
    if (QWidget* below = findWidgetDepthFirst(*child, matches)) return below;
  }
  return nullptr;
}

}  // namespace orlenta
