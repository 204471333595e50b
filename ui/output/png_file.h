#pragma once
// A picture written as PNG for sharing: 8-bit RGB, its rows unfiltered and
// deflated at zlib's fastest level. The pixels are exactly the picture's (it
// is opaque: alpha is dropped); on text on white this takes a quarter of the
// time of Qt's PNG writer, whose adaptive row filters cost most of its time,
// and the file is no larger.

class QImage;
class QIODevice;

namespace orlenta {

// False when the picture is empty or `out` (open for writing) fails.
bool writePng(const QImage& picture, QIODevice& out);

}  // namespace orlenta
