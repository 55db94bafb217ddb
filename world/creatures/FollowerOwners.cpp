/*
 * Answers questions about a follower's owner from its address and its current action.
 * OwnerCharacter maps an object back to its pool character, and the ride tests check the action
 * against lists of inclusive ranges.
 */
#include "world/creatures/FollowerOwners.h"

#include <cstdint>
#include <initializer_list>

#include "world/CharacterLookup.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

struct Span {
  int first;
  int last;
};

// Any object that is not a player model fails here, whatever its action, so the three ride tests
// report it as lacking.
bool PlayerIn(const OBJECT& o, std::initializer_list<Span> spans) {
  if (o.Type != MODEL_PLAYER) return false;
  for (const Span& s : spans)
    if (o.CurrentAction >= s.first && o.CurrentAction <= s.last) return true;
  return false;
}

}  // namespace

CHARACTER* OwnerCharacter(const OBJECT* owner) {
  if (owner == nullptr) return nullptr;
  // The embedded objects of the pool lie one record apart.
  CHARACTER* first = GetCharacter(0);
  const auto base = reinterpret_cast<uintptr_t>(&first->Object);
  const auto at = reinterpret_cast<uintptr_t>(owner);
  // The order matters: below base the unsigned difference would wrap to a huge number. The
  // remainder rejects addresses inside a record, and the quotient those past the pool's end.
  if (at < base || (at - base) % sizeof(CHARACTER) != 0 || (at - base) / sizeof(CHARACTER) >= kMaxCharacters)
    return nullptr;
  CHARACTER* c = GetCharacter(static_cast<int>((at - base) / sizeof(CHARACTER)));
  // Confirms that the lookup returned the very record the address was computed from.
  return c != nullptr && &c->Object == owner ? c : nullptr;
}

bool IsAngelOwner(const OBJECT* owner) {
  const CHARACTER* c = OwnerCharacter(owner);
  return c != nullptr && IsAngelPlayerNpc(*c);
}

// The reset stamp is the one the recent-skill test reads.
bool IsFreshPlayerObject(const OBJECT& owner) { return owner.UsedSkillRecently(); }

bool LacksFenrirRideAction(const OBJECT& o) {
  return !PlayerIn(o, {{90, 129}, {159, 159}, {163, 163}, {167, 167}, {171, 171}, {175, 175}, {262, 282}});
}

bool LacksHorseRideAction(const OBJECT& o) {
  return !PlayerIn(o, {{58, 59}, {78, 79}, {82, 82}, {84, 84}, {86, 89}});
}

bool LacksMountRideAction(const OBJECT& o) {
  return !PlayerIn(o, {{13, 14}, {36, 37}, {54, 59}, {68, 70}, {74, 75}, {82, 83}, {85, 86}, {134, 135}, {155, 155},
                       {257, 261}});
}

}  // namespace qx::world
