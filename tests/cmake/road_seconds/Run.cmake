# The roads' shards by their measured seconds (cmake -P):
#   cmake -DSCRATCH=<folder> -DSHARD_WRITER=<AddTestShards.cmake> -DCTEST=<ctest> -P Run.cmake
# A stand-in lists a unit test and roads of three suites: two long ones the
# table gives 50 s, three short ones 5 s, and one it does not name. Each long
# road gets a shard of its own, the short ones share one with the unmeasured
# road (15 s), every road shard's COST is the sum of its roads' seconds and
# CTest lists them longest first; the unit shard has none. A table line
# that is not "<suite> <seconds>" fails the writer by its text.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(ROAD_SECONDS "${SCRATCH}/RoadSeconds.txt")
file(WRITE "${ROAD_SECONDS}" "# measured\n\nEndToEndLong 58\nPlaces/EndToEndShort 5\n")
include("${CMAKE_CURRENT_LIST_DIR}/../ShardStandIn.cmake")
qx_write_stand_in_shards(road_tests road
  "if [ \"$1\" = --gtest_list_tests ]; then\n"
  "  printf 'Unit.\\n  Adds\\nEndToEndLong.\\n  First\\n  Second\\nPlaces/EndToEndShort.\\n  A/0\\n  A/1\\n  A/2\\n'\n"
  "  printf 'EndToEndUnmeasured.\\n  Walks\\n'\n"
  "fi\n")

execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=QX_TEST_FILTER --unset=QX_TEST_PROCESSORS
    "${CTEST}" --test-dir "${SCRATCH}" --show-only=json-v1
  RESULT_VARIABLE listed OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ctest could not list the stand-in's shards:\n${errors}")
endif()
# Each shard as "<its gtest filter> <COST>" ("-" for none), in CTest's order.
set(shards "")
string(JSON count LENGTH "${listing}" tests)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON filter GET "${listing}" tests ${i} command 1)
  set(cost "-")
  string(JSON property_count LENGTH "${listing}" tests ${i} properties)
  math(EXPR last_property "${property_count} - 1")
  foreach(p RANGE ${last_property})
    string(JSON property GET "${listing}" tests ${i} properties ${p} name)
    if(property STREQUAL "COST")
      string(JSON cost GET "${listing}" tests ${i} properties ${p} value)
    endif()
  endforeach()
  list(APPEND shards "${filter} ${cost}")
endforeach()
set(expected
  "--gtest_filter=Unit.* -"
  "--gtest_filter=EndToEndLong.First 58.0"
  "--gtest_filter=EndToEndLong.Second 58.0"
  "--gtest_filter=Places/EndToEndShort.*:EndToEndUnmeasured.* 30.0")
if(NOT shards STREQUAL expected)
  list(JOIN shards "\n  " shards)
  list(JOIN expected "\n  " expected)
  message(FATAL_ERROR "the stand-in's shards are\n  ${shards}\nexpected\n  ${expected}")
endif()
# A fresh tree has no measured times: CTest starts the costliest shards
# first and the unit shard, which has no COST, last.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=QX_TEST_FILTER --unset=QX_TEST_PROCESSORS
    "${CTEST}" --test-dir "${SCRATCH}" -j2
  RESULT_VARIABLE ran OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX MATCHALL "Start +[0-9]+: road\\.[0-9]+" started "${output}")
list(TRANSFORM started REPLACE "^Start +[0-9]+: " "")
if(NOT ran EQUAL 0 OR NOT started MATCHES "^road\\.[23];road\\.[23];road\\.4;road\\.1$")
  message(FATAL_ERROR "the stand-in's shards started in the order '${started}', not by their COST:\n${output}")
endif()
file(WRITE "${ROAD_SECONDS}" "EndToEndLong fifty\n")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DTEST_EXECUTABLE=${SCRATCH}/road_tests" -DTEST_TARGET=road
    "-DTEST_WORKING_DIRECTORY=${SCRATCH}" -DTESTS_PER_SHARD=40 "-DOUTPUT=${SCRATCH}/bad.cmake"
    -DSHARD_TIMEOUT=2 -DROAD_SHARD_TIMEOUT=3 -DFILTER_RUN_TIMEOUT=4 "-DROAD_SECONDS=${ROAD_SECONDS}"
    -P "${SHARD_WRITER}"
  RESULT_VARIABLE written OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(written EQUAL 0 OR NOT output MATCHES "'EndToEndLong fifty' in" OR NOT output MATCHES "is not '<suite>")
  message(FATAL_ERROR "a table line without seconds did not fail the writer by its text:\n${output}")
endif()
message(STATUS "road shards: ${shards}")
