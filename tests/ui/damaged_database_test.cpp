// The whole program path over a database that goes bad while the program
// runs: the main window's search and the view-window fill, with the boxes
// each shows and the bytes of the file before and after.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "tests/support/damaged_database.h"
#include "tests/support/main_window_driver.h"
#include "tests/support/view_windows_harness.h"

namespace orlenta::test {
namespace {

using namespace std::chrono_literals;

// The program's wiring: the main window searches through the store and hands
// its choice to the view windows; both show their boxes through one interface.
MainWindowDriver programWindows(ViewWindowsHarness& h) {
  return MainWindowDriver(
      h.state.handlers, [&h](const std::string& text) { return h.store.search(text); }, h.boxes, h.views);
}

template <class Control>
Control* controlOf(QWidget& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

// Everything a view window shows that a fill writes: the title, the line
// names, the seven texts and the two natures.
QStringList contentsOf(ViewWindow& window) {
  QStringList shown{window.windowTitle()};
  for (int label = 1; label <= 10; ++label) {
    shown << controlOf<QLabel>(window, QStringLiteral("透明标签%1").arg(label))->text();
  }
  for (int box = 1; box <= 7; ++box) {
    shown << controlOf<QPlainTextEdit>(window, QStringLiteral("编辑框%1").arg(box))->toPlainText();
  }
  return shown;
}

struct Damage {
  const char* name;
  // Makes the database at path bad; may return a lock that lasts until it is dropped.
  std::function<std::unique_ptr<ExclusiveLock>(const std::string& path)> apply;
  // Whether the connection of the earlier search still reads (a new file
  // replaced the one it has open) or cannot (a journal or a lock stops it).
  bool fillStillReads;
};

std::unique_ptr<ExclusiveLock> noLock() { return nullptr; }

// Named in test output by its name.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"TruncatedToHalf",
     [](const std::string& p) {
       writeTruncatedToHalf(builtDatabasePath(), p);
       return noLock();
     },
     true},
    {"BareHeader",
     [](const std::string& p) {
       writeBareHeader(builtDatabasePath(), p);
       return noLock();
     },
     true},
    {"WithoutHexagramTable",
     [](const std::string& p) {
       writeWithoutHexagramTable(p);
       return noLock();
     },
     true},
    {"WithoutJudgementColumn",
     [](const std::string& p) {
       writeWithoutColumn(p, "卦辞");
       return noLock();
     },
     true},
    {"WithHotJournal",
     [](const std::string& p) {
       writeWithHotJournal(builtDatabasePath(), p);
       return noLock();
     },
     false},
    {"HeldByAnExclusiveLock", [](const std::string& p) { return std::make_unique<ExclusiveLock>(p); }, false},
};

class DamagedDatabaseWhileRunning : public ::testing::TestWithParam<Damage> {
 protected:
  static std::string copyOfBuiltDatabase(const TemporaryDirectory& dir) {
    const std::string path = dir.file("六十四.mdb");
    std::filesystem::copy_file(builtDatabasePath(), path);
    return path;
  }

  void expectOneWarningMore(std::size_t before) {
    ASSERT_EQ(h.boxes.shown.size(), before + 1);
    EXPECT_EQ(h.boxes.shown.back().text, "数据库连接失败，请检查！");
    EXPECT_EQ(h.boxes.shown.back().title, "警告");
    EXPECT_EQ(h.boxes.shown.back().style, MessageStyle::Exclamation);
  }

