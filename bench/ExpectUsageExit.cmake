# Runs a benchmark program with a flag it does not know: it must print the
# usage and exit with 1 (not crash, not run anything).
execute_process(COMMAND "${BENCH_PROGRAM}" --no_such_flag=1
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "exit '${result}' instead of 1\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "--benchmark_filter")
  message(FATAL_ERROR "no usage printed\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "unknown flag --no_such_flag=1")
  message(FATAL_ERROR "the unknown flag is not named\n${out}${err}")
endif()
message(STATUS "usage printed, exit 1")
