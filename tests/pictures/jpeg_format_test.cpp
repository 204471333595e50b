// Every picture resource and its "@2x" variant is present, is a baseline JFIF
// file with 8-bit three-component colour, and decodes to its size; the
// loaders pick the variant by device pixel ratio, and the pictures the
// windows are laid out with stay exactly as they are.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "data/pictures/picture_resources.h"
#include "tests/pictures/picture_samples.h"

namespace orlenta {
namespace {

struct FrameHeader {
  unsigned char marker = 0;  // 0xC0 baseline, 0xC2 progressive, ...
  int precision = 0;
  int height = 0;
  int width = 0;
  int components = 0;
};

int byteAt(const QByteArray& data, qsizetype at) { return static_cast<unsigned char>(data.at(at)); }

// Walks the marker segments up to the first start-of-frame.
std::optional<FrameHeader> frameHeader(const QByteArray& data) {
  qsizetype at = 2;  // after SOI
  while (at + 4 <= data.size()) {
    if (byteAt(data, at) != 0xFF) return std::nullopt;
    const int marker = byteAt(data, at + 1);
    const int length = byteAt(data, at + 2) << 8 | byteAt(data, at + 3);
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 10 > data.size()) return std::nullopt;
      FrameHeader header;
      header.marker = static_cast<unsigned char>(marker);
      header.precision = byteAt(data, at + 4);
      header.height = byteAt(data, at + 5) << 8 | byteAt(data, at + 6);
      header.width = byteAt(data, at + 7) << 8 | byteAt(data, at + 8);
      header.components = byteAt(data, at + 9);
      return header;
    }
    at += 2 + length;
  }
  return std::nullopt;
}

struct PictureCase {
  const char* label;
  QString resource;
  QSize size;
};

void PrintTo(const PictureCase& picture, std::ostream* out) { *out << picture.label; }

class PictureFileTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureFileTest, IsBaselineJfif) {
  const QByteArray data = resourceBytes(GetParam().resource);
  ASSERT_GT(data.size(), 20) << "resource missing: " << GetParam().resource.toStdString();
  EXPECT_TRUE(data.startsWith(QByteArray("\xFF\xD8\xFF\xE0", 4))) << "no SOI + APP0";
  EXPECT_EQ(data.mid(6, 5), QByteArray("JFIF\0", 5));

  const auto header = frameHeader(data);
  ASSERT_TRUE(header.has_value()) << "no frame header";
  EXPECT_EQ(header->marker, 0xC0) << "not baseline";
  EXPECT_EQ(header->precision, 8);
  EXPECT_EQ(header->components, 3);
  EXPECT_EQ(QSize(header->width, header->height), GetParam().size);
}

