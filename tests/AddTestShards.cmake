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
#   -D SHARD_TIMEOUT=<s>       a unit shard's time limit
#   -D ROAD_SHARD_TIMEOUT=<s>  a road shard's time limit
#   -D FILTER_RUN_TIMEOUT=<s>  the limit of a QX_TEST_FILTER run
#
# The written file reads the shards' environment from the variable
# qx_test_environment, which the including file sets.
#
# A run of one suite or test keeps that environment:
#   QX_TEST_FILTER='Suite.*' ctest --test-dir build -R graphics_tests --output-on-failure

set(QX_USABLE_PROCESSORS_MODULE "${CMAKE_CURRENT_LIST_DIR}/../cmake/QxUsableProcessors.cmake")
get_filename_component(QX_USABLE_PROCESSORS_MODULE "${QX_USABLE_PROCESSORS_MODULE}" ABSOLUTE)

foreach(limit SHARD_TIMEOUT ROAD_SHARD_TIMEOUT FILTER_RUN_TIMEOUT)
  if(NOT "${${limit}}" MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "AddTestShards.cmake needs ${limit} in seconds, got '${${limit}}'")
  endif()
endforeach()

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
    set(test_name "${CMAKE_MATCH_1}")
    # Disabled tests (the long runs of tools/) take no shard.
    if(NOT suite STREQUAL "" AND NOT test_name MATCHES "^DISABLED_")
      list(APPEND names "${suite}.${test_name}")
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
  file(WRITE "${OUTPUT}" "add_test([==[${TEST_TARGET}_HAS_NO_TESTS]==] [==[${TEST_TARGET}_HAS_NO_TESTS]==])\n"
    "set_tests_properties([==[${TEST_TARGET}_HAS_NO_TESTS]==] PROPERTIES TIMEOUT ${SHARD_TIMEOUT})\n")
  return()
endif()
# The end-to-end roads (suites named EndToEnd…, after the instantiation's
# name for a parameterised one: Places/EndToEndPlaceRows) each start the client, the
# demo server and an X server of their own and last tens of seconds: they
# go in small shards of their own, which CTest counts as half the processors
# of the run, at most four, so they run beside each other and the rest as
# far as -j allows (a count above -j would make CTest run each one alone).
# The processors of the run are QX_TEST_PROCESSORS when set, else those
# CTest may run on (its affinity mask, so a run under taskset or in a
# container's CPU set counts what it has, not the machine's cores), read
# when CTest reads the file: on two a shard counts one and runs beside a
# unit shard.
set(E2E_PER_SHARD 6)
set(plain_names "")
set(e2e_names "")
foreach(name IN LISTS names)
  if(name MATCHES "^([^./]+/)?EndToEnd")
    list(APPEND e2e_names "${name}")
  else()
    list(APPEND plain_names "${name}")
  endif()
endforeach()
list(LENGTH plain_names plain_total)
list(LENGTH e2e_names e2e_total)
set(shards 0)
if(plain_total GREATER 0)
  math(EXPR shards "(${plain_total} + ${TESTS_PER_SHARD} - 1) / ${TESTS_PER_SHARD}")
  math(EXPR per_shard "(${plain_total} + ${shards} - 1) / ${shards}")
endif()
set(e2e_shards 0)
if(e2e_total GREATER 0)
  math(EXPR e2e_shards "(${e2e_total} + ${E2E_PER_SHARD} - 1) / ${E2E_PER_SHARD}")
  math(EXPR e2e_per_shard "(${e2e_total} + ${e2e_shards} - 1) / ${e2e_shards}")
endif()
math(EXPR all_shards "${shards} + ${e2e_shards}")
string(LENGTH "${all_shards}" digits)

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
  " ENVIRONMENT \"\${qx_test_environment}\" TIMEOUT ${FILTER_RUN_TIMEOUT})\n"
  "  return()\n"
  "endif()\n"
  "if(DEFINED ENV{QX_TEST_PROCESSORS})\n"
  "  set(qx_e2e_processors \"\$ENV{QX_TEST_PROCESSORS}\")\n"
  "else()\n"
  "  include([==[${QX_USABLE_PROCESSORS_MODULE}]==])\n"
  "  qx_usable_processors(qx_e2e_processors)\n"
  "endif()\n"
  "math(EXPR qx_e2e_processors \"\${qx_e2e_processors} / 2\")\n"
  "if(qx_e2e_processors LESS 1)\n"
  "  set(qx_e2e_processors 1)\n"
  "elseif(qx_e2e_processors GREATER 4)\n"
  "  set(qx_e2e_processors 4)\n"
  "endif()\n"
  # A road's client rasterises with as many threads of the software GL
  # driver as its shard holds processors; on one it draws on its own thread,
  # as every other test does.
  "set(qx_e2e_environment \"\${qx_test_environment}\")\n"
  "if(qx_e2e_processors GREATER 1)\n"
  "  list(FILTER qx_e2e_environment EXCLUDE REGEX \"^LP_NUM_THREADS=\")\n"
  "  list(APPEND qx_e2e_environment \"LP_NUM_THREADS=\${qx_e2e_processors}\")\n"
  "endif()\n")
set(index 0)
# Appends to content the shards of the names (after extra: more test
# properties; environment: the name of the variable holding the shards'
# environment), at most per tests each, numbering on from index. With a
# seconds estimate for each test, a shard's COST is their sum: CTest starts
# tests in descending cost while no run has measured them (a fresh build
# tree), so the long shards go first and the short ones fill the last gaps.
function(qx_write_shards per extra environment seconds_each)
  set(list_names ${ARGN})
  list(LENGTH list_names list_total)
  set(first 0)
  while(first LESS list_total)
    math(EXPR index "${index} + 1")
    math(EXPR length "${list_total} - ${first}")
    if(length GREATER per)
      set(length ${per})
    endif()
    list(SUBLIST list_names ${first} ${length} shard_names)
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
      " ENVIRONMENT \"\${${environment}}\"${extra}")
    if(seconds_each GREATER 0)
      math(EXPR cost "${length} * ${seconds_each}")
      string(APPEND content " COST ${cost}")
    endif()
    string(APPEND content ")\n")
  endwhile()
  set(content "${content}" PARENT_SCOPE)
  set(index ${index} PARENT_SCOPE)
endfunction()
if(plain_total GREATER 0)
  qx_write_shards(${per_shard} " TIMEOUT ${SHARD_TIMEOUT}" qx_test_environment 0 ${plain_names})
endif()
if(e2e_total GREATER 0)
  # A road takes 10 to 60 s; a unit shard rarely more than a few.
  qx_write_shards(${e2e_per_shard} " PROCESSORS \${qx_e2e_processors} TIMEOUT ${ROAD_SHARD_TIMEOUT}" qx_e2e_environment 15
    ${e2e_names})
endif()
file(WRITE "${OUTPUT}" "${content}")
