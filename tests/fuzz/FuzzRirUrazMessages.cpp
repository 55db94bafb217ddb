// Riruraz event messages: any bytes, read as a message of each sub-code in
// turn (byte 3 set to it), leave the event's values inside their ranges and
// never read past the message. Run in world 34 so the battle-state setters
// act.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"

namespace {

void Check() {
  const qx::world::RirUrazValues& v = qx::world::RirUrazState();
  for (const auto& name : v.RankingNames)
    if (name[10] != '\0') std::abort();
  if (v.BossHealthKnown > 1 || v.BattleStarted > 1) std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzRirUrazMessages)(const uint8_t* data, size_t size) {
  qx::world::GetMapManager().WorldActive = 34;
  // Exactly the bytes given, so a read past them is caught.
  std::vector<uint8_t> bytes(data, data + size);
  qx::world::ReadRirUrazMessage(bytes.data(), bytes.size());
  Check();
  if (size >= 4) {
    for (uint8_t subCode : {0, 2, 3, 5, 7, 8, 12}) {
      bytes[3] = subCode;
      qx::world::ReadRirUrazMessage(bytes.data(), bytes.size());
      Check();
    }
  }
  qx::world::GetMapManager().WorldActive = -1;
  return 0;
}
