# Copies the scratch project beside this script into SCRATCH (its .h.in
# headers as .h), builds its header check and fails unless exactly the
# headers in EXPECTED_FAILURES failed to compile alone, and unless the
# headers that compile alone were only parsed: their objects, which a
# compile would give the inline variables they define, are empty.
#   cmake -DSCRATCH=<folder> -DGENERATOR=<generator> -DQX_CMAKE_DIR=<cmake/>
#         "-DEXPECTED_FAILURES=lib/A.h;lib/B.h" -P Run.cmake
file(REMOVE_RECURSE "${SCRATCH}")
set(SOURCE "${SCRATCH}/source")
set(BINARY "${SCRATCH}/build")
file(GLOB_RECURSE files RELATIVE "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_CURRENT_LIST_DIR}/*")
foreach(file IN LISTS files)
  if(file STREQUAL "Run.cmake")
    continue()
  endif()
  string(REGEX REPLACE "\\.in$" "" copy "${file}")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/${file}" "${SOURCE}/${copy}" COPYONLY)
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
  "-DQX_CMAKE_DIR=${QX_CMAKE_DIR}"
  RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the scratch project does not configure:\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --target check_headers -- -k 0
  RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX MATCHALL "lib/[A-Za-z]+\\.h:[0-9]+:[0-9]+: error" errors "${output}")
set(failed)
foreach(error IN LISTS errors)
  string(REGEX REPLACE ":.*" "" header "${error}")
  list(APPEND failed "${header}")
endforeach()
list(REMOVE_DUPLICATES failed)
list(SORT failed)
set(expected ${EXPECTED_FAILURES})
list(SORT expected)
if(NOT failed STREQUAL expected)
  message(FATAL_ERROR "headers that failed alone: '${failed}', expected '${expected}'\n${output}")
endif()
if(expected AND built EQUAL 0)
  message(FATAL_ERROR "the header check passed with headers that do not compile alone\n${output}")
endif()
foreach(header Words Names)
  file(GLOB_RECURSE objects "${BINARY}/CMakeFiles/*/header_check/lib/${header}.h.cpp.o")
  list(LENGTH objects found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "lib/${header}.h has ${found} objects of the header check, not one: '${objects}'")
  endif()
  file(SIZE "${objects}" size)
  if(NOT size EQUAL 0)
    message(FATAL_ERROR "lib/${header}.h was compiled, not only parsed: its object ${objects} has ${size} bytes")
  endif()
endforeach()
message(STATUS "header check: failed alone as expected: ${failed}; the others parsed only")
