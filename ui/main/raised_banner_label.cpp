/*
 * Draws the text twice over a translucent ground: white, then the palette's text colour shifted
 * one pixel down and right.
 */
#include "ui/main/raised_banner_label.h"

#include <QPainter>

namespace orlenta {

RaisedBannerLabel::RaisedBannerLabel(QWidget* parent) : QLabel(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
}

void RaisedBannerLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  const int flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
  painter.setPen(Qt::white);
  painter.drawText(rect(), flags, text());
  // Drawn last, this copy covers the white one except along the glyphs' top and left edges.
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect().translated(1, 1), flags, text());
}

}  // namespace orlenta
