# The six hexagram view windows (one layout) and their placement and coordination.
target_sources(orlenta_ui PRIVATE
  view_window.ui
  view_role.h view_role.cpp
  view_window.h view_window.cpp
  view_placement.h view_placement.cpp
  view_fill.h view_fill.cpp
  view_windows.h view_windows.cpp
)
target_link_libraries(orlenta_ui PUBLIC orlenta_pictures)
# Users of ViewWindow::ui() (the tests) need the generated ui_view_window.h.
target_include_directories(orlenta_ui PUBLIC
  $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/orlenta_ui_autogen/include>)
