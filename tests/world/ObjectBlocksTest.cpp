/*
 * These tests create map objects and follow them through the block lists, the per-world spawn
 * rules, setup hooks, effect requests, interactive slots and visibility tests. Start clears the
 * blocks, resets the terrain state and picks the world and scene, after which Make goes through
 * CreateObject, which chooses a block from the position and applies the rules of that world. The
 * results are read from the object, from the global ObjectBlocks and InteractiveObjects arrays and
 * from the recording spawner. A second fixture feeds the same path from a written object file.
 * World, hooks, custom maps and camera are shared state, so the order of setup calls within a test
 * matters.
 */
#include "world/ObjectBlocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/GamePathResolver.h"
#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/SingleMapProcess.h"
#include "tests/world/TerrainTestScene.h"
#include "world/CustomMapTable.h"
#include "world/TerrainCamera.h"
#include "world/WorldObjectFile.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapProcess.h"
#include "world/object/WorldObjectLists.h"

namespace qx::world {
namespace {

// Fresh blocks, world 0 of the scene asked for, and a ground polygon of
// cells 10..20 square (clockwise, so its inside passes the view test).
class ObjectBlocksTest : public ::testing::Test {
 protected:
  ObjectBlocksTest() { Start(0, 0); }
  ~ObjectBlocksTest() override {
    ClearObjectBlocks();
    SetObjectSetupHooks({});
    SetObjectVisibilityWorldTests({});
    testing::ResetTerrainState(0);
  }
  // May be called again in the middle of a test. The blocks are emptied by it, so object pointers
  // taken before the call must not be used after it.
  void Start(int world, int scene) {
    ClearObjectBlocks();
    testing::ResetTerrainState(scene);
    GetMapManager().WorldActive = world;
  }
  // The terrain cells are 100 units wide, so a position of 1500 is cell 15 and lies inside this
  // square.
  static void SetGroundSquare() {
    auto& f = GetTerrainFrustumState();
    f.hasGroundPolygon = true;
    f.groundX = {10, 10, 20, 20};
    f.groundY = {10, 20, 20, 10};
  }
  // The result is null when the position belongs to no block, and a null angle stands for no
  // rotation.
  static OBJECT* Make(int type, float x, float y, float z = 0.0f, float scale = 1.0f, const float* angle = nullptr) {
    const float at[3] = {x, y, z};
    return CreateObject(type, at, angle, scale);
  }
  // Follows the list from its head. New objects are appended at the tail, so the result is in
  // order of creation.
  static std::vector<OBJECT*> List(int block) {
    std::vector<OBJECT*> out;
    for (OBJECT* o = ObjectBlocks[block].Head; o != nullptr; o = o->NextInBlock) out.push_back(o);
    return out;
  }
  // Both directions of a block list agree with each other.
  static void ExpectWhole(int block) {
    std::vector<OBJECT*> forward = List(block);
    std::vector<OBJECT*> backward;
    // Walking from the tail and inserting at the front restores forward order, so the two vectors
    // are equal only if each Prev link mirrors a NextInBlock link.
    for (OBJECT* o = ObjectBlocks[block].Tail; o != nullptr; o = o->Prev) backward.insert(backward.begin(), o);
    EXPECT_EQ(forward, backward);
    if (forward.empty()) {
      EXPECT_EQ(ObjectBlocks[block].Tail, nullptr);
    }
  }
  test::RecordingEffectSpawner spawner_;
};

// A block is 1600 units wide and its index is 16 times the x block plus the y block: (1600, 0)
// gives 16, (0, 1600) gives 1 and (25599, 25599) gives 15 * 16 + 15 = 255. Fractions are cut
// towards zero, so -1599 still falls into block 0 while -1600 becomes -1 and is refused. Infinity
// and NaN also give -1, and then no object is created.
TEST_F(ObjectBlocksTest, PositionsLandInTheBlocksOfTheirEdges) {
  struct Case {
    float x, y;
    int block;  // -1: no object
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{1599.9f, 0, 0}, {1600, 0, 16}, {-1599, 0, 0}, {-1, 5, 0}, {0, 1600, 1},
                        {25599, 25599, 255}, {25600, 0, -1}, {-1600, 0, -1}, {0, -1600, -1}, {0, 25600, -1},
                        {inf, 0, -1}, {std::nanf(""), 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const float at[3] = {c.x, c.y, 0};
    EXPECT_EQ(ObjectBlockIndexOf(at, kObjectBlockCount), c.block);
    OBJECT* o = Make(1, c.x, c.y);
    if (c.block < 0) {
      EXPECT_EQ(o, nullptr);
    } else {
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(o->BlockIndex, c.block);
      EXPECT_EQ(ObjectBlocks[c.block].Tail, o);
    }
  }
  const float at[3] = {1600, 0, 0};
  // Index 16 is the first one outside an array of 16 blocks, so the count passed in is an
  // exclusive limit.
  EXPECT_EQ(ObjectBlockIndexOf(at, 16), -1) << "index beyond a short block array";
}

// World 0 in scene 0 has no rule for type 7, so what is checked here is the untouched default that
// the rule tests further down start from.
TEST_F(ObjectBlocksTest, NewObjectsGetTheSpawnDefaults) {
  const float angle[3] = {1, 2, 3};
  OBJECT* o = Make(7, 150, 250, 30, 1.25f, angle);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Type, 7);
  EXPECT_EQ(o->Live, 1);
  EXPECT_EQ(o->LightEnable, 1);
  EXPECT_FLOAT_EQ(o->Scale, 1.25f);
  EXPECT_FLOAT_EQ(o->Alpha, 1.0f);
  EXPECT_FLOAT_EQ(o->AlphaTarget, 1.0f);
  EXPECT_FLOAT_EQ(o->AnimationSpeed, 0.16f);
  EXPECT_EQ(o->HiddenMesh, -1);
  EXPECT_EQ(o->BlendMesh, -1);
  EXPECT_FLOAT_EQ(o->BlendMeshLight, 1.0f);
  EXPECT_FLOAT_EQ(o->CullRadius, -30.0f);
  EXPECT_FLOAT_EQ(o->Gravity, 50.0f);
  const float at[3] = {150, 250, 30};
  const float boxMin[3] = {-40, -40, 0};
  const float boxMax[3] = {40, 40, 80};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(o->Position[i], at[i]);
    EXPECT_FLOAT_EQ(o->StartPosition[i], o->Position[i]);
    EXPECT_FLOAT_EQ(o->Angle[i], angle[i]);
    EXPECT_FLOAT_EQ(o->Light[i], 0.0f);
    EXPECT_FLOAT_EQ(o->BoundingBoxMin[i], boxMin[i]);
    EXPECT_FLOAT_EQ(o->BoundingBoxMax[i], boxMax[i]);
  }
  OBJECT* still = Make(7, 150, 250);
  EXPECT_FLOAT_EQ(still->Angle[2], 0.0f) << "no angle given";
  EXPECT_EQ(spawner_.records.size(), 0u);
}

// One row of the rule table: scale and angleZ go in, the expect fields come out. A mesh index of
// -1 means none is chosen, and a HiddenMesh of -2 hides the object.
struct WorldRuleCase {
  const char* name;
  int world, scene, type;
  float scale, angleZ;
  int blendMesh, hiddenMesh;
  float expectScale, animationSpeed, angleOut, boxMaxZ;
  ObjectSpawnFlags flags;
  float light;  // grey level of Light
};

TEST_F(ObjectBlocksTest, SceneAndWorldRulesAndFlagsFollowTheirTables) {
  const WorldRuleCase cases[] = {
      {"wide tree", 0, 5, 0, 2, 0, -1, -1, 2, 0.2f, 0, 500, {}, 0},
      {"wide tree of scale 0 keeps its speed", 0, 5, 1, 0, 0, -1, -1, 0, 0.16f, 0, 500, {}, 0},
      {"still mill", 0, 5, 59, 1, 0, -1, -1, 1, 0, 0, 80, {}, 0},
      {"blend and speed", 0, 5, 150, 1, 0, 1, -1, 1, 0.3f, 0, 80, {}, 0},
      {"door angle over a turn", 2, 5, 86, 1, 450.7f, -1, -1, 1, 0.16f, 90, 80, {}, 0},
      {"door angle negative", 2, 5, 86, 1, -90.5f, -1, -1, 1, 0.16f, -90, 80, {}, 0},
      {"hidden prop", 2, 5, 100, 1, 0, -1, -2, 1, 0.16f, 0, 80, {}, 0},
      {"interactive, hidden, tall", 1, 5, 60, 1, 0, -1, -2, 1, 0.16f, 0, 160, {1, 1, 1}, 0},
      {"interactive, hidden, low", 3, 5, 38, 1, 0, -1, -2, 1, 0.16f, 0, 80, {1, 1, 0}, 0},
      {"interactive only", 2, 5, 73, 1, 0, -1, -1, 1, 0.16f, 0, 80, {1, 0, 0}, 0},
      {"sky wall", 55, 5, 90, 1, 30, -1, -1, 110, 0.16f, 0, 80, {}, 0},
      {"login prop", 0, 2, 60, 1, 0, -1, -1, 0.8f, 0.16f, 0, 80, {}, 0.2f},
      {"character prop", 0, 4, 273, 1, 0, 0, -1, 3.0f, 0.16f, 0, 80, {}, 0.5f},
      {"login prop outside the scenes", 0, 5, 273, 1, 0, -1, -1, 1, 0.16f, 0, 80, {}, 0},
      {"unlisted world", 9, 5, 86, 1, 450.7f, -1, -1, 1, 0.16f, 450.7f, 80, {}, 0},
  };
  for (const WorldRuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting afresh for each row also empties the interactive slots, which is why a registered
    // object can be expected in slot 0 below.
    Start(c.world, c.scene);
    const float angle[3] = {0, 0, c.angleZ};
    OBJECT* o = Make(c.type, 100, 100, 0, c.scale, angle);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->BlendMesh, c.blendMesh);
    EXPECT_EQ(o->HiddenMesh, c.hiddenMesh);
    EXPECT_FLOAT_EQ(o->Scale, c.expectScale);
    EXPECT_FLOAT_EQ(o->AnimationSpeed, c.animationSpeed);
    EXPECT_FLOAT_EQ(o->Angle[2], c.angleOut);
    EXPECT_FLOAT_EQ(o->BoundingBoxMax[2], c.boxMaxZ);
    EXPECT_FLOAT_EQ(o->Light[1], c.light);
    EXPECT_EQ(GetObjectSpawnFlags(c.world, c.type), c.flags);
    const bool registered = InteractiveObjects[0].Used && InteractiveObjects[0].Object == o;
    EXPECT_EQ(registered, c.flags.Interactive == 1);
  }
  // The rest pose follows the whole-degree angle; the sky wall keeps its block.
  Start(2, 5);
  const float angle[3] = {0, 0, 450.7f};
  OBJECT* door = Make(65, 300, 400, 5, 1, angle);
  EXPECT_FLOAT_EQ(door->HeadTurn[2], 90.0f);
  EXPECT_FLOAT_EQ(door->SavedPosition[0], 300.0f);
  Start(55, 5);
  // The block is chosen from the position given, (100, 100), before the rule moves the wall to y
  // 25000. It therefore stays in block 0 although 25000 / 1600 would point to y block 15, and
  // removal has to go by BlockIndex and not by the current position.
  OBJECT* wall = Make(90, 100, 100);
  EXPECT_EQ(wall->BlockIndex, 0);
  EXPECT_EQ(ObjectBlocks[0].Head, wall);
  EXPECT_FLOAT_EQ(wall->Position[1], 25000.0f);
}

