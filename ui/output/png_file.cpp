#include "ui/output/png_file.h"

#include <QIODevice>
#include <QImage>

#include <png.h>

#include <csetjmp>

namespace orlenta {

namespace {

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<QIODevice*>(png_get_io_ptr(png));
  if (out->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
    png_error(png, "write failed");
}

void flushBytes(png_structp) {}

// libpng's long jump leaves this function only: nothing here owns memory
// beyond the structures it frees.
bool writeRows(const QImage& rgb32, QIODevice& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, writeBytes, flushBytes);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgb32.width()), static_cast<png_uint_32>(rgb32.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (rgb32.dotsPerMeterX() > 0 && rgb32.dotsPerMeterY() > 0) {
    png_set_pHYs(png, info, static_cast<png_uint_32>(rgb32.dotsPerMeterX()),
                 static_cast<png_uint_32>(rgb32.dotsPerMeterY()), PNG_RESOLUTION_METER);
  }
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  // Qt's 32-bit pixels lie in memory as B, G, R, unused (little-endian 0xffRRGGBB).
  if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
  } else {
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
  }
  for (int y = 0; y < rgb32.height(); ++y) png_write_row(png, rgb32.constScanLine(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePng(const QImage& picture, QIODevice& out) {
  if (picture.isNull()) return false;
  const QImage rgb32 =
      picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  return writeRows(rgb32, out);
}

}  // namespace orlenta
