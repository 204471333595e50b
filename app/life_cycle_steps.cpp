#include "app/life_cycle_steps.h"

#include <unistd.h>

#include <QCoreApplication>

#include "app/program_state.h"
#include "app/startup_services.h"
#include "platform/program_directory.h"
#include "store/text_store.h"
#include "ui/main/main_window.h"

namespace orlenta {

void runCreatedStep(ProgramState& state, StartupServices& services, MainWindow& window) {
  // Finished before the update worker exists.
  services.writeUpdateSettings();
  state.windowFlags.clearDerived();
  window.setUpSearchControls();
  // Set before the advertisement worker can start any navigation.
  state.browserEventCounter = 1;
  services.startWorkers();
}

void runExitStep(ProgramState& state, TextStore& store, const std::string& programDirectory) {
  state.handlers.beginEnding();
  store.CloseDatabase();
  unlink(fileInDirectory(programDirectory, "klxd.she").c_str());
  QCoreApplication::exit(0);
}

}  // namespace orlenta
