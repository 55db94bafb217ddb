#!/usr/bin/env bash
# Points the sources that only write lines to the client log (ClientLogWrite,
# ClientLogWriteText) at platform/ClientLogWrite.h instead of
# platform/ClientLog.h, so a change to the rest of the log's face (open,
# close, separator, hex dump, time stamp) recompiles only the sources that use
# it. Sources that use any of those are left alone. Safe to run again, for
# example after merging new sources; prints the number of sources it moved.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
moved=0
while read -r file; do
  grep -q '#include "platform/ClientLog.h"' "$file" || continue
  if grep -q -E '\b(ClientLogWriteSeparator|ClientLogWriteHexDump|ClientLogOpen|ClientLogClose|ClientLogIsOpen|ClientLogPath|LogTimestamp)\b' "$file"; then
    continue
  fi
  sed -i 's|#include "platform/ClientLog.h"|#include "platform/ClientLogWrite.h"|' "$file"
  moved=$((moved + 1))
done < <(git ls-files '*.cpp' '*.h' '*.inc' | grep -v -E '^platform/ClientLog(Write)?\.(h|cpp)$')
echo "narrow_client_log_includes: $moved sources now include platform/ClientLogWrite.h"
