// Renders Orlenta's windows into PNGs on Qt's offscreen platform, for the
// README and the AppStream data:
//   screenshots [output directory]      (default: docs/screenshots)
// main-window.png   the main window after a search for 水
// ben-gua.png       the 本卦 window of 乾为天
// example-*.png     the six windows of 地天泰, with the lines of 选择框1 and 选择框3 moving
// six-windows.png   those six windows as they lie on the screen
// casting-window.png the casting window 起卦 with six lines made and a question
// journal-window.png the journal window 记录 with a few readings (a journal of
//                    the run's own, in a temporary directory)
// main-window@2x.png, ben-gua@2x.png
//                   the first two again on a screen of device pixel ratio 2
//                   (twice the pixels each way), from a second run of the
//                   tool that the first one starts when it is done
// reader-cast.png   the 经传 reader of 地天泰 opened for that cast: the lines the
//                   reading rule asks to read are marked
// reader-simplified.png, reader-traditional.png
//                   the 经传 reader of 地天泰 opened on its 九三 page, in both scripts
// reading-picture.png the long picture 导出图片… makes of the journal's newest
//                   reading (688886 问：迁居), at its logical width of 1080 pixels
// The advertisement panel is shown hidden, as when its page cannot be had.

#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "app/program_state.h"
#include "app/start_routine.h"
#include "app/startup_services.h"
#include "platform/message_boxes.h"
#include "ui/main/advertisement_view.h"
#include "ui/main/main_window.h"
#include "ui/output/reading_output.h"

namespace orlenta {
namespace {

[[noreturn]] void fail(const QString& what) {
  std::fprintf(stderr, "screenshots: %s\n", qPrintable(what));
  std::_Exit(1);
}

// No update settings, no update program; the advertisement panel hides.
class OfflineServices final : public StartupServices {
 public:
  explicit OfflineServices(AdvertisementView& panel) : panel_(&panel) {}
  void writeUpdateSettings() override {}
  void startWorkers() override {
    if (panel_) panel_->hide();
  }

 private:
  QPointer<AdvertisementView> panel_;
};

QWidget* windowTitled(const QString& title) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == title) return window;
  }
  fail(QStringLiteral("no window titled %1").arg(title));
}

template <class Control>
Control* control(QWidget* window, const QString& name) {
  auto* found = window->findChild<Control*>(name);
  if (!found) fail(QStringLiteral("no control %1 in %2").arg(name, window->windowTitle()));
  return found;
}

void click(QWidget* window, const QString& name) {
  QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
  QApplication::processEvents();
}

void search(MainWindow& main, const QString& text) {
  auto* box = control<QLineEdit>(&main, QStringLiteral("编辑框1"));
  box->setFocus();
  box->selectAll();
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(box, &commit);
  QApplication::processEvents();
}

void save(const QImage& image, const QString& directory, const QString& name) {
  const QString path = directory + QLatin1Char('/') + name;
  if (!image.save(path, "PNG")) fail(QStringLiteral("cannot write %1").arg(path));
  std::printf("%s\n", qPrintable(path));
}

void save(QWidget* window, const QString& directory, const QString& name) {
  save(window->grab().toImage(), directory, name);
}

