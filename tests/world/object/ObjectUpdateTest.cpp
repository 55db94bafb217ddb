/*
 * Runs single update steps over generated objects and checks what each world's rules leave behind.
 * Most tests place objects in the block grid, pick a world through WorldActive and call
 * MoveObjects, then read object fields or the calls caught by recording spawners, sounds and
 * hooks. UpdateWorldObject and UpdateWorldAmbience are also called directly where one object or
 * the hero's surroundings are enough. The blocks, hook chains, map process, hero and random seed
 * are global, so the fixture sets them before each test and clears them after it.
 */
#include "tests/world/SingleMapProcess.h"
#include "world/object/ObjectUpdate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/TerrainTestScene.h"
#include "tests/world/object/PartDrawTestModels.h"
#include "world/CharacterLookup.h"
#include "world/ObjectBlocks.h"
#include "world/ObjectFallSequence.h"
#include "world/RuntimeSystems.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/GMNewTown.h"
#include "world/object/ObjectHookChains.h"

namespace qx::world {
namespace object_update_test {

using test::SpawnRecord;

constexpr float kHeroAt[3] = {8000.0f, 9000.0f, 100.0f};

// A map process that counts the objects the map modules left to it.
class CountingMap final : public BaseMap {
 public:
  // Returning false leaves the object unclaimed; the list of types is the only trace of the call.
  bool UpdateObject(OBJECT* object) override {
    updated.push_back(object->Type);
    return false;
  }
  std::vector<int> updated;
};

// Puts the shared world state into a known condition and undoes it afterwards. The order tests run
// in must not matter, so a new test that touches another global has to restore it here or in its
// own body.
class ObjectUpdateTest : public ::testing::Test {
 protected:
  ObjectUpdateTest() {
    ClearObjectBlocks();
    testing::ResetTerrainState(5);
    ResetObjectFallSequence();
    GetObjectHookChains() = ObjectHookChains{};
    // Holds the types that tests place through Make or CreateObject. A test that needs another
    // type, or more than one action, must call Put itself.
    models_.PutAll({0, 1, 2, 3, 4, 5, 9, 24, 36});
    Hero = GetCharacter(0);
    for (int i = 0; i < 3; ++i) Hero->Object.Position[i] = kHeroAt[i];
    // A fixed seed makes the tests that count random effects repeatable, so their bounds give the
    // same verdict on every run.
    client::SeedRandom(1234);
  }
  ~ObjectUpdateTest() override {
    ClearObjectBlocks();
    ResetObjectFallSequence();
    // Hooks set by a test capture its local vectors by reference. Those locals are gone by now, so
    // the chains are emptied before anything can call them again.
    GetObjectHookChains() = ObjectHookChains{};
    g_MapProcess.reset();
    ResetWorldModuleHooks();
    Hero = nullptr;
    testing::ResetTerrainState(0);
    GetMapManager().WorldActive = -1;
  }
  // A live, shown object of a visible block, its model animating.
  static OBJECT* Make(int type, float x, float y) {
    const float at[3] = {x, y, 0.0f};
    OBJECT* o = CreateObject(type, at, nullptr, 1.0f);
    EXPECT_NE(o, nullptr);
    o->Live = 1;
    o->Visible = 1;
    // With alpha already at its target the fade has nothing to do, and the object stands well
    // above the floor under which it would only fade.
    o->Alpha = o->AlphaTarget = 1.0f;
    o->HiddenMesh = -1;
    // A nonzero speed and a frame of 0 make a later nonzero frame the sign that the object was
    // updated.
    o->AnimationSpeed = 0.25f;
    o->AnimationFrame = 0.0f;
    // Blocks are 1600 units wide and 16 to a row, with x choosing the row. For example (200, 100)
    // falls in block 0 and (8000, 9000) in 5 * 16 + 5 = 85. Coordinates must stay within 0 to
    // 25600, or the index leaves the grid.
    ObjectBlocks[static_cast<int>(x / 1600) * 16 + static_cast<int>(y / 1600)].Visible = 1;
    return o;
  }
  static int Count(const test::RecordingEffectSpawner& s, SpawnRecord::Kind kind, int type) {
    int n = 0;
    for (const SpawnRecord& r : s.records) n += r.what == kind && r.type == type ? 1 : 0;
    return n;
  }
  part_draw_test_models::TestModels models_;
};

TEST_F(ObjectUpdateTest, HiddenBlocksLoseVisibleAndVisibleBlocksUpdateTheirShownObjects) {
  GetMapManager().WorldActive = 1;
  // Generated blocks: objects scattered over the map, blocks and objects shown at random.
  client::SeedRandom(99);
  struct Placed {
    OBJECT* object;
    bool blockShown;
    bool shown;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < 120; ++i) {
    // The remainder keeps both coordinates below 16 * 1600, so the block indices computed further
    // down stay between 0 and 255.
    const float x = static_cast<float>(client::Rand() % 25600);
    const float y = static_cast<float>(client::Rand() % 25600);
    const float at[3] = {x, y, 0.0f};
    OBJECT* o = CreateObject(client::Rand() % 4, at, nullptr, 1.0f);
    ASSERT_NE(o, nullptr);
    o->Alpha = o->AlphaTarget = 1.0f;
    o->AnimationSpeed = 0.25f;
    o->Visible = static_cast<uint8_t>(client::Rand() % 2);
    // The block flag is only a placeholder here, because block visibility is drawn after all
    // objects exist.
    placed.push_back({o, false, o->Visible != 0});
  }
  for (ObjectBlock& block : ObjectBlocks) block.Visible = static_cast<uint8_t>(client::Rand() % 2);
  // The expected flags are copied before MoveObjects runs, since the step itself clears the
  // Visible flag of objects in hidden blocks.
  for (Placed& p : placed) {
    const int block = static_cast<int>(p.object->Position[0] / 1600) * 16 + static_cast<int>(p.object->Position[1] / 1600);
    p.blockShown = ObjectBlocks[block].Visible != 0;
  }

  MoveObjects();
  int updated = 0;
  int cleared = 0;
  for (const Placed& p : placed) {
    const bool animated = p.object->AnimationFrame != 0.0f;
    if (!p.blockShown) {
      EXPECT_EQ(p.object->Visible, 0) << "a hidden block clears its objects";
      EXPECT_FALSE(animated) << "nor are they updated";
      cleared += 1;
    } else {
      EXPECT_EQ(p.object->Visible, p.shown ? 1 : 0) << "a visible block keeps what the draw pass wrote";
      EXPECT_EQ(animated, p.shown) << "only shown objects of visible blocks are updated";
      updated += p.shown ? 1 : 0;
    }
  }
  // These two bounds keep the loop from passing without testing much: both the shown and the
  // hidden branch must have been taken more than ten times.
  EXPECT_GT(updated, 10);
  EXPECT_GT(cleared, 10);
}

TEST_F(ObjectUpdateTest, AnObjectBelowTheAlphaFloorOnlyFades) {
  GetMapManager().WorldActive = 4;
  OBJECT* o = Make(24, 100, 100);
  // One fade step closes a tenth of the gap to the target: 0.005 - 0.1 * 0.005 = 0.0045.
  // BlendMeshLight starts at 1.0 and ends at the same value as the faded alpha.
  o->Alpha = 0.005f;
  o->AlphaTarget = 0.0f;
  o->BlendMeshLight = 1.0f;
  MoveObjects();
  EXPECT_FLOAT_EQ(o->Alpha, 0.0045f) << "the fade step ran";
  EXPECT_FLOAT_EQ(o->BlendMeshLight, 0.0045f);
  EXPECT_EQ(o->AnimationFrame, 0.0f) << "no animation";
  EXPECT_EQ(o->HiddenMesh, -1) << "no per-world settings";
}

TEST_F(ObjectUpdateTest, FloatingWorldGatesStayShownOnlyWhenOpened) {
  GetMapManager().WorldActive = 11;
  // State 4 leaves HiddenMesh at the -1 set by Make, while the other two states turn it into -2.
  const struct {
    int state;
    int hidden;
  } cases[] = {{4, -1}, {0, -2}, {3, -2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    OBJECT* o = Make(9, 100, 100);
    o->ExtState = c.state;
    MoveObjects();
    EXPECT_EQ(o->HiddenMesh, c.hidden);
    // Removes this case's gate so that the next case updates a single object.
    ClearObjectBlocks();
  }
}

TEST_F(ObjectUpdateTest, ObjectEventCountsDownEveryStepAndLowersItsObjectInHiddenBlocksToo) {
  test::RecordingSounds sounds;
  // World 30's own module would add its ambience.
  SetWorldModuleHooks(WorldModule::kSiege, {});
  GetMapManager().WorldActive = 30;
  // The event is tied to world 30 and type 36 and starts at 20. Each step lowers the countdown by
  // one, even with nothing to move, so it stands at 0 after 20 steps and at -1 after 21.
  StartObjectEvent(30, 36, 20, 1);
  for (int i = 0; i < 21; ++i) MoveObjects();
  EXPECT_EQ(ObjectFallSequence().Countdown, -1) << "21 steps from 20, with no object of the type";

  const float at[3] = {100.0f, 100.0f, 0.0f};
  // Created directly because Make would mark the block visible, and this part needs the bridge to
  // move while its block is hidden.
  OBJECT* bridge = CreateObject(36, at, nullptr, 1.0f);
  ASSERT_NE(bridge, nullptr);
  bridge->Live = 1;
  ObjectBlocks[0].Visible = 0;
  // Drops whatever the first run of the event recorded, so that the id list below belongs to the
  // second run alone.
  sounds.Clear();
  StartObjectEvent(30, 36, 20, 1);
  MoveObjects();
  EXPECT_GT(bridge->Angle[0], 35.0f) << "lowering from 35 degrees";
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{137}));
  EXPECT_EQ(ObjectFallSequence().Countdown, 19);
  // One step has left 19, and nineteen more bring the countdown to 0 with the bridge still shown.
  // The next step, the 21st, hides it and ends the event.
  for (int i = 0; i < 19; ++i) MoveObjects();
  EXPECT_EQ(bridge->HiddenMesh, -1) << "still there while the countdown is 1";
  MoveObjects();
  EXPECT_EQ(bridge->HiddenMesh, -2) << "gone when the countdown reached 0";
  EXPECT_EQ(ObjectFallSequence().World, -1) << "and the event is over";
}

TEST_F(ObjectUpdateTest, WorldTenCountsItsObjectsAndSparksOnlyWhenTriggered) {
  test::RecordingEffectSpawner spawner;
  GetMapManager().WorldActive = 10;
  std::vector<OBJECT*> objects;
  // The types run through 0 to 5, and x goes from 100 to 860, so all twenty objects lie in block 0
  // and are visited in every frame.
  for (int i = 0; i < 20; ++i) objects.push_back(Make(i % 6, 100.0f + 40.0f * static_cast<float>(i), 100.0f));
  int sparkFrames = 0;
  for (int frame = 0; frame < 600; ++frame) {
    spawner.records.clear();
    MoveObjects();
    const int sparks = Count(spawner, SpawnRecord::kSprite, 32147);
    EXPECT_EQ(Count(spawner, SpawnRecord::kJoint, 32134), 2 * sparks);
    // The counter tells the two kinds of frame apart when nothing sparked. An untriggered frame
    // leaves 20, while a triggered frame in which no object sparked leaves 0 and belongs in the
    // other branch, where 0 equals the spark count.
    if (sparks == 0 && ObjectAmbienceCounter() != 0) {
      EXPECT_EQ(ObjectAmbienceCounter(), 20) << "an untriggered frame counts every object";
    } else {
      EXPECT_EQ(ObjectAmbienceCounter(), sparks) << "a triggered frame keeps only the sparking objects";
    }
    for (const SpawnRecord& r : spawner.records) {
      if (r.type == 32147) {
        EXPECT_EQ(r.owner, &Hero->Object);
      }
      if (r.type == 32134) {
        EXPECT_EQ(r.subType, 6);
        ASSERT_NE(r.owner, nullptr);
        EXPECT_LE(r.owner->Type, 5);
        // The joint starts with its target at its own position.
        EXPECT_EQ(r.position, r.target);
      }
    }
    sparkFrames += sparks > 0 ? 1 : 0;
  }
  EXPECT_GT(sparkFrames, 0);
}

TEST_F(ObjectUpdateTest, FlashesAndBoltsStayAroundTheHero) {
  test::RecordingEffectSpawner spawner;
  // Allowed distances from the hero to the middle of a bolt, about 1077, 500 and 447. The halves
  // below are the allowed half lengths, about 1020, 1118, 1803 and 1342. Comparing distances
  // instead of coordinates makes the check independent of the direction in which a bolt was laid.
  const float starts[] = {std::hypot(400.0f, 1000.0f), 500.0f, std::hypot(200.0f, 400.0f)};
  const float halves[] = {std::hypot(200.0f, 1000.0f), std::hypot(500.0f, 1000.0f), std::hypot(1000.0f, 1500.0f),
                          std::hypot(600.0f, 1200.0f)};
  int flashes = 0;
  int bolts = 0;
  for (int world : {10, 132}) {
    GetMapManager().WorldActive = world;
    for (int frame = 0; frame < 3000; ++frame) {
      spawner.records.clear();
      // Cleared for each call, so a trigger raised in one frame cannot carry over into the next.
      int32_t trigger = 0;
      UpdateWorldAmbience(&trigger);
      // Points into the spawner's records, so the pointers hold only until the records are cleared
      // at the start of the next frame.
      std::vector<const SpawnRecord*> joints;
      for (const SpawnRecord& r : spawner.records) {
        if (r.type == 307) {
          ++flashes;
          EXPECT_EQ(r.position, (std::array<float, 3>{kHeroAt[0], kHeroAt[1], kHeroAt[2]}));
          // Only the ratio of red to blue, about 3.7, is checked, which leaves the brightness of
          // the flash free to vary.
          EXPECT_NEAR(r.light[0] / r.light[2], 0.3f / 0.081f, 1e-3f);
        }
        if (r.type == 32135) joints.push_back(&r);
      }
      if (joints.empty()) continue;
      // A bolt is made of two joints recorded in the same frame. The geometry below is read from
      // the first of them.
      ASSERT_EQ(joints.size(), 2u);
      ++bolts;
      const SpawnRecord& j = *joints[0];
      EXPECT_EQ(j.subType, 0);
      EXPECT_GE(j.scale, 40.0f);
      EXPECT_LT(j.scale, 50.0f);
      EXPECT_FLOAT_EQ(j.position[2], kHeroAt[2] - 300.0f);
      EXPECT_FLOAT_EQ(j.target[2], kHeroAt[2] - 300.0f);
      // A bolt runs equally far to both sides of its middle, so the average of its two ends gives
      // back the point it was built around.
      const float mid[3] = {(j.position[0] + j.target[0]) / 2, (j.position[1] + j.target[1]) / 2, 0};
      const float fromHero = std::hypot(mid[0] - kHeroAt[0], mid[1] - kHeroAt[1]);
      const float half = std::hypot(j.position[0] - j.target[0], j.position[1] - j.target[1]) / 2;
      bool startKnown = std::fabs(fromHero - std::hypot(200.0f, 400.0f)) < 0.5f;
      for (float s : starts) startKnown = startKnown || std::fabs(fromHero - s) < 0.5f;
      bool halfKnown = false;
      for (float h : halves) halfKnown = halfKnown || std::fabs(half - h) < 0.5f;
      EXPECT_TRUE(startKnown) << fromHero;
      EXPECT_TRUE(halfKnown) << half;
    }
  }
  // Two worlds of 3000 frames give about 6000 / 50 = 120 flashes, so 40 leaves wide room for
  // chance.
  EXPECT_GT(flashes, 40) << "about one frame in fifty";
  EXPECT_GT(bolts, 5);
}

TEST_F(ObjectUpdateTest, FloatingWorldsDriftParticlesAboveTheHero) {
  test::RecordingEffectSpawner spawner;
  GetMapManager().WorldActive = 52;
  int drifts = 0;
  // The records are not cleared between frames, so the loop after this one sees the particles of
  // all 400 frames. With one frame in four, about 100 are expected, inside the bounds of 60 and
  // 140.
  for (int frame = 0; frame < 400; ++frame) {
    // An arbitrary nonzero value, so that a write of 0 to the trigger would show as well.
    int32_t trigger = 7;
    UpdateWorldAmbience(&trigger);
    EXPECT_EQ(trigger, 7) << "no flash here";
  }
  for (const SpawnRecord& r : spawner.records) {
    ASSERT_EQ(r.type, 32131);
    EXPECT_EQ(r.subType, 3);
    EXPECT_FLOAT_EQ(r.scale, 0.19f);
    EXPECT_GE(r.position[0], kHeroAt[0] - 300);
    EXPECT_LT(r.position[0], kHeroAt[0] + 600);
    EXPECT_GE(r.position[2], kHeroAt[2] + 250);
    EXPECT_LT(r.position[2], kHeroAt[2] + 300);
    ++drifts;
  }
  EXPECT_GT(drifts, 60) << "one frame in four";
  EXPECT_LT(drifts, 140);
}

TEST_F(ObjectUpdateTest, MapModulesTakeTheWorldsWithoutRulesInOrderThenMapProcess) {
  auto process = std::make_shared<CountingMap>();
  // World 30's own module would claim its objects before the map.
  SetWorldModuleHooks(WorldModule::kSiege, {});
  g_MapProcess = testing::SingleMapProcess(process, {30});
  std::vector<int> asked;
  // The first hook claims type 1, so the second is asked about type 2 only. That object is claimed
  // by neither and goes on to the map process, which gives 1, 1, 2 for the hooks and a single 2
  // for the process.
  GetObjectHookChains().update = {
      [&](OBJECT& o, assets::BMD&) { asked.push_back(1); return o.Type == 1; },
      [&](OBJECT&, assets::BMD&) { asked.push_back(2); return false; },
  };
  GetMapManager().WorldActive = 30;
  Make(1, 100, 100);
  Make(2, 200, 100);
  MoveObjects();
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(process->updated, (std::vector<int>{2}));

  asked.clear();
  // The same two objects stay in place and only the world changes, so an empty list must come from
  // the choice of world.
  GetMapManager().WorldActive = 10;
  MoveObjects();
  EXPECT_TRUE(asked.empty()) << "world 10 keeps its own rules";
}

TEST_F(ObjectUpdateTest, TheWorldModulesAreAskedOnlyInTheWorldsWithoutRulesAndTheWorldAmbienceEverywhere) {
  std::vector<int> updated, ambient, worldAmbience;
  WorldModuleHooks siege;
  // Each hook notes its call; returning false here leaves the object unclaimed.
  siege.updateObject = [&](OBJECT& o) {
    updated.push_back(o.Type);
    return false;
  };
  siege.updateObjectAmbient = [&](OBJECT& o, int32_t&, int32_t&) {
    ambient.push_back(o.Type);
    return false;
  };
  siege.updateWorldAmbient = [&](int32_t&, int32_t) {
    worldAmbience.push_back(1);
    return true;
  };
  SetWorldModuleHooks(WorldModule::kSiege, siege);
  // The arena module would answer first in its worlds 18 and 53.
  SetWorldModuleHooks(WorldModule::kRazozUdezov, {});
  Make(1, 100, 100);
  // With one object and one step per case, each hook is called once or not at all. World 10 is the
  // only case where the object ambience is not asked.
  const struct {
    int world;
    bool updateAsked;
    bool ambienceAsked;
  } kCases[] = {{0, false, true},  {8, false, true},  {9, true, true},   {10, false, false}, {17, false, true},
                {18, true, true},  {51, true, true},  {52, false, true}, {53, true, true},   {55, false, true},
                {56, true, true},  {94, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.world);
    updated.clear();
    ambient.clear();
    worldAmbience.clear();
    GetMapManager().WorldActive = c.world;
    MoveObjects();
    EXPECT_EQ(updated.size(), c.updateAsked ? 1u : 0u);
    EXPECT_EQ(ambient.size(), c.ambienceAsked ? 1u : 0u) << "world 10 keeps its own object ambience";
    EXPECT_EQ(worldAmbience.size(), 1u) << "the world ambience is asked in every world";
  }
}

// Stands in for the mouse test. The left and top edges count as inside and the right and bottom
// edges do not.
bool PointerOverTheSceneryFigure(float x, float y, float w, float h) {
  const float at[2] = {500.0f, 130.0f};  // inside the second of its rectangles only
  return at[0] >= x && at[0] < x + w && at[1] >= y && at[1] < y + h;
}
bool PointerElsewhere(float, float, float, float) { return false; }

TEST_F(ObjectUpdateTest, ObjectsStepByTheirWorldsSpeedRules) {
  // Two actions of two keys; the second action plays at its own speed.
  for (int type : {4, 66, 107, 20}) models_.Put(type, 4, 8, 2);
  for (int type : {4, 66, 107, 20}) {
    assets::BMD* model = assets::GetModel(type);
    ASSERT_NE(model, nullptr);
    // The play speeds 0.3 and 0.15 differ from each other and from the object's own 0.1, so the
    // resulting frame shows which of them was used.
    model->Actions[0].PlaySpeed = 0.3f;
    model->Actions[1].PlaySpeed = 0.15f;
  }
  // In world 78 hovering doubles the step of action 0 from 0.22 to 0.44 and triples that of action
  // 1 from 0.2 to 0.6. In world 77 the same hover changes nothing. Types 66 and 107 take the play
  // speed of the current action in worlds 80 and 81, and the remaining cases keep 0.1.
  const struct {
    int world;
    int type;
    int action;
    bool hovered;
    float step;  // of the object's own speed 0.1
  } kCases[] = {
      {78, 4, 0, false, 0.22f}, {78, 4, 1, false, 0.2f},  {78, 4, 0, true, 0.44f}, {78, 4, 1, true, 0.6f},
      {77, 4, 0, true, 0.1f},   {80, 66, 0, false, 0.3f}, {81, 107, 1, false, 0.15f}, {80, 20, 0, false, 0.1f},
      {51, 66, 0, false, 0.1f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world << " type " << c.type << " action " << c.action);
    GetMapManager().WorldActive = c.world;
    OBJECT o;
    o.Type = c.type;
    o.Live = o.Visible = 1;
    o.Alpha = o.AlphaTarget = 1.0f;
    GMNewTown::SetMouseInTest(c.hovered ? PointerOverTheSceneryFigure : PointerElsewhere);
    // The hover state lives outside the object, so it has to be refreshed before the update that
    // reads it.
    GMNewTown::CheckObjectHover(o);
    ASSERT_EQ(GMNewTown::IsObjectHovered(), c.hovered);
    o.CurrentAction = static_cast<uint16_t>(c.action);
    o.AnimationSpeed = 0.1f;
    o.AnimationFrame = 0.0f;
    UpdateWorldObject(&o);
    EXPECT_NEAR(o.AnimationFrame, c.step, 1e-5f);
  }
  GMNewTown::SetMouseInTest(PointerElsewhere);
  OBJECT o;
  GMNewTown::CheckObjectHover(o);
  GMNewTown::SetMouseInTest(nullptr);
}

TEST_F(ObjectUpdateTest, WorldNineLoopsItsSoundOnEveryUpdate) {
  test::RecordingSounds sounds;
  GetMapManager().WorldActive = 9;
  Make(1, 100, 100);
  Make(2, 200, 100);
  MoveObjects();
  // One entry for each of the two objects, from a single step.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{1, 1}));
  // Taking the front of an empty list is undefined, so the test stops here if nothing was played.
  ASSERT_FALSE(sounds.Calls().empty());
  EXPECT_EQ(sounds.Calls().front().back(), '1') << "looping";
}

}  // namespace object_update_test
}  // namespace qx::world