  TemporaryDirectory dir;
  std::string path = copyOfBuiltDatabase(dir);
  ViewWindowsHarness h{path};
};

TEST_P(DamagedDatabaseWhileRunning, SearchWarnsAndFillKeepsTheWindowOrReadsTheEarlierFile) {
  h.store.database().setBusyTimeout(50ms);  // the lock case waits this long, not 2 s
  MainWindowDriver program = programWindows(h);
  program.replaceSearchText("乾");
  program.clickOk();
  ASSERT_TRUE(h.boxes.shown.empty());
  ASSERT_EQ(h.open(ViewRole::Ben).windowTitle(), "本卦：乾为天");
  const QStringList qianShown = contentsOf(h.open(ViewRole::Ben));

  const std::unique_ptr<ExclusiveLock> lock = GetParam().apply(path);
  const std::string bytes = readBytes(path);
  const std::string journal = readBytes(path + "-journal");

  // The search: the warning, an empty list, on every change of the text.
  program.replaceSearchText("坤");
  expectOneWarningMore(0);
  EXPECT_TRUE(program.listed().isEmpty());
  program.replaceSearchText("坎");
  expectOneWarningMore(1);

  // The fill of 坤 (code number 0), as the choice would start it.
  chooseInMainWindow(h.views, 0);
  if (GetParam().fillStillReads) {
    EXPECT_EQ(h.boxes.shown.size(), 2u);
    EXPECT_EQ(h.open(ViewRole::Ben).windowTitle(), "本卦：坤为地");
  } else {
    expectOneWarningMore(2);
    EXPECT_EQ(contentsOf(h.open(ViewRole::Ben)), qianShown);
    // The derivations go on from what the window shows.
    EXPECT_EQ(h.state.hexagrams.benCode, "111111");
  }
  EXPECT_EQ(h.typeErrors.reports, 0);
  EXPECT_EQ(readBytes(path), bytes);
  EXPECT_EQ(readBytes(path + "-journal"), journal);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedDatabaseWhileRunning, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy of the built database, with 乾 chosen and shown; a lock held past
// the short busy timeout then makes every read fail.
std::string copyOfBuiltDatabase(const TemporaryDirectory& dir) {
  const std::string path = dir.file("六十四.mdb");
  std::filesystem::copy_file(builtDatabasePath(), path);
  return path;
}

class LockedDatabaseWhileRunning : public ::testing::Test {
 protected:
  LockedDatabaseWhileRunning() {
    h.store.database().setBusyTimeout(50ms);
    chooseInMainWindow(h.views, 111111);  // 乾
  }

  TemporaryDirectory dir;
  const std::string path = copyOfBuiltDatabase(dir);
  ViewWindowsHarness h{path};
};

TEST_F(LockedDatabaseWhileRunning, AFailedFillKeepsTheChainAndTheDerivationsOnWhatIsShown) {
  click(controlOf<QPushButton>(h.open(ViewRole::Ben), "按钮_综卦"));
  ASSERT_EQ(h.open(ViewRole::Zong).windowTitle(), "综卦：乾为天");

  {
    ExclusiveLock writer(path);
    chooseInMainWindow(h.views, 10);      // 000010: its 综卦 is not 乾
    ASSERT_EQ(h.boxes.shown.size(), 1u);  // once: the refresh chain stops at the first fill
  }
  EXPECT_EQ(h.open(ViewRole::Ben).windowTitle(), "本卦：乾为天");
  EXPECT_EQ(h.open(ViewRole::Zong).windowTitle(), "综卦：乾为天");
  // Lock gone: the 综卦 button derives from the 本卦 on screen.
  click(controlOf<QPushButton>(h.open(ViewRole::Ben), "按钮_综卦"));
  EXPECT_EQ(h.open(ViewRole::Zong).windowTitle(), "综卦：乾为天");
  EXPECT_EQ(h.boxes.shown.size(), 1u);
}

TEST_F(LockedDatabaseWhileRunning, ACastChosenWhileLockedMarksNoMovingLinesOnTheWindowShown) {
  {
    ExclusiveLock writer(path);
    // The choice of a cast: its 本卦, then its moving lines.
    h.views.chooseHexagram(0);
    h.views.chooseMovingLines({true, false, false, false, false, false});
  }
  EXPECT_EQ(h.boxes.shown.size(), 1u);
  EXPECT_EQ(controlOf<QPushButton>(h.open(ViewRole::Ben), "按钮_变卦")->text(), "动爻");
  EXPECT_EQ(h.views.window(ViewRole::Bian), nullptr);
  EXPECT_EQ(h.open(ViewRole::Ben).windowTitle(), "本卦：乾为天");
}

}  // namespace
}  // namespace orlenta::test
