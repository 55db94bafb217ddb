// Where the companion of an equipped item goes: the pets of the pet table to
// the pet process, the followers of follower items (and of the classic
// companion items 6656 to 6660 and 6693) to the follower manager.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// The world's follower objects that follower items bring.
class IFollowerManager {
 public:
  virtual ~IFollowerManager() = default;
  // Whether the follower table names the item type.
  virtual bool IsFollowerItemType(int /*itemType*/) { return false; }
  // A follower of the model for the owner in the companion slot.
  virtual void SpawnForOwner(int /*model*/, const float* /*position*/, OBJECT& /*owner*/, int /*subKind*/,
                             int /*slot*/) {}
  // The followers the table gives the item type.
  virtual void SpawnForItemType(int /*itemType*/, const float* /*position*/, OBJECT& /*owner*/, int /*slot*/) {}
  // Frees the owner's followers of a companion slot (-1 every slot).
  virtual void RemoveOwner(OBJECT& /*owner*/, int /*slot*/) {}
};
IFollowerManager& FollowerManager();
// Registers the follower manager without owning it; null goes back to none.
void SetFollowerManager(IFollowerManager* manager);

// The follower model of a classic companion item; 0 for the items whose
// followers come from the table.
int ClassicFollowerModel(int itemType, int subKind);

// Attaches the companion of an equipped item; false for an item that brings none.
bool CreateCharacterPet(int itemType, int model, int subKind, CHARACTER* character, int slot);
// Detaches it (slot -2 counts as -1); false for an item that brings none.
bool DeleteCharacterPet(int itemType, CHARACTER* character, int slot, bool stopAfterFirst);

}  // namespace qx::world
