#pragma once
// Depth-first search of a widget tree, in the order the embedded browser's
// document window is looked for: each child widget in QObject child order is
// tested before its own descendants, and all of those come before the child's
// next sibling. Separate windows parented to a widget are not part of its tree.

#include <functional>

class QWidget;

namespace orlenta {

QWidget* findWidgetDepthFirst(const QWidget& parent,
                              const std::function<bool(const QWidget&)>& matches);

}  // namespace orlenta
