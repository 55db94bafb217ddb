/*
 * Builds movement and combat answers as byte frames, and parses move and attack requests and
 * damage answers back into values. A builder appends its fields in wire order to a data buffer,
 * then the frame maker adds the header with the head code. Byte order differs between fields, even
 * within one frame, so the choice of put helper is part of the format. The readers check head and
 * length before they use the contents; the request readers return a default result with valid
 * false on a mismatch.
 */
#include "tools/writers/MoveCombatFrameWriter.h"

#include <initializer_list>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

// High byte first: 0x1234 is stored as 12 34.
void PutMoveFrameBE16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}

void PutMoveFrameBE32(Bytes& b, uint32_t v) {
  PutMoveFrameBE16(b, static_cast<uint16_t>(v >> 16));
  PutMoveFrameBE16(b, static_cast<uint16_t>(v));
}

void PutMoveFrameLE16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

// A frame whose data is 16-bit values, big-endian.
Bytes BigEndianWordsFrame(uint8_t head, std::initializer_list<uint16_t> values) {
  Bytes data;
  for (const uint16_t value : values) PutMoveFrameBE16(data, value);
  return MakeC1Frame(head, data);
}

// Cell offsets indexed by direction code, going once round the compass: 0 is (-1, -1), 2 is (1,
// -1), 4 is (1, 1), 7 is (-1, 0).
constexpr int kMoveRequestStepX[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int kMoveRequestStepY[8] = {-1, -1, -1, 0, 1, 1, 1, 0};

}  // namespace

Bytes MakeMoveAnswer(uint16_t key, uint8_t x, uint8_t y, uint8_t direction) {
  Bytes data;
  PutMoveFrameBE16(data, key);
  // The direction travels in the high four bits, so 3 is sent as 0x30; bits above the low four are
  // lost.
  data.insert(data.end(), {x, y, static_cast<uint8_t>(direction << 4)});
  return MakeC1Frame(0xD4, data);
}

Bytes MakePositionAnswer(uint16_t key, uint8_t x, uint8_t y) {
  Bytes data;
  PutMoveFrameBE16(data, key);
  data.insert(data.end(), {x, y});
  return MakeC1Frame(0x15, data);
}

Bytes MakeTeleportAnswer(uint16_t warp, uint8_t world, uint8_t x, uint8_t y, uint8_t direction) {
  Bytes data{0};
  // The warp number is little-endian and follows a zero byte, unlike the big-endian keys of the
  // answers above.
  PutMoveFrameLE16(data, warp);
  data.insert(data.end(), {world, x, y, direction});
  return MakeC1Frame(0x1C, data);
}

Bytes MakeTerrainAttributeAnswer(uint8_t type, uint8_t bits, bool remove, const Bytes& entries, int declaredCount,
                                 bool c2) {
  // Type 0 entries are four-byte rectangles, the others two-byte cells: eight bytes count as 2
  // rectangles or 4 cells. A declaredCount of 0 or more is sent as given, even if it disagrees
  // with the entries. The count field is a single byte, so 256 would go out as 0.
  const size_t width = type == 0 ? 4 : 2;
  const int count = declaredCount >= 0 ? declaredCount : static_cast<int>(entries.size() / width);
  Bytes data;
  data.reserve(4 + entries.size());
  for (uint8_t byte : {type, bits, static_cast<uint8_t>(remove ? 1 : 0), static_cast<uint8_t>(count)}) data.push_back(byte);
  for (uint8_t byte : entries) data.push_back(byte);
  return c2 ? MakeC2Frame(0x46, data) : MakeC1Frame(0x46, data);
}

Bytes MakeRainAnswer(uint8_t value) { return MakeC1Frame(0x0F, {value}); }

Bytes MakeActionAnswer(uint16_t key, uint8_t direction, uint8_t code, uint16_t target) {
  Bytes data;
  PutMoveFrameBE16(data, key);
  data.insert(data.end(), {direction, code});
  PutMoveFrameBE16(data, target);
  return MakeC1Frame(0x18, data);
}

Bytes MakeSkillAnswer(uint16_t skill, uint16_t caster, uint16_t target) {
  return BigEndianWordsFrame(0x19, {skill, caster, target});
}

Bytes MakeMonsterSkillAnswer(uint16_t skill, uint16_t caster, uint16_t target) {
  Bytes data;
  // Mixed order: the skill is big-endian, the two keys after the zero byte are little-endian.
  PutMoveFrameBE16(data, skill);
  data.push_back(0);
  PutMoveFrameLE16(data, caster);
  PutMoveFrameLE16(data, target);
  return MakeC1Frame(0x69, data);
}

Bytes MakeAreaSkillAnswer(uint16_t skill, uint16_t caster, uint8_t x, uint8_t y, uint8_t direction) {
  Bytes data;
  PutMoveFrameBE16(data, skill);
  PutMoveFrameBE16(data, caster);
  data.insert(data.end(), {x, y, direction});
  return MakeC1Frame(0x1E, data);
}

