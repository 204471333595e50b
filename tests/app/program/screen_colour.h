#pragma once
// A page of one colour throughout, and the colour the X server shows at the
// centre of a widget: how the tests on Xvfb see that the panel shows the page.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace orlenta::test {

// The body of a page that is `colour` throughout.
inline QString pageBodyOfColour(const QColor& colour) {
  return QStringLiteral("<div style=\"position:fixed;inset:0;background:%1\"></div>").arg(colour.name());
}

// The colour the X server shows at the centre of `widget`.
inline QColor screenColourAtCentre(const QWidget& widget) {
  const QPoint centre = widget.mapToGlobal(widget.rect().center());
  const QImage pixel = QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
  return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

}  // namespace orlenta::test
