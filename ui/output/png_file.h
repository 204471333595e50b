#pragma once
// A picture written as PNG for sharing: 8-bit RGB, its rows unfiltered and
// deflated at zlib's fastest level. The pixels are exactly the picture's (it
// is opaque: alpha is dropped); on text on white this takes a quarter of the
// time of Qt's PNG writer, whose adaptive row filters cost most of its time,
// and the file is no larger.
//
// A long picture is painted and written a band of rows at a time: only one
// band (the picture's width times kPngBandRows rows) is ever in memory.

#include <QSize>

#include <functional>

class QImage;
class QIODevice;

namespace orlenta {

constexpr int kPngBandRows = 256;
// The tallest picture written: libpng's (and so most viewers') default limit
// on the rows of a PNG they read.
constexpr int kPngMostRows = 1000000;

// Paints the picture's rows from `top` on into `band` (RGB32, the picture's
// width, kPngBandRows rows or fewer at the picture's foot).
using PngBandPainter = std::function<void(QImage& band, int top)>;

// False when the picture is empty, taller than kPngMostRows, or `out` (open
// for writing) fails.
bool writePng(const QImage& picture, QIODevice& out);
// The picture of `size` (physical pixels), painted band by band.
bool writePng(QSize size, int dotsPerMeter, const PngBandPainter& paintBand, QIODevice& out);

}  // namespace orlenta
