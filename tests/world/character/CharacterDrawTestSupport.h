// Shared fixtures of the character drawing tests: recording fakes of the
// drawing's services and side matches, a pool with generated player, part
// and monster models, and the profiler's stage labels.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/object/PartDrawTestModels.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/SideMatchStates.h"

namespace qx::test {

// Registers itself as the drawing's services when built and leaves none registered when destroyed,
// so keep one instance at a time. Tests steer the pass through the public fields and read the
// recorded calls from the vectors.
class RecordingDrawServices final : public world::ICharacterDrawServices {
 public:
  RecordingDrawServices() { world::SetCharacterDrawServices(this); }
  ~RecordingDrawServices() override { world::SetCharacterDrawServices(nullptr); }
  int SceneId() override { return scene; }
  int TargetCharacterIndex() override { return target; }
  bool AdminFreeCameraOn() override { return freeCamera; }
  // The count test comes first so that asking for an unset option returns false without adding an
  // entry to the map.
  bool ClientOptionFlag(int option) override { return options.count(option) != 0 && options[option]; }
  bool IsRenderSetOn() override { return renderSet; }
  unsigned HeroStateFlags() override { return heroState; }
  // Notes the part's type and draws nothing, so parts sent this way leave no trace in the mesh
  // draw target.
  void MonkRenderPart(world::CHARACTER&, world::_PART_t& part, bool, int) override {
    monkParts.push_back(part.Type);
  }
  // Adds one entry per call, so back() is the answer of the latest pass. It must not be read
  // before a pass has made the call.
  void PrepareFocusGlow(bool wanted) override { focusWanted.push_back(wanted); }

  // The default is not the main scene; tests that need its rules set 5 themselves.
  int scene = 0;
  int target = -1;
  bool freeCamera = false;
  std::map<int, bool> options;
  bool renderSet = true;
  unsigned heroState = 0;
  std::vector<int> monkParts;
  std::vector<bool> focusWanted;
};

// Starts with no war, soccer match or duel, so a test sets just the state it is about. Like the
// services, it is registered for its own lifetime and leaves null behind.
class FakeSideMatches final : public world::ISideMatchStates {
 public:
  FakeSideMatches() { world::SetSideMatchStates(this); }
  ~FakeSideMatches() override { world::SetSideMatchStates(nullptr); }
  const char* GuildName(int index) override {
    const auto it = guilds.find(index);
    // An unknown index gives null. Otherwise the pointer leads into the stored string and holds
    // until that entry is changed or removed.
    return it == guilds.end() ? nullptr : it->second.c_str();
  }
  bool IsGuildWarRunning() override { return war; }
  bool HeroWarSideFlag() override { return heroSide; }
  const char* EnemyGuildName() override { return enemy.empty() ? nullptr : enemy.c_str(); }
  bool IsBattleSoccerRunning() override { return soccer; }
  // The mask keeps the index within the two names: 0 and 2 give the first, 1 and 3 the second. An
  // unset name is an empty string here, not null as for the enemy guild.
  const char* SoccerGuildName(int which) override { return soccerGuilds[which & 1].c_str(); }
  bool IsDueling() override { return duel; }
  bool IsDuelPlayer(const world::CHARACTER& c, int side) override {
    // Players are matched by address, so the test must enter the very pool character that is
    // drawn. One that is not entered is on neither side.
    const auto it = duelSides.find(&c);
    return it != duelSides.end() && it->second == side;
  }

  std::map<int, std::string> guilds;
  bool war = false;
  bool heroSide = false;
  std::string enemy;
  bool soccer = false;
  std::string soccerGuilds[2];
  bool duel = false;
  std::map<const world::CHARACTER*, int> duelSides;
};

// The labels of the profiler's stage table that received time.
inline bool StageTimed(const char* label) {
  // Labels are compared by their text, and entries without a label are passed over before strcmp
  // could read them.
  for (const client::FrameStageEntry& e : client::GetFrameStageTable())
    if (e.label != nullptr && e.used && std::strcmp(e.label, label) == 0) return true;
  return false;
}

// A fresh pool with the player body, the shadow and a monster model, the
// profiler on and its table empty, the recorder and the fakes registered.
class CharacterDrawFixture : public FreshPool {
 protected:
  static constexpr int kMonsterModel = 777 + 30;

