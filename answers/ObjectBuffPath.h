// The object-buff path every buff change goes through: the buff table's
// check, the visual effects of each id, the per-id special rules, the
// object's buff set and, for the hero, the buff timer, the derived values,
// system texts and the duel-watch windows. Also the two buff answers.
#pragma once

#include <cstdint>

namespace qx::world {
class OBJECT;
}

namespace qx::network {

inline constexpr uint8_t kBuffStateHead = 0x07;
inline constexpr uint8_t kHeroBuffHead = 0x2D;
inline constexpr int kHeroBuffMinSize = 20;

void RegisterObjectBuff(int id, world::OBJECT* object, int seconds);
void UnregisterObjectBuff(int id, world::OBJECT* object);

// The steps inside the path, for the answers that run them one by one.
void CreateBuffEffect(int id, world::OBJECT& object);
void RemoveBuffEffect(int id, world::OBJECT& object);
// True when the id itself goes into (or out of) the set.
bool ApplyBuffSpecialCases(int id, world::OBJECT& object, bool registering);
void StartHeroBuff(int id, world::OBJECT& object, int seconds);
void EndHeroBuff(int id, world::OBJECT& object);
// Drops the other members of the id's exclusive group, then inserts it.
void RegisterExclusiveBuff(world::OBJECT& object, int id);

int ReceiveBuffState(const uint8_t* packet, int size, bool enciphered);
int ReceiveHeroBuff(const uint8_t* packet, int size, bool enciphered);

}  // namespace qx::network
