// The windows on a screen of device pixel ratio 2: the line pictures and the
// Taiji picture are the variants drawn for it, so the windows show them pixel
// for pixel, with the yin line's gap as sharp as at ratio 1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include <cstdlib>

#include "platform/handler_gate.h"
#include "platform/open_window.h"
#include "tests/support/view_windows_harness.h"
#include "ui/main/main_window.h"

namespace orlenta::test {
namespace {

constexpr int kTolerance = 12;
const QColor kYinBlue(0, 0, 176);
const QColor kYangRed(176, 2, 1);

bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance &&
         std::abs(a.blue() - b.blue()) <= kTolerance;
}

TEST(HighDpiScreen, HasRatioTwo) { EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2); }

TEST(HighDpiScreen, LinePicturesAreDrawnPixelForPixelWithASharpGap) {
  ViewWindowsHarness h;
  chooseInMainWindow(h.views, 111);  // code 000111: yin lines below, yang lines above
  ViewWindow& ben = h.open(ViewRole::Ben);
  const QImage shown = ben.grab().toImage();
  ASSERT_EQ(shown.devicePixelRatio(), 2);

  const char* pictures[] = {"图片框1", "图片框2", "图片框3", "图片框4", "图片框5", "图片框6"};
  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE(pictures[row]);
    const QLabel* box = label(ben, pictures[row]);
    EXPECT_EQ(box->pixmap().devicePixelRatio(), 2);
    EXPECT_EQ(box->pixmap().size(), QSize(120, 20));
    EXPECT_EQ(box->size(), QSize(60, 10));

    // 图片框1..3 show the upper (yang) lines, 图片框4..6 the lower (yin)
    // ones; every device pixel of the picture's middle row is the bar's
    // colour or the gap's white.
    const bool yin = row >= 3;
    const QPoint origin = box->mapTo(&ben, QPoint(0, 0)) * 2;
    const int y = origin.y() + 10;
    for (int x = 0; x < 120; ++x) {
      const bool inGap = yin && x >= 52 && x < 68;
      const QColor expected = inGap ? QColor(Qt::white) : (yin ? kYinBlue : kYangRed);
      const QColor pixel = shown.pixelColor(origin.x() + x, y);
      EXPECT_TRUE(near(pixel, expected)) << "device column " << x << ": " << pixel.name().toStdString();
    }
  }
}

TEST(HighDpiScreen, TaijiPictureIsItsVariantForTheScreen) {
  HandlerGate gate;
  class NoBoxes final : public MessageBoxes {
    void show(const QString&, const QString&, MessageStyle) override {}
  } boxes;
  class NoChoice final : public HexagramChoice {
    void choose(const Choice&) override {}
  } choice;
  QPointer<MainWindow> slot;
  openWindow(slot, [&] {
    return new MainWindow(
        gate, [](const std::string&) { return NameSearchResult{}; }, boxes, choice);
  });
  const QLabel* picture = slot->findChild<QLabel*>(QStringLiteral("图片框1"));
  ASSERT_NE(picture, nullptr);
  // Decoded from the variant at the box's size in device pixels.
  EXPECT_EQ(picture->pixmap().devicePixelRatio(), 2);
  EXPECT_EQ(picture->pixmap().size(), QSize(180, 180));
  delete slot.data();
}

}  // namespace
}  // namespace orlenta::test