Bytes MakeChainHitAnswer(uint16_t caster, uint16_t skill, const std::vector<uint16_t>& targets, int declaredCount) {
  Bytes data;
  // The caster comes before the skill here, the reverse of the skill answers.
  PutMoveFrameBE16(data, caster);
  PutMoveFrameBE16(data, skill);
  data.insert(data.end(), {0, 0});
  data.push_back(static_cast<uint8_t>(declaredCount >= 0 ? declaredCount : static_cast<int>(targets.size())));
  for (uint16_t key : targets) PutMoveFrameBE16(data, key);
  return MakeC1Frame(0x1A, data);
}

Bytes MakeSkillEndAnswer(uint16_t skill, uint16_t key) { return BigEndianWordsFrame(0x1B, {skill, key}); }

Bytes MakeDamageAnswer(uint16_t key, int32_t damage, int32_t shieldDamage, uint32_t heroLife, uint32_t heroShield,
                       uint8_t flags, bool reaction) {
  Bytes data;
  // The key keeps 15 bits because bit 15 carries the reaction flag: key 0x0123 with a reaction is
  // sent as 0x8123.
  PutMoveFrameBE16(data, static_cast<uint16_t>((key & 0x7FFF) | (reaction ? 0x8000 : 0)));
  for (const uint32_t value : {static_cast<uint32_t>(damage), static_cast<uint32_t>(shieldDamage), heroLife, heroShield})
    PutMoveFrameBE32(data, value);
  data.push_back(flags);
  return MakeC1Frame(0x11, data);
}

int32_t DamageOfAnswer(const Bytes& frame, uint16_t key) {
  // Nine bytes reach just past the damage field at offsets 5 to 8. Bit 15 is masked on both sides,
  // so a reaction hit still matches its key.
  if (frame.size() < 9 || frame[0] != 0xC1 || frame[2] != 0x11 || ((frame[3] << 8 | frame[4]) & 0x7FFF) != (key & 0x7FFF))
    return -1;
  // The top byte is widened to unsigned before the shift, which keeps it out of an int's sign bit.
  // Bytes 00 00 01 2C give 300.
  return static_cast<int32_t>(static_cast<uint32_t>(frame[5]) << 24 | frame[6] << 16 | frame[7] << 8 | frame[8]);
}

// A damage of 0 counts as found and ends the search; a negative result moves on to the next frame.
int32_t DamageAmong(const std::vector<Bytes>& frames, uint16_t key) {
  for (const Bytes& frame : frames)
    if (const int32_t damage = DamageOfAnswer(frame, key); damage >= 0) return damage;
  return -1;
}

Bytes MakeDeathAnswer(uint16_t victim, uint16_t skill, uint16_t killer) {
  return BigEndianWordsFrame(0x17, {victim, skill, killer});
}

MoveRequestFields ReadMoveRequest(const Bytes& body) {
  MoveRequestFields fields;
  if (body.size() < 4 || body[0] != 0xD4) return fields;
  // n counts the start cell as well, so there are n - 1 steps, packed two to a byte. A low nibble
  // of 3 gives n = 4: three steps in n / 2 = 2 bytes, six bytes in all. With n = 1 there are no
  // step bytes and the end is the start.
  const int n = (body[3] & 0x0F) + 1;
  if (body.size() != 4 + static_cast<size_t>(n / 2)) return fields;
  fields.valid = true;
  fields.startX = body[1];
  fields.startY = body[2];
  fields.finalDirection = static_cast<uint8_t>(body[3] >> 4);
  int x = fields.startX;
  int y = fields.startY;
  for (int i = 1; i < n; ++i) {
    // Odd steps sit in the high nibble, even ones in the low: steps 1 and 2 come from body[4],
    // step 3 from body[5]. The mask 0x07 keeps the code inside the eight-entry step tables.
    const uint8_t packed = body[3 + static_cast<size_t>((i + 1) / 2)];
    const uint8_t code = static_cast<uint8_t>((i % 2 == 1 ? packed >> 4 : packed) & 0x07);
    fields.steps.push_back(code);
    x += kMoveRequestStepX[code];
    y += kMoveRequestStepY[code];
  }
  fields.endX = static_cast<uint8_t>(x);
  fields.endY = static_cast<uint8_t>(y);
  return fields;
}

AttackRequestFields ReadAttackRequest(const Bytes& body) {
  AttackRequestFields fields;
  if (body.size() != 5 || body[0] != 0x11) return fields;
  fields.valid = true;
  fields.key = static_cast<uint16_t>(body[1] << 8 | body[2]);
  fields.action = body[3];
  fields.direction = body[4];
  return fields;
}

}  // namespace qx::test