// The windows as they lie on the screen, on a plain desktop background.
QImage arrangement(const std::vector<QWidget*>& windows) {
  constexpr int kMargin = 16;
  QRect area;
  for (const QWidget* window : windows) area |= window->frameGeometry();
  QImage image(area.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
  image.fill(QColor(0x4a, 0x5a, 0x6a));
  QPainter painter(&image);
  painter.setPen(QColor(0x2a, 0x33, 0x3d));
  for (QWidget* window : windows) {
    const QPoint at = window->geometry().topLeft() - area.topLeft() + QPoint(kMargin, kMargin);
    painter.drawPixmap(at, window->grab());
    // A thin outline where a window manager would draw the frame.
    painter.drawRect(QRect(at, window->size()).adjusted(0, 0, -1, -1));
  }
  return image;
}

// On a screen of ratio 2, only the main window and the 本卦 window, named
// with "@2x".
void takeScreenshots(MainWindow& main, const QString& directory, bool doubleDensity) {
  const QString suffix = doubleDensity ? QStringLiteral("@2x.png") : QStringLiteral(".png");
  search(main, QStringLiteral("水"));
  save(&main, directory, QStringLiteral("main-window") + suffix);

  search(main, QStringLiteral("乾"));
  click(&main, QStringLiteral("按钮_确定"));
  save(windowTitled(QStringLiteral("本卦：乾为天")), directory, QStringLiteral("ben-gua") + suffix);
  if (doubleDensity) return;

  search(main, QStringLiteral("泰"));
  click(&main, QStringLiteral("按钮_确定"));
  QWidget* ben = windowTitled(QStringLiteral("本卦：地天泰"));
  click(ben, QStringLiteral("按钮_综卦"));
  click(ben, QStringLiteral("按钮_错卦"));
  click(ben, QStringLiteral("按钮_变卦"));
  click(ben, QStringLiteral("选择框1"));
  click(ben, QStringLiteral("选择框3"));
  click(ben, QStringLiteral("按钮_变卦"));
  QWidget* bian = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle().startsWith(QStringLiteral("变卦："))) {
      bian = window;
    }
  }
  if (!bian) fail(QStringLiteral("no 变卦 window"));
  click(bian, QStringLiteral("按钮_变综"));
  click(bian, QStringLiteral("按钮_变错"));

  const struct {
    const char* prefix;
    const char* file;
  } roles[] = {{"本卦：", "example-ben.png"},
               {"综卦：", "example-zong.png"},
               {"错卦：", "example-cuo.png"},
               {"变卦：", "example-bian.png"},
               {"变卦的综卦：", "example-bian-zong.png"},
               {"变卦的错卦：", "example-bian-cuo.png"}};
  std::vector<QWidget*> six;
  for (const auto& role : roles) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->windowTitle().startsWith(QString::fromUtf8(role.prefix))) {
        save(window, directory, QString::fromLatin1(role.file));
        six.push_back(window);
      }
    }
  }
  if (six.size() != 6) fail(QStringLiteral("%1 view windows instead of 6").arg(six.size()));
  save(arrangement(six), directory, QStringLiteral("six-windows.png"));

  // The reader, a little wider than it first opens: first for the cast on
  // screen (its two moving lines marked by the reading rule), then, the
  // lines unticked, from the 本卦 window's 九三 page.
  click(ben, QStringLiteral("按钮_经传"));
  QWidget* reader = windowTitled(QStringLiteral("经传：地天泰"));
  reader->resize(540, 780);
  QApplication::processEvents();
  click(ben, QStringLiteral("按钮_经传"));
  QApplication::processEvents();
  save(reader, directory, QStringLiteral("reader-cast.png"));
  click(ben, QStringLiteral("选择框1"));
  click(ben, QStringLiteral("选择框3"));
  control<QTabWidget>(ben, QStringLiteral("高级选择夹1"))->setCurrentIndex(4);
  click(ben, QStringLiteral("按钮_经传"));
  QApplication::processEvents();
  save(reader, directory, QStringLiteral("reader-simplified.png"));
  click(reader, QStringLiteral("traditionalButton"));
  save(windowTitled(QStringLiteral("經傳：地天泰")), directory, QStringLiteral("reader-traditional.png"));
  reader->close();

  for (QWidget* window : six) window->close();

  // Readings: a cast made with coins the user tossed, the heads entered.
  click(&main, QStringLiteral("按钮_起卦"));
  QWidget* casting = windowTitled(QStringLiteral("起卦"));
  click(casting, QStringLiteral("headsMethod"));
  auto* question = control<QLineEdit>(casting, QStringLiteral("questionEdit"));
  question->setFocus();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("明年换工作是否合适"));
  QApplication::sendEvent(question, &commit);
  for (const int heads : {1, 2, 3, 0, 1, 2}) click(casting, QStringLiteral("headsButton%1").arg(heads));
  save(casting, directory, QStringLiteral("casting-window.png"));
  click(casting, QStringLiteral("viewButton"));

  search(main, QStringLiteral("777777 问：近来诸事"));
  click(&main, QStringLiteral("按钮_确定"));
  search(main, QStringLiteral("688886 问：迁居"));
  click(&main, QStringLiteral("按钮_确定"));
  main.activateWindow();
  click(&main, QStringLiteral("按钮_记录"));
  QWidget* journal = windowTitled(QStringLiteral("记录"));
  save(journal, directory, QStringLiteral("journal-window.png"));

  // The newest reading saved as a picture through the journal's 导出图片…,
  // into a file of this run, then halved to its logical width.
  auto* output = journal->findChild<ReadingOutput*>();
  if (!output) fail(QStringLiteral("the journal has no output"));
  QTemporaryDir pictureDirectory;
  const QString picturePath = pictureDirectory.filePath(QStringLiteral("reading.png"));
  output->setFileChooser([&](QWidget*, const SaveRequest&) { return SaveChoice{picturePath}; });
  if (output->exportPicture().isEmpty()) fail(QStringLiteral("cannot save the reading's picture"));
  const QImage picture(picturePath);
  save(picture.scaledToWidth(picture.width() / 2, Qt::SmoothTransformation), directory,
       QStringLiteral("reading-picture.png"));
}

}  // namespace
}  // namespace orlenta

