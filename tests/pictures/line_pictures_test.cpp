// The line pictures, every pixel: yang a solid dark-red bar; yin a dark-blue
// bar with the 8-pixel white gap at columns 26..33.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "data/pictures/picture_resources.h"
#include "tests/pictures/picture_samples.h"

namespace orlenta {
namespace {

constexpr int kTolerance = 10;
const QColor kYangRed(176, 2, 1);
const QColor kYinBlue(0, 0, 176);
const QColor kWhite(255, 255, 255);

QImage lineImage(LinePicture picture) {
  return decodeJpegResource(linePictureResource(picture));
}

TEST(LinePictureTest, YangIsRedEverywhereIncludingTheEdges) {
  const QImage image = lineImage(LinePicture::Yang);
  ASSERT_EQ(image.size(), QSize(60, 10));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      EXPECT_TRUE(pixelNear(image, x, y, kYangRed, kTolerance));
}

TEST(LinePictureTest, YinIsBlueWithAWhiteGapOverTheFullHeight) {
  const QImage image = lineImage(LinePicture::Yin);
  ASSERT_EQ(image.size(), QSize(60, 10));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool inGap = x >= 26 && x <= 33;
      EXPECT_TRUE(pixelNear(image, x, y, inGap ? kWhite : kYinBlue, kTolerance));
    }
  }
}

}  // namespace
}  // namespace orlenta
