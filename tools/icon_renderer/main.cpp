// Renders an SVG picture into a square PNG of the given size:
//   icon_renderer <picture.svg> <size> <output.png>
// The build uses it for the program's icon sizes.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_renderer <picture.svg> <size> <output.png>\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  bool sizeRead = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeRead);
  if (!renderer.isValid() || !sizeRead || size <= 0 || size > 4096) {
    std::fprintf(stderr, "icon_renderer: cannot render %s at size %s\n", argv[1], argv[2]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
  }
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "icon_renderer: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
