#pragma once
// The main window's created step and exit step.

#include <string>

namespace orlenta {

class MainWindow;
class StartupServices;
class TextStore;
struct ProgramState;

// Runs when the main window has been created, before it is shown: update
// settings, derived-window flags, the search controls (first search), the
// browser-event counter, then the two workers.
void runCreatedStep(ProgramState& state, StartupServices& services, MainWindow& window);

// Runs when the user closes the main window: from here on no handler runs;
// closes the database, deletes "klxd.she" (result ignored) and ends the event
// loop with exit code 0, after which the start routine releases everything.
void runExitStep(ProgramState& state, TextStore& store, const std::string& programDirectory);

}  // namespace orlenta
