# The main window on real widgets, offscreen, with the built 六十四.mdb.
orlenta_add_test(main_window_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/main_window_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
  LIBS orlenta_ui orlenta_store Qt6::Test)
add_dependencies(main_window_tests hexagram_database)
