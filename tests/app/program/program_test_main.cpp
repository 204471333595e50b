// Every run of the program happens in a death test's child process, which
// makes its own application object; this process makes none.
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