// The same type asks for different effects depending on the world: type 491 gives five in world 3,
// three of subtype 1 in world 2 and none in world 0. The offsets are added to the object's own
// position, so a height of 10 becomes 360. Type 300 needs scene 2 here; it then hides itself and
// hands its effect an owner, which the gate effects do not have.
TEST_F(ObjectBlocksTest, EffectRequestsSpawnInOrderAroundTheRegistration) {
  Start(3, 5);
  OBJECT* gate = Make(491, 1000, 2000, 10);
  ASSERT_EQ(spawner_.records.size(), 5u);
  const int types[] = {491, 492, 491, 492, 493};
  const float dy[] = {0, 4, 8, 12, 20};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(spawner_.records[i].type, types[i]);
    EXPECT_FLOAT_EQ(spawner_.records[i].position[1], 2000 + dy[i]);
    EXPECT_FLOAT_EQ(spawner_.records[i].position[2], 360.0f);
    EXPECT_EQ(spawner_.records[i].subType, 0);
    EXPECT_EQ(spawner_.records[i].owner, nullptr);
  }
  EXPECT_NE(gate, nullptr);

  Start(2, 5);
  // The spawner keeps its records across Start, so they are cleared before each new count.
  spawner_.records.clear();
  Make(491, 1000, 2000, 0);
  ASSERT_EQ(spawner_.records.size(), 3u);
  EXPECT_EQ(spawner_.records[0].subType, 1);
  EXPECT_FLOAT_EQ(spawner_.records[2].position[1], 2020.0f);

  Start(0, 2);
  spawner_.records.clear();
  OBJECT* host = Make(300, 500, 500, 0);
  EXPECT_EQ(host->HiddenMesh, -2);
  ASSERT_EQ(spawner_.records.size(), 1u);
  EXPECT_EQ(spawner_.records[0].owner, host);
  EXPECT_FLOAT_EQ(spawner_.records[0].light[0], 1.0f);

  Start(0, 5);
  spawner_.records.clear();
  EXPECT_EQ(Make(300, 500, 500)->HiddenMesh, -1);
  Make(491, 500, 500);
  EXPECT_TRUE(spawner_.records.empty());

  ObjectSpawnPlan plan;
  const float at[3] = {100, 100, 0};
  // SpawnMapObject hands the requests back in the plan, so fields such as Attach and the
  // parameters can be checked directly. The pair {0, 4} is the world and the scene, and type 300
  // yields a request in scene 4 too.
  OBJECT* o = SpawnMapObject(ObjectBlocks, kObjectBlockCount, 300, at, nullptr, 1, {0, 4}, plan);
  ASSERT_EQ(plan.SceneEffects.size(), 1u);
  const ObjectEffectRequest& r = plan.SceneEffects[0];
  EXPECT_EQ(r.Attach, 1);
  EXPECT_FLOAT_EQ(r.Scale, 1.6f);
  EXPECT_EQ(r.Param1, 0xFFFF);
  EXPECT_EQ(r.Param5, 0xFFFF);
  EXPECT_EQ(r.Param2 + r.Param3 + r.Param4, 0);
  RemoveObjectFromBlock(o, ObjectBlocks[0]);
}