  void SetUp() override {
    FreshPool::SetUp();
    // The profiler setting is global. It is saved before being switched on so that TearDown can
    // put it back.
    profilerWasOn_ = client::GetFrameProfilerConfig().enabled;
    client::GetFrameProfilerConfig().enabled = true;
    client::ClearFrameStageTable();
    world::GetMapManager().WorldActive = 0;
    // Models go in after the base SetUp has prepared the pool. 1297 is the shadow model.
    models_.PutAll({world::MODEL_PLAYER, 1297, kMonsterModel});
  }
  void TearDown() override {
    client::ClearFrameStageTable();
    client::GetFrameProfilerConfig().enabled = profilerWasOn_;
    world::GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }

  // A live player of the class in slot index at cell (x, y), body parts empty.
  world::CHARACTER& Player(int index, int cls, int x = 100, int y = 100) {
    world::CHARACTER& c = *world::GetCharacter(index);
    // Pool slots are reused, so both Initialize calls wipe what an earlier use left before the
    // fields below are set.
    c.Initialize();
    world::OBJECT& o = c.Object;
    o.Initialize();
    o.Live = 1;
    o.Visible = 1;
    o.Kind = 1;
    o.Type = world::MODEL_PLAYER;
    o.Alpha = 1.0f;
    o.Scale = 1.0f;
    o.CastShadow = 1;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    c.Class = static_cast<uint8_t>(cls);
    // Keys start at 1, so slot 0, the hero, has key 1.
    c.Key = static_cast<uint16_t>(index + 1);
    c.GuildMarkIndex = -1;
    Place(c, x, y);
    return c;
  }
  // Starts as a player of class 0 and then changes kind and type. The model should be in the table
  // beforehand, because the bones are allocated from its bone count and are left out when there is
  // no model.
  world::CHARACTER& Monster(int index, int monsterIndex, int model, int x = 100, int y = 100) {
    world::CHARACTER& c = Player(index, 0, x, y);
    c.Object.Kind = 2;
    c.Object.Type = model;
    c.MonsterIndex = static_cast<int16_t>(monsterIndex);
    if (const assets::BMD* m = assets::GetModel(model)) c.Object.AllocateBoneTransform(m->NumBones);
    return c;
  }
  // Sets the cell and the world position together, since both have to agree for a moved character.
  // Cell 108 puts the object at 10850, the middle of the cell.
  static void Place(world::CHARACTER& c, int x, int y) {
    c.PositionX = x;
    c.PositionY = y;
    c.Object.Position[0] = (static_cast<float>(x) + 0.5f) * 100.0f;
    c.Object.Position[1] = (static_cast<float>(y) + 0.5f) * 100.0f;
  }
  // An item model of group and index put into the model table.
  int PutItem(int group, int index) {
    // Each group spans 512 model numbers, so group 2 with index 3 is MODEL_ITEM + 1027. An index
    // of 512 or more would run into the next group.
    const int n = world::MODEL_ITEM + 512 * group + index;
    models_.Put(n);
    return n;
  }

  // The fakes are members, so those that register on construction are in place before SetUp runs
  // and are removed after TearDown has finished.
  FakeClockSource clock_{5000.0};
  RecordingNeighbours neighbours_;
  RecordingGround ground_;
  RecordingDrawServices services_;
  FakeSideMatches sides_;
  RecordingMeshDrawTarget target_;
  RecordingEffectSpawner effects_;
  world::part_draw_test_models::TestModels models_;

 private:
  bool profilerWasOn_ = true;
};

}  // namespace qx::test
