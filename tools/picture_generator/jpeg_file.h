#pragma once
// Writes an image as a baseline JFIF file: quality 100 and full-resolution
// colour (no chroma subsampling), so flat colours and hard edges such as the
// gap of the yin line decode without colour bleeding.

#include <QImage>
#include <QString>

namespace orlenta {

// True when the file was written; errorText receives the reason otherwise.
bool writeJpegFile(const QImage& image, const QString& path, QString* errorText);

}  // namespace orlenta