TEST_F(ObjectBlocksTest, WorldOneThreeTwoSkyPlaneStaysInView) {
  Start(132, 5);
  // Height 77 and scale 9 are passed only to show that the rule overrides both.
  OBJECT* sky = Make(30, 100, 100, 77, 9);
  EXPECT_FLOAT_EQ(sky->Position[2], -450.0f);
  EXPECT_FLOAT_EQ(sky->Scale, 3.25f);
  EXPECT_FLOAT_EQ(sky->Distance, -3000.0f);
  EXPECT_FLOAT_EQ(sky->CullRadius, -30000.0f);
  EXPECT_TRUE(IsObjectForcedVisible(*sky));
  // Being forced into view still depends on Live, even with this huge negative cull radius.
  sky->Live = 0;
  EXPECT_FALSE(IsObjectForcedVisible(*sky));
}

// Only the first two hooks can stop the chain by returning true. In the first list hook 3 returns
// true and hook 4 still runs; in the second, hook 2 returns true and hook 3 is never reached. The
// worlds in the loop call no hook at all.
TEST_F(ObjectBlocksTest, SetupHooksRunOutsideTheBaseWorldsAndLeadingOnesEndTheChain) {
  std::vector<int> ran;
  auto hook = [&ran](int id, bool result) { return [&ran, id, result](OBJECT&) { ran.push_back(id); return result; }; };
  SetObjectSetupHooks({hook(1, false), hook(2, false), hook(3, true), hook(4, false)});
  for (int world : {0, 1, 2, 3, 7, 8, 55}) {
    Start(world, 5);
    Make(1, 100, 100);
  }
  EXPECT_TRUE(ran.empty());
  Start(4, 5);
  Make(1, 100, 100);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  ran.clear();
  SetObjectSetupHooks({hook(1, false), hook(2, true), hook(3, false)});
  Make(1, 100, 100);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  ran.clear();
  // An x of 25600 is just past the last block, so creation fails before the hooks are reached.
  Make(1, 25600, 100);
  EXPECT_TRUE(ran.empty()) << "no object, no hooks";
}

