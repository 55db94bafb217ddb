// Shared fixtures of the character tests: models made in memory in the model
// table, a fresh character pool, and recording fakes of the neighbours, the
// ground, the sound facade and the effect spawner.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/BMD.h"
#include "assets/InventoryItem.h"
#include "assets/ModelManager.h"
#include "tests/support/RecordingSounds.h"
#include "world/CharacterPool.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterNeighbours.h"

namespace qx::test {

// A model record of the table filled in memory: `actions` actions of two keys
// each and `bones` bones; emptied again when the scope ends.
class ScopedModel {
 public:
  // Writes straight into the shared table record of this number. Two of these for one number must
  // not overlap, since the first to end would empty the record under the other.
  ScopedModel(int number, int actions, int bones) : number_(number) {
    assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(number);
    m->Actions.assign(static_cast<size_t>(actions), assets::ModelAction{});
    for (assets::ModelAction& a : m->Actions) {
      a.NumKeys = 2;
      a.PlaySpeed = 0.25f;
    }
    // The counts stand beside the vectors as separate 16-bit fields, so they are set from the same
    // numbers to stay equal to the vector sizes.
    m->NumActions = static_cast<int16_t>(actions);
    m->Bones.assign(static_cast<size_t>(bones), assets::ModelBone{});
    m->NumBones = static_cast<int16_t>(bones);
    m->Loaded = true;
  }
  ~ScopedModel() {
    assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(number_);
    m->Actions.clear();
    m->Bones.clear();
    m->NumActions = 0;
    m->NumBones = 0;
    m->Loaded = false;
    // Sounds and body origin are not set by the constructor, but tests change them through
    // Model(). The table outlives the test, so they are put back here.
    for (auto& s : m->Sounds) s = -1;
    for (float& v : m->BodyOrigin) v = 0.0f;
  }
  // A copy would empty the same record a second time, possibly while the other one is still in
  // use.
  ScopedModel(const ScopedModel&) = delete;
  ScopedModel& operator=(const ScopedModel&) = delete;
  assets::BMD& Model() const { return *assets::CGMModelManager::GetInstance().TableRecord(number_); }

 private:
  int number_;
};

// Cells listed as safe-zone cells; every cell at the given height.
class RecordingGround final : public world::ICharacterGround {
 public:
  // Installs itself for its own lifetime. The destructor sets null and does not restore an earlier
  // ground, so only one should exist at a time.
  RecordingGround() { world::SetCharacterGround(this); }
  ~RecordingGround() override { world::SetCharacterGround(nullptr); }
  uint16_t CellAttribute(int x, int y) override {
    for (const auto& cell : safeCells)
      if (cell.first == x && cell.second == y) return 0x01;
    return 0;
  }
  float Height(float, float) override { return height; }
  std::vector<std::pair<int, int>> safeCells;
  float height = 0.0f;
};

// Installed for its lifetime like the ground above. Tests set the plain fields before a call to
// choose the answers, and read the counters and lists afterwards to see what was asked for.
class RecordingNeighbours final : public world::ICharacterNeighbours {
 public:
  RecordingNeighbours() { world::SetCharacterNeighbours(this); }
  ~RecordingNeighbours() override { world::SetCharacterNeighbours(nullptr); }
  int SceneId() override { return scene; }
  uint32_t MainSceneFrameCounter() override { return frameCounter; }
  void SendRequestAction(int action, int direction) override {
    requests.push_back({action, direction});
  }
  int ShowcaseSwitch() override { return showcase; }
  int SelectionScaleSetting() override { return selectionScale; }
  bool IsPartyMember(const world::CHARACTER&) override { return partyMember; }
  // Claims a single model type. The default of -1 matches no real type, so the hook stays out of
  // the way until a test sets boneHookType; the bones 7 and 8 then show that it ran.
  bool MapModuleBoneHook(world::CHARACTER& c, int type) override {
    if (type != boneHookType) return false;
    c.Weapon[0].LinkBone = 7;
    c.Weapon[1].LinkBone = 8;
    return true;
  }
  void RemoveFollowers(world::OBJECT&) override { ++followerRemovals; }
  void RemoveDarkSpirit(world::CHARACTER& c) override {
    if (c.DarkSpirit != nullptr) ++companionRemovals;
    // Cleared and not deleted, because tests put an address here that is no companion object.
    c.DarkSpirit = nullptr;
  }
  void CreateDarkSpirit(world::CHARACTER&) override { ++companionsCreated; }
  void CreateCharacterPet(int itemType, int, int, world::CHARACTER&, int position) override {
    pets.push_back({itemType, position});
  }
  const char* MonsterName(int) override { return monsterName.c_str(); }
  // A type of 0 or more is what makes the item exist; below that the caller gets null. The crow
  // item works the same way.
  const assets::ITEM* GetRidingItem() override { return riding.Type >= 0 ? &riding : nullptr; }
  const assets::ITEM* GetCrowItemInUse() override { return crow.Type >= 0 ? &crow : nullptr; }

  int scene = 0;
  uint32_t frameCounter = 0;
  int showcase = 1;
  int selectionScale = 1;
  bool partyMember = false;
  int boneHookType = -1;
  int followerRemovals = 0;
  int companionRemovals = 0;
  int companionsCreated = 0;
  std::string monsterName = "Summon";
  assets::ITEM riding;
  assets::ITEM crow;
  std::vector<std::pair<int, int>> requests;
  std::vector<std::pair<int, int>> pets;
};

// A fresh pool for each test, released afterwards; the hero is slot 0.
class FreshPool : public ::testing::Test {
 protected:
  // Dropping the pool before asking for it removes whatever an earlier test left. Hero points into
  // the pool, so it can be set only after the new one is built.
  void SetUp() override {
    world::CGMCharacter::Release();
    world::CGMCharacter::GetInstance();
    world::Hero = world::GetCharacter(0);
  }
  void TearDown() override {
    // Bone links and Hero both refer to records of the pool, so they are cleared before it is
    // released.
    world::ClearBoneLinks();
    world::Hero = nullptr;
    world::CGMCharacter::Release();
  }
};

}  // namespace qx::test
