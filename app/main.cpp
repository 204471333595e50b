// Orlenta: the hexagrams of the Book of Changes.

#include "message_boxes.h"
#include "program_directory.h"
#include "start_routine.h"

int main(int argc, char** argv) {
  orlenta::QtMessageBoxes messageBoxes;
  return orlenta::runProgram(
      argc, argv, orlenta::programSetup(orlenta::executableDirectory(), messageBoxes));
}
