# The update launcher and the advertisement panel, with their build-time addresses.
set(ORLENTA_AD_URL "http://www.orlenta.example/gg" CACHE STRING
  "Advertisement page loaded into the main window's panel")
set(ORLENTA_UPDATE_URL "http://www.orlenta.example/update/" CACHE STRING
  "Update address written into update.ini")

target_sources(orlenta_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ini_text_editing.cpp ${CMAKE_CURRENT_LIST_DIR}/ini_text_editing.h
  ${CMAKE_CURRENT_LIST_DIR}/ini_file_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/ini_file_writer.h
  ${CMAKE_CURRENT_LIST_DIR}/gbk_text.cpp ${CMAKE_CURRENT_LIST_DIR}/gbk_text.h
  ${CMAKE_CURRENT_LIST_DIR}/update_settings.cpp ${CMAKE_CURRENT_LIST_DIR}/update_settings.h
  ${CMAKE_CURRENT_LIST_DIR}/detached_process.cpp ${CMAKE_CURRENT_LIST_DIR}/detached_process.h
  ${CMAKE_CURRENT_LIST_DIR}/update_launcher.cpp ${CMAKE_CURRENT_LIST_DIR}/update_launcher.h
  ${CMAKE_CURRENT_LIST_DIR}/widget_search.cpp ${CMAKE_CURRENT_LIST_DIR}/widget_search.h
  ${CMAKE_CURRENT_LIST_DIR}/document_access.cpp ${CMAKE_CURRENT_LIST_DIR}/document_access.h
  ${CMAKE_CURRENT_LIST_DIR}/advertisement_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/advertisement_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/advertisement_worker.cpp ${CMAKE_CURRENT_LIST_DIR}/advertisement_worker.h
  ${CMAKE_CURRENT_LIST_DIR}/service_addresses.cpp ${CMAKE_CURRENT_LIST_DIR}/service_addresses.h
  ${CMAKE_CURRENT_LIST_DIR}/side_services.cpp ${CMAKE_CURRENT_LIST_DIR}/side_services.h
)
target_link_libraries(orlenta_app PUBLIC Qt6::WebEngineWidgets)

# Only the one file that holds the addresses is rebuilt when they change.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/service_addresses.cpp PROPERTIES
  COMPILE_DEFINITIONS "ORLENTA_AD_URL=\"${ORLENTA_AD_URL}\";ORLENTA_UPDATE_URL=\"${ORLENTA_UPDATE_URL}\"")
