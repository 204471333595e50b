// The Taiji picture at the points that define it: white ground in the
// corners, a blue rim around the disc, the white (yang) side on the left with
// its black eye above the centre, the black (yin) side on the right with its
// white eye below. The sample points follow the generator's geometry: disc
// centred at (180, 180), outer radius 100 with an 8-pixel rim.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QtMath>

#include <cmath>

#include "data/pictures/picture_resources.h"
#include "tests/pictures/picture_samples.h"

namespace orlenta {
namespace {

constexpr int kTolerance = 24;
constexpr double kCentre = 180;
constexpr double kRimRadius = 96;  // middle of the rim

class TaijiPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    image_ = decodeJpegResource(taijiPictureResource());
    ASSERT_EQ(image_.size(), QSize(360, 360));
  }
  QImage image_;
};

TEST_F(TaijiPictureTest, CornersAreWhiteGround) {
  for (const auto& [x, y] : {std::pair{0, 0}, {359, 0}, {0, 359}, {359, 359}, {3, 3}, {356, 356}})
    EXPECT_TRUE(pixelNear(image_, x, y, Qt::white, 4));
}

TEST_F(TaijiPictureTest, RimIsBlueAllAround) {
  for (int degrees = 0; degrees < 360; degrees += 15) {
    const double radians = qDegreesToRadians(static_cast<double>(degrees));
    const int x = static_cast<int>(std::lround(kCentre + kRimRadius * std::sin(radians)));
    const int y = static_cast<int>(std::lround(kCentre - kRimRadius * std::cos(radians)));
    const QColor pixel = image_.pixelColor(x, y);
    SCOPED_TRACE(::testing::Message() << degrees << " degrees, pixel (" << x << ", " << y << ")");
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

TEST_F(TaijiPictureTest, DiscHasWhiteLeftAndBlackRightWithTheirEyes) {
  const DiscSample samples[] = {
      {"left side (yang)", 110, 180, Qt::white},
      {"right side (yin)", 250, 180, Qt::black},
      {"yang head above the centre", 180, 100, Qt::white},
      {"yin head below the centre", 180, 260, Qt::black},
      {"black eye in the yang head", 180, 134, Qt::black},
      {"white eye in the yin head", 180, 226, Qt::white},
  };
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.where);
    EXPECT_TRUE(pixelNear(image_, sample.x, sample.y, sample.colour, kTolerance));
  }
}

}  // namespace
}  // namespace orlenta
