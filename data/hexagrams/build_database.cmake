# Builds the hexagram database from its SQL sources, all or nothing:
#   cmake -DSQLITE3=<sqlite3 program> -DSOURCES=<hexagrams.sql>|<passages.sql>|<notes.sql>|<text_characters.sql>
#         -DOUTPUT=<六十四.mdb> -P build_database.cmake
# The sources (separated by |) are run in order into one database. It is
# written to a temporary file first and renamed when complete, so a failed
# build never leaves a partial database behind.
set(partial "${OUTPUT}.partial")
file(REMOVE "${partial}")
string(REPLACE "|" ";" sources "${SOURCES}")
foreach(source IN LISTS sources)
  execute_process(
    COMMAND "${SQLITE3}" -bail -batch "${partial}"
    INPUT_FILE "${source}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    file(REMOVE "${partial}")
    message(FATAL_ERROR "building ${OUTPUT} from ${source} failed: ${status} ${errors}")
  endif()
endforeach()
file(RENAME "${partial}" "${OUTPUT}")
