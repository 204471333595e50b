#pragma once
// Helpers for checking decoded pictures pixel by pixel.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace orlenta {

// The raw bytes of a resource file (empty when it is missing).
QByteArray resourceBytes(const QString& resource);

// The resource decoded by the JPEG reader (null image when that fails).
QImage decodeJpegResource(const QString& resource);

// Success when every channel of pixel (x, y) is within tolerance of expected.
::testing::AssertionResult pixelNear(const QImage& image, int x, int y, const QColor& expected, int tolerance);

}  // namespace orlenta
