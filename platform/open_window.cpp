#include "open_window.h"

namespace orlenta {

void centreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  window.move(area.x() + (area.width() - window.width()) / 2,
              area.y() + (area.height() - window.height()) / 2);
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
