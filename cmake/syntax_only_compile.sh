#!/bin/sh
# The header check's compiler launcher (cmake/QxHeaderCheck.cmake): a check
# source is parsed alone (-fsyntax-only: its diagnostics are the check, and
# the code a compile would go on to generate is a third of its time), and
# the object file the build expects is then written empty, so the next
# build finds it up to date. A precompiled header (-x c++-header) compiles
# as it is.
#   syntax_only_compile.sh <compiler> <arguments>...
object=""
previous=""
for argument in "$@"; do
  if [ "$previous" = -x ] && [ "$argument" = c++-header ]; then
    exec "$@"
  fi
  if [ "$previous" = -o ]; then
    object=$argument
  fi
  previous=$argument
done
"$@" -fsyntax-only || exit
if [ -n "$object" ]; then
  : > "$object"
fi
