# Builds the hexagram database from its SQL source, all or nothing:
#   cmake -DSQLITE3=<sqlite3 program> -DSOURCE=<hexagrams.sql> -DOUTPUT=<六十四.mdb> -P build_database.cmake
# The database is written to a temporary file first and renamed when complete,
# so a failed build never leaves a partial database behind.
set(partial "${OUTPUT}.partial")
file(REMOVE "${partial}")
execute_process(
  COMMAND "${SQLITE3}" -bail -batch "${partial}"
  INPUT_FILE "${SOURCE}"
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  file(REMOVE "${partial}")
  message(FATAL_ERROR "building ${OUTPUT} from ${SOURCE} failed: ${status} ${errors}")
endif()
file(RENAME "${partial}" "${OUTPUT}")
