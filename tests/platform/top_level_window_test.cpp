/*
 * Tests TopLevelWindow as opened through openWindow. The factory runs only while the QPointer slot
 * holds no window, and a second open returns the same window and un-minimises it. The window is
 * centred by its outer size on the 1920 by 1080 offscreen screen, raises created while still
 * hidden, and is then shown. The fixture's make connects positionChanged and created to lists, so
 * each test can count how many position reports a program or platform move yields and when they
 * arrive. Every window shares one HandlerGate, and closing that gate stops all their handlers.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWindow>

#include "platform/open_window.h"
#include "platform/top_level_window.h"

namespace orlenta {
namespace {

class TopLevelWindowTest : public ::testing::Test {
 protected:
  // The fixture's lists are connected before openWindow sees the window, so the first created
  // signal and the first position report are both caught. resize sets the size that openWindow
  // centres, e.g. left = (1920 - 360) / 2 = 780.
  TopLevelWindow* make() {
    auto* window = new TopLevelWindow(gate);
    window->resize(360, 280);
    QObject::connect(window, &TopLevelWindow::positionChanged,
                     [this, window] { moves.push_back(QPoint(window->left(), window->top())); });
    QObject::connect(window, &TopLevelWindow::created,
                     [this, window] { createdWhileVisible.push_back(window->isVisible()); });
    return window;
  }

  // Deletes the window if it is still open. The QPointer reads null once a user close has deleted
  // the window, and deleting null does nothing.
  ~TopLevelWindowTest() override { delete slot.data(); }

  // Passed to every window made. Calling beginEnding on it keeps their handlers from running.
  HandlerGate gate;
  QPointer<TopLevelWindow> slot;
  QList<QPoint> moves;
  QList<bool> createdWhileVisible;
};

// The size given is the outer size; the client area is what the frame leaves
// (the offscreen platform draws a 2-pixel frame).
TEST_F(TopLevelWindowTest, FixedOuterSizeIncludesTheFrame) {
  TopLevelWindow* window = openWindow(slot, [this] {
    TopLevelWindow* made = make();
    made->setFixedOuterSize(QSize(370, 360));
    return made;
  });
  QCoreApplication::processEvents();
  const QMargins frame = window->windowHandle()->frameMargins();
  ASSERT_FALSE(frame.isNull()) << "the platform should draw a frame here";
  EXPECT_EQ(window->frameGeometry().size(), QSize(370, 360));
  EXPECT_EQ(window->size(), QSize(370, 360).shrunkBy(frame));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  // (1920 - 370) / 2 = 775 and (1080 - 360) / 2 = 360. Centring uses the outer size, not the
  // smaller client size.
  EXPECT_EQ(window->left(), (1920 - 370) / 2) << "centred by its outer size";
  EXPECT_EQ(window->top(), (1080 - 360) / 2);
}

TEST_F(TopLevelWindowTest, OpenCentresRunsCreatedBeforeShowingThenShows) {
  TopLevelWindow* window = openWindow(slot, [this] { return make(); });
  ASSERT_EQ(window, slot.data());
  // created ran exactly once, while the window was still hidden.
  EXPECT_EQ(createdWhileVisible, QList<bool>{false});
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->left(), (1920 - 360) / 2);
  EXPECT_EQ(window->top(), (1080 - 280) / 2);
}

TEST_F(TopLevelWindowTest, OpeningAnOpenWindowMakesNoSecondOneAndNoCreated) {
  int made = 0;
  auto factory = [this, &made] {
    ++made;
    return make();
  };
  TopLevelWindow* first = openWindow(slot, factory);
  // A minimised window is brought back rather than made again: the factory and created each run
  // once.
  first->showMinimized();
  TopLevelWindow* second = openWindow(slot, factory);
  EXPECT_EQ(first, second);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(createdWhileVisible.size(), 1);
  EXPECT_FALSE(second->isMinimized());
}

TEST_F(TopLevelWindowTest, ProgramMoveReportsOnceNestedEvenWhenUnchanged) {
  openWindow(slot, [this] { return make(); });
  QCoreApplication::processEvents();
  moves.clear();
  // moveTo reports synchronously, and a second move to the same place still reports, once.
  slot->moveTo(10, 20);
  ASSERT_EQ(moves, QList<QPoint>{QPoint(10, 20)});  // before moveTo returned
  slot->moveTo(10, 20);
  QCoreApplication::processEvents();
  EXPECT_EQ(moves, (QList<QPoint>{QPoint(10, 20), QPoint(10, 20)}));
}

TEST_F(TopLevelWindowTest, ProgramMoveIsNeverClippedToTheScreen) {
  openWindow(slot, [this] { return make(); });
  // Coordinates off the 1920 by 1080 screen stay as given, both right after the call and after the
  // event loop has run.
  slot->moveTo(-370, 360);
  EXPECT_EQ(QPoint(slot->left(), slot->top()), QPoint(-370, 360));  // as the handlers read it
  slot->moveTo(1700, 1000);
  QCoreApplication::processEvents();
  EXPECT_EQ(QPoint(slot->left(), slot->top()), QPoint(1700, 1000));
}

TEST_F(TopLevelWindowTest, UserMoveThroughThePlatformWindowReportsOnce) {
  openWindow(slot, [this] { return make(); });
  QCoreApplication::processEvents();
  moves.clear();
  slot->windowHandle()->setFramePosition(QPoint(300, 40));
  QCoreApplication::processEvents();
  EXPECT_EQ(moves, QList<QPoint>{QPoint(300, 40)});
  // setPosition places the client area, so the second report is the outer corner as left and top
  // read it, while geometry keeps the client corner at (50, 60).
  slot->windowHandle()->setPosition(QPoint(50, 60));  // the client area's corner
  QCoreApplication::processEvents();
  EXPECT_EQ(moves, (QList<QPoint>{QPoint(300, 40), QPoint(slot->left(), slot->top())}));
  EXPECT_EQ(slot->geometry().topLeft(), QPoint(50, 60));
}

TEST_F(TopLevelWindowTest, ShowingAWindowMovedWhileHiddenReportsNoSecondTime) {
  openWindow(slot, [this] { return make(); });
  slot->hide();
  moves.clear();
  // A move made while hidden reports once; the show that follows adds no second report.
  slot->moveTo(70, 80);
  slot->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(moves, QList<QPoint>{QPoint(70, 80)});
}

TEST_F(TopLevelWindowTest, CreatedHandlerMayMoveTheWindowBeforeItIsShown) {
  TopLevelWindow* window = make();
  // The created handler moves the window before openWindow shows it. Centring does not overwrite
  // that position, and only the handler's move is reported.
  QObject::connect(window, &TopLevelWindow::created, [window] { window->moveTo(5, 360); });
  openWindow(slot, [window] { return window; });
  QCoreApplication::processEvents();
  EXPECT_EQ(moves, QList<QPoint>{QPoint(5, 360)});
  EXPECT_EQ(window->left(), 5);
  EXPECT_EQ(window->top(), 360);
}

TEST_F(TopLevelWindowTest, UserCloseRaisesAboutToBeDestroyedThenDeletes) {
  openWindow(slot, [this] { return make(); });
  int destroyed = 0;
  QObject::connect(slot, &TopLevelWindow::aboutToBeDestroyed, [&] { ++destroyed; });
  slot->close();
  // Deferred deletes are sent here so that the window is deleted before the checks run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(slot.isNull());
}

TEST_F(TopLevelWindowTest, NoHandlerRunsOnceTheGateHasClosed) {
  openWindow(slot, [this] { return make(); });
  QCoreApplication::processEvents();
  moves.clear();
  int destroyed = 0;
  QObject::connect(slot, &TopLevelWindow::aboutToBeDestroyed, [&] { ++destroyed; });
  // After beginEnding, the program move, the platform move and the close reach none of the
  // connected handlers.
  gate.beginEnding();
  slot->moveTo(1, 2);
  slot->windowHandle()->setFramePosition(QPoint(3, 4));
  QCoreApplication::processEvents();
  slot->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(moves.isEmpty());
  EXPECT_EQ(destroyed, 0);
}

}  // namespace
}  // namespace orlenta
