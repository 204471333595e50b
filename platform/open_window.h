#pragma once
// "Open" a window from its layout: a window that is not open is made by the
// factory, centred on the primary screen ((screen - window) / 2), its created
// handlers run, then it is shown. An open window is restored when minimised,
// else activated; no second instance, no created event.

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "platform/top_level_window.h"

namespace orlenta {

void centreOnScreen(TopLevelWindow& window);
void bringForward(QWidget& window);

template <class Window, class Factory>
Window* openWindow(QPointer<Window>& slot, Factory&& make) {
  if (slot) {
    bringForward(*slot);
    return slot.data();
  }
  Window* window = make();
  slot = window;
  centreOnScreen(*window);
  window->raiseCreated();
  if (slot) {
    window->show();
    window->activateWindow();
  }
  return slot.data();
}

}  // namespace orlenta
