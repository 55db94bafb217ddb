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
#   -D ROAD_SECONDS=<file>     optional: the measured seconds of a road of
#                              each road suite (tests/main/RoadSeconds.txt)
#
# The written file reads the shards' environment from the variable
# qx_test_environment, which the including file sets. With QX_TEST_REPORTS
# naming a folder in CTest's environment, each shard writes its gtest XML
# report there as <shard>.xml (tools/road_seconds.sh reads the roads' times
# from them; gtest's own unique names collide between shards started at once).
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

# What a road of each suite takes, as measured (ROAD_SECONDS: "<suite>
# <seconds>" lines, "#" comments); a suite the table does not name counts
# kRoadSecondsUnmeasured. The roads last from a few seconds to more than a
# minute, so a shard of six could take a minute or five: a shard takes the
# roads in their order up to six, and no more once the next would lift its
# measured seconds over ROAD_SHARD_SECONDS (a longer road has a shard of its
# own); its COST is their sum. CTest starts tests in descending cost while no run has
# measured them (a fresh build tree), so the longest shards go first and the
# short ones fill the last gaps; nothing long is left to start at the end.
set(kRoadSecondsUnmeasured 15)
set(ROAD_SHARD_SECONDS 60)
if(DEFINED ROAD_SECONDS AND NOT ROAD_SECONDS STREQUAL "")
  if(NOT EXISTS "${ROAD_SECONDS}")
    message(FATAL_ERROR "AddTestShards.cmake: the road seconds table ${ROAD_SECONDS} does not exist")
  endif()
  file(STRINGS "${ROAD_SECONDS}" seconds_lines)
  foreach(line IN LISTS seconds_lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    elseif(line MATCHES "^([^ \t]+)[ \t]+([0-9]+)[ \t]*$")
      set("road_seconds_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    else()
      message(FATAL_ERROR "AddTestShards.cmake: '${line}' in ${ROAD_SECONDS} is not '<suite> <seconds>'")
    endif()
  endforeach()
endif()
# The roads in their order, cut into shards: e2e_shard_<n> holds the names
# of shard n (from 1), e2e_cost_<n> their seconds.
set(e2e_shards 0)
set(filled ${E2E_PER_SHARD})
set(filled_seconds 0)
foreach(name IN LISTS e2e_names)
  string(REGEX REPLACE "\\.[^.]*$" "" name_suite "${name}")
  if(DEFINED "road_seconds_${name_suite}")
    set(seconds "${road_seconds_${name_suite}}")
  else()
    set(seconds ${kRoadSecondsUnmeasured})
  endif()
  math(EXPR with_it "${filled_seconds} + ${seconds}")
  if(filled EQUAL E2E_PER_SHARD OR (filled GREATER 0 AND with_it GREATER ROAD_SHARD_SECONDS))
    math(EXPR e2e_shards "${e2e_shards} + 1")
    set("e2e_shard_${e2e_shards}" "")
    set(filled 0)
    set(filled_seconds 0)
  endif()
  list(APPEND "e2e_shard_${e2e_shards}" "${name}")
  math(EXPR filled "${filled} + 1")
  math(EXPR filled_seconds "${filled_seconds} + ${seconds}")
  set("e2e_cost_${e2e_shards}" ${filled_seconds})
endforeach()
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
# Appends to content a shard of the names (extra: more test properties;
# environment: the name of the variable holding the shard's environment;
# cost: its COST, none when empty), numbered on from index.
function(qx_write_shard extra environment cost)
  math(EXPR index "${index} + 1")
  qx_shard_filter(filter ${ARGN})
  set(number "000000${index}")
  string(LENGTH "${number}" number_length)
  math(EXPR number_start "${number_length} - ${digits}")
  string(SUBSTRING "${number}" ${number_start} ${digits} number)
  set(test "${TEST_TARGET}.${number}")
  string(APPEND content
    "add_test([==[${test}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIRECTORY}]==]"
    " ENVIRONMENT \"\${${environment}}\"${extra}")
  if(NOT cost STREQUAL "")
    string(APPEND content " COST ${cost}")
  endif()
  string(APPEND content ")\n"
    "if(DEFINED ENV{QX_TEST_REPORTS})\n"
    "  set_tests_properties([==[${test}]==] PROPERTIES ENVIRONMENT"
    " \"\${${environment}};GTEST_OUTPUT=xml:\$ENV{QX_TEST_REPORTS}/${test}.xml\")\n"
    "endif()\n")
  set(content "${content}" PARENT_SCOPE)
  set(index ${index} PARENT_SCOPE)
endfunction()
if(plain_total GREATER 0)
  set(first 0)
  while(first LESS plain_total)
    math(EXPR length "${plain_total} - ${first}")
    if(length GREATER per_shard)
      set(length ${per_shard})
    endif()
    list(SUBLIST plain_names ${first} ${length} shard_names)
    math(EXPR first "${first} + ${length}")
    qx_write_shard(" TIMEOUT ${SHARD_TIMEOUT}" qx_test_environment "" ${shard_names})
  endwhile()
endif()
if(e2e_shards GREATER 0)
  foreach(shard RANGE 1 ${e2e_shards})
    qx_write_shard(" PROCESSORS \${qx_e2e_processors} TIMEOUT ${ROAD_SHARD_TIMEOUT}" qx_e2e_environment
      ${e2e_cost_${shard}} ${e2e_shard_${shard}})
  endforeach()
endif()
file(WRITE "${OUTPUT}" "${content}")
