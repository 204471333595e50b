// The windows' one look: every 本卦 window (and every control in it) carries
// the same palette, however often the windows open and close, so that the
// style's cached pixmaps are shared rather than made again for each window;
// the colours are those of a white window with black text on the desktop's
// palette, and stay so when the desktop's colours change.
#include <gtest/gtest.h>

#include <QPalette>

#include <set>

#include "tests/support/view_windows_harness.h"
#include "tests/ui/reader_test_support.h"
#include "ui/view/shared_reader.h"

namespace orlenta::test {
namespace {

constexpr std::array kWhiteGround = {std::pair{QPalette::Window, Qt::white}, std::pair{QPalette::WindowText, Qt::black},
                                     std::pair{QPalette::Base, Qt::white}, std::pair{QPalette::Text, Qt::black}};

// Every role of every group: the white ground's four, the desktop's others.
void expectWhiteGroundOn(const QPalette& desktop, const QWidget& control) {
  const QPalette& shown = control.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto colourRole = static_cast<QPalette::ColorRole>(role);
      QColor expected = desktop.color(group, colourRole);
      for (const auto& [whiteRole, colour] : kWhiteGround)
        if (whiteRole == colourRole) expected = QColor(colour);
      EXPECT_EQ(shown.color(group, colourRole), expected)
          << control.objectName().toStdString() << " group " << group << " role " << role;
    }
  }
}

class SharedWindowLookTest : public testing::Test {
 protected:
  ~SharedWindowLookTest() override { QApplication::setPalette(desktop); }

  // One round as the user does it: 乾 opens the 本卦 window, its 经传 button
  // the reader; both are painted, then Esc closes the reader, Esc the window.
  // The palette keys of the buttons of both windows are collected.
  void round() {
    chooseInMainWindow(h.views, 111111);
    ViewWindow& ben = h.open(ViewRole::Ben);
    click(button(ben, "按钮_经传"));
    ReaderWindow* reader = h.views.sharedReader()->window();
    ASSERT_NE(reader, nullptr);
    ben.grab();
    reader->grab();
    for (QPushButton* control : ben.findChildren<QPushButton*>()) benKeys.insert(control->palette().cacheKey());
    for (QPushButton* control : reader->findChildren<QPushButton*>()) readerKeys.insert(control->palette().cacheKey());
    pressInReader(*reader, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(h.views.sharedReader()->window(), nullptr) << "Esc closes the reader";
    pressEscapeIn(&ben, editBox(ben, "编辑框7"));
    ASSERT_EQ(h.views.window(ViewRole::Ben), nullptr) << "Esc closes the 本卦 window";
  }

  const QPalette desktop = QApplication::palette();
  TemporaryConfiguration configuration;
  ViewWindowsHarness h;
  std::set<qint64> benKeys;
  std::set<qint64> readerKeys;
};

TEST_F(SharedWindowLookTest, RepeatedWindowsShareOnePaletteWithTheWhiteGround) {
  for (int i = 0; i < 100; ++i) {
    round();
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(benKeys.size(), 1u) << "the 本卦 windows' buttons carry one palette";
  EXPECT_EQ(readerKeys.size(), 1u) << "the readers' buttons carry one palette";

  chooseInMainWindow(h.views, 111111);
  ViewWindow& ben = h.open(ViewRole::Ben);
  for (const QWidget* control : std::initializer_list<const QWidget*>{&ben, button(ben, "按钮_经传"), tabControl(ben),
                                                                      editBox(ben, "编辑框7"), label(ben, "透明标签1")})
    expectWhiteGroundOn(desktop, *control);
}

TEST_F(SharedWindowLookTest, ChangedDesktopColoursReachOpenAndNewWindowsOnTheWhiteGround) {
  chooseInMainWindow(h.views, 111111);
  ViewWindow& ben = h.open(ViewRole::Ben);
  QPalette changed = desktop;
  changed.setColor(QPalette::Button, QColor(200, 30, 30));
  changed.setColor(QPalette::Window, QColor(20, 20, 20));
  QApplication::setPalette(changed);
  QCoreApplication::processEvents();

  expectWhiteGroundOn(changed, ben);
  expectWhiteGroundOn(changed, *button(ben, "按钮_经传"));
  click(button(ben, "按钮_综卦"));  // a window made after the change
  ViewWindow& zong = h.open(ViewRole::Zong);
  expectWhiteGroundOn(changed, *button(zong, "按钮_经传"));
  EXPECT_EQ(button(zong, "按钮_经传")->palette().cacheKey(), button(ben, "按钮_经传")->palette().cacheKey());
}

}  // namespace
}  // namespace orlenta::test
