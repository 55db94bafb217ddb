// The Razoz Udezov arena on plain objects and the match stage: a ring sinks
// and hides when its stage falls and moves the stage on, the other rings
// keep their place, the lightning post is struck only when the pass counted
// posts, and every fighter wears the plain look of its base class.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/ObjectFallSequence.h"
#include "world/TerrainClassicRender.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"
#include "world/fx/ParticlePool.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/special/RazozUdezovModule.h"
#include "world/maps/special/SpecialWorldModules.h"

namespace qx::world {
namespace {

// Drives the arena's rules through the same chain calls and global hooks the game uses, with
// recorders standing in for effects and sounds. Nearly everything hangs on shared state: the
// active world (18 is the arena), the match stage, the fall sequence and the particle pool. SetUp
// therefore installs the hooks and clears that state before it enters the arena, and TearDown
// clears it again. Tests set the stage by hand and then look at HiddenMesh, positions, spawn
// records or gear.
class RazozUdezovModuleTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(11);
    InstallSpecialWorldHooks();
    GetRazozUdezovMatch() = {};
    ResetObjectFallSequence();
    fx::ClearParticles();
    GetMapManager().WorldActive = 18;
  }
  void TearDown() override {
    // Both hooks are global and outlive the fixture, so leaving them set would let the arena's
    // rules run in tests that never asked for them.
    SetObjectFallClaimTest(nullptr);
    GetTerrainDrawHooks().cellHook = nullptr;
    ResetObjectFallSequence();
    GetRazozUdezovMatch() = {};
    fx::ClearParticles();
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
  static void Place(OBJECT& o, int type, float z) {
    o.Live = 1;
    o.Type = type;
    // In HiddenMesh -1 means shown and -2 hidden. It is set before the setup call, because setup
    // may hide the object at once, as it does for type 31.
    o.HiddenMesh = -1;
    o.Position[0] = 3000.0f;
    o.Position[1] = 9000.0f;
    o.Position[2] = z;
    ChainSetupObject(o);
  }
  // The object mover's fall step for the objects, then its countdown.
  static void FallFrame(OBJECT& a, OBJECT& b) {
    // Both objects must see the same countdown value within a frame, so the decrement comes after
    // the two steps and not between them.
    UpdateObjectFallSequence(a);
    UpdateObjectFallSequence(b);
    DecrementObjectFallCountdown();
  }

  test::RecordingEffectSpawner spawner_;
  test::RecordingSounds sounds_;
};

TEST_F(RazozUdezovModuleTest, TheFallingRingRumblesSinksHidesAndMovesTheStageOn) {
  OBJECT inner, middle;
  Place(inner, 2, 500.0f);
  Place(middle, 31, 500.0f);
  EXPECT_EQ(middle.HiddenMesh, -2) << "the middle ring waits hidden";
  EXPECT_FLOAT_EQ(middle.StartPosition[2], 500.0f);
  inner.StartPosition[2] = 500.0f;
  GetRazozUdezovMatch().Stage = 1;
  // The countdown starts at 40. Values 40 to 30 give the eleven rumbling frames with the ring
  // still at 500, and from 29 on it sinks. Stage 1 is the fall of the inner ring, so the middle
  // one, stepped in the same frames, must not move.
  StartObjectFallSequence(18, 1, 40, 1.0f);

  int rumbles = 0;
  float lowest = 500.0f;
  // The whole fall takes 41 frames, from 40 down to 0; the limit of 60 just stops the loop if the
  // countdown never ends.
  for (int frame = 0; frame < 60 && ObjectFallSequence().Countdown >= 0; ++frame) {
    const size_t before = spawner_.records.size();
    // Read before the step, since FallFrame lowers the countdown and the check below needs the
    // value the objects saw.
    const int n = ObjectFallSequence().Countdown;
    FallFrame(inner, middle);
    if (spawner_.records.size() > before) {
      ++rumbles;
      EXPECT_GT(n, 29) << "the rumble runs only before the sinking";
      EXPECT_FLOAT_EQ(inner.Position[2], 500.0f);
    }
    // The lowest point is kept because the check concerns the depth reached on the way, not where
    // the ring stands once it is hidden.
    lowest = std::min(lowest, inner.Position[2]);
  }
  EXPECT_EQ(rumbles, 11) << "one rumble for each of the first eleven frames";
  EXPECT_LT(lowest, 500.0f - 29.0f) << "the ring sinks by at least a step a frame";
  EXPECT_EQ(inner.HiddenMesh, -2);
  EXPECT_EQ(GetRazozUdezovMatch().Stage, 2);
  EXPECT_EQ(ObjectFallSequence().World, -1) << "the fall state is cleared";
  EXPECT_FLOAT_EQ(middle.Position[2], 500.0f) << "a ring whose stage is not falling keeps its place";

  // Outside the arena the generic fall takes its objects again.
  GetMapManager().WorldActive = 4;
  EXPECT_FALSE(ChaosCastleObjectFall(inner));
}

TEST_F(RazozUdezovModuleTest, TheRingsShowAndHideByStage) {
  struct Case {
    int type;
    int stage;
    int before;
    int after;
  };
  // Where a change is expected the row starts from the opposite state, so a call that does nothing
  // fails. Type 26, for example, stays hidden at stage 3, shows at 4 and is hidden again at 8.
  // Type 22 has no change at stage 8 and must keep the -1 it came with.
  const Case cases[] = {
      {4, 1, -1, -1},  {4, 2, -1, -2},  {19, 6, -1, -2}, {19, 7, -2, -1}, {26, 3, -2, -2},
      {26, 4, -2, -1}, {26, 8, -1, -2}, {33, 1, -2, -1}, {33, 5, -1, -2}, {22, 8, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " stage " << c.stage);
    OBJECT o;
    o.Type = c.type;
    o.HiddenMesh = c.before;
    GetRazozUdezovMatch().Stage = static_cast<uint8_t>(c.stage);
    EXPECT_TRUE(ChainRenderObjectVisual(o, *assets::GetModel(0)));
    EXPECT_EQ(o.HiddenMesh, c.after);
  }
}

TEST_F(RazozUdezovModuleTest, TheCloudEmittersPuffOnceAndHide) {
  OBJECT o;
  Place(o, 7, 0.0f);
  o.Scale = 1.0f;
  ChainRenderObjectVisual(o, *assets::GetModel(0));
  // The second call must add nothing: the first one hid the emitter, and a repeated puff would
  // make 20 clouds instead of 10.
  ChainRenderObjectVisual(o, *assets::GetModel(0));
  int clouds = 0;
  for (int i = 0; i < fx::kMaxParticles; ++i)
    if (fx::Particle(i).Live && fx::Particle(i).Owner == &o) ++clouds;
  EXPECT_EQ(clouds, 10);
  EXPECT_EQ(o.HiddenMesh, -2);
  // The particles point at an object on this test's stack, while the pool outlives it, so the link
  // is cut before the object goes.
  fx::DetachParticleOwner(&o);
}

TEST_F(RazozUdezovModuleTest, APostIsStruckOnlyWhenThePassCountedPosts) {
  // No post counted: no frame ever chooses a target.
  for (int frame = 0; frame < 200; ++frame) {
    // No valid index is negative, so -7 surviving the call proves that the target was not written.
    // The choice is random, hence the 200 frames.
    int32_t chosen = -7;
    ChainUpdateWorldAmbient(chosen, 0);
    ASSERT_EQ(chosen, -7);
  }
  // Three posts counted: within a few frames one is chosen among them.
  int32_t chosen = -7;
  for (int frame = 0; frame < 200 && chosen == -7; ++frame) ChainUpdateWorldAmbient(chosen, 3);
  ASSERT_GE(chosen, 0);
  EXPECT_LT(chosen, 3);

  // The pass: the k-th post (from 1) is struck, the ones before only reset.
  test::ScopedModel model(3, 1, 4);
  OBJECT posts[3];
  int32_t trigger = 2;
  int32_t counter = 0;
  for (OBJECT& p : posts) {
    p.Type = 3;
    p.HiddenMesh = -1;
    p.AllocateBoneTransform(4);
    // With trigger 2 the counter goes 1, 2, 3 over the three posts. It meets the trigger at the
    // second, so posts[1] alone gets ExtState 1. All three calls return true, struck or not.
    EXPECT_TRUE(ChainUpdateObjectAmbient(p, trigger, counter));
  }
  EXPECT_EQ(counter, 3);
  EXPECT_EQ(posts[0].ExtState, 0);
  EXPECT_EQ(posts[1].ExtState, 1);
  EXPECT_EQ(posts[2].ExtState, 0) << "the posts after the chosen one are left alone";
  EXPECT_FLOAT_EQ(static_cast<float>(posts[2].AuxTimer.current), 0.0f);

  int strikes = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // Cleared each frame so that a bolt is added to the sum once. The ambient pass is not run
    // again in this loop, so nothing can set the flag anew, and one strike and one sound must be
    // the total.
    spawner_.records.clear();
    for (OBJECT& p : posts) ChainRenderObjectVisual(p, *assets::GetModel(3));
    for (const test::SpawnRecord& r : spawner_.records) strikes += r.type == 32135 ? 1 : 0;
  }
  EXPECT_EQ(strikes, 1) << "one bolt when the countdown starts";
  EXPECT_EQ(posts[1].ExtState, 0) << "the flag clears once the countdown ran down";
  EXPECT_EQ(sounds_.Ids().size(), 1u);
}

