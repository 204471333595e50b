// orlenta-browser: the advertisement panel's browser in a process of its
// own, so that the program itself never holds the web engine. The program
// starts it from beside itself, on X, and talks to it over its standard input
// and output (browser_pipe.h). It loads the embedded browser module from
// beside itself, shows the view as a frameless window far off the screen
// (the program embeds that window into its panel), and ends when the
// program asks it to or lets go of its input (also when the program dies).

#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QLibrary>
#include <QRect>
#include <QWidget>
#include <memory>

#include "browser_host/browser_host.h"
#include "modules/embedded_browser.h"
#include "platform/complete_library_file.h"
#include "platform/program_directory.h"
#include "platform/qt_setup.h"
#include "platform/quiet_logging.h"

namespace {

// Off every screen until the program embeds it, which moves it into the panel.
constexpr QRect kAwayFromTheScreen(-32000, -32000, 400, 300);

}  // namespace

int main(int argc, char** argv) {
  // The protocol's output gets its own descriptor; whatever else in this
  // process writes to standard output (the engine) goes to standard error.
  const int output = dup(STDOUT_FILENO);
  if (output < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return 1;
  // A program that has gone is found by the failed write, not by a signal.
  signal(SIGPIPE, SIG_IGN);

  const std::string modulePath =
      orlenta::fileInDirectory(orlenta::executableDirectory(), orlenta::kEmbeddedBrowserModule);
  // Checked before anything starts: a module cut short would end this process inside dlopen with SIGBUS.
  if (!orlenta::libraryFileIsWhole(modulePath)) return 1;

  orlenta::quietenRoutineLogging();
  const std::unique_ptr<QApplication> application = orlenta::makeApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  QLibrary module(QString::fromStdString(modulePath));
  const auto make = reinterpret_cast<orlenta::MakeEmbeddedBrowser>(module.resolve(orlenta::kMakeEmbeddedBrowserSymbol));
  if (!make) return 1;
  std::unique_ptr<QWidget> view(make(nullptr));
  if (!view || !qobject_cast<orlenta::EmbeddedBrowser*>(view.get())) return 1;
  view->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
  view->setGeometry(kAwayFromTheScreen);

  orlenta::BrowserHost host(*view, STDIN_FILENO, output);
  view->show();
  host.announceWindow();
  application->exec();
  // The page, its profile and the engine's processes end with the view.
  view.reset();
  return 0;
}
