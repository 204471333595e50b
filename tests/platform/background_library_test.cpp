// Loading a library on a thread of its own: the function arrives on the
// user-interface thread, nullptr when the library or the function is missing,
// nothing when the asker is gone.
#include <gtest/gtest.h>

#include <QTest>
#include <QThread>
#include <memory>
#include <optional>

#include "platform/background_library.h"

namespace orlenta {
namespace {

// Path of the small test library, fixed at build time; the first case checks that its
// orlenta_test_answer returns 42.
const QString kLibrary = QStringLiteral(ORLENTA_TEST_LIBRARY);

TEST(BackgroundLibrary, HandsTheFunctionToTheUserInterfaceThread) {
  // Each case pairs a path and a symbol with whether a function should arrive. A missing file, a
  // missing symbol and a file that is no library must all still call back, with nullptr.
  const struct {
    const char* name;
    QString path;
    QByteArray symbol;
    bool found;
  } cases[] = {
      {"library and function", kLibrary, "orlenta_test_answer", true},
      {"no such function", kLibrary, "orlenta_no_such_function", false},
      {"no such file", kLibrary + QStringLiteral(".missing"), "orlenta_test_answer", false},
      {"not a library", QStringLiteral(ORLENTA_TEST_SUPPORT_DIR "/screen-1920x1080.json"), "orlenta_test_answer",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh context per case, living on this thread, so the thread of delivery can be compared
    // with it.
    QObject context;
    std::optional<LibraryFunction> delivered;
    QThread* deliveredOn = nullptr;
    loadLibraryInBackground(c.path, c.symbol, context, [&](LibraryFunction function) {
      delivered = function;
      deliveredOn = QThread::currentThread();
    });
    // The callback must not have run inside loadLibraryInBackground; delivery comes later, through
    // the event loop.
    EXPECT_FALSE(delivered) << "returned before the library was loaded";
    // qWaitFor spins the event loop, which lets the delivery to the context run, for ten seconds
    // at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.has_value(); }, 10000));
    EXPECT_EQ(deliveredOn, context.thread());
    ASSERT_EQ(*delivered != nullptr, c.found);
    if (c.found) {
      EXPECT_EQ(reinterpret_cast<int (*)()>(*delivered)(), 42);
    }
  }
}

TEST(BackgroundLibrary, NothingArrivesWhenTheAskerIsGone) {
  bool delivered = false;
  auto context = std::make_unique<QObject>();
  loadLibraryInBackground(kLibrary, "orlenta_test_answer", *context, [&](LibraryFunction) { delivered = true; });
  // Destroying the context before the event loop runs must drop the delivery; the half-second wait
  // gives a delivery time to arrive if one were still coming.
  context.reset();
  QTest::qWait(500);
  EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace orlenta
