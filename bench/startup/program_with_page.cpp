// The program exactly as built, except that its advertisement page is the
// address given as its one argument (the start-up benchmark serves one on
// 127.0.0.1): what a user with a reachable advertisement page starts.

#include <QUrl>
#include <memory>

#include "app/program_startup_services.h"
#include "app/program_state.h"
#include "app/service_addresses.h"
#include "app/start_routine.h"
#include "platform/message_boxes.h"
#include "platform/program_directory.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const QUrl page(QString::fromLocal8Bit(argv[1]));
  orlenta::QtMessageBoxes messageBoxes;
  orlenta::ProgramSetup setup(orlenta::executableDirectory(), messageBoxes);
  setup.makeStartupServices = [page](orlenta::ProgramContext& context,
                                     orlenta::AdvertisementView& view) -> std::unique_ptr<orlenta::StartupServices> {
    return std::make_unique<orlenta::ProgramStartupServices>(context.programDirectory, context.state, view, page,
                                                             orlenta::defaultUpdateAddress(), context.browserModule);
  };
  int count = 1;  // the program reads no command line
  return orlenta::runProgram(count, argv, setup);
}
