#pragma once
// The update worker: starts "update.exe" of the program directory on a thread
// of its own and ends; nothing waits for the update program.

#include <string>

namespace orlenta {

// The worker's whole job, run on the calling thread: starts
// programDirectory + "/update.exe" without arguments in the program directory.
// True when it was started; a missing or non-executable file gives false and
// nothing else happens.
bool launchUpdateProgram(const std::string& programDirectory);

// Runs launchUpdateProgram on a new detached thread and returns at once.
void startUpdateWorker(std::string programDirectory);

}  // namespace orlenta
