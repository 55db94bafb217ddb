/*
 * Keeps the follower creatures of owner objects in a fixed set of slots, each an array of reusable
 * records. Requests arrive through the IFollowerManager adapter or the manager itself, and end in
 * InitFollower, which fills the first free record. The per-frame passes then move and draw the
 * live ones until RemoveOwner frees them. A live record holds a plain pointer to its owner that is
 * read at each draw, so RemoveOwner has to run before the owner goes away. Slot 0 is special: its
 * follower also sets the owner's own MountKind.
 */
#include "world/creatures/FollowerManager.h"

#include <memory>

#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/CustomFollowers.h"
#include "world/EffectSpawner.h"
#include "world/ObjectRenderer.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainHeight.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"
#include "world/creatures/FollowerOwners.h"
#include "world/maps/MapManager.h"
#include "world/pets/CompanionRouting.h"

namespace qx::world {

namespace {

// Empty until GetGoboidManager fills it. It is returned by reference so that the pointer itself
// can be set and reset.
std::unique_ptr<CGoboidManager>& Instance() {
  static std::unique_ptr<CGoboidManager> manager;
  return manager;
}

bool InMatchWorld() { return GetMapManager().IsChaosCastleWorld(); }

// The kind a model gives in the helper slot: the built-in mounts and the
// guardian, else the custom table's (-1 without).
int SlotZeroKind(int model, float& scale) {
  if (model >= 502 && model <= 505) return 5;
  switch (model) {
    case 344: return 6;
    case 351: return 7;
    case 441: return 11;
    case assets::MODEL_HELPER: return 9;
    default: break;
  }
  // Only a table entry overwrites scale; the built-in models keep the one InitFollower chose.
  if (const CustomFollowerEntry* entry = FindCustomFollower(model - MODEL_ITEM)) {
    scale = entry->scale;
    return entry->kind;
  }
  return -1;
}

// The companion routing's requests, item types being item indexes.
class GoboidFollowers final : public IFollowerManager {
 public:
  bool IsFollowerItemType(int itemType) override { return HasCustomFollower(itemType); }
  void SpawnForOwner(int model, const float* position, OBJECT& owner, int subKind, int slot) override {
    GetGoboidManager()->SpawnForOwner(model, position, &owner, subKind, slot);
  }
  void SpawnForItemType(int itemType, const float* position, OBJECT& owner, int slot) override {
    GetGoboidManager()->SpawnForItem(itemType, position, &owner, 0, slot);
  }
  // Tests the instance directly, since GetGoboidManager would build a manager just to find nothing
  // to remove.
  void RemoveOwner(OBJECT& owner, int slot) override {
    if (Instance()) Instance()->RemoveOwner(&owner, slot);
  }
};

}  // namespace

CGoboidManager::CGoboidManager() {
  for (std::vector<CreatureRecord>& slot : Followers) {
    slot = std::vector<CreatureRecord>(kFollowersPerSlot);
    for (CreatureRecord& r : slot) r.Initialize();
  }
}

CGoboidManager::~CGoboidManager() = default;

CGoboidManager* GetGoboidManager() {
  std::unique_ptr<CGoboidManager>& manager = Instance();
  if (!manager) manager = std::make_unique<CGoboidManager>();
  return manager.get();
}

// Pointers obtained earlier from GetGoboidManager dangle after this; the next call to it builds a
// new manager without followers.
void DeleteGoboidManager() { Instance().reset(); }

IFollowerManager& GoboidFollowerManager() {
  static GoboidFollowers followers;
  return followers;
}

// The result tells SpawnForOwner whether to keep looking: true means this record is taken, try the
// next; false means stop, either because the record was filled or because the request was refused.
bool CGoboidManager::InitFollower(int model, const float* position, OBJECT* owner, CreatureRecord* record,
                                  int subType, int slot) {
  if (InMatchWorld() || owner == nullptr || record == nullptr || IsAngelOwner(owner)) return false;
  CreatureRecord& r = *record;
  if (r.Live) return true;
  r.Type = model;
  r.BlendMesh = -1;
  r.Scale = 0.7f;
  r.Live = 1;
  r.Visible = 0;
  r.FadeLinear = 0;
  r.LightEnable = 1;
  r.Owner = owner;
  r.SubType = subType;
  r.HiddenMesh = -1;
  r.BlendMeshLight = 1.0f;
  r.Alpha = 0.0f;
  r.AlphaTarget = 1.0f;
  r.StepCounter = {30.0, 30.0};
  // A null position leaves the one the slot last had; the helper and the small guardian replace it
  // below in either case.
  for (int i = 0; i < 3; ++i) {
    if (position != nullptr) r.Position[i] = position[i];
    r.Angle[i] = owner->Angle[i];
    r.Light[i] = 3.0f;
  }
  r.AnimationFrame = 0.0f;
  r.PriorAnimationFrame = 0.0f;
  r.AnimationSpeed = 0.5f;
  if (model == 344) {
    r.Scale = 1.1f;
  } else if (model == 351 || model == 441) {
    r.Scale = 0.9f;
  } else if (model >= 502 && model <= 505) {
    r.Scale = 1.0f;
  } else if (model == assets::MODEL_HELPER) {
    // The helper starts around its owner rather than at position: up to 256 units away on x and y,
    // and 128 to 255 above.
    r.BlendMesh = 1;
    const int z = client::Rand() % 128 + 128;
    const int y = client::Rand() % 512 - 256;
    const int x = client::Rand() % 512 - 256;
    r.Position[0] = owner->Position[0] + static_cast<float>(x);
    r.Position[1] = owner->Position[1] + static_cast<float>(y);
    r.Position[2] = owner->Position[2] + static_cast<float>(z);
  } else if (model == kSmallGuardianModel) {
    r.Position[1] = owner->Position[1] + static_cast<float>(client::Rand() % 128 - 64);
    r.Position[0] = owner->Position[0] + static_cast<float>(client::Rand() % 128 - 64);
    // The height is read last because it depends on the x and y just drawn.
    r.Position[2] = GetTerrainHeight(r.Position[0], r.Position[1]) + static_cast<float>(client::Rand() % 100);
  }
  // Followers in the other slots keep their kind to themselves, so they cannot replace the mount
  // kind that slot 0 gave the owner.
  if (slot != 0) {
    if (const CustomFollowerEntry* entry = FindCustomFollower(model - MODEL_ITEM)) {
      r.MountKind = entry->kind;
      r.Scale = entry->scale;
    }
  } else {
    r.MountKind = SlotZeroKind(model, r.Scale);
    owner->MountKind = r.MountKind;
  }
  r.ItemIndex = model - MODEL_ITEM;
  // Taken after every scale override, because RenderFollower rebuilds Scale from it on each draw.
  // With a base of 1.1 and an owner at 0.9 the result stays 0.99 instead of shrinking frame by
  // frame.
  r.BaseScale = r.Scale;
  return false;
}

void CGoboidManager::SpawnForOwner(int model, const float* position, OBJECT* owner, int subType, int slot) {
  // The unsigned cast turns a negative slot into a huge number, so one test refuses both -1 and 4.
  if (owner == nullptr || IsAngelOwner(owner) || static_cast<unsigned>(slot) > 3u || InMatchWorld()) return;
  if (owner->Type != MODEL_PLAYER && model != assets::MODEL_HELPER) return;
  // Uses the first free record; with none left nothing is spawned. It does not look for a follower
  // the owner already has, so a second call adds a second one unless RemoveOwner ran first.
  for (CreatureRecord& r : Followers[static_cast<size_t>(slot)])
    if (!InitFollower(model, position, owner, &r, subType, slot)) return;
}

void CGoboidManager::SpawnForItem(int itemIndex, const float* position, OBJECT* owner, int subType, int slot) {
  if (owner == nullptr) return;
  const CustomFollowerEntry* entry = FindCustomFollower(itemIndex);
  if (entry == nullptr) return;
  SpawnForOwner(entry->modelNumber, position, owner, subType, slot);
}

// Slot -1 means all slots. The owner comes back even if nothing matched or the slot is out of
// range, so the result does not tell whether a follower was removed.
OBJECT* CGoboidManager::RemoveOwner(OBJECT* owner, int slot) {
  if (owner == nullptr) return nullptr;
  if (slot != -1 && (slot < 0 || slot >= kFollowerSlots)) return owner;
  for (int s = 0; s < kFollowerSlots; ++s) {
    if (slot != -1 && s != slot) continue;
    for (CreatureRecord& r : Followers[static_cast<size_t>(s)]) {
      if (!r.Live || r.Owner != owner) continue;
      r.Live = 0;
      r.MountKind = -1;
      // Removing from slot 2 alone leaves the owner's mount kind as it is, since that belongs to
      // slot 0.
      if (slot == -1 || s == 0) owner->MountKind = -1;
    }
  }
  return owner;
}

// A false from MoveFollower ends the pass over that slot's array only; the next slot is still
// moved.
void CGoboidManager::MoveFollowers() {
  for (std::vector<CreatureRecord>& slot : Followers)
    for (CreatureRecord& r : slot)
      if (!MoveFollower(r, false)) break;
}

void CGoboidManager::RenderFollowers() {
  for (std::vector<CreatureRecord>& slot : Followers)
    for (CreatureRecord& r : slot) RenderFollower(r, false);
}

bool RenderFollower(CreatureRecord& r, bool forced) {
  if (!r.Live) return true;
  OBJECT* owner = static_cast<OBJECT*>(r.Owner);
  if (owner == nullptr) return true;
  if (IsAngelOwner(owner)) {
    r.Visible = 0;
    return true;
  }
  // Forced drawing skips the frustum test here and the fresh-player test below, but not the alpha
  // test: a new follower starts at alpha 0 and stays unseen until it has faded in.
  r.Visible = forced || TestFrustum(r.Position, r.GetBoundingRadius(), 0.25f) ? 1 : 0;
  if (!r.Visible || !(r.Alpha > 0.0f)) return true;
  if (owner->Type != MODEL_PLAYER && r.Type != assets::MODEL_HELPER) return true;
  if (!forced && IsFreshPlayerObject(*owner)) return true;
  r.Scale = owner->Scale * r.BaseScale;
  AnimateAndRenderObject(r, 0, 0, owner->Buffs.HasBuff(18) ? 10 : 0);
  // A flicker of 0.70 to 0.99, drawn anew on each draw; at 0.70 the helper's light is 0.35, 0.56,
  // 0.42.
  const float x = static_cast<float>(client::Rand() % 30 + 70) * 0.01f;
  if (r.Type == assets::MODEL_HELPER) {
    const float light[3] = {0.5f * x, 0.8f * x, 0.6f * x};
    GetEffectSpawner().SpawnSprite(assets::BITMAP_LIGHT, r.Position, 1.0f, light, &r, 0.0f, 0);
  } else if (assets::BMD* model = assets::GetModel(r.Type)) {
    CharacterAttachmentServices().ApplyFollowerModelEffects(r.Type, *model, r);
  }
  return true;
}

}  // namespace qx::world
