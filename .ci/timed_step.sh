# Sourced by .ci/run and test.sh: timed_step NAME COMMAND... runs the
# command, then prints its wall time and the processor time it and its
# children took (user and system, of the children it waited for) as
# "step NAME: N s (processors M s)" and adds that line to the file
# QX_STEP_TIMES names (when set), which .ci/run prints at its end. On a
# machine whose other work shares the run's processors the wall time grows
# and the processor time stays near what the step itself needs. A failing
# command keeps its exit status.

# The processor time this shell's waited-for children have taken so far, in
# clock ticks (read in this shell: a command substitution would read a
# subshell's own children).
qx_children_ticks() {
  local fields
  read -r -a fields < /proc/$$/stat
  # The children's user and system time are the 16th and 17th fields of the
  # stat line (the shell's name before them, "(bash)", holds no space).
  qx_ticks=$(( fields[15] + fields[16] ))
}

timed_step() {
  local name=$1 start status=0 line ticks
  shift
  start=$(date +%s)
  qx_children_ticks
  ticks=$qx_ticks
  "$@" || status=$?
  qx_children_ticks
  line="step $name: $(( $(date +%s) - start )) s (processors $(( (qx_ticks - ticks) / $(getconf CLK_TCK) )) s)"
  echo "$line"
  if [ -n "${QX_STEP_TIMES:-}" ]; then echo "$line" >> "$QX_STEP_TIMES"; fi
  return "$status"
}
