// The damage and death answers and the damage number that other answers
// reuse: the hero's life and shield, the health bars, the hunting log, the
// hit reaction, the floating numbers, the start of a death, the desktop
// notice of the hero's death and the falls of the castle events.
#pragma once

#include <cstdint>

namespace qx::world {
class CHARACTER;
class OBJECT;
}  // namespace qx::world

namespace qx::network {

inline constexpr uint8_t kDamageHead = 0x11;
inline constexpr uint8_t kDeathHead = 0x17;
inline constexpr int kDamageMinSize = 22;
inline constexpr int kDeathMinSize = 9;

// Pool index of the character that last started an attack or skill (the
// action answers write it); read as the attacker of a hit on the hero.
extern int g_iLastAttackerIndex;
// The key of the character shown in the target frame; -1 when none.
extern int g_iTargetFrameKey;

int ReceiveAttackDamage(const uint8_t* packet, int size, bool enciphered);
int ReceiveChaosCastleDamage(const uint8_t* packet, int size, bool enciphered);
int ReceiveDie(const uint8_t* packet, int size, bool enciphered);

void ShowDamageNumber(int key, world::OBJECT& object, int damage, uint8_t flags);
// For answers with a damage and a flags byte at 17 (0 when the frame is shorter).
void ShowDamageNumberFromFlags(const uint8_t* packet, int size, int key, world::OBJECT& object, int damage);
void PlayCastleDeathFall(world::CHARACTER& victim, world::OBJECT& object);

}  // namespace qx::network
