# Runs the commentary generator on the committed inputs and fails unless its
# output equals the committed notes.sql byte for byte.
file(REMOVE "${OUTPUT}")
execute_process(
  COMMAND "${GENERATOR}" "${COMMENTARY}" "${PASSAGES}" "${OUTPUT}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "commentary_generator failed: ${status}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${COMMENTARY}/notes.sql"
                RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  message(FATAL_ERROR "data/commentary/notes.sql is not what tools/commentary_generator writes; "
                      "run it again (data/commentary/README.md) and commit the result")
endif()
