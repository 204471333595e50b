/*
 * Helpers for the picture tests. They read a resource's raw bytes and decode it with the JPEG
 * reader. They also compare one pixel with an expected colour channel by channel, and on failure
 * the message names the pixel and both colours.
 */
#include "tests/pictures/picture_samples.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstdlib>

namespace orlenta {

QByteArray resourceBytes(const QString& resource) {
  QFile file(resource);
  // A resource that cannot be opened gives an empty array rather than an error, so callers check
  // for emptiness.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QImage decodeJpegResource(const QString& resource) {
  // Asks the reader for the JPEG format by name; when decoding fails, read() returns a null image.
  QImageReader reader(resource, "jpeg");
  return reader.read();
}

::testing::AssertionResult pixelNear(const QImage& image, int x, int y, const QColor& expected, int tolerance) {
  const QColor actual = image.pixelColor(x, y);
  // Each channel is checked on its own. Example: actual RGB(180, 5, 0) against expected (176, 2,
  // 1) with tolerance 10 differs by 4, 3 and 1, so it is near; a difference of 11 in any one
  // channel fails.
  const bool near = std::abs(actual.red() - expected.red()) <= tolerance &&
                    std::abs(actual.green() - expected.green()) <= tolerance &&
                    std::abs(actual.blue() - expected.blue()) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is RGB(" << actual.red() << ", "
                                       << actual.green() << ", " << actual.blue() << "), expected about RGB("
                                       << expected.red() << ", " << expected.green() << ", " << expected.blue() << ")";
}

}  // namespace orlenta