// The world's registered map closes the chain, unless a leading hook ended it.
class SetupProbeMap final : public BaseMap {
 public:
  // Holds a reference to the test's vector, so the map has to be released before that vector goes
  // out of scope.
  explicit SetupProbeMap(std::vector<int>& ran) : ran_(ran) {}
  bool SetupObject(OBJECT* /*object*/) override {
    ran_.push_back(9);
    return true;
  }

 private:
  std::vector<int>& ran_;
};

// The probe map appends 9, which makes its place in the order visible. A true from the third hook
// does not keep the map from being asked, giving 1, 2, 3, 9, while a true from the first hook
// leaves just 1.
TEST_F(ObjectBlocksTest, TheMapRegistrySetsUpLastInTheChain) {
  std::vector<int> ran;
  auto hook = [&ran](int id, bool result) { return [&ran, id, result](OBJECT&) { ran.push_back(id); return result; }; };
  g_MapProcess = testing::SingleMapProcess(std::make_shared<SetupProbeMap>(ran), {4});
  const struct {
    std::vector<ObjectSetupHook> hooks;
    std::vector<int> ran;
  } kCases[] = {
      {{}, {9}},
      {{hook(1, false), hook(2, false), hook(3, true)}, {1, 2, 3, 9}},
      {{hook(1, true), hook(2, false)}, {1}},
  };
  Start(4, 5);
  for (const auto& c : kCases) {
    ran.clear();
    SetObjectSetupHooks(c.hooks);
    Make(1, 100, 100);
    EXPECT_EQ(ran, c.ran);
  }
  ran.clear();
  Start(1, 5);
  Make(1, 100, 100);
  EXPECT_TRUE(ran.empty()) << "the base worlds ask no one";
  // Drops the probe map while the vector it refers to still exists.
  g_MapProcess.reset();
}

