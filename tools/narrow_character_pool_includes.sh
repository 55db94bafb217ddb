#!/usr/bin/env bash
# Points the sources that only look records up in the character pool (by slot
# or key, the pool's size, the hero's record) at world/CharacterLookup.h
# instead of world/CharacterPool.h, so a change to the pool's class or its
# pool-wide steps recompiles only the sources that use them. Sources that
# name the class (CGMCharacter), its members or the pool-wide steps are left
# alone (the look-up header brings the record's own includes, <memory> among
# them). Safe to run again, for example
# after merging new sources; prints the number of sources it moved.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/answer_usage.sh" "$0" "$@"
cd "$(dirname "$0")/.."
moved=0
while read -r file; do
  grep -q '#include "world/CharacterPool.h"' "$file" || continue
  if grep -q -E '\b(CGMCharacter|GetSpareCharacter|SetAllPlayersAction|ReleaseCharacterRenderData)\b' "$file"; then
    continue
  fi
  sed -i 's|#include "world/CharacterPool.h"|#include "world/CharacterLookup.h"|' "$file"
  moved=$((moved + 1))
done < <(git ls-files '*.cpp' '*.h' '*.inc' | grep -v -E '^world/Character(Pool|Lookup)\.(h|cpp)$')
echo "narrow_character_pool_includes: $moved sources now include world/CharacterLookup.h"
