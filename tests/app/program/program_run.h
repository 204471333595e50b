#pragma once
// One run of the program for a test, in the child process of a death test:
// a program directory of the test's own, message boxes that print what they
// show to stderr (the parent matches it) and answer at once, start-up
// services that record their calls.

#include <QString>
#include <functional>
#include <string>

namespace orlenta {

class MainWindow;
struct ProgramSetup;
struct ProgramState;

// Steps that drive the running program; they print what they check.
using TestDriver = std::function<void(MainWindow&, ProgramState&)>;

// Which of the program's own parts a run uses instead of the test's.
struct RealParts {
  bool viewWindows = false;   // the 本卦 fill and the view windows
  bool sideServices = false;  // update.ini, update worker, advertisement panel
};

// Runs the program in `programDirectory` with the test's own boxes (and the
// test's choice and services unless `real` says otherwise; `adjust`, when
// given, changes the setup last), then ends the process with the start
// routine's result.
[[noreturn]] void runProgramForTest(const std::string& programDirectory, TestDriver driver, RealParts real = {},
                                    const std::function<void(ProgramSetup&)>& adjust = {});

// A check inside the child: prints the failure and ends with exit code 3.
void require(bool condition, const char* what);

// Types text into the search box as a user with an input method does,
// replacing its selection.
void typeIntoSearchBox(MainWindow& window, const QString& text);

}  // namespace orlenta
