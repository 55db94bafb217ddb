// The tests the followers make of their owners: the angel NPC, a player
// object just made, and the riding actions each mount kind shows under.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

class CHARACTER;

// The character of the pool whose object the owner is; null for any other object.
CHARACTER* OwnerCharacter(const OBJECT* owner);
// The object of the angel-NPC character of the pool.
bool IsAngelOwner(const OBJECT* owner);
// A player-model object reset less than two seconds ago.
bool IsFreshPlayerObject(const OBJECT& owner);
// True unless the owner is a player model in one of the kind's riding actions.
bool LacksFenrirRideAction(const OBJECT& owner);
bool LacksHorseRideAction(const OBJECT& owner);
bool LacksMountRideAction(const OBJECT& owner);

}  // namespace qx::world
