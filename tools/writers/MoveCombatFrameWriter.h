// Frames of the movement and combat answers as the game server sends them
// (walking, position, teleport, terrain attributes, rain, actions, skills,
// area skills, chain hits, skill ends, damage and deaths), and the move and
// attack requests read back as the server reads them.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

Bytes MakeMoveAnswer(uint16_t key, uint8_t x, uint8_t y, uint8_t direction);
Bytes MakePositionAnswer(uint16_t key, uint8_t x, uint8_t y);
// Warp number 0 teleports inside the world; direction 1..8.
Bytes MakeTeleportAnswer(uint16_t warp, uint8_t world, uint8_t x, uint8_t y, uint8_t direction);
// Entries are the rectangles (x1, y1, x2, y2) or cells (x, y) as bytes;
// declaredCount -1 counts them; c2 sends the same fields in a two-byte-size frame.
Bytes MakeTerrainAttributeAnswer(uint8_t type, uint8_t bits, bool remove, const Bytes& entries, int declaredCount = -1,
                                 bool c2 = false);
Bytes MakeRainAnswer(uint8_t value);
Bytes MakeActionAnswer(uint16_t key, uint8_t direction, uint8_t code, uint16_t target = 0);
// The target key's bit 15 is the success flag.
Bytes MakeSkillAnswer(uint16_t skill, uint16_t caster, uint16_t target);
Bytes MakeMonsterSkillAnswer(uint16_t skill, uint16_t caster, uint16_t target);
Bytes MakeAreaSkillAnswer(uint16_t skill, uint16_t caster, uint8_t x, uint8_t y, uint8_t direction);
Bytes MakeChainHitAnswer(uint16_t caster, uint16_t skill, const std::vector<uint16_t>& targets, int declaredCount = -1);
Bytes MakeSkillEndAnswer(uint16_t skill, uint16_t key);
// 0x11 (22 bytes): target key (bit 15 the reaction flag), damage, shield damage, and
// the hero's life and shield after the hit (read for the hero only), all big-endian;
// the damage flags at 21.
Bytes MakeDamageAnswer(uint16_t key, int32_t damage, int32_t shieldDamage = 0, uint32_t heroLife = 0,
                       uint32_t heroShield = 0, uint8_t flags = 0, bool reaction = false);
// 0x17: victim key, killing skill and killer key, big-endian.
// The damage of a damage answer (as MakeDamageAnswer writes it) on that key;
// -1 for any other frame.
int32_t DamageOfAnswer(const Bytes& frame, uint16_t key);
// The damage of the first damage answer on that key among the frames; -1 when none.
int32_t DamageAmong(const std::vector<Bytes>& frames, uint16_t key);
Bytes MakeDeathAnswer(uint16_t victim, uint16_t skill, uint16_t killer);

// A move request with the request filter removed ([0xD4, x, y, final << 4 | n - 1, steps...]).
struct MoveRequestFields {
  bool valid = false;
  uint8_t startX = 0;
  uint8_t startY = 0;
  uint8_t finalDirection = 0;
  std::vector<uint8_t> steps;  // direction codes 0..7
  // The cell the steps lead to.
  uint8_t endX = 0;
  uint8_t endY = 0;
};
MoveRequestFields ReadMoveRequest(const Bytes& plainBody);

// An attack request with the request filter removed ([0x11, key high, key low, action, direction]).
struct AttackRequestFields {
  bool valid = false;
  uint16_t key = 0;
  uint8_t action = 0;     // 120 for a plain attack
  uint8_t direction = 0;  // 0..7
};
AttackRequestFields ReadAttackRequest(const Bytes& plainBody);

}  // namespace qx::test
