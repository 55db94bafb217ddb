# CI's step times (cmake -P):
#   cmake -DSCRATCH=<folder> -DTIMED_STEP=<.ci/timed_step.sh> -P Run.cmake
# A step that spins until it has taken 1.2 s of processor time shows at least
# 1 s of processors, however long it waited for them; a step that sleeps a
# second shows its wall time and none; a failing step keeps its exit status;
# each line goes to the file QX_STEP_TIMES names as well.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(script [==[
source "$1"
export QX_STEP_TIMES="$2"
# Its own user and system ticks are the 14th and 15th fields of its stat line.
spin() {
  local fields budget=$(( $(getconf CLK_TCK) * 12 / 10 ))
  while :; do
    read -r -a fields < /proc/self/stat
    [ $(( fields[13] + fields[14] )) -ge "$budget" ] && return 0
  done
}
export -f spin
timed_step spin bash -c spin
timed_step rest sleep 1
timed_step failing sh -c 'exit 3' || echo "failing ended $?"
]==])
file(WRITE "${SCRATCH}/steps.sh" "${script}")
execute_process(COMMAND bash "${SCRATCH}/steps.sh" "${TIMED_STEP}" "${SCRATCH}/times"
  RESULT_VARIABLE ran OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
file(READ "${SCRATCH}/times" kept)
foreach(expected "step spin: [0-9]+ s \\(processors [1-9][0-9]* s\\)\n" "step rest: [1-9][0-9]* s \\(processors 0 s\\)\n"
    "step failing: [0-9]+ s \\(processors 0 s\\)\nfailing ended 3\n")
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "no '${expected}' in the steps' output:\n${output}")
  endif()
endforeach()
string(REGEX MATCHALL "step [a-z]+:[^\n]*\n" printed "${output}")
list(JOIN printed "" printed)
if(NOT kept STREQUAL printed)
  message(FATAL_ERROR "QX_STEP_TIMES kept\n${kept}\nwhere the steps printed\n${printed}")
endif()
message(STATUS "step times: ${printed}")
