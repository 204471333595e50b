// The line pictures, every pixel, at both sizes: yang a solid dark-red bar;
// yin a dark-blue bar with the white gap at columns 26..33 of the 60-pixel
// picture (52..67 of its 120-pixel variant), over the full height.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>

#include "data/pictures/picture_resources.h"
#include "tests/pictures/picture_samples.h"

namespace orlenta {
namespace {

constexpr int kTolerance = 10;
const QColor kYangRed(176, 2, 1);
const QColor kYinBlue(0, 0, 176);
const QColor kWhite(255, 255, 255);

class LinePictureTest : public ::testing::TestWithParam<int> {
 protected:
  int scale() const { return GetParam(); }
  QImage lineImage(LinePicture picture) const {
    return decodeJpegResource(pictureResourceFor(linePictureResource(picture), scale()));
  }
};

TEST_P(LinePictureTest, YangIsRedEverywhereIncludingTheEdges) {
  const QImage image = lineImage(LinePicture::Yang);
  ASSERT_EQ(image.size(), QSize(60, 10) * scale());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) EXPECT_TRUE(pixelNear(image, x, y, kYangRed, kTolerance));
}

TEST_P(LinePictureTest, YinIsBlueWithAWhiteGapOverTheFullHeight) {
  const QImage image = lineImage(LinePicture::Yin);
  ASSERT_EQ(image.size(), QSize(60, 10) * scale());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool inGap = x >= 26 * scale() && x < 34 * scale();
      EXPECT_TRUE(pixelNear(image, x, y, inGap ? kWhite : kYinBlue, kTolerance));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, LinePictureTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

}  // namespace
}  // namespace orlenta