// Slot 0 holds the object that gets removed and slot 1 holds the second object made. Freeing slot
// 0 does not move slot 1. In the shortened vector that second object sits at index 0 when the head
// was dropped and at index 1 otherwise, hence the conditional in the last check.
TEST_F(ObjectBlocksTest, RemovingHeadMiddleAndTailKeepsTheListWhole) {
  for (int drop : {0, 2, 4}) {
    SCOPED_TRACE(drop);
    Start(0, 5);
    std::vector<OBJECT*> made;
    for (int i = 0; i < 5; ++i) made.push_back(Make(i, 100, 100));
    RegisterInteractiveObject(made[drop]);
    RegisterInteractiveObject(made[1]);
    RemoveObjectFromBlock(made[drop], ObjectBlocks[0]);
    made.erase(made.begin() + drop);
    EXPECT_EQ(List(0), made);
    ExpectWhole(0);
    EXPECT_EQ(InteractiveObjects[0].Used, 0) << "the slot of the removed object is freed";
    EXPECT_EQ(InteractiveObjects[0].Object, nullptr);
    EXPECT_EQ(InteractiveObjects[1].Object, made[drop == 0 ? 0 : 1]);
  }
  while (ObjectBlocks[0].Head != nullptr) RemoveObjectFromBlock(ObjectBlocks[0].Head, ObjectBlocks[0]);
  EXPECT_EQ(ObjectBlocks[0].Tail, nullptr);
  RemoveObjectFromBlock(nullptr, ObjectBlocks[0]);
}

