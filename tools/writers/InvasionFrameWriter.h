// The invasion tracker's answers for tests and the fuzz corpus: the state of
// an invasion with its monster rows (0x4E/0x3F), a kill update (0x4E/0x3E)
// and the monster information of head 0xF3 sub-code 0xD4.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct InvasionRowFields {
  int32_t type = 0;
  int32_t killed = 0;
  int32_t total = 0;
};

// C2: the sub-code at 4, the id at 8, the 64-byte name at 12, the seconds
// at 76, the row count at 80 (the rows written unless declared) and 12-byte
// rows from 84.
Bytes MakeInvasionStateFrame(int32_t id, int32_t seconds, const std::string& name,
                             const std::vector<InvasionRowFields>& rows, int32_t declaredCount = -1);

// C1: the sub-code at 3, the id at 8, the type, killed and total after it.
Bytes MakeInvasionKillFrame(int32_t id, int32_t type, int32_t killed, int32_t total);

struct MonsterInfoFields {
  uint16_t type = 0;
  uint16_t level = 0;
  uint32_t life = 0, minDamage = 0, maxDamage = 0, defense = 0, magicDefense = 0, attackRate = 0, defenseRate = 0;
  uint8_t resist[4] = {};
  uint16_t aliveNow = 0;
  uint16_t world = 0xFFFF;
  uint16_t traits = 0;
  uint8_t further = 0;
};
// C1, 47 bytes: the fields little-endian from byte 4.
Bytes MakeMonsterInfoFrame(const MonsterInfoFields& fields);

}  // namespace qx::test
