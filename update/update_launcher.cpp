#include "update/update_launcher.h"

#include <system_error>
#include <thread>

#include "update/detached_process.h"

namespace orlenta {

bool launchUpdateProgram(const std::string& programDirectory) {
  return startDetachedProcess(programDirectory + "/update.exe", programDirectory);
}

void startUpdateWorker(std::string programDirectory) {
  try {
    std::thread([directory = std::move(programDirectory)] { launchUpdateProgram(directory); }).detach();
  } catch (const std::system_error&) {
    // No thread, no update: the start goes on without it.
  }
}

}  // namespace orlenta
