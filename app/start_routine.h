#pragma once
// The program's start routine: from the program directory to the end of the
// event loop. main() hands it the real parts; tests hand it their own.

#include <QDateTime>

#include <functional>
#include <memory>
#include <string>

#include "app/startup_services.h"
#include "platform/message_boxes.h"
#include "ui/common/hexagram_choice.h"
#include "ui/common/reader_settings.h"

namespace orlenta {

class AdvertisementView;
class MainWindow;
class TextStore;
struct ProgramState;

// What the program's parts are made from.
struct ProgramContext {
  const std::string& programDirectory;
  ProgramState& state;
  TextStore& store;
  MessageBoxes& messageBoxes;
  // The embedded browser module the advertisement panel loads.
  const std::string& browserModule;
  // Where the 经传 reader keeps its settings.
  const ReaderSettingsFile& readerSettings;
};

// What the program is made of. Made with the program's own parts; tests
// replace some. Every hook but whenRunning is required: runProgram ends the
// process with a message when one is empty.
struct ProgramSetup {
  ProgramSetup(std::string programDirectory, MessageBoxes& messageBoxes);

  std::string programDirectory;  // made the working directory
  MessageBoxes& messageBoxes;
  // The embedded browser module: the program's own beside its executable.
  std::string browserModule;
  // Ends the process at once after a fatal error (the program: std::_Exit).
  std::function<void(int)> endProcess;
  // The 本卦 fill behind the main window's choice.
  std::function<std::unique_ptr<HexagramChoice>(ProgramContext&)> makeHexagramChoice;
  // Update settings and workers; they need the main window's advertisement panel.
  std::function<std::unique_ptr<StartupServices>(ProgramContext&, AdvertisementView&)> makeStartupServices;
  // Optional: the journal of readings' file, asked for once the application exists
  // (the program: journal.db in the user's data directory).
  std::function<std::string()> journalPath;
  // Optional: the 经传 reader's settings file, asked for once the application
  // exists (the program: reader.ini in the user's configuration directory).
  std::function<QString()> readerSettingsPath;
  // Optional: the time a reading is cast at (the program: the system's clock).
  std::function<QDateTime()> clock;
  // Optional: runs once the main window is open, before the event loop
  // (tests drive the program from here).
  std::function<void(MainWindow&, ProgramState&)> whenRunning;
};

// Returns 0 once the event loop has ended (normally through the exit step).
int runProgram(int& argc, char** argv, const ProgramSetup& setup);

}  // namespace orlenta
