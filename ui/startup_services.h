#pragma once
// The side services that the main window's created step starts: writing the
// update settings first, starting the two workers last. The application
// provides them; tests pass their own.

namespace orlenta {

class StartupServices {
 public:
  virtual ~StartupServices() = default;
  // Created step, first: write "update.ini".
  virtual void writeUpdateSettings() = 0;
  // Created step, last: the advertisement worker, then the update worker.
  virtual void startWorkers() = 0;
};

}  // namespace orlenta
