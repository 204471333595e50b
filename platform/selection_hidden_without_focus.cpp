/*
 * Hides a line edit's selection while it lacks focus by swapping palettes: an event filter on the
 * box switches between the palette captured at construction and a copy whose highlight colours
 * equal the plain ones, so a palette set on the box later is replaced at the next focus change.
 */
#include "platform/selection_hidden_without_focus.h"

#include <QEvent>
#include <QLineEdit>

namespace orlenta {

SelectionHiddenWithoutFocus::SelectionHiddenWithoutFocus(QLineEdit& box)
    : QObject(&box), box_(box), focusedPalette_(box.palette()) {
  box_.installEventFilter(this);
  showSelection(box_.hasFocus());
}

bool SelectionHiddenWithoutFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &box_) {
    if (event->type() == QEvent::FocusIn) showSelection(true);
    if (event->type() == QEvent::FocusOut) showSelection(false);
  }
  // Returns false so the box still handles its focus events itself.
  return false;
}

void SelectionHiddenWithoutFocus::showSelection(bool shown) {
  if (shown) {
    box_.setPalette(focusedPalette_);
    return;
  }
  QPalette plain = focusedPalette_;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    plain.setColor(group, QPalette::Highlight, focusedPalette_.color(group, QPalette::Base));
    plain.setColor(group, QPalette::HighlightedText, focusedPalette_.color(group, QPalette::Text));
  }
  box_.setPalette(plain);
}

}  // namespace orlenta
