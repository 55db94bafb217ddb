// The follower manager: the models of companion items that live beside their
// owners (mounts under the rider, the guardian flyer, the walking pet), in
// four owner slots of ten records each. It creates, removes, moves and draws
// them; the records never move, so other code may hold their addresses.
#pragma once

#include <array>
#include <vector>

#include "world/creatures/CreatureRecord.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class IFollowerManager;

// The owner slots: 0 the helper slot, 1 and 2 the companion part slots, 3 an extra companion.
inline constexpr int kFollowerSlots = 4;
inline constexpr int kFollowersPerSlot = 10;
// The small guardian follower's model.
inline constexpr int kSmallGuardianModel = 7961;

class CGoboidManager {
 public:
  CGoboidManager();
  virtual ~CGoboidManager();
  CGoboidManager(const CGoboidManager&) = delete;
  CGoboidManager& operator=(const CGoboidManager&) = delete;

  // One follower of the model in the first free record of the slot; nothing
  // for a null or angel-NPC owner, a slot above 3, a match world, a full
  // slot, or a non-player owner with any model but the guardian (7960).
  void SpawnForOwner(int model, const float* position, OBJECT* owner, int subType, int slot);
  // The same with the model the custom table gives the item; nothing without an entry.
  void SpawnForItem(int itemIndex, const float* position, OBJECT* owner, int subType, int slot);
  // Sets up a record: true when it was live already (the caller tries the
  // next), false when it set it up or refused.
  static bool InitFollower(int model, const float* position, OBJECT* owner, CreatureRecord* record, int subType,
                           int slot);
  // Frees the owner's followers of slot 0..3, or of every slot for -1;
  // returns the owner (null for a null owner).
  OBJECT* RemoveOwner(OBJECT* owner, int slot);
  void MoveFollowers();
  void RenderFollowers();

  CreatureRecord& Record(int slot, int index) { return Followers[slot][index]; }

  // Built once by the constructor; never resized.
  std::array<std::vector<CreatureRecord>, kFollowerSlots> Followers;
};

// The single manager, created on first use; never null.
CGoboidManager* GetGoboidManager();
// Destroys the manager when it exists.
void DeleteGoboidManager();

// One frame of a follower by its kind (always true); forced keeps the mounts
// shown on safe cells (the preview windows' own records).
bool MoveFollower(CreatureRecord& record, bool forced);
// Draws one follower (always true); forced skips the view and age tests.
bool RenderFollower(CreatureRecord& record, bool forced);
// The charging mount's stomp while its rider attacks.
void MountStompEffect(CreatureRecord* record, assets::BMD* model);
// The ring of stones under the character's target and its strike once the
// counter object's count reaches count.
void SpawnTargetSpikeRing(CHARACTER* character, CreatureRecord* counter, assets::BMD* model, int count);
// The same with the step byte kept elsewhere (a monster's object) and the
// owner of the strike given.
void SpawnTargetSpikeRing(CHARACTER* character, OBJECT& owner, uint8_t& step, assets::BMD* model, int count);

// The companion routing's view of the manager; the boot registers it.
IFollowerManager& GoboidFollowerManager();

}  // namespace qx::world
