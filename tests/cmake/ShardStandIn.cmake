# A stand-in test executable and its shards, for the scripts that check the
# shard writer (cmake -P; SCRATCH and SHARD_WRITER set by the caller):
#   qx_write_stand_in_shards(<file name> <target> <script lines>...)
# writes SCRATCH/<file name> as a shell script with the body (it answers
# --gtest_list_tests itself), runs the shard writer on it with limits of a
# few seconds (and the road seconds table ROAD_SECONDS, when the caller sets
# it) into SCRATCH/shards.cmake, and writes the CTest file that includes
# them; a failed writer ends the script.
function(qx_write_stand_in_shards file_name target)
  set(stand_in "${SCRATCH}/${file_name}")
  # The lines one by one: a list of them would split at the script's ";".
  set(body "")
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 2 ${last})
    string(APPEND body "${ARGV${i}}")
  endforeach()
  file(WRITE "${stand_in}" "#!/bin/sh\n${body}")
  file(CHMOD "${stand_in}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DTEST_EXECUTABLE=${stand_in}" -DTEST_TARGET=${target}
    "-DTEST_WORKING_DIRECTORY=${SCRATCH}" -DTESTS_PER_SHARD=40 "-DOUTPUT=${SCRATCH}/shards.cmake"
    -DSHARD_TIMEOUT=2 -DROAD_SHARD_TIMEOUT=3 -DFILTER_RUN_TIMEOUT=4 "-DROAD_SECONDS=${ROAD_SECONDS}"
    -P "${SHARD_WRITER}"
    RESULT_VARIABLE written OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT written EQUAL 0)
    message(FATAL_ERROR "the shard writer failed on the stand-in:\n${output}")
  endif()
  file(WRITE "${SCRATCH}/CTestTestfile.cmake" "set(qx_test_environment \"\")\ninclude([==[${SCRATCH}/shards.cmake]==])\n")
endfunction()
