# The main window: its layout, its own widgets and its handlers.
target_sources(orlenta_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/main_window.ui
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window.h
  ${CMAKE_CURRENT_LIST_DIR}/raised_banner_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raised_banner_label.h
)
target_link_libraries(orlenta_ui PUBLIC Qt6::WebEngineWidgets orlenta_pictures)
