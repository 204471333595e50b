# The hexagram view windows on real widgets, offscreen, on both screen sizes.
set(view_windows_test_support
  view_windows_harness.h view_windows_harness.cpp view_windows_test_main.cpp)
set(view_windows_test_libs orlenta_ui orlenta_pictures SQLite::SQLite3 Qt6::Test)

orlenta_add_test(view_windows_tests
  SOURCES view_windows_test.cpp ${view_windows_test_support}
  LIBS ${view_windows_test_libs})
orlenta_add_test(view_windows_small_screen_tests
  SOURCES view_windows_small_screen_test.cpp ${view_windows_test_support}
  LIBS ${view_windows_test_libs}
  SCREEN screen-1024x768.json)

foreach(test_target view_windows_tests view_windows_small_screen_tests)
  # program_state.h only; the app library itself is not needed.
  target_include_directories(${test_target} PRIVATE ${CMAKE_SOURCE_DIR}/app)
  # The tests read the built 六十四.mdb.
  add_dependencies(${test_target} hexagram_database)
  # ui_view_window.h comes from orlenta_ui; nothing to generate here.
  set_target_properties(${test_target} PROPERTIES AUTOUIC OFF AUTOMOC OFF)
endforeach()
