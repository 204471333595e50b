# The update launcher and the advertisement panel: ini writer, process start,
# DocumentAccess and the panel's decision on real Qt WebEngine views, offscreen.
find_package(Qt6 REQUIRED COMPONENTS Network)
orlenta_add_test(services_tests
  SOURCES
    services/test_directory.cpp services/test_directory.h
    services/tiny_http_server.cpp services/tiny_http_server.h
    services/ini_text_editing_test.cpp
    services/update_settings_test.cpp
    services/update_launcher_test.cpp
    services/widget_search_test.cpp
    services/advertisement_panel_test.cpp
  LIBS orlenta_app orlenta_widget_test_main Qt6::Test Qt6::Network)
