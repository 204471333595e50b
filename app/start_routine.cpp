#include "app/start_routine.h"

#include <QApplication>
#include <QPointer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "app/fatal_type_error.h"
#include "app/journal_location.h"
#include "app/life_cycle_steps.h"
#include "app/program_startup_services.h"
#include "app/program_state.h"
#include "app/service_addresses.h"
#include "data/desktop/desktop_identity.h"
#include "modules/embedded_browser.h"
#include "platform/fonts.h"
#include "platform/open_window.h"
#include "platform/program_directory.h"
#include "platform/qt_setup.h"
#include "platform/qt_texts.h"
#include "platform/quiet_logging.h"
#include "store/external_database.h"
#include "store/text_store.h"
#include "ui/accessibility/figure_accessible.h"
#include "ui/main/main_window.h"
#include "ui/readings/readings.h"
#include "ui/view/view_windows.h"

namespace orlenta {

namespace {

// A setup without one of its required parts is a fault of the code that made
// it: say which part, and end before anything runs.
void requireHooks(const ProgramSetup& setup) {
  const char* missing = !setup.endProcess            ? "endProcess"
                        : !setup.makeHexagramChoice  ? "makeHexagramChoice"
                        : !setup.makeStartupServices ? "makeStartupServices"
                                                     : nullptr;
  if (!missing) return;
  std::fprintf(stderr, "orlenta: the program setup has no %s\n", missing);
  std::abort();
}

}  // namespace

ProgramSetup::ProgramSetup(std::string directory, MessageBoxes& boxes)
    : programDirectory(std::move(directory)),
      messageBoxes(boxes),
      browserModule(fileInDirectory(executableDirectory(), kEmbeddedBrowserModule)) {
  endProcess = [](int code) { std::_Exit(code); };
  makeHexagramChoice = [](ProgramContext& context) -> std::unique_ptr<HexagramChoice> {
    return std::make_unique<ViewWindows>(context.state.hexagrams, context.state.windowFlags, context.state.handlers,
                                         context.store, context.messageBoxes, context.readerSettings);
  };
  makeStartupServices = [](ProgramContext& context, AdvertisementView& view) -> std::unique_ptr<StartupServices> {
    return std::make_unique<ProgramStartupServices>(context.programDirectory, context.state, view,
                                                    defaultAdvertisementUrl(), defaultUpdateAddress(),
                                                    context.browserModule);
  };
  journalPath = journalFilePath;
}

int runProgram(int& argc, char** argv, const ProgramSetup& setup) {
  requireHooks(setup);
  const std::string& directory = setup.programDirectory;
  makeWorkingDirectory(directory);

  // The database's pages are read on another thread while the application
  // and its window are made; the first look-up takes the result.
  const std::string databasePath = fileInDirectory(directory, "六十四.mdb");
  std::future<外部数据库::PageCheck> pageCheck = 外部数据库::checkPagesAhead(databasePath);

  quietenRoutineLogging();
  const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
  registerFontSubstitutions();
  applyDesktopIdentity();
  installAccessibleInterfaces();
  QTranslator qtTexts;
  installQtChineseTexts(qtTexts);
  // Only the exit step (or a fatal error) ends the program.
  QApplication::setQuitOnLastWindowClosed(false);

  // Program-wide state, released by its destructors once, when this routine
  // returns; the line lists start as empty lists.
  ProgramState state;
  MessageBoxes& messageBoxes = setup.messageBoxes;
  FatalTypeErrorSink typeErrors(messageBoxes, state.handlers, setup.endProcess);
  state.store.外部数据库1.adoptPageCheck(std::move(pageCheck));
  TextStore store(state.store, databasePath, typeErrors);
  const ReaderSettingsFile readerSettings(setup.readerSettingsPath ? setup.readerSettingsPath()
                                                                   : ReaderSettingsFile::standardPath());
  ProgramContext context{directory, state, store, messageBoxes, setup.browserModule, readerSettings};

  std::unique_ptr<HexagramChoice> choice = setup.makeHexagramChoice(context);
  QPointer<MainWindow> mainWindow = new MainWindow(
      state.handlers, [&store](const std::string& text) { return store.search(text); }, messageBoxes, *choice);
  std::unique_ptr<StartupServices> services = setup.makeStartupServices(context, mainWindow->advertisementView());
  // Casting and the journal (opened at its first use).
  Readings readings(*mainWindow, state.handlers, messageBoxes, setup.journalPath ? setup.journalPath() : std::string(),
                    std::make_unique<SystemRandomSource>(),
                    setup.clock ? setup.clock : Clock(&QDateTime::currentDateTime));
  readings.setReadingOutput(store.databasePath(), readerSettings);
  readings.setCastingWayFile(CastingWayFile(CastingWayFile::besideReaderSettings(readerSettings.path())));

  QObject::connect(mainWindow, &MainWindow::created, mainWindow,
                   [&] { runCreatedStep(state, *services, *mainWindow); });
  QObject::connect(mainWindow, &MainWindow::aboutToBeDestroyed, mainWindow,
                   [&] { runExitStep(state, store, directory); });

  QPointer<MainWindow> openSlot;
  openWindow(openSlot, [&] { return mainWindow.data(); });
  if (setup.whenRunning && mainWindow) setup.whenRunning(*mainWindow, state);
  if (mainWindow) application->exec();

  // Ending: windows that disappear now raise no events.
  state.handlers.beginEnding();
  services.reset();
  delete mainWindow.data();
  choice.reset();  // deletes the open view windows
  return 0;
}

}  // namespace orlenta