// An x of 1700 puts the fourth object into block 16. The request names that block for an object of
// block 0, and unlinking it there would damage both lists, so the call has to leave them
// unchanged.
TEST_F(ObjectBlocksTest, RemovalThroughAnotherBlockLeavesBothListsAlone) {
  OBJECT* a = Make(1, 100, 100);
  OBJECT* b = Make(2, 100, 100);
  OBJECT* c = Make(3, 100, 100);
  OBJECT* other = Make(4, 1700, 100);
  RemoveObjectFromBlock(b, ObjectBlocks[16]);
  EXPECT_EQ(List(0), (std::vector<OBJECT*>{a, b, c}));
  EXPECT_EQ(List(16), (std::vector<OBJECT*>{other}));
  ExpectWhole(0);
}

TEST_F(ObjectBlocksTest, InteractiveSlotsStopAtTheirLimitAndTheClearEmptiesEverything) {
  Start(9, 5);  // no type of this world registers itself
  std::vector<OBJECT*> made;
  for (int i = 0; i < kInteractiveObjectCount + 3; ++i) {
    // The largest position is (24900, 23800), below the limit of 25600, so none of these calls
    // returns null.
    made.push_back(Make(i, 100.0f * (i % 250), 1700.0f * (i % 15)));
    // The last three registrations find all slots taken and are dropped without effect.
    RegisterInteractiveObject(made.back());
  }
  EXPECT_EQ(InteractiveObjects[kInteractiveObjectCount - 1].Object, made[kInteractiveObjectCount - 1]);
  RemoveObjectFromBlock(made[5], ObjectBlocks[made[5]->BlockIndex]);
  // This object was turned away in the loop and now gets slot 5, which the removal has just freed.
  RegisterInteractiveObject(made.back());
  EXPECT_EQ(InteractiveObjects[5].Object, made.back()) << "a freed slot is the first free one";
  GetMapManager().ClearWorldResources();
  for (const ObjectBlock& block : ObjectBlocks) {
    EXPECT_EQ(block.Head, nullptr);
    EXPECT_EQ(block.Tail, nullptr);
  }
  for (const InteractiveObjectSlot& slot : InteractiveObjects) EXPECT_EQ(slot.Used, 0);
}

// Custom maps that stand for themselves, so the rules of those map kinds apply.
void LoadSelfBasedMaps(const std::vector<int32_t>& maps) {
  // The mask has to be set before reading, since the section is scrambled with it from offset 4
  // on; the leading count stays plain. Each record takes 80 bytes, four 32-bit values and 64 zero
  // bytes, and the first two values are both the map number. An empty list writes a count of 0 and
  // so leaves the table without custom maps. The assertion at the end leaves only this helper, and
  // the calling test runs on.
  client::SetXorMask3(test::TestXorMask3());
  test::ByteWriter out;
  out.U32(static_cast<uint32_t>(maps.size()));
  const size_t start = 4;
  for (int32_t map : maps) out.U32(static_cast<uint32_t>(map)).U32(static_cast<uint32_t>(map)).U32(0xFFFFFFFFu).U32(0).Fill(0, 64);
  std::vector<uint8_t> bytes = out.Take();
  test::ScrambleXor3(bytes, start, bytes.size() - start, test::TestXorMask3());
  client::ByteReader reader(bytes);
  ASSERT_TRUE(CustomMapTable::Instance().ReadPackSection(reader));
}

