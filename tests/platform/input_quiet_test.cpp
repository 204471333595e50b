// Work waiting for quiet input: it runs once the user has not typed or
// clicked for the quiet time, not while keys keep coming, and not at all
// when its context is gone.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/input_quiet.h"

namespace orlenta {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kQuiet(300);

struct Typing {
  const char* name;
  int keys;  // typed before the quiet time has passed, one at each interval
  int intervalMs;
  bool mouse;  // clicks instead of keys
};

TEST(InputQuiet, RunsOnlyOnceInputHasBeenQuietForTheWholeTime) {
  const Typing cases[] = {
      {"no input", 0, 0, false},
      {"keys every 100 ms", 8, 100, false},
      {"clicks every 150 ms", 5, 150, true},
  };
  for (const Typing& typing : cases) {
    SCOPED_TRACE(typing.name);
    QLineEdit box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QElapsedTimer clock;
    clock.start();
    qint64 ranAt = -1;
    int runs = 0;
    whenInputQuiet(box, kQuiet, [&] {
      ranAt = clock.elapsed();
      ++runs;
    });
    qint64 lastInputAt = 0;
    for (int i = 0; i < typing.keys; ++i) {
      QTest::qWait(typing.intervalMs);
      EXPECT_EQ(runs, 0) << "ran while input was still coming, after input " << i;
      if (typing.mouse) QTest::mouseClick(&box, Qt::LeftButton);
      else QTest::keyClick(&box, Qt::Key_A);
      lastInputAt = clock.elapsed();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_GE(ranAt - lastInputAt, kQuiet.count());
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
  }
}

TEST(InputQuiet, NothingRunsWhenTheContextIsGone) {
  bool ran = false;
  auto context = std::make_unique<QObject>();
  whenInputQuiet(*context, milliseconds(20), [&] { ran = true; });
  context.reset();
  QTest::qWait(100);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace orlenta
