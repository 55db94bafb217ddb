# Sourced by .ci/run and test.sh: timed_step NAME COMMAND... runs the
# command, then prints its wall time as "step NAME: N s" and adds that
# line to the file QX_STEP_TIMES names (when set), which .ci/run prints
# at its end. A failing command keeps its exit status.
timed_step() {
  local name=$1 start status=0 line
  shift
  start=$(date +%s)
  "$@" || status=$?
  line="step $name: $(( $(date +%s) - start )) s"
  echo "$line"
  if [ -n "${QX_STEP_TIMES:-}" ]; then echo "$line" >> "$QX_STEP_TIMES"; fi
  return "$status"
}