// Cell 15 lies inside the ground square, cells 60 and 200 outside. Some rules look at the view and
// some do not: type 19 of world 3 is late only at cell 15, while type 6 of world 133 is late even
// at cell 200. Live has to be exactly 1 for the forced cases, as the rows with 2 and 0 show, and a
// margin of 400 fails where -30 passes.
TEST_F(ObjectBlocksTest, LateAndForcedVisibilityFollowTheMapKind) {
  LoadSelfBasedMaps({112, 118, 125, 129, 133});
  struct Case {
    int world, type;
    float cx, cy, margin;  // object at cell (cx, cy) with that own margin
    uint8_t live, drawLate;
    bool late, forced;
  };
  const Case cases[] = {
      {3, 19, 15, 15, -30, 1, 0, true, false},
      {3, 19, 200, 200, -30, 1, 0, false, false},
      {3, 20, 15, 15, -30, 1, 0, false, false},
      {133, 6, 200, 200, -30, 1, 0, true, false},
      {133, 7, 15, 15, -30, 1, 1, true, true},
      {133, 9, 15, 15, -30, 1, 0, false, false},
      {0, 55, 200, 200, -30, 1, 0, false, true},
      {2, 122, 15, 15, -30, 1, 0, false, true},
      {2, 122, 60, 60, -30, 1, 0, false, false},
      {51, 10, 15, 15, -30, 1, 0, false, true},
      {51, 10, 15, 15, -30, 2, 0, false, false},
      {112, 43, 15, 15, -30, 1, 0, true, false},
      {118, 3, 15, 15, 400, 1, 0, false, false},
      {118, 3, 15, 15, -30, 1, 0, false, true},
      {125, 134, 15, 15, -30, 1, 0, true, true},
      {129, 5, 15, 15, -30, 1, 0, false, true},
      {129, 5, 15, 15, -30, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.type));
    Start(c.world, 5);
    // Has to follow Start, which resets the terrain state the polygon is kept in.
    SetGroundSquare();
    OBJECT* o = Make(c.type, c.cx * 100, c.cy * 100);
    ASSERT_NE(o, nullptr);
    // Set after creation, because spawning writes its own cull radius and Live value.
    o->CullRadius = c.margin;
    o->Live = c.live;
    o->DrawLate = c.drawLate;
    EXPECT_EQ(IsObjectDrawnLate(*o), c.late);
    EXPECT_EQ(IsObjectForcedVisible(*o), c.forced);
  }
  Start(9, 5);
  SetGroundSquare();
  OBJECT* o = Make(16, 1500, 1500);
  EXPECT_FALSE(IsObjectForcedVisible(*o));
  // The same object in the same place changes its answer, so the second world test alone is
  // responsible.
  SetObjectVisibilityWorldTests({nullptr, [] { return true; }, nullptr});
  EXPECT_TRUE(IsObjectForcedVisible(*o)) << "the PK field keeps its gates in view";
  // The custom map table is global and Start does not clear it, so it is emptied here for the
  // tests that follow.
  LoadSelfBasedMaps({});
}

