// A Qt generic plugin that drives an installed Orlenta from outside, the way
// a user would: loaded only when the test names it in QT_QPA_GENERIC_PLUGINS
// (found through QT_PLUGIN_PATH), it waits for the main window, types 乾 into
// the search box, clicks OK, checks that the 本卦 window of 乾为天 opened
// (both windows with the program's icon) and closes the main window. The
// program then ends as after any user's close.
// What it checks comes in the plugin's parameter text, the part of
// QT_QPA_GENERIC_PLUGINS after the key, as ':'-separated fields that the test
// takes from the build:
//   appId=<id>           the desktop file name the program must give (required)
//   iconSizes=16/32/...  the sizes every window's icon has, no more and no
//                        fewer (required)
//   panel=hidden         first wait until the advertisement panel has been
//                        hidden (its page cannot be had); "any" checks nothing
//   sandbox=kept         the browser's helper processes were started without
//                        turning their sandbox off (with panel=hidden: none was started)
// On a failed check it ends the process with exit code 3 and says why.

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kGiveUpMilliseconds = 60000;

[[noreturn]] void fail(const QString& what) {
  std::fprintf(stderr, "test driver: %s\n", qPrintable(what));
  std::fflush(stderr);
  std::_Exit(3);
}

struct Expectations {
  QString appId;
  QList<int> iconSizes;
  bool panelHidden = false;
  bool sandboxKept = false;
};

// Reads the parameter text; a missing or unknown field is a fault of
// the test, said at once rather than checked against nothing.
Expectations parseParameters(const QString& parameters) {
  Expectations expected;
  for (const QString& field : parameters.split(u':', Qt::SkipEmptyParts)) {
    const qsizetype equals = field.indexOf(u'=');
    const QString name = field.left(equals);
    const QString value = equals < 0 ? QString() : field.mid(equals + 1);
    if (name == QStringLiteral("appId")) {
      expected.appId = value;
    } else if (name == QStringLiteral("iconSizes")) {
      for (const QString& size : value.split(u'/', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        expected.iconSizes << size.toInt(&isNumber);
        if (!isNumber) fail(QStringLiteral("icon size is not a number: ") + size);
      }
    } else if (name == QStringLiteral("panel") && (value == u"hidden" || value == u"any")) {
      expected.panelHidden = value == u"hidden";
    } else if (name == QStringLiteral("sandbox") && value == u"kept") {
      expected.sandboxKept = true;
    } else {
      fail(QStringLiteral("unknown field in the plugin parameters: ") + field);
    }
  }
  if (expected.appId.isEmpty()) fail("the plugin parameters name no appId");
  if (expected.iconSizes.isEmpty()) fail("the plugin parameters name no iconSizes");
  return expected;
}

// The program's mark in the window sizes, on every window, and its menu
// entry's name. A larger size would be sent to the X server with every window.
void checkDesktopIdentity(QWidget* window, const Expectations& expected) {
  const QList<QSize> sizes = window->windowIcon().availableSizes();
  for (const int size : expected.iconSizes) {
    if (!sizes.contains(QSize(size, size))) {
      fail(QStringLiteral("the window %1 has no %2 px icon").arg(window->windowTitle()).arg(size));
    }
  }
  for (const QSize& size : sizes) {
    if (size.width() != size.height() || !expected.iconSizes.contains(size.width())) {
      fail(QStringLiteral("the window %1 has a %2 x %3 px icon")
               .arg(window->windowTitle())
               .arg(size.width())
               .arg(size.height()));
    }
  }
  if (QGuiApplication::desktopFileName() != expected.appId) {
    fail(QStringLiteral("the desktop file name is %1, not %2").arg(QGuiApplication::desktopFileName(), expected.appId));
  }
}

// The command lines of this process's children, one list of arguments each.
QList<QStringList> childCommandLines() {
  QList<QStringList> commandLines;
  const QString parent = QString::number(getpid());
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // pid (name) state ppid ...: the name may hold blanks, so start after ')'.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 2 || fields[1] != parent.toLatin1()) continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly)) continue;
    QStringList arguments;
    for (const QByteArray& argument : cmdline.readAll().split('\0')) {
      if (!argument.isEmpty()) arguments << QString::fromLocal8Bit(argument);
    }
    commandLines << arguments;
  }
  return commandLines;
}

