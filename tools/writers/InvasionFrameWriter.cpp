/*
 * Builds three kinds of server frame by appending fields to a payload, numbers low byte first, and
 * passing it with its head to the C1 or C2 frame maker. The order of the appends is the layout, so
 * moving one shifts every field after it.
 */
#include "tools/writers/InvasionFrameWriter.h"

#include <algorithm>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

void PutU16(Bytes& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(Bytes& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutI32(Bytes& out, int32_t value) { PutU32(out, static_cast<uint32_t>(value)); }

}  // namespace

Bytes MakeInvasionStateFrame(int32_t id, int32_t seconds, const std::string& name,
                             const std::vector<InvasionRowFields>& rows, int32_t declaredCount) {
  Bytes data{0x3F, 0, 0, 0};
  PutI32(data, id);
  // The name field is always 64 bytes, padded with zeros; a longer name is cut and then has no
  // closing zero.
  Bytes field(64, 0);
  std::copy_n(name.begin(), std::min<size_t>(name.size(), field.size()), field.begin());
  data.insert(data.end(), field.begin(), field.end());
  PutI32(data, seconds);
  // A count of 0 or more is written as given, even when it differs from the rows that follow; a
  // negative one gives the real number.
  PutI32(data, declaredCount >= 0 ? declaredCount : static_cast<int32_t>(rows.size()));
  for (const InvasionRowFields& row : rows) {
    PutI32(data, row.type);
    PutI32(data, row.killed);
    PutI32(data, row.total);
  }
  return MakeC2Frame(0x4E, data);
}

Bytes MakeInvasionKillFrame(int32_t id, int32_t type, int32_t killed, int32_t total) {
  Bytes data{0x3E, 0, 0, 0, 0};
  PutI32(data, id);
  PutI32(data, type);
  PutI32(data, killed);
  PutI32(data, total);
  return MakeC1Frame(0x4E, data);
}

Bytes MakeMonsterInfoFrame(const MonsterInfoFields& f) {
  Bytes data{0xD4};
  PutU16(data, f.type);
  PutU16(data, f.level);
  for (uint32_t v : {f.life, f.minDamage, f.maxDamage, f.defense, f.magicDefense, f.attackRate, f.defenseRate})
    PutU32(data, v);
  // The four resistances are single bytes, copied in array order.
  data.insert(data.end(), f.resist, f.resist + 4);
  PutU16(data, f.aliveNow);
  PutU16(data, f.world);
  PutU16(data, f.traits);
  data.push_back(f.further);
  return MakeC1Frame(0xF3, data);
}

}  // namespace qx::test