// In world 73 asking for visibility also changes the object: each successful call adds 0.03 to the
// fade values, so the number and order of calls matter. AlphaTarget goes from 0.99 to 1.02 and the
// next call sets it to exactly 1, while a value already at 1 stays there. A refusal by distance
// sets alpha, its target and the blend light to 0.
TEST_F(ObjectBlocksTest, RuinsFadeInNearTheCameraAndVanishFarAway) {
  Start(73, 5);
  auto& ground = GetTerrainFrustumState();
  ground.hasGroundPolygon = true;
  ground.groundX = {0, 0, 100, 100};
  ground.groundY = {0, 28, 28, 0};
  GetTerrainCameraState().position = {1500, 1500, 0};
  OBJECT* pillar = Make(122, 1500, 3500);  // 2000 away, beyond the ground's margin
  OBJECT* wall = Make(40, 1500, 1500);
  pillar->BlendMeshLight = 0.5f;
  pillar->AlphaTarget = 0.99f;
  wall->AlphaTarget = 0.5f;
  EXPECT_FALSE(IsObjectForcedVisible(*pillar)) << "outside the ground view";
  // The pillar stands at cell 35 in y, outside the former edge of 28 and inside the new one of 40.
  ground.groundY = {0, 40, 40, 0};
  EXPECT_TRUE(IsObjectForcedVisible(*pillar));
  EXPECT_FLOAT_EQ(pillar->BlendMeshLight, 0.53f);
  EXPECT_FLOAT_EQ(pillar->AlphaTarget, 1.02f);
  EXPECT_TRUE(IsObjectForcedVisible(*pillar));
  EXPECT_FLOAT_EQ(pillar->AlphaTarget, 1.0f) << "one past 1 comes back to exactly 1";
  EXPECT_TRUE(IsObjectForcedVisible(*wall));
  EXPECT_FLOAT_EQ(wall->AlphaTarget, 0.53f);
  EXPECT_FLOAT_EQ(wall->BlendMeshLight, 1.0f);
  // The wall is now about 10600 units from the camera, and being far away is what clears its fade
  // values.
  GetTerrainCameraState().position = {9000, 9000, 0};
  EXPECT_FALSE(IsObjectForcedVisible(*wall));
  EXPECT_FLOAT_EQ(wall->Alpha, 0.0f);
  EXPECT_FLOAT_EQ(wall->AlphaTarget, 0.0f);
  EXPECT_FLOAT_EQ(wall->BlendMeshLight, 0.0f);
}

class ObjectFileCreationTest : public ObjectBlocksTest {
 protected:
  void Write(const std::vector<uint8_t>& bytes) {
    folder_.WriteFile("Data/World2/EncTerrain2.obj", bytes);
    // Without this a lookup of the path made before the file existed could still be answered from
    // the cache.
    client::data::ClearPathCache();
  }
  test::TempGameFolder folder_;
};

// Three of the five records hold a NaN or an infinity, one each in position, scale and angle. They
// sit between the two good ones, which shows that a refused record is skipped and does not end the
// loading. The return value counts created objects and not records, hence 2.
TEST_F(ObjectFileCreationTest, RecordsBecomeObjectsAndNonFiniteOnesAreRefused) {
  Start(132, 5);
  auto spec = [](uint16_t type, float x) {
    test::WorldObjectSpec s;
    s.type = type;
    s.position = {x, 200, 0};
    s.scale = 2;
    s.lightEnable = 0;
    s.light = {0.1f, 0.2f, 0.3f};
    return s;
  };
  const float nan = std::nanf("");
  test::WorldObjectSpec badScale = spec(3, 500);
  badScale.scale = std::numeric_limits<float>::infinity();
  test::WorldObjectSpec badAngle = spec(4, 500);
  badAngle.angle[1] = nan;
  Write(test::WorldObjectFile(3, 2, {spec(1, 100), spec(2, nan), badScale, badAngle, spec(5, 300)}));
  EXPECT_EQ(LoadWorldObjects("Data\\World2\\EncTerrain2.obj"), 2);
  const std::vector<OBJECT*> made = List(0);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->Type, 1);
  EXPECT_EQ(made[1]->Type, 5);
  EXPECT_EQ(made[1]->LightEnable, 0) << "the lit world takes the record's light";
  EXPECT_FLOAT_EQ(made[1]->Light[2], 0.3f);
  EXPECT_FLOAT_EQ(made[1]->Scale, 2.0f);
}

}  // namespace
}  // namespace qx::world
