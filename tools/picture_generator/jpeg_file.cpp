/*
 * Encodes a QImage as JPEG in memory with libjpeg and writes the bytes to a file through QFile.
 * encodeJpeg sets every option, compresses the image row by row and hands back the bytes.
 * writeJpegFile only reports file errors, because encoder faults end the process.
 */
#include "tools/picture_generator/jpeg_file.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace orlenta {
namespace {

constexpr int kQuality = 100;
constexpr int kDotsPerInch = 72;

// Encodes into memory. libjpeg's default error handler ends the process with
// a message, which is what a generator run should do on an encoder fault.
QByteArray encodeJpeg(const QImage& source) {
  // RGB888 gives three bytes per pixel, which matches input_components and JCS_RGB, so each
  // scanline can be handed to libjpeg unchanged.
  const QImage image = source.convertToFormat(QImage::Format_RGB888);

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);

  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the colour fields must be set before it; the
  // quality and sampling set afterwards override its defaults.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  // A sampling factor of 1 for every component turns off the chroma subsampling that the defaults
  // choose.
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  info.write_JFIF_header = TRUE;
  info.density_unit = 1;  // dots per inch
  info.X_density = kDotsPerInch;
  info.Y_density = kDotsPerInch;

  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);

  QByteArray data(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  // jpeg_mem_dest allocates the output with malloc, so the buffer is released with free once its
  // bytes are copied.
  std::free(buffer);
  return data;
}

}  // namespace

bool writeJpegFile(const QImage& image, const QString& path, QString* errorText) {
  const QByteArray data = encodeJpeg(image);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush()) {
    return true;
  }
  if (errorText) *errorText = file.errorString();
  return false;
}

}  // namespace orlenta