TEST_F(RazozUdezovModuleTest, EveryFighterWearsThePlainLookOfItsBaseClass) {
  struct Case {
    int baseClass;
    int first;
    int second;
  };
  // An expected -1 means an empty hand. Classes 1, 3 and 6 carry the same item in both hands, 0, 5
  // and 2 a single one, and 7 and 9 fight bare-handed.
  const Case cases[] = {{0, 3869, -1}, {5, 3869, -1}, {2, 3371, -1}, {1, 1320, 1320},
                        {3, 1320, 1320}, {6, 1320, 1320}, {7, -1, -1}, {9, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baseClass);
    // The same character serves every round, so all its gear is put back first; otherwise the
    // previous round's stripped look could satisfy the checks.
    CHARACTER& fighter = *GetCharacter(3);
    fighter.Object.Type = MODEL_PLAYER;
    fighter.Class = static_cast<uint8_t>(c.baseClass);
    fighter.Weapon[0].Type = 1234;
    fighter.Weapon[0].Level = 9;
    fighter.Weapon[1].Type = 1234;
    fighter.Wing.Type = 7000;
    fighter.Helper.Type = 6700;
    fighter.ExtraPart[0].Type = 6800;
    ApplyChaosCastleLook(&fighter);
    EXPECT_EQ(fighter.Weapon[0].Type, c.first);
    EXPECT_EQ(fighter.Weapon[1].Type, c.second);
    EXPECT_EQ(fighter.Weapon[0].Level, 0);
    EXPECT_EQ(fighter.Wing.Type, -1);
    EXPECT_EQ(fighter.Helper.Type, -1);
    EXPECT_EQ(fighter.ExtraPart[0].Type, -1);
  }
}

