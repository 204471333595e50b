// The Taiji picture at the points that define it, at both sizes: white
// ground in the corners, a blue rim around the disc, the white (yang) side on
// the left with its black eye above the centre, the black (yin) side on the
// right with its white eye below. The sample points follow the generator's
// geometry in the 360-pixel picture: disc centred at (180, 180), outer radius
// 100 with an 8-pixel rim; in the 720-pixel variant every length doubles.
// The variant is the same drawing: shrunk to 360 pixels it matches the
// picture, labels included.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QtMath>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "data/pictures/picture_resources.h"
#include "tests/pictures/picture_samples.h"

namespace orlenta {
namespace {

constexpr int kTolerance = 24;
constexpr double kCentre = 180;
constexpr double kRimRadius = 96;  // middle of the rim

class TaijiPictureTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    image_ = decodeJpegResource(pictureResourceFor(taijiPictureResource(), scale()));
    ASSERT_EQ(image_.size(), QSize(360, 360) * scale());
  }
  int scale() const { return GetParam(); }
  // The pixel of the picture at (x, y) of the 360-pixel picture.
  QColor at(double x, double y) const {
    return image_.pixelColor(static_cast<int>(x * scale()), static_cast<int>(y * scale()));
  }
  ::testing::AssertionResult near(int x, int y, const QColor& colour, int tolerance) const {
    return pixelNear(image_, x * scale(), y * scale(), colour, tolerance);
  }
  QImage image_;
};

TEST_P(TaijiPictureTest, CornersAreWhiteGround) {
  const int last = 360 * scale() - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
    EXPECT_TRUE(pixelNear(image_, x, y, Qt::white, 4));
  for (const auto& [x, y] : {std::pair{3, 3}, {356, 356}}) EXPECT_TRUE(near(x, y, Qt::white, 4));
}

TEST_P(TaijiPictureTest, RimIsBlueAllAround) {
  for (int degrees = 0; degrees < 360; degrees += 15) {
    const double radians = qDegreesToRadians(static_cast<double>(degrees));
    const double x = kCentre + kRimRadius * std::sin(radians);
    const double y = kCentre - kRimRadius * std::cos(radians);
    const QColor pixel = at(x, y);
    SCOPED_TRACE(::testing::Message() << degrees << " degrees, point (" << x << ", " << y << ")");
    EXPECT_GT(pixel.blue(), 140);
    EXPECT_GT(pixel.blue(), pixel.red() + 100);
    EXPECT_GT(pixel.blue(), pixel.green() + 80);
  }
}

struct DiscSample {
  const char* where;
  int x;
  int y;
  QColor colour;
};

TEST_P(TaijiPictureTest, DiscHasWhiteLeftAndBlackRightWithTheirEyes) {
  const DiscSample samples[] = {
      {"left side (yang)", 110, 180, Qt::white},           {"right side (yin)", 250, 180, Qt::black},
      {"yang head above the centre", 180, 100, Qt::white}, {"yin head below the centre", 180, 260, Qt::black},
      {"black eye in the yang head", 180, 134, Qt::black}, {"white eye in the yin head", 180, 226, Qt::white},
  };
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.where);
    EXPECT_TRUE(near(sample.x, sample.y, sample.colour, kTolerance));
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, TaijiPictureTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

// Mean difference per channel, and the share of pixels that differ by more
// than a quarter of the range, between two images of one size.
std::pair<double, double> difference(const QImage& a, const QImage& b) {
  long long total = 0;
  long long far = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      const int d = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
      total += d;
      if (d > 3 * 64) ++far;
    }
  }
  const double pixels = static_cast<double>(a.width()) * a.height();
  return {static_cast<double>(total) / (3 * pixels), static_cast<double>(far) / pixels};
}

TEST(TaijiPictureVariant, ShrunkToTheSizeOfThePictureItIsTheSameDrawing) {
  const QImage picture = decodeJpegResource(taijiPictureResource());
  const QImage variant = decodeJpegResource(pictureResourceFor(taijiPictureResource(), 2));
  ASSERT_EQ(variant.size(), QSize(720, 720));
  const QImage shrunk = variant.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const auto [mean, farShare] = difference(shrunk, picture);
  // Only anti-aliased edges differ; a shifted, clipped or wrongly scaled
  // drawing moves whole strokes and areas.
  EXPECT_LT(mean, 4.0);
  EXPECT_LT(farShare, 0.01);
}

}  // namespace
}  // namespace orlenta