constexpr char kDoubleDensityOption[] = "--double-density";

int main(int argc, char** argv) {
  // screenshots [directory] [--double-density]: the second run's options.
  const bool doubleDensity = argc > 2 && std::strcmp(argv[2], kDoubleDensityOption) == 0;
  const QString directory =
      QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ORLENTA_SCREENSHOT_DIR)).absolutePath();
  if (!QDir().mkpath(directory)) {
    std::fprintf(stderr, "screenshots: cannot make %s\n", qPrintable(directory));
    return 1;
  }
  // The reader's settings go to a directory of this run, never the user's.
  QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
  orlenta::QtMessageBoxes boxes;
  orlenta::ProgramSetup setup(ORLENTA_RUNTIME_DIR, boxes);
  setup.makeStartupServices = [](orlenta::ProgramContext&, orlenta::AdvertisementView& panel) {
    return std::make_unique<orlenta::OfflineServices>(panel);
  };
  // The readings of the run go to a journal of its own.
  static QTemporaryDir journalDirectory;
  setup.journalPath = [] { return journalDirectory.filePath(QStringLiteral("journal.db")).toStdString(); };
  // Readings are cast a minute apart from a fixed time: the journal's picture
  // is the same on every run.
  setup.clock = [minutes = std::make_shared<int>(0)] {
    return QDateTime(QDate(2026, 12, 13), QTime(9, 30)).addSecs(60 * (*minutes)++);
  };
  setup.whenRunning = [directory, doubleDensity](orlenta::MainWindow& main, orlenta::ProgramState&) {
    QTimer::singleShot(0, &main, [&main, directory, doubleDensity] {
      orlenta::takeScreenshots(main, directory, doubleDensity);
      main.close();
    });
  };
  static char name[] = "screenshots";
  static char platformOption[] = "-platform";
  static QByteArray platform =
      doubleDensity ? "offscreen:configfile=" ORLENTA_SCREEN_CONFIG_2X : "offscreen:configfile=" ORLENTA_SCREEN_CONFIG;
  char* arguments[] = {name, platformOption, platform.data(), nullptr};
  int count = 3;
  const int result = orlenta::runProgram(count, arguments, setup);
  if (result != 0 || doubleDensity) return result;

  // One application per process: the shots at ratio 2 come from a new run.
  journalDirectory.remove();  // no destructor runs across the exec
  QByteArray directoryArgument = QFile::encodeName(directory);
  char option[sizeof kDoubleDensityOption];
  std::memcpy(option, kDoubleDensityOption, sizeof kDoubleDensityOption);
  char* again[] = {name, directoryArgument.data(), option, nullptr};
  std::fflush(stdout);  // the paths printed so far, before the process image goes
  ::execv("/proc/self/exe", again);
  std::fprintf(stderr, "screenshots: cannot start the run at ratio 2\n");
  return 1;
}
