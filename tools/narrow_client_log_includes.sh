#!/usr/bin/env bash
# Points the sources that include platform/ClientLog.h but use only its
# narrow faces at those faces: writing lines (ClientLogWrite,
# ClientLogWriteText) is platform/ClientLogWrite.h, opening and closing the
# log's file (ClientLogOpen, ClientLogClose, ClientLogIsOpen, ClientLogPath)
# is platform/ClientLogFile.h. A source takes the faces it uses (the write
# face when it uses neither); a header takes both, since its includers may
# use what it brings. Sources that use the rest of the log's face (the
# separator, the hex dump, the time stamp) are left alone, so a change there
# recompiles only them. Safe to run again, for example after merging new
# sources; prints the number of sources it moved.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
moved=0
while read -r file; do
  grep -q '^#include "platform/ClientLog.h"' "$file" || continue
  if grep -q -E '\b(ClientLogWriteSeparator|ClientLogWriteHexDump|LogTimestamp)\b' "$file"; then
    continue
  fi
  faces=()
  if [[ $file != *.cpp ]] || grep -q -E '\bClientLog(Open|Close|IsOpen|Path)\b' "$file"; then
    grep -q '^#include "platform/ClientLogFile.h"' "$file" || faces+=('#include "platform/ClientLogFile.h"')
  fi
  if [[ $file != *.cpp ]] || grep -q -E '\bClientLogWrite(Text)?\b' "$file" ||
    ! grep -q -E '\bClientLog(Open|Close|IsOpen|Path)\b' "$file"; then
    grep -q '^#include "platform/ClientLogWrite.h"' "$file" || faces+=('#include "platform/ClientLogWrite.h"')
  fi
  if [ ${#faces[@]} -eq 0 ]; then
    sed -i '\|^#include "platform/ClientLog.h"$|d' "$file"
  else
    replacement=$(printf '%s\\n' "${faces[@]}")
    sed -i "s|^#include \"platform/ClientLog.h\"\$|${replacement%\\n}|" "$file"
  fi
  moved=$((moved + 1))
done < <(git ls-files '*.cpp' '*.h' '*.inc' | grep -v -E '^platform/ClientLog(Write|File)?\.(h|cpp)$')
echo "narrow_client_log_includes: $moved sources now include platform/ClientLogWrite.h or platform/ClientLogFile.h"
