# The tests' time limits (cmake -P):
#   cmake -DSCRATCH=<folder> -DSHARD_WRITER=<AddTestShards.cmake> -DCTEST=<ctest>
#         -DBUILD_TREE=<build tree> -P Run.cmake
# 1. A stand-in test executable lists a unit test and a road and, run, sleeps
#    a minute (bounded, so nothing outlives a failed check). The shard writer puts it in shards with limits of a few
#    seconds; a CTest run of them must fail both shards on their own limits
#    instead of waiting.
# 2. Every test CTest lists in the build tree carries a limit.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
include("${CMAKE_CURRENT_LIST_DIR}/../ShardStandIn.cmake")
qx_write_stand_in_shards(hanging_tests hanging
  "if [ \"$1\" = --gtest_list_tests ]; then printf 'Hang.\\n  Forever\\nEndToEndHang.\\n  Forever\\n'; exit 0; fi\n"
  "exec sleep 60\n")
string(TIMESTAMP started "%s")
# QX_TEST_FILTER of the outer run would turn the shards into one filter run.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=QX_TEST_FILTER "${CTEST}" --test-dir "${SCRATCH}" -V -j2
  RESULT_VARIABLE ran OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 90)
string(TIMESTAMP ended "%s")
math(EXPR seconds "${ended} - ${started}")
if(ran EQUAL 0)
  message(FATAL_ERROR "a run of hanging shards passed:\n${output}")
endif()
# -V starts each line of a test with its number.
foreach(expected "\n1: Test timeout computed to be: 2\n" "\n2: Test timeout computed to be: 3\n"
    "hanging.1 [.]+[*]+Timeout" "hanging.2 [.]+[*]+Timeout")
  string(REGEX MATCH "${expected}" found "${output}")
  if(NOT found)
    message(FATAL_ERROR "no '${expected}' in the run of hanging shards:\n${output}")
  endif()
endforeach()
if(seconds GREATER 30)
  message(FATAL_ERROR "the hanging shards took ${seconds} s against limits of 2 and 3 s:\n${output}")
endif()

execute_process(COMMAND "${CTEST}" --test-dir "${BUILD_TREE}" --show-only=json-v1
  RESULT_VARIABLE listed OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ctest --show-only failed in ${BUILD_TREE}:\n${errors}")
endif()
string(JSON count LENGTH "${listing}" tests)
set(unlimited "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${listing}" tests ${i} name)
    set(limit 0)
    string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${i} properties)
    if(NOT none)
      string(JSON property_count LENGTH "${properties}")
      math(EXPR last_property "${property_count} - 1")
      foreach(p RANGE ${last_property})
        string(JSON property GET "${properties}" ${p} name)
        if(property STREQUAL "TIMEOUT")
          string(JSON limit GET "${properties}" ${p} value)
        endif()
      endforeach()
    endif()
    if(NOT limit GREATER 0)
      list(APPEND unlimited "${name}")
    endif()
  endforeach()
endif()
if(unlimited)
  list(JOIN unlimited "\n  " unlimited)
  message(FATAL_ERROR "tests without a time limit:\n  ${unlimited}")
endif()
message(STATUS "hanging shards failed on their limits in ${seconds} s; all ${count} tests have a limit")
