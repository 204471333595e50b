# Start-up and shutdown: each run of the program is a child process (death
# tests), so every run has its own application object and ends as the program
# ends.
orlenta_add_test(program_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/program/program_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program/program_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program/program_run.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program/program_run.h
  LIBS orlenta_app SQLite::SQLite3 Qt6::Test)
add_dependencies(program_tests hexagram_database)
