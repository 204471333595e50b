// Orlenta: the hexagrams of the Book of Changes.

#include "app/start_routine.h"
#include "platform/message_boxes.h"
#include "platform/program_directory.h"

int main(int argc, char** argv) {
  orlenta::QtMessageBoxes messageBoxes;
  const orlenta::ProgramSetup setup(orlenta::executableDirectory(), messageBoxes);
  return orlenta::runProgram(argc, argv, setup);
}
