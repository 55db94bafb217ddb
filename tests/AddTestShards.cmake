# Run after a test executable links (cmake -P): lists its tests and writes
# the CTest file that registers them as a few shards, each one process
# running a run of consecutive tests (a whole suite as "Suite.*"), so the
# suite pays one process start per shard instead of one per test.
#
#   -D TEST_EXECUTABLE=<file>  the test executable
#   -D TEST_TARGET=<name>      its target name, the shards' name stem
#   -D TEST_WORKING_DIRECTORY=<folder>
#   -D TESTS_PER_SHARD=<n>     the largest shard
#   -D OUTPUT=<file>           the CTest file written
#
# The written file reads the shards' environment from the variable
# qx_test_environment, which the including file sets.
#
# A run of one suite or test keeps that environment:
#   QX_TEST_FILTER='Suite.*' ctest --test-dir build -R graphics_tests --output-on-failure

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIRECTORY}"
  TIMEOUT 60
  RESULT_VARIABLE result
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# Lines are "Suite." and "  Test", either followed by "  # TypeParam = …" or
# "  # GetParam() = …"; any other line (a start-up notice) is not a name.
string(REGEX REPLACE "  +#[^\n]*" "" listing "${listing}")
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(names "")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ ]+)$")
    if(NOT suite STREQUAL "")
      list(APPEND names "${suite}.${CMAKE_MATCH_1}")
      math(EXPR "count_${suite}" "${count_${suite}} + 1")
    endif()
  elseif(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("count_${suite}" 0)
  else()
    set(suite "")
  endif()
endforeach()

list(LENGTH names total)
if(total EQUAL 0)
  file(WRITE "${OUTPUT}" "add_test([==[${TEST_TARGET}_HAS_NO_TESTS]==] [==[${TEST_TARGET}_HAS_NO_TESTS]==])\n")
  return()
endif()
math(EXPR shards "(${total} + ${TESTS_PER_SHARD} - 1) / ${TESTS_PER_SHARD}")
math(EXPR per_shard "(${total} + ${shards} - 1) / ${shards}")
string(LENGTH "${shards}" digits)

# One shard's filter: the suites it holds whole as "Suite.*", the rest by name.
macro(qx_shard_flush_run)
  if(NOT run_suite STREQUAL "")
    if(run_count EQUAL "${count_${run_suite}}")
      list(APPEND patterns "${run_suite}.*")
    else()
      list(APPEND patterns ${run_tests})
    endif()
  endif()
endmacro()
function(qx_shard_filter out)
  set(patterns "")
  set(run_suite "")
  set(run_tests "")
  set(run_count 0)
  foreach(name IN LISTS ARGN)
    string(REGEX REPLACE "\\.[^.]*$" "" name_suite "${name}")
    if(NOT name_suite STREQUAL run_suite)
      qx_shard_flush_run()
      set(run_suite "${name_suite}")
      set(run_tests "")
      set(run_count 0)
    endif()
    list(APPEND run_tests "${name}")
    math(EXPR run_count "${run_count} + 1")
  endforeach()
  qx_shard_flush_run()
  list(JOIN patterns ":" filter)
  set(${out} "${filter}" PARENT_SCOPE)
endfunction()

# QX_TEST_FILTER in CTest's environment (a --gtest_filter pattern) runs the
# matching tests of each executable in one process instead of the shards.
string(CONCAT content "# Written by tests/AddTestShards.cmake from ${TEST_TARGET} --gtest_list_tests (${total} tests).\n"
  "if(DEFINED ENV{QX_TEST_FILTER})\n"
  "  add_test([==[${TEST_TARGET}]==] [==[${TEST_EXECUTABLE}]==] \"--gtest_filter=\$ENV{QX_TEST_FILTER}\")\n"
  "  set_tests_properties([==[${TEST_TARGET}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIRECTORY}]==]"
  " ENVIRONMENT \"\${qx_test_environment}\")\n"
  "  return()\n"
  "endif()\n")
set(index 0)
set(first 0)
while(first LESS total)
  math(EXPR index "${index} + 1")
  math(EXPR length "${total} - ${first}")
  if(length GREATER per_shard)
    set(length ${per_shard})
  endif()
  list(SUBLIST names ${first} ${length} shard_names)
  math(EXPR first "${first} + ${length}")
  qx_shard_filter(filter ${shard_names})
  set(number "000000${index}")
  string(LENGTH "${number}" number_length)
  math(EXPR number_start "${number_length} - ${digits}")
  string(SUBSTRING "${number}" ${number_start} ${digits} number)
  set(test "${TEST_TARGET}.${number}")
  string(APPEND content
    "add_test([==[${test}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIRECTORY}]==]"
    " ENVIRONMENT \"\${qx_test_environment}\")\n")
endwhile()
file(WRITE "${OUTPUT}" "${content}")
