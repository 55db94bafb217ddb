#!/usr/bin/env bash
# Moves sources that only write to the process log (and open or close it)
# from platform/ErrorReport.h to platform/ClientLog.h: their g_ErrorReport
# calls become the ClientLog* functions. Sources that need the class itself
# (CErrorReport and its constants, WriteRaw, the begin marker, the log's own helpers,
# g_ErrorReport as an object) are left alone. Safe to run again, for example
# after merging new sources.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | grep -v -E '^platform/(ErrorReport|ClientLog)\.' | while read -r file; do
  grep -q -E 'g_ErrorReport|"platform/ErrorReport.h"' "$file" || continue
  if grep -q -E 'CErrorReport|qx::client::log::|PreviousLogCutPoint|FormatTimestamp|g_ErrorReport\.(WriteRaw|WriteBeginMarker)|g_ErrorReport([^.]|$)' "$file"; then
    continue
  fi
  sed -i -E \
    -e 's/g_ErrorReport\.(Write|WriteSeparator|WriteHexDump|Open|Close|IsOpen|Path)\(/ClientLog\1(/g' \
    -e 's|#include "platform/ErrorReport.h"|#include "platform/ClientLog.h"|' "$file"
done
