# Sourced by the tools' scripts before they read their arguments:
# "--help" or "-h" prints the script's opening comment (its usage) on
# standard output, an option the script does not know prints its name and
# the usage on standard error; both exit 2 before the script does any work.
#   source "$(dirname "$0")/answer_usage.sh" "$0" "$@"
qx_usage_text() {
  sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$1"
}

qx_answer_usage() {
  local script=$1 arg
  shift
  for arg in "$@"; do
    case "$arg" in
      --help | -h)
        qx_usage_text "$script"
        exit 2
        ;;
      -*)
        echo "$(basename "$script"): unknown option $arg" >&2
        qx_usage_text "$script" >&2
        exit 2
        ;;
    esac
  done
}

qx_answer_usage "$@"
