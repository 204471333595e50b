/*
 * Writes RGB32 pixels as a PNG through libpng into a QIODevice. Both writePng overloads end in
 * writeRows. writeRows sets up libpng, then asks the band painter for each band of rows in turn
 * and hands every row to libpng. The whole-image overload passes the converted picture itself as a
 * single band, with a painter that does nothing. Write failures and libpng errors come back
 * through setjmp as a false result.
 */
#include "ui/output/png_file.h"

#include <QIODevice>
#include <QImage>

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace orlenta {

namespace {

// Any short write raises png_error, which long-jumps back to writeRows's setjmp.
void writeBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<QIODevice*>(png_get_io_ptr(png));
  if (out->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
    png_error(png, "write failed");
}

// A no-op: bytes are written to the device as they come and never flushed here.
void flushBytes(png_structp) {}

// libpng's long jump leaves this function only: nothing here owns memory
// beyond the structures it frees (the band belongs to the caller).
bool writeRows(QSize size, QSize dotsPerMeter, const PngBandPainter& paintBand, QImage& band, QIODevice& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // A libpng error anywhere after this point resumes here, with setjmp returning nonzero, and both
  // structures are freed. Destroying also copes with a null info.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, writeBytes, flushBytes);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size.width()), static_cast<png_uint_32>(size.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The resolution chunk is written only when both densities are positive.
  if (dotsPerMeter.width() > 0 && dotsPerMeter.height() > 0) {
    png_set_pHYs(png, info, static_cast<png_uint_32>(dotsPerMeter.width()),
                 static_cast<png_uint_32>(dotsPerMeter.height()), PNG_RESOLUTION_METER);
  }
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  // Qt's 32-bit pixels lie in memory as B, G, R, unused (little-endian 0xffRRGGBB).
  if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
    // On a writer, png_set_filler strips the fourth byte of each pixel, so a 4-byte Qt row goes
    // out as 3-byte RGB.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
  } else {
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
  }
  // E.g. a height of 600 with a 256-row band gives bands at 0, 256 and 512. The last band writes
  // only 88 of its rows; rows below that are never written.
  for (int top = 0; top < size.height(); top += band.height()) {
    paintBand(band, top);
    const int rows = std::min(band.height(), size.height() - top);
    for (int y = 0; y < rows; ++y) png_write_row(png, band.constScanLine(y));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePng(const QImage& picture, QIODevice& out) {
  // A null picture writes nothing.
  if (picture.isNull()) return false;
  const QImage rgb32 =
      picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  // The whole picture is one band.
  QImage band = rgb32;
  const auto nothingToPaint = [](QImage&, int) {};
  return writeRows(rgb32.size(), QSize(rgb32.dotsPerMeterX(), rgb32.dotsPerMeterY()), nothingToPaint, band, out);
}

bool writePng(QSize size, int dotsPerMeter, const PngBandPainter& paintBand, QIODevice& out) {
  // Rejects an empty size, or more rows than kPngMostRows, before any allocation.
  if (size.isEmpty() || size.height() > kPngMostRows) return false;
  // The band is never taller than the picture. A null image means the allocation failed.
  QImage band(size.width(), std::min(size.height(), kPngBandRows), QImage::Format_RGB32);
  if (band.isNull()) return false;
  return writeRows(size, QSize(dotsPerMeter, dotsPerMeter), paintBand, band, out);
}

}  // namespace orlenta