// With the panel hidden because its address cannot be reached, the browser is
// never started: no helper process may exist. Otherwise every helper keeps
// its sandbox.
void checkBrowserSandboxKept(bool panelHidden) {
  int helpers = 0;
  for (const QStringList& arguments : childCommandLines()) {
    if (arguments.isEmpty() || !arguments.first().endsWith(QStringLiteral("QtWebEngineProcess"))) {
      continue;
    }
    ++helpers;
    if (arguments.contains(QStringLiteral("--no-sandbox"))) {
      fail("a browser helper process runs with --no-sandbox");
    }
  }
  if (panelHidden) {
    if (helpers != 0) fail("a browser helper process runs for a panel whose address cannot be reached");
    std::fprintf(stderr, "test driver: no browser started for the unreachable panel\n");
    return;
  }
  if (helpers == 0) fail("no browser helper process found");
  std::fprintf(stderr, "test driver: %d browser helper process(es), sandbox not turned off\n", helpers);
}

QWidget* findMainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->findChild<QLineEdit*>(QStringLiteral("编辑框1"))) {
      return window;
    }
  }
  return nullptr;
}

QWidget* findWindowTitled(const QString& title) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == title) return window;
  }
  return nullptr;
}

class Driver : public QObject {
 public:
  explicit Driver(Expectations expected) : expected_(std::move(expected)) {
    QTimer::singleShot(kGiveUpMilliseconds, this, [] { fail("gave up waiting"); });
    // The event loop runs once the main window's created step is done.
    QTimer::singleShot(0, this, [this] { waitFor([] { return findMainWindow() != nullptr; }, [this] { search(); }); });
  }

 private:
  // Calls `then` once `ready` holds, looking again every few milliseconds.
  void waitFor(std::function<bool()> ready, std::function<void()> then) {
    if (ready()) {
      then();
      return;
    }
    QTimer::singleShot(kPollMilliseconds, this, [this, ready = std::move(ready), then = std::move(then)]() mutable {
      waitFor(std::move(ready), std::move(then));
    });
  }

  void search() {
    mainWindow_ = findMainWindow();
    checkDesktopIdentity(mainWindow_, expected_);
    auto* box = mainWindow_->findChild<QLineEdit*>(QStringLiteral("编辑框1"));
    auto* list = mainWindow_->findChild<QListWidget*>(QStringLiteral("列表框1"));
    if (!list) fail("no match list 列表框1");
    box->setFocus();
    box->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("乾"));
    QApplication::sendEvent(box, &commit);
    if (box->text() != QStringLiteral("乾")) fail("the search box does not hold 乾");
    if (list->count() < 1 || !list->item(0)->text().contains(QStringLiteral("乾为天"))) {
      fail("the match list does not offer 乾为天");
    }
    std::fprintf(stderr, "test driver: %d match(es) for 乾, first: %s\n", list->count(),
                 qPrintable(list->item(0)->text()));
    auto* ok = mainWindow_->findChild<QAbstractButton*>(QStringLiteral("按钮_确定"));
    if (!ok) fail("no button 按钮_确定");
    QTest::mouseClick(ok, Qt::LeftButton);
    waitFor([] { return findWindowTitled(QStringLiteral("本卦：乾为天")) != nullptr; }, [this] { finish(); });
  }

  void finish() {
    checkDesktopIdentity(findWindowTitled(QStringLiteral("本卦：乾为天")), expected_);
    std::fprintf(stderr, "test driver: opened 本卦：乾为天\n");
    if (!mainWindow_) fail("the main window went away");
    if (expected_.panelHidden) {
      panel_ = mainWindow_->findChild<QWidget*>(QStringLiteral("超文本浏览框1"));
      if (!panel_) fail("no advertisement panel 超文本浏览框1");
      waitFor([this] { return panel_ && panel_->isHidden(); },
              [this] {
                std::fprintf(stderr, "test driver: advertisement panel hidden\n");
                close();
              });
      return;
    }
    close();
  }

  void close() {
    if (expected_.sandboxKept) checkBrowserSandboxKept(expected_.panelHidden);
    std::fflush(stderr);
    if (!mainWindow_) fail("the main window went away");
    mainWindow_->close();
  }

  const Expectations expected_;
  QPointer<QWidget> mainWindow_;
  QPointer<QWidget> panel_;
};

}  // namespace

class TestDriverPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "test_driver_plugin.json")

 public:
  QObject* create(const QString& key, const QString& parameters) override {
    if (key.compare(QStringLiteral("orlentatestdriver"), Qt::CaseInsensitive) != 0) {
      return nullptr;
    }
    return new Driver(parseParameters(parameters));
  }
};

#include "test_driver_plugin.moc"