TEST_P(PictureFileTest, DecodesToItsSize) {
  const QImage image = decodeJpegResource(GetParam().resource);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureFileTest,
    ::testing::Values(PictureCase{"Yang", linePictureResource(LinePicture::Yang), QSize(60, 10)},
                      PictureCase{"Yin", linePictureResource(LinePicture::Yin), QSize(60, 10)},
                      PictureCase{"Taiji", taijiPictureResource(), QSize(360, 360)},
                      PictureCase{"Yang2x", QStringLiteral(":/pictures/yang@2x.jpg"), QSize(120, 20)},
                      PictureCase{"Yin2x", QStringLiteral(":/pictures/yin@2x.jpg"), QSize(120, 20)},
                      PictureCase{"Taiji2x", QStringLiteral(":/pictures/taiji@2x.jpg"), QSize(720, 720)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PictureResourceTest, NamesAreTheAgreedResourcePaths) {
  // Window code and layouts may name these paths directly.
  EXPECT_EQ(linePictureResource(LinePicture::Yang), QStringLiteral(":/pictures/yang.jpg"));
  EXPECT_EQ(linePictureResource(LinePicture::Yin), QStringLiteral(":/pictures/yin.jpg"));
  EXPECT_EQ(taijiPictureResource(), QStringLiteral(":/pictures/taiji.jpg"));
}

TEST(PictureResourceTest, PixmapsLoad) {
  EXPECT_EQ(QPixmap(linePictureResource(LinePicture::Yang)).size(), QSize(60, 10));
  EXPECT_EQ(QPixmap(linePictureResource(LinePicture::Yin)).size(), QSize(60, 10));
  EXPECT_EQ(QPixmap(taijiPictureResource()).size(), QSize(360, 360));
}

// Drawn into windows laid out pixel by pixel: the generator's "@2x" variants
// come beside these files, never instead of them.
TEST(PictureResourceTest, PicturesAtRatioOneAreUnchangedByteForByte) {
  const struct {
    QString resource;
    QByteArray sha256;
  } pictures[] = {
      {linePictureResource(LinePicture::Yang), "d804cd75d71f2851d3f4929774984942da1900cd3c3334d0a5d5eb4e5c3686b7"},
      {linePictureResource(LinePicture::Yin), "881da4e60f8a787b5b09d4524b1d32038dff5dfcb80ba4ab94dc68434133fe24"},
      {taijiPictureResource(), "b7745b0b58496f09dfd643b7d3c96b51bfb71bbbd0d01c2bf1b2d7f5ccc8ba91"},
  };
  for (const auto& picture : pictures) {
    EXPECT_EQ(QCryptographicHash::hash(resourceBytes(picture.resource), QCryptographicHash::Sha256).toHex(),
              picture.sha256)
        << picture.resource.toStdString();
  }
}

struct RatioCase {
  qreal devicePixelRatio;
  const char* expected;
};

TEST(PictureResourceTest, TheVariantFollowsTheDevicePixelRatio) {
  const RatioCase cases[] = {
      {1.0, ":/pictures/yin.jpg"},    {0.5, ":/pictures/yin.jpg"},    {1.25, ":/pictures/yin@2x.jpg"},
      {1.5, ":/pictures/yin@2x.jpg"}, {2.0, ":/pictures/yin@2x.jpg"}, {3.0, ":/pictures/yin@2x.jpg"},
  };
  for (const RatioCase& c : cases) {
    EXPECT_EQ(pictureResourceFor(linePictureResource(LinePicture::Yin), c.devicePixelRatio),
              QString::fromLatin1(c.expected))
        << "ratio " << c.devicePixelRatio;
  }
  EXPECT_EQ(pictureResourceFor(taijiPictureResource(), 2), QStringLiteral(":/pictures/taiji@2x.jpg"));
}

// A pixmap keeps the picture's size in device-independent pixels at every
// ratio: the variant has twice the pixels and Qt's ratio 2 from its name.
TEST(PictureResourceTest, PixmapsForARatioKeepTheirLayoutSize) {
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const qreal loaded = ratio > 1 ? 2 : 1;
    for (const LinePicture line : {LinePicture::Yang, LinePicture::Yin}) {
      const QPixmap pixmap = linePixmap(line, ratio);
      EXPECT_EQ(pixmap.devicePixelRatio(), loaded);
      EXPECT_EQ(pixmap.size(), QSize(60, 10) * loaded);
      EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(60, 10));
    }
  }
}

// The Taiji picture decoded at its box's size: the box's size in
// device-independent pixels at every ratio, and the same picture as the
// variant for the ratio decoded whole and scaled down smoothly (the decoder's
// own scaling averages the pixels alike; a wrong variant, crop or stretch
// would differ by far more).
TEST(PictureResourceTest, TheTaijiPictureIsDecodedAtItsBoxSize) {
  const QSize box(90, 90);
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(ratio);
    const QPixmap taiji = taijiPixmapFor(box, ratio);
    EXPECT_EQ(taiji.devicePixelRatio(), ratio);
    EXPECT_EQ(taiji.deviceIndependentSize(), QSizeF(box));
    const QImage shown = taiji.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = QImage(pictureResourceFor(taijiPictureResource(), ratio))
                             .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), (QSizeF(box) * ratio).toSize());
    ASSERT_EQ(whole.size(), shown.size());
    double difference = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb a = shown.pixel(x, y);
        const QRgb b = whole.pixel(x, y);
        difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      }
    }
    EXPECT_LT(difference / (3.0 * shown.width() * shown.height()), 6.0) << "mean difference per channel";
  }
}

}  // namespace
}  // namespace orlenta