TEST_F(RazozUdezovModuleTest, OutsideTheArenaOnlyThePlayerShapedNpcAndWorld190AreDressedDown) {
  CHARACTER& player = *GetCharacter(3);
  player.Object.Type = MODEL_PLAYER;
  player.Wing.Type = 7000;
  CHARACTER& npc = *GetCharacter(4);
  npc.Object.Type = MODEL_PLAYER;
  // Both characters have the player body, so the type cannot tell them apart; this index is what
  // marks the NPC.
  npc.MonsterIndex = 32513;
  npc.Wing.Type = 7000;
  npc.Helper.Type = 6700;
  npc.ExtraPart12.Type = 55;
  npc.Transformed = 1;
  player.Transformed = 1;

  GetMapManager().WorldActive = 4;
  OBJECT o;
  o.Type = 25;
  o.HiddenMesh = -1;
  // The module's functions are called directly here, as a chain could return the answer of another
  // module. False leaves the object to others, and the counter staying at 0 shows that it was not
  // counted.
  EXPECT_FALSE(ChaosCastleSetupObject(o));
  EXPECT_FALSE(ChaosCastleRenderObjectVisual(o, *assets::GetModel(0)));
  int32_t trigger = 1, counter = 0;
  EXPECT_FALSE(ChaosCastleUpdateObjectAmbient(o, trigger, counter));
  EXPECT_EQ(o.HiddenMesh, -1);
  EXPECT_EQ(counter, 0);

  ApplyChaosCastleLook(&player);
  ApplyChaosCastleLook(&npc);
  // A null character must be accepted and ignored.
  ApplyChaosCastleLook(nullptr);
  EXPECT_EQ(player.Wing.Type, 7000) << "a player keeps its gear outside the arena";
  EXPECT_EQ(npc.Wing.Type, -1);
  EXPECT_EQ(npc.ExtraPart12.Type, -1) << "the NPC's companions and last parts go";
  EXPECT_EQ(npc.Transformed, 0) << "the NPC is drawn as the player body it is";
  EXPECT_EQ(player.Transformed, 1);

  GetMapManager().WorldActive = 190;
  ApplyChaosCastleLook(&player);
  EXPECT_EQ(player.Wing.Type, -1);
}

TEST_F(RazozUdezovModuleTest, DustFallsOnlyOverTheRingThatFallsNext) {
  // Dust is a matter of chance per call, so 200 calls stand for one cell: a dusted cell must yield
  // at least one record and a quiet one none at all.
  auto dustAt = [this](int x, int y) {
    spawner_.records.clear();
    for (int i = 0; i < 200; ++i) GetTerrainDrawHooks().cellHook(x, y);
    return spawner_.records.size();
  };
  GetRazozUdezovMatch().Stage = 0;
  EXPECT_GT(dustAt(30, 75), 0u);
  EXPECT_EQ(dustAt(30, 77), 0u) << "the second ring is not dusted before its turn";
  GetRazozUdezovMatch().Stage = 3;
  EXPECT_GT(dustAt(30, 77), 0u);
  // Cell (30, 75) was dusted at stage 0 and is quiet at stage 1, when its ring is already falling;
  // the warning belongs to the waiting stage before the fall.
  GetRazozUdezovMatch().Stage = 1;
  EXPECT_EQ(dustAt(30, 75), 0u) << "no dust while a ring falls";
}

}  // namespace
}  // namespace qx::world
