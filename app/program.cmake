# Start-up and shutdown, and the executable `orlenta` in the build root
# (beside 六十四.mdb).
target_sources(orlenta_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fatal_type_error.cpp ${CMAKE_CURRENT_LIST_DIR}/fatal_type_error.h
  ${CMAKE_CURRENT_LIST_DIR}/life_cycle_steps.cpp ${CMAKE_CURRENT_LIST_DIR}/life_cycle_steps.h
  ${CMAKE_CURRENT_LIST_DIR}/start_routine.cpp ${CMAKE_CURRENT_LIST_DIR}/start_routine.h
)

add_executable(orlenta ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(orlenta PRIVATE orlenta_app)
set_target_properties(orlenta PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORLENTA_RUNTIME_DIR})
# Defined later (data/), resolved when the build is generated.
add_dependencies(orlenta hexagram_database)
