# The processors a run may use (cmake -P):
#   cmake -DSCRATCH=<folder> -DSHARD_WRITER=<AddTestShards.cmake> -DCTEST=<ctest>
#         -DQX_CMAKE_DIR=<cmake folder> -P Run.cmake
# 1. Kernel CPU lists count as the processors they name.
# 2. This process counts what nproc (the affinity mask) says.
# 3. A stand-in's road shard, read by CTest pinned with taskset to 1, 2 and
#    (where the run may use that many) 8 processors, counts half of them,
#    at least one and at most four: a run pinned to fewer cores than the
#    machine has must not give a road more processors than it holds, or
#    CTest runs every road alone.
include("${QX_CMAKE_DIR}/QxUsableProcessors.cmake")

foreach(case "0=1" "0-14=15" "13-14=2" "0,2-3,7=4" "0-1,4-5,8-11=8" " 3 =1" "=0")
  string(REGEX MATCH "^(.*)=(.*)$" parts "${case}")
  set(list "${CMAKE_MATCH_1}")
  set(expected "${CMAKE_MATCH_2}")
  qx_processor_list_count(count "${list}")
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "the CPU list '${list}' counted ${count}, expected ${expected}")
  endif()
endforeach()

qx_usable_processors(usable)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=OMP_NUM_THREADS --unset=OMP_THREAD_LIMIT nproc
  OUTPUT_VARIABLE nproc OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE nproc_result)
if(NOT nproc_result EQUAL 0 OR NOT usable EQUAL nproc)
  message(FATAL_ERROR "counted ${usable} usable processors where nproc says '${nproc}'")
endif()

# The processors this process may use, one by one, to pin CTest to some.
file(STRINGS /proc/self/status allowed REGEX "^Cpus_allowed_list:")
string(REGEX REPLACE "^Cpus_allowed_list:[ \t]*" "" allowed "${allowed}")
string(REPLACE "," ";" ranges "${allowed}")
set(cpus "")
foreach(range IN LISTS ranges)
  if(range MATCHES "^([0-9]+)-([0-9]+)$")
    foreach(cpu RANGE ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
      list(APPEND cpus ${cpu})
    endforeach()
  else()
    list(APPEND cpus ${range})
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
include("${CMAKE_CURRENT_LIST_DIR}/../ShardStandIn.cmake")
qx_write_stand_in_shards(road_tests road
  "if [ \"$1\" = --gtest_list_tests ]; then printf 'EndToEndStandIn.\\n  Walks\\n'; fi\n")

list(LENGTH cpus available)
set(checked "")
foreach(pinned 1 2 8)
  if(pinned GREATER available)
    continue()
  endif()
  list(SUBLIST cpus 0 ${pinned} chosen)
  list(JOIN chosen "," chosen)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=QX_TEST_FILTER --unset=QX_TEST_PROCESSORS
      taskset -c "${chosen}" "${CTEST}" --test-dir "${SCRATCH}" --show-only=json-v1
    RESULT_VARIABLE listed OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT listed EQUAL 0)
    message(FATAL_ERROR "ctest pinned to ${chosen} could not list the stand-in's shards:\n${errors}")
  endif()
  # CTest lists no PROCESSORS of one, its default.
  set(processors 1)
  string(JSON property_count LENGTH "${listing}" tests 0 properties)
  math(EXPR last_property "${property_count} - 1")
  foreach(p RANGE ${last_property})
    string(JSON property GET "${listing}" tests 0 properties ${p} name)
    if(property STREQUAL "PROCESSORS")
      string(JSON processors GET "${listing}" tests 0 properties ${p} value)
    endif()
  endforeach()
  math(EXPR expected "${pinned} / 2")
  if(expected LESS 1)
    set(expected 1)
  elseif(expected GREATER 4)
    set(expected 4)
  endif()
  if(NOT processors EQUAL expected)
    message(FATAL_ERROR "pinned to ${pinned} processors (${chosen}), the road shard counts '${processors}',"
      " expected ${expected}")
  endif()
  list(APPEND checked "${pinned}: ${processors}")
endforeach()
list(JOIN checked ", " checked)
message(STATUS "${usable} usable processors; a road shard pinned to n counts ${checked}")
