#pragma once
// The side services that the main window's created step starts: writing the
// update settings first, starting the workers last. ProgramStartupServices
// are the program's own; tests pass their own.

namespace orlenta {

class StartupServices {
 public:
  virtual ~StartupServices() = default;
  // Created step, first: write "update.ini".
  virtual void writeUpdateSettings() = 0;
  // Created step, last: the advertisement panel (its start after the first
  // frame, the worker that asks for the page), then the update worker.
  virtual void startWorkers() = 0;
};

}  // namespace orlenta
