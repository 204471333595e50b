/*
 * Places and surfaces the top-level windows that openWindow handles.
 */
#include "platform/open_window.h"

namespace orlenta {

void centreOnScreen(TopLevelWindow& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // The window's outer size, frame included.
  const QSize outer = window.outerSize().isValid() ? window.outerSize() : window.frameGeometry().size();
  window.move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void bringForward(QWidget& window) {
  if (window.isMinimized()) {
    window.showNormal();
  } else {
    window.raise();
    window.activateWindow();
  }
}

}  // namespace orlenta
