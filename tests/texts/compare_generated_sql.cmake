# Runs the passage generator on the committed inputs and fails unless its
# output equals the committed passages.sql byte for byte.
file(REMOVE "${OUTPUT}")
execute_process(
  COMMAND "${GENERATOR}" "${TEXTS}/周易.txt" "${TEXTS}/hexagrams.sql" "${TEXTS}/EDITORIAL.md" "${OUTPUT}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "passage_generator failed: ${status}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${TEXTS}/passages.sql"
                RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  message(FATAL_ERROR "data/hexagrams/passages.sql is not what tools/passage_generator writes; "
                      "run it again (data/hexagrams/README.md) and commit the result")
endif()
