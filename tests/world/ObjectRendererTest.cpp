/*
 * Draws single objects through RenderObject and checks what reaches the recorders: mesh passes
 * with their flags, textures and lights, spawned effects, and sounds. Most tests walk a table of
 * cases: set the world, clock or seed, clear the recorder, draw a fresh object, then compare the
 * draws with the row. The active world, the clock, the hooks and the model records are shared by
 * the whole process, so a value left by one draw reaches the next unless a test sets it again. A
 * second fixture at the end draws two models with OpenGL and reads pixels back.
 */
#include "world/ObjectRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "graphics/RendererCamera.h"
#include "assets/SideHair.h"
#include "assets/BoneAnimation.h"
#include "graphics/CompatFront.h"
#include "platform/GamePathResolver.h"
#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/RecordingSounds.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/SingleMapProcess.h"
#include "tests/world/TerrainTestScene.h"
#include "tools/writers/ModelFileWriter.h"
#include "world/PhysicsCloth.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterNeighbours.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"

namespace qx::world {
namespace {

// Generated two-mesh models in the table slots the cases draw.
class ObjectRendererTest : public ::testing::Test {
 protected:
  // Fills the model table from generated files, so a case can draw a type without game data. The
  // order matters: the GL check answers false before the first model is opened, and each file is
  // written before the slots that load it are opened.
  ObjectRendererTest() {
    testing::ResetTerrainState(5);
    assets::CGMModelManager::SetGLContextCheck([] { return false; });
    folder_.WriteFile("Data/Test/Model01.bmd", test::WritePlainModelFile(test::SampleModelSpec(2, 1, 1, 2)));
    // Dropped between writing the file and opening it, so that a path remembered from another
    // test's temporary folder cannot be used for this one. The second file below needs the same
    // step.
    client::data::ClearPathCache();
    for (int n : kSlots) assets::CGMModelManager::GetInstance().OpenModel(n, "Data\\Test\\", "Model", 1);
    // Five meshes and enough bones for every bone the effect rows name.
    folder_.WriteFile("Data/Test/Model02.bmd", test::WritePlainModelFile(test::SampleModelSpec(5, 130, 1, 2)));
    client::data::ClearPathCache();
    for (int n : kEffectSlots) assets::CGMModelManager::GetInstance().OpenModel(n, "Data\\Test\\", "Model", 2);
  }
  // The model table and the hooks outlive the fixture, so the slots opened above are released and
  // the hooks emptied here. The active world and the world clock are not restored; a test that
  // depends on them has to set them itself.
  ~ObjectRendererTest() override {
    for (int n : kSlots) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    for (int n : kEffectSlots) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    SetObjectsSwitchSource(nullptr);
    SetObjectMeshHooks({});
    assets::CGMModelManager::SetGLContextCheck(nullptr);
    testing::ResetTerrainState(0);
  }
  // Types drawn with the small model of two meshes and one bone. A type missing from both lists
  // has no model and draws nothing, so a new case needs its type added to one of them. Cases about
  // absent meshes or bones rely on the small model: 751 expects two draws, 442 expects no spawn at
  // bone 1.
  static constexpr int kSlots[] = {5, 30, 100, 278, 333, 356, 357, 417, 418, 442, 607, 668, 670, 751, 754, 800, 804, 945, 1218, 1281, 3, 64, 90, 336, 480, 1264, 1251, 1282};
  // Types drawn with the larger model of five meshes and 130 bones. The two lists share no number;
  // a slot in both would be opened twice, with the second model in place of the first, and
  // released twice.
  static constexpr int kEffectSlots[] = {1278, 1283, 502, 503, 505, 837, 838, 28, 344, 523, 795, 62, 317, 452, 513, 535, 536, 562, 953, 1223, 1266, 1268, 1274, 1277,
                                         1279, 1280, 1288, 1291, 620, 622, 345, 822};
  // RenderObject receives neither folder nor target as an argument, so both are members that live
  // as long as the test does. Members are destroyed after the destructor body, so the slots are
  // released while the folder still exists.
  test::TempGameFolder folder_;
  test::RecordingMeshDrawTarget target_;
};

// One object and the draws expected from it. Entry i of kinds and of flags both describe draw i,
// so the two lists must have the same length; empty lists mean that nothing may be drawn.
struct DrawCase {
  const char* name;
  // hidden is copied to HiddenMesh. With -2 type 800 draws nothing, while the row for type 30 in
  // world 132 still expects its body.
  int world, type, extraMode, hidden;
  std::vector<int> buffs;
  std::vector<test::RecordedPass::Kind> kinds;
  std::vector<int> flags;
  float lightR;  // BodyLight red of the first draw, -1 to skip
};

// Walks the table with one fresh object per row and compares the kind and flags of each draw in
// order. The buffs are registered before the draw because they change both the number of draws and
// the light.
TEST_F(ObjectRendererTest, DrawSequencesFollowTypeWorldModeAndBuffs) {
  using K = test::RecordedPass::Kind;
  // Rows are best read in pairs. Buff 56 gives type 800 a second body draw and a red light of 0.3;
  // buff 55 gives the same 0.3 but a single draw. For type 670 the second mesh has 0x42, which is
  // the first one's 0x2 with 0x40 added.
  const DrawCase cases[] = {
      {"plain body", 0, 800, 0, -1, {}, {K::kBody}, {0x2}, -1},
      {"hidden model", 0, 800, 0, -2, {}, {}, {}, -1},
      {"face", 0, 278, 0, -1, {}, {K::kBody}, {0x2}, 4.8f},
      {"untextured", 0, 607, 0, -1, {}, {K::kBody}, {0x1}, -1},
      {"two meshes", 0, 670, 0, -1, {}, {K::kMesh, K::kMesh}, {0x2, 0x42}, -1},
      {"shell", 0, 800, 10, -1, {}, {K::kMesh, K::kMesh}, {0x4040, 0x4040}, 1.0f},
      {"glow buff", 0, 800, 0, -1, {56}, {K::kBody, K::kBody}, {0x2, 0x2}, 0.3f},
      {"tint only", 0, 800, 0, -1, {55}, {K::kBody}, {0x2}, 0.3f},
      {"blue alternative", 0, 804, 1, -1, {}, {K::kBody}, {0x2}, 0.0f},
      {"sky plane of world 132", 132, 30, 0, -2, {}, {K::kBody}, {0x2}, -1},
      {"plain type 30 elsewhere", 0, 30, 0, -1, {}, {K::kBody}, {0x2}, -1},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    GetMapManager().WorldActive = c.world;
    // The recorder keeps adding to its list, so without this the count below would include the
    // draws of the rows before.
    target_.passes.clear();
    OBJECT o;
    o.Type = c.type;
    o.Alpha = 1.0f;
    o.HiddenMesh = c.hidden;
    o.BlendMesh = -1;
    for (int b : c.buffs) o.Buffs.RegisterBuff(b);
    RenderObject(o, 0, 0, c.extraMode);
    const std::vector<test::RecordedPass> draws = target_.Draws();
    // Has to stop the test on a mismatch: the loop below uses the draw's index in the row's own
    // lists, and one draw too many would read past their end.
    ASSERT_EQ(draws.size(), c.kinds.size());
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].kind, c.kinds[i]);
      EXPECT_EQ(draws[i].flags, c.flags[i]);
    }
    // A negative value is the mark for no check, not zero, because zero is a real expectation: the
    // blue alternative row wants a red light of exactly 0.0. The second test keeps a row without
    // draws from reading entry 0.
    if (c.lightR >= 0 && !draws.empty()) {
      EXPECT_FLOAT_EQ(draws[0].color[0], c.lightR);
    }
  }
  GetMapManager().WorldActive = 0;
  target_.passes.clear();
  OBJECT glow;
  glow.Type = 800;
  // Buff 86 also leads to two draws. Here the second one is checked more closely than in the
  // table: it carries blend mesh -2 and light 1.0, the values by which the other tests recognise a
  // glow pass.
  glow.Buffs.RegisterBuff(86);
  RenderObject(glow, 0, 0, 0);
  ASSERT_EQ(target_.Draws().size(), 2u);
  EXPECT_EQ(target_.Draws()[1].blendMesh, -2);
  EXPECT_FLOAT_EQ(target_.Draws()[1].light, 1.0f);
}

// One object with at most one buff. A buff of 0 means that none is registered, so buff number 0
// itself cannot be tested through this table.
struct RecipeCase {
  const char* name;
  int type, subType, buff, renderType;
  // flags of each draw; the blend mesh of the last one (the glow pass: -2)
  std::vector<int> flags;
  int lastBlendMesh;
};

// Checks which recipes add a glow pass when the object has buff 56 or 86. The glow shows up as one
// more draw with blend mesh -2. Types 333 and 668 both start with a 0x42 draw under buff 56, but
// only 668 goes on to a second one.
TEST_F(ObjectRendererTest, RecipesAfterTheHooksAndTheGlowColumn) {
  // Equals the BlendMesh given to the object below, so a row using it says that the last draw kept
  // the object's own blend mesh and was not a glow pass.
  const int own = -1;
  // Two rows show how RenderType joins the flags: 0x2 with 0x10 gives 0x12, and 0x2 with 128
  // (0x80) gives 0x82. The second of these has buff 56 and still gets one draw. In the 1218 row
  // the glow is the middle draw, so the last blend mesh is the object's own and not -2.
  const RecipeCase cases[] = {
      {"any model, no buff", 100, 0, 0, 0, {0x2}, own},
      {"any model glows with buff 56", 100, 0, 56, 0, {0x2, 0x2}, -2},
      {"additive row without glow", 333, 0, 56, 0, {0x42}, own},
      {"additive row with glow", 668, 0, 56, 0, {0x42, 0x2}, -2},
      {"mesh row without glow", 417, 0, 56, 0, {0x2}, 0},
      {"the same row with glow", 418, 0, 56, 0, {0x2, 0x2}, -2},
      {"a SubType that draws nothing", 754, 0, 0, 0, {}, own},
      {"only the glow of it", 754, 0, 86, 0, {0x2}, -2},
      {"SubTypes the row does not name fall back", 356, 1, 0, 0, {0x2}, own},
      {"named SubType", 356, 2, 56, 0, {0x2}, own},
      {"render-type bits join the flags", 357, 3, 0, 0x10, {0x12}, own},
      {"chrome body", 100, 0, 56, 128, {0x82}, own},
      {"meshes the model lacks are skipped", 1281, 0, 0, 0, {0x2, 0x2}, own},
      {"trailing mesh after the glow", 1218, 0, 56, 0, {0x2, 0x2, 0x42}, own},
  };
  for (const RecipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    GetMapManager().WorldActive = 0;
    target_.passes.clear();
    OBJECT o;
    o.Type = c.type;
    o.SubType = c.subType;
    o.RenderType = c.renderType;
    o.Alpha = 1.0f;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    if (c.buff != 0) o.Buffs.RegisterBuff(c.buff);
    RenderObject(o, 0, 0, 0);
    const std::vector<test::RecordedPass> draws = target_.Draws();
    ASSERT_EQ(draws.size(), c.flags.size());
    for (size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i].flags, c.flags[i]) << i;
    // Calling back() on an empty vector is undefined, so rows that draw nothing skip this check
    // and their lastBlendMesh is not read.
    if (!draws.empty()) {
      EXPECT_EQ(draws.back().blendMesh, c.lastBlendMesh);
    }
  }
}

// One object in a given world, with the flags and the texture number of each draw. The two lists
// run in parallel; -1 is the texture recorded for a draw that names no other one.
struct WorldRecipeCase {
  const char* name;
  int world, type, subType;
  std::vector<int> flags;
  std::vector<int> textures;
};

// The same type can take another recipe in another world or with another SubType. Type 3 gives two
// 0x2 draws in world 4 and also in world 5, so the flags alone cannot tell the recipes apart. The
// textures do: 32042 then -1 in world 4, and -1 twice in world 5.
TEST_F(ObjectRendererTest, RecipesBeforeTheHooksByWorldAndSubType) {
  const WorldRecipeCase cases[] = {
      {"flowing water of world 4", 4, 3, 0, {0x2, 0x2}, {32042, -1}},
      {"the same type elsewhere, with the glow", 5, 3, 0, {0x2, 0x2}, {-1, -1}},
      {"temple prop waits for the late pass", 45, 64, 0, {}, {}},
      {"world 55 column", 55, 90, 0, {0x80}, {-1}},
      {"chrome SubType", 0, 336, 1, {0x82}, {-1}},
      {"additive SubType", 0, 336, 0, {0x42}, {-1}},
      {"SubType that draws nothing", 0, 480, 2, {}, {}},
  };
  for (const WorldRecipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    GetMapManager().WorldActive = c.world;
    target_.passes.clear();
    OBJECT o;
    o.Type = c.type;
    o.SubType = c.subType;
    o.Alpha = 0.5f;
    o.HiddenMesh = -1;
    o.Buffs.RegisterBuff(56);  // recipes before the hooks get neither tint nor glow
    RenderObject(o, 0, 0, 0);
    const std::vector<test::RecordedPass> draws = target_.Draws();
    ASSERT_EQ(draws.size(), c.flags.size());
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].flags, c.flags[i]) << i;
      EXPECT_EQ(draws[i].texture, c.textures[i]) << i;
    }
  }
  // The light and the stream mesh belong to the model record, which objects of the same type
  // share. The draw raises the light from 0.6 to 1.0 for its first pass and must put 0.6 back for
  // the second, and StreamMesh must read 0xFF at the end, or the next object of this type would be
  // drawn with leftovers.
  GetMapManager().WorldActive = 4;
  OBJECT water;
  water.Type = 3;
  assets::BMD& model = *assets::CGMModelManager::GetInstance().TableRecord(3);
  model.SetBodyLight(0.6f, 0.6f, 0.6f);
  target_.passes.clear();
  RenderObject(water, 0, 0, 0);
  ASSERT_EQ(target_.Draws().size(), 2u);
  EXPECT_FLOAT_EQ(target_.Draws()[0].color[0], 1.0f);
  EXPECT_FLOAT_EQ(target_.Draws()[1].color[0], 0.6f) << "the light before the flow comes back";
  EXPECT_EQ(model.StreamMesh, 0xFF);

  // The table row above only shows that this object draws nothing in world 45. This part shows
  // that it was not dropped: DrawLate is set on the object as the mark for the late pass.
  GetMapManager().WorldActive = 45;
  OBJECT late;
  late.Type = 64;
  RenderObject(late, 0, 0, 0);
  EXPECT_EQ(late.DrawLate, 1);
  // This recipe writes to the object itself and not just to the draw: an alpha of 0.3 is 1.0
  // afterwards, and stays so for whatever reads the object next.
  GetMapManager().WorldActive = 55;
  OBJECT column;
  column.Type = 90;
  column.Alpha = 0.3f;
  RenderObject(column, 0, 0, 0);
  EXPECT_EQ(column.Alpha, 1.0f);
  EXPECT_EQ(column.BlendMeshLight, 1.0f);
  GetMapManager().WorldActive = 0;
}

// Checks values that a recipe computes at draw time. With alpha 0.5 the first draw's red is 0.5 *
// 1.0 = 0.5 and its green 0.4, so the object's green light was 0.8 at that moment. The second
// draw's green of 0.1 needs a light of 0.2, which shows that the light changes between the two
// draws.
TEST_F(ObjectRendererTest, RecipeValuesFollowTheClockAndTheObject) {
  client::WorldTimeMs = 500.0;
  OBJECT o;
  o.Type = 751;
  o.Alpha = 0.5f;
  o.BlendMesh = -1;
  RenderObject(o, 0, 0, 0);
  const std::vector<test::RecordedPass> draws = target_.Draws();
  ASSERT_EQ(draws.size(), 2u) << "the model has no mesh 2";
  EXPECT_EQ(draws[0].mesh, 0);
  EXPECT_EQ(draws[1].mesh, 1);
  EXPECT_FLOAT_EQ(draws[0].v, -0.05f);
  EXPECT_FLOAT_EQ(draws[0].color[0], 0.5f) << "alpha times the object's light";
  EXPECT_FLOAT_EQ(draws[0].color[1], 0.4f);
  EXPECT_FLOAT_EQ(draws[1].color[1], 0.1f) << "the second light of the object";
  EXPECT_EQ(draws[1].blendMesh, 1);
  EXPECT_FLOAT_EQ(o.Light[0], 1.0f);

  // Every mesh with its flow texture over it.
  target_.passes.clear();
  // Two meshes give four draws in pairs, the plain mesh and then its flow texture. Entries 2 and 3
  // are therefore both for mesh 1, and only the later one names texture 32042.
  OBJECT flowing;
  flowing.Type = 1251;
  RenderObject(flowing, 0, 0, 0);
  ASSERT_EQ(target_.Draws().size(), 4u);
  EXPECT_EQ(target_.Draws()[2].mesh, 1);
  EXPECT_EQ(target_.Draws()[2].texture, -1);
  EXPECT_EQ(target_.Draws()[3].texture, 32042);
  EXPECT_EQ(target_.Draws()[3].flags, 0x44);

  // Dying in action 6 fades by the frame, held at 9.
  for (const auto& [frame, alpha] : {std::pair{4.0f, 0.6f}, std::pair{12.0f, 0.1f}}) {
    OBJECT dying;
    dying.Type = 1282;
    dying.Alpha = 1.0f;
    dying.CurrentAction = 6;
    dying.AnimationFrame = frame;
    RenderObject(dying, 0, 0, 0);
    EXPECT_NEAR(dying.Alpha, alpha, 1e-6f) << frame;
  }
  // The counterpart of the loop above: same type, same frame 4, but action 6 is not set. The alpha
  // must stay 1.0, so the fade depends on the action and not on the frame alone.
  OBJECT standing;
  standing.Type = 1282;
  standing.Alpha = 1.0f;
  standing.AnimationFrame = 4.0f;
  RenderObject(standing, 0, 0, 0);
  EXPECT_EQ(standing.Alpha, 1.0f);

  // A pulse on the world clock: (sin(t * 0.001) + 1) * 0.2 at t = 1570.8 ms is 0.4.
  client::WorldTimeMs = 1570.8;
  target_.passes.clear();
  OBJECT pulse;
  pulse.Type = 1264;
  pulse.Alpha = 1.0f;
  RenderObject(pulse, 0, 0, 0);
  ASSERT_EQ(target_.Draws().size(), 2u);
  EXPECT_NEAR(target_.Draws()[1].alpha, 0.4f, 1e-4f);
  EXPECT_NEAR(target_.Draws()[1].light, 0.4f, 1e-4f);
  EXPECT_EQ(target_.Draws()[1].blendMesh, 1);
  // The clock is a global that the fixture does not reset. Left at 1570.8 it would move the pulses
  // of tests that run later.
  client::WorldTimeMs = 0.0;
}

// Trailing draws and effects belong to the type and come after the body, whoever drew it. The
// first half lets a hook take over the body, the second gives a row a bone that the model lacks.
TEST_F(ObjectRendererTest, TrailingEffectsFollowHooksAndSkipMissingBones) {
  test::RecordingEffectSpawner spawner;
  // Returning true tells RenderObject that the hook has drawn the object. This one draws nothing
  // itself, so the single 0x42 draw found below can only be the trailing one.
  SetObjectMeshHooks({[](OBJECT& obj, assets::BMD&, int) { return obj.Type == 1218; }});
  OBJECT hooked;
  hooked.Type = 1218;
  RenderObject(hooked, 0, 0, 0);
  ASSERT_EQ(target_.Draws().size(), 1u) << "a hook that draws still gets the trailing draw";
  EXPECT_EQ(target_.Draws()[0].flags, 0x42);
  EXPECT_EQ(target_.Draws()[0].u, 0.0f);

  // The hook is still installed but answers false for type 442, so the built-in body is drawn as
  // usual. The missing bone stops only the spawn, not the body.
  target_.passes.clear();
  OBJECT sparks;
  sparks.Type = 442;
  RenderObject(sparks, 0, 0, 0);
  EXPECT_EQ(target_.Draws().size(), 1u);
  EXPECT_TRUE(spawner.records.empty()) << "the one-bone model has no bone 1 to spawn at";
}

// The registry's map of the world is asked after the module hooks.
class MeshProbeMap final : public BaseMap {
 public:
  // Notes the type before it answers, so the list shows that the map was asked even when it
  // declines. SubType 0 makes it claim the object, any other value leaves the drawing to the
  // built-in recipe.
  bool RenderObjectMesh(OBJECT* object, assets::BMD*, int) override {
    asked.push_back(object->Type);
    return object->SubType == 0;
  }
  std::vector<int> asked;
};

// Pins the order: module hooks, then the map of the active world, then the built-in recipe. Type
// 1218 is claimed by the hook, so the map is not asked and only the trailing draw remains. Type
// 800 reaches the map, which claims SubType 0 (no draws) and declines SubType 1 (one body draw).
TEST_F(ObjectRendererTest, TheWorldsMapDrawsAfterTheModuleHooks) {
  auto map = std::make_shared<MeshProbeMap>();
  // The process knows this one map and ties it to world 4. The active world must be set to 4 as
  // well, or RenderObject would not find the probe.
  g_MapProcess = testing::SingleMapProcess(map, {4});
  GetMapManager().WorldActive = 4;
  SetObjectMeshHooks({[](OBJECT& obj, assets::BMD&, int) { return obj.Type == 1218; }});
  const struct {
    int type;
    int subType;  // 0: the map draws the object itself
    bool mapAsked;
    size_t draws;  // the built-in body and the trailing draws
  } kCases[] = {{800, 0, true, 0}, {1218, 0, false, 1}, {800, 1, true, 1}};
  for (const auto& c : kCases) {
    map->asked.clear();
    target_.passes.clear();
    OBJECT o;
    o.Type = c.type;
    o.SubType = c.subType;
    o.Alpha = 1.0f;
    RenderObject(o, 0, 0, 0);
    EXPECT_EQ(!map->asked.empty(), c.mapAsked) << c.type;
    EXPECT_EQ(target_.Draws().size(), c.draws) << c.type;
  }
  // The process is a global holding a share of the probe map. Unless it is dropped here, draws in
  // later tests could still be passed to the probe.
  g_MapProcess.reset();
  GetMapManager().WorldActive = -1;
}

// The expected draws together with what the row spawns. Sprites and particles are lists of texture
// numbers in spawn order; joints are only counted, because the loop checks their other values
// directly.
struct EffectRowCase {
  const char* name;
  int world, type, action;
  std::vector<int> flags;    // of each draw
  std::vector<int> sprites;  // texture of each sprite, in order
  std::vector<int> particles;
  size_t joints;
};

// The rows that spawn sprites, particles and joints while they draw; the
// rows' chances are all met or all missed by the seeds below.
TEST_F(ObjectRendererTest, EffectRowsDrawAndSpawnInOrder) {
  // Must exist before the first draw: RenderObject is not given a spawner, and what it spawns is
  // read from this recorder afterwards.
  test::RecordingEffectSpawner spawner;
  const EffectRowCase cases[] = {
      {"temple brazier", 45, 62, 0, {0x2, 0x46, 0x42, 0x46}, {32114, 32114}, {}, 0},
      {"the same type outside the temple", 0, 62, 0, {0x2}, {}, {}, 0},
      {"pulsing lamp", 0, 317, 0, {0x2, 0x44}, {32002, 32002}, {}, 0},
      {"torch", 0, 452, 0, {0x2}, {32002, 32114, 32002, 32114}, {}, 0},
      {"lightning pillar", 0, 513, 0, {}, {}, {}, 8},
      {"flowing glow", 0, 535, 0, {0x2, 0x2}, {32002, 32265}, {32265}, 0},
      {"blue water", 0, 536, 0, {0x2}, {}, {}, 0},
      {"red crystal", 0, 562, 0, {0x2, 0x2, 0x2}, std::vector<int>(9, 32002), {}, 0},
      {"breathing statue", 0, 953, 0, {0x2, 0x2, 0x2, 0x42}, {}, {}, 0},
      {"altar", 0, 1223, 0, {0x2, 0x2, 0x2, 0x2, 0x2}, {32002, 32002}, {32101, 32101}, 0},
      {"light fountain", 0, 1266, 0, {0x2, 0x42}, {32402, 32402}, {}, 0},
      {"flaring stone", 0, 1274, 0, {0x2, 0x2, 0x2, 0x2}, {32002, 32002, 32002}, {32113}, 0},
      {"its twin", 0, 1277, 0, {0x2, 0x2, 0x2, 0x2}, {32002, 32002, 32002}, {32113}, 0},
      {"four-bone sparks", 0, 1279, 0, {0x2, 0x2, 0x2, 0x2, 0x42}, std::vector<int>(4, 32002),
       std::vector<int>(4, 32392), 0},
      {"sparking stone", 0, 1280, 0, {0x2}, {32002}, {32386, 32260}, 0},
      {"its twin", 0, 1291, 0, {0x2}, {32002}, {32386, 32260}, 0},
      {"standing spirit", 0, 1288, 0, {0x2}, {32002, 32131}, {}, 0},
      {"obelisk", 0, 1278, 0, {0x2}, std::vector<int>(14, 32002), {}, 0},
      {"standing gate", 0, 1283, 0, {0x2, 0x2, 0x44, 0x20040}, {}, {}, 0},
      {"moving spirit", 0, 1288, 1, {0x2}, {32002, 32131}, {}, 0},
  };
  for (const EffectRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    GetMapManager().WorldActive = c.world;
    // Seeding again for each row gives it the same start of the random sequence. With one seed for
    // the whole table, adding or moving a row would change the rolls of the rows after it.
    client::SeedRandom(1);  // the first draw of the generator misses every chance below one in two
    target_.passes.clear();
    spawner.records.clear();
    OBJECT o;
    o.Type = c.type;
    o.Alpha = 1.0f;
    o.HiddenMesh = -1;
    o.CurrentAction = static_cast<uint16_t>(c.action);
    RenderObject(o, 0, 0, 0);
    const std::vector<test::RecordedPass> draws = target_.Draws();
    ASSERT_EQ(draws.size(), c.flags.size());
    for (size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i].flags, c.flags[i]) << i;
    // Records are sorted by kind, so the order is checked among sprites and among particles, but
    // not between the two. Effect records are not collected here at all.
    std::vector<int> sprites, particles;
    size_t joints = 0;
    for (const test::SpawnRecord& r : spawner.records) {
      if (r.what == test::SpawnRecord::kSprite) sprites.push_back(r.type);
      if (r.what == test::SpawnRecord::kParticle) particles.push_back(r.type);
      if (r.what == test::SpawnRecord::kJoint) {
        ++joints;
        EXPECT_EQ(r.subType, 16);
        EXPECT_EQ(r.owner, &o);
      }
    }
    EXPECT_EQ(sprites, c.sprites);
    EXPECT_EQ(particles, c.particles);
    EXPECT_EQ(joints, c.joints);
  }
  GetMapManager().WorldActive = 0;
}

TEST_F(ObjectRendererTest, EffectRowValuesLightsAndChances) {
  test::RecordingEffectSpawner spawner;
  // sin(785.4 * 0.002) = 1: the altar's sprites are 4.4 wide.
  client::WorldTimeMs = 785.4;
  // Records 0 and 1 are the altar's sprites and 2 and 3 its particles. From the position (100,
  // 200), a particle at x = 140 is offset by 40 and one at y = 170 by -30. Unequal coordinates
  // would expose an offset applied to the wrong axis.
  OBJECT altar;
  altar.Type = 1223;
  altar.Position[0] = 100.0f;
  altar.Position[1] = 200.0f;
  RenderObject(altar, 0, 0, 0);
  ASSERT_EQ(spawner.records.size(), 4u);
  EXPECT_NEAR(spawner.records[0].scale, 4.4f, 1e-4f);
  EXPECT_FLOAT_EQ(spawner.records[0].angle[0], 50.0f);
  EXPECT_FLOAT_EQ(spawner.records[0].light[0], 0.4f);
  EXPECT_FLOAT_EQ(spawner.records[2].position[0], 140.0f) << "the particle's offset from the position";
  EXPECT_FLOAT_EQ(spawner.records[3].position[1], 170.0f);
  EXPECT_EQ(spawner.records[2].subType, 11);

  // The lamp's pulse sets the object's light and its sprites shine in it.
  client::WorldTimeMs = 0.0;
  spawner.records.clear();
  OBJECT lamp;
  lamp.Type = 317;
  client::SeedRandom(1);
  RenderObject(lamp, 0, 0, 0);
  EXPECT_FLOAT_EQ(lamp.Light[0], 0.85f);
  EXPECT_FLOAT_EQ(lamp.Light[2], 0.35f);
  ASSERT_FALSE(spawner.records.empty());
  EXPECT_FLOAT_EQ(spawner.records[0].light[2], 0.35f);
  EXPECT_FLOAT_EQ(spawner.records[0].scale, 0.4f);

  // The crystal's sprites take the red body light of the draw before them.
  spawner.records.clear();
  OBJECT crystal;
  crystal.Type = 562;
  RenderObject(crystal, 0, 0, 0);
  ASSERT_EQ(spawner.records.size(), 9u);
  EXPECT_EQ(spawner.records[8].light, (std::array<float, 3>{1, 0, 0}));

  // The fountain draws its second body in half the red of the first one's light.
  target_.passes.clear();
  OBJECT fountain;
  fountain.Type = 1268;
  // The three channels start out different on purpose. The second draw must show 0.8 / 2 = 0.4 in
  // blue as well as in red; halving each channel separately would give a blue of 0.1.
  assets::CGMModelManager::GetInstance().TableRecord(1268)->SetBodyLight(0.8f, 0.2f, 0.2f);
  RenderObject(fountain, 0, 0, 0);
  ASSERT_EQ(target_.Draws().size(), 2u);
  EXPECT_FLOAT_EQ(target_.Draws()[1].color[0], 0.4f);
  EXPECT_FLOAT_EQ(target_.Draws()[1].color[2], 0.4f);
  EXPECT_FLOAT_EQ(target_.Draws()[1].alpha, 0.9f);

  // The statue's additive draw breathes between 0 and 0.7 on the clock.
  target_.passes.clear();
  client::WorldTimeMs = 1047.2;  // sin(1047.2 * 0.0015) = 1
  OBJECT statue;
  statue.Type = 953;
  RenderObject(statue, 0, 0, 0);
  ASSERT_EQ(target_.Draws().size(), 4u);
  EXPECT_NEAR(target_.Draws()[3].color[0], 0.7f, 1e-4f);
  EXPECT_EQ(target_.Draws()[3].texture, 32435);
  client::WorldTimeMs = 0.0;

  // The standing spirit's two particles share one roll of one in five.
  int rolls = 0;
  // Seeded once, outside the loop, so that the 500 spirits run through one long sequence. Seeding
  // inside would repeat the same roll 500 times.
  client::SeedRandom(7);
  for (int i = 0; i < 500; ++i) {
    spawner.records.clear();
    OBJECT spirit;
    spirit.Type = 1288;
    RenderObject(spirit, 0, 0, 0);
    int big = 0, small = 0;
    for (const test::SpawnRecord& r : spawner.records) {
      if (r.what != test::SpawnRecord::kParticle) continue;
      EXPECT_EQ(r.type, 32002);
      (r.subType == 13 ? big : small) += 1;
    }
    // Each round must spawn both particles or neither. Two separate rolls of one in five would
    // disagree in many of the 500 rounds, so equality throughout shows that one roll is shared.
    EXPECT_EQ(big, small);
    rolls += big;
  }
  // At one in five, 500 rounds give about 100 hits. The bounds leave 40 on either side, wide
  // enough for the spread of the sequence and narrow enough to reject one in ten (about 50) or one
  // in three (about 167).
  EXPECT_GT(rolls, 60);
  EXPECT_LT(rolls, 140);
}

// Answers yes to the sky stage question and leaves the rest to the interface's defaults. This is
// enough to show that the stage by itself takes the shadow away.
class SkyStageNeighbours final : public ICharacterNeighbours {
 public:
  bool IsSkyLikeStage() override { return true; }
};
class RaravOverarServices final : public ICharacterEffectServices {
 public:
  bool IsRaravOverarWorld() override { return true; }
};

// The three flags choose the answers to the world tests and the stage question. shadowAlpha and
// shadowHidden are read only when the last draw is a shadow, so the zeros in the other rows expect
// nothing.
struct ShadowRowCase {
  const char* name;
  int world, type, subType;
  bool vurirArozuz, reravor3, skyStage;
  std::vector<test::RecordedPass::Kind> kinds;
  float shadowAlpha;  // the batch alpha before the shadow
  int shadowHidden;
};

// Ground shadows and the rows that follow an event map's world test.
TEST_F(ObjectRendererTest, ShadowRowsAndEventMapRows) {
  using K = test::RecordedPass::Kind;
  // The rows for type 344 change one condition at a time against the first. World 7 keeps the
  // shadow but lowers its alpha from 0.7 to 0.2; worlds 10 and 25, the sky stage and SubType 1
  // each remove it. Type 28 follows its own rule and keeps its shadow in world 10.
  const ShadowRowCase cases[] = {
      {"post with its shadow (the model has no meshes 12 to 15)", 0, 344, 0, false, false, false,
       {K::kBody, K::kShadow}, 0.7f, 8},
      {"fainter shadow of world 7", 7, 344, 0, false, false, false,
       {K::kBody, K::kShadow}, 0.2f, 8},
      {"no shadow in world 10", 10, 344, 0, false, false, false, {K::kBody},
       0, 0},
      {"no shadow on the sea", 25, 344, 0, false, false, false, {K::kBody},
       0, 0},
      {"no shadow in the sky stage", 0, 344, 0, false, false, true,
       {K::kBody}, 0, 0},
      {"dark SubType", 0, 344, 1, false, false, false, {K::kBody}, 0, 0},
      {"match-world pillar", 0, 28, 0, true, false, false, {K::kBody, K::kShadow}, 1.0f, 2},
      {"the match pillar keeps its shadow in world 10", 10, 28, 0, true, false, false, {K::kBody, K::kShadow}, 1.0f,
       2},
      {"the same type elsewhere", 0, 28, 0, false, false, false, {K::kBody}, 0, 0},
      {"lantern", 0, 523, 0, false, false, false, {K::kMesh, K::kMesh, K::kMesh}, 0, 0},
      {"no lantern in Reravor 3", 0, 523, 0, false, true, false, {}, 0, 0},
  };
  SkyStageNeighbours sky;
  for (const ShadowRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    GetMapManager().WorldActive = c.world;
    // Both lambdas refer to the current row, so they are installed anew in each round. After the
    // loop they are replaced by empty ones, before the table they point into goes away.
    SetObjectDrawWorldTests({[&] { return c.vurirArozuz; }, [&] { return c.reravor3; }});
    SetCharacterNeighbours(c.skyStage ? &sky : nullptr);
    target_.passes.clear();
    OBJECT o;
    o.Type = c.type;
    o.SubType = c.subType;
    o.Alpha = 1.0f;
    o.HiddenMesh = -1;
    RenderObject(o, 0, 0, 0);
    const std::vector<test::RecordedPass> draws = target_.Draws();
    ASSERT_EQ(draws.size(), c.kinds.size());
    for (size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i].kind, c.kinds[i]) << i;
    if (!draws.empty() && draws.back().kind == K::kShadow) {
      EXPECT_EQ(draws.back().mesh, c.shadowHidden);
      // A shadow's strength is not in its own record but in the colour set before it. Searching
      // from the end finds the last colour, which must be black with the row's alpha. The
      // assertion comes first because the end iterator cannot be read.
      const auto colour = std::find_if(target_.passes.rbegin(), target_.passes.rend(),
                                       [](const test::RecordedPass& p) { return p.kind == K::kColor; });
      ASSERT_NE(colour, target_.passes.rend());
      EXPECT_FLOAT_EQ(colour->color[3], c.shadowAlpha);
      EXPECT_EQ(colour->color[0], 0.0f);
    }
    // The shadow of type 28 is laid with mesh 2 hidden, but that number is meant for the shadow
    // alone. The object's own HiddenMesh must still be -1 afterwards, or its next body draw would
    // lose that mesh.
    if (c.type == 28 && c.vurirArozuz) {
      EXPECT_EQ(o.HiddenMesh, -1);
    }
  }
  // The registered pointer leads to a local object of this test, so it must be cleared before that
  // object is destroyed.
  SetCharacterNeighbours(nullptr);

  // The dark SubType of the post in world 65 is drawn at alpha 0.7.
  SetObjectDrawWorldTests({});
  GetMapManager().WorldActive = 65;
  target_.passes.clear();
  OBJECT post;
  post.Type = 344;
  post.SubType = 1;
  post.Alpha = 1.0f;
  RenderObject(post, 0, 0, 0);
  ASSERT_EQ(target_.Draws().size(), 1u);
  EXPECT_EQ(target_.Draws()[0].flags, 0x2);
  EXPECT_FLOAT_EQ(target_.Draws()[0].alpha, 0.7f);

  // Type 795 turns blue in the Rarav Overar world only.
  GetMapManager().WorldActive = 0;
  for (const bool rarav : {false, true}) {
    SCOPED_TRACE(rarav);
    RaravOverarServices services;
    SetCharacterEffectServices(rarav ? &services : nullptr);
    // The blue is written to the light of the shared model record, so the light is set to white
    // before each draw. In the first round it must stay (1, 1), in the second become red 0 and
    // green 0.3.
    assets::CGMModelManager::GetInstance().TableRecord(795)->SetBodyLight(1, 1, 1);
    target_.passes.clear();
    OBJECT statue;
    statue.Type = 795;
    RenderObject(statue, 0, 0, 0);
    ASSERT_EQ(target_.Draws().size(), 1u);
    EXPECT_FLOAT_EQ(target_.Draws()[0].color[0], rarav ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(target_.Draws()[0].color[1], rarav ? 0.3f : 1.0f);
  }
  // The services object ended with the loop's last round, so the pointer to it is removed before
  // anything else is drawn.
  SetCharacterEffectServices(nullptr);
}

// The coffin and the gate break in action 6: gone, with their sound and
// their pieces, and not drawn.
TEST_F(ObjectRendererTest, BreakingPropsEndWithTheirSoundAndPieces) {
  test::RecordingSounds sounds;
  test::RecordingEffectSpawner spawner;
  // The second number is the first of two neighbouring piece types: 435 or 436 for type 837, and
  // 437 or 438 for type 838.
  for (const auto& [type, pieces] : {std::pair{837, 435}, std::pair{838, 437}}) {
    SCOPED_TRACE(type);
    sounds.Clear();
    spawner.records.clear();
    target_.passes.clear();
    client::SeedRandom(3);
    OBJECT prop;
    prop.Type = type;
    prop.Live = 1;
    prop.CurrentAction = 6;
    RenderObject(prop, 0, 0, 0);
    EXPECT_EQ(prop.Live, 0);
    EXPECT_EQ(sounds.Ids(), std::vector<int>{135});
    EXPECT_TRUE(target_.Draws().empty());
    for (const test::SpawnRecord& r : spawner.records) {
      EXPECT_EQ(r.what, test::SpawnRecord::kEffect);
      EXPECT_TRUE(r.type == pieces || r.type == pieces + 1) << r.type;
    }
    // The loop above also passes when nothing was spawned. For type 837 the fixed seed guarantees
    // at least one piece, so this check keeps that loop from proving nothing.
    if (type == 837) {
      EXPECT_FALSE(spawner.records.empty()) << "one corner in two throws a piece";
    }

    // Standing, the gate is drawn like any model (the coffin's standing look
    // follows its start tick, below).
    if (type == 837) continue;
    sounds.Clear();
    // The same object is used again after it broke. Live has to be set back to 1 by hand, because
    // the breaking draw cleared it and nothing else restores it.
    prop.Live = 1;
    prop.CurrentAction = 0;
    RenderObject(prop, 0, 0, 0);
    EXPECT_EQ(prop.Live, 1);
    EXPECT_TRUE(sounds.Ids().empty());
    EXPECT_EQ(target_.Draws().size(), 1u);
  }
}

// The standing coffin throws its pieces with their sound until more than 24
// logic ticks have passed since its start tick, then glows; the count is
// taken as an unsigned difference, so it holds across the counter's wrap.
TEST_F(ObjectRendererTest, StandingCoffinGlowsOnceItsStartTicksHavePassed) {
  using K = test::RecordedPass::Kind;
  test::RecordingSounds sounds;
  test::RecordingEffectSpawner spawner;
  uint32_t now = 0;
  // The source reads the local variable by reference, so changing now in the loop moves the tick
  // counter. It must be removed at the end of the test, before the variable is gone.
  SetObjectTickSource([&] { return now; });
  struct TickCase {
    const char* name;
    uint32_t start, now;
    bool glows;
  };
  // The glow starts when now - start is greater than 24: 124 - 100 = 24 is too early, 125 - 100 =
  // 25 is enough. From 0xFFFFFFF0 it takes 16 ticks to reach 0, so now = 4 is 20 ticks later and
  // now = 9 is 25. A signed or widened comparison would get the last two rows wrong.
  const TickCase cases[] = {
      {"just started", 100, 100, false},
      {"24 ticks are not yet more than 24", 100, 124, false},
      {"the 25th tick", 100, 125, true},
      {"long after", 100, 5000, true},
      {"across the counter's wrap, still early", 0xFFFFFFF0u, 4, false},
      {"across the counter's wrap, late enough", 0xFFFFFFF0u, 9, true},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.name);
    sounds.Clear();
    spawner.records.clear();
    target_.passes.clear();
    client::SeedRandom(3);
    now = c.now;
    OBJECT coffin;
    coffin.Type = 837;
    coffin.Live = 1;
    coffin.Alpha = 1.0f;
    coffin.HiddenMesh = -1;
    coffin.StartTick = c.start;
    coffin.Buffs.RegisterBuff(56);  // the row has no glow pass
    RenderObject(coffin, 0, 0, 0);
    EXPECT_EQ(coffin.Live, 1);
    const std::vector<test::RecordedPass> draws = target_.Draws();
    if (!c.glows) {
      EXPECT_EQ(sounds.Ids(), std::vector<int>{135});
      EXPECT_TRUE(draws.empty());
      EXPECT_FALSE(spawner.records.empty());
      for (const test::SpawnRecord& r : spawner.records) EXPECT_TRUE(r.type == 435 || r.type == 436) << r.type;
      // An early row is finished here. It has no draws, while the checks below expect three.
      continue;
    }
    EXPECT_TRUE(sounds.Ids().empty());
    EXPECT_TRUE(spawner.records.empty());
    // Buff 56 is registered, yet there are only the row's own three draws. The second and third
    // lay texture 32042 over the body with 0x44 and then 0x48.
    ASSERT_EQ(draws.size(), 3u);
    const int flags[] = {0x2, 0x44, 0x48};
    const int textures[] = {-1, 32042, 32042};
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].kind, K::kBody) << i;
      EXPECT_EQ(draws[i].flags, flags[i]) << i;
      EXPECT_EQ(draws[i].texture, textures[i]) << i;
    }
    EXPECT_FLOAT_EQ(draws[1].color[0], 1.0f);
    EXPECT_FLOAT_EQ(draws[2].color[0], 0.3f);
    EXPECT_FLOAT_EQ(draws[2].color[2], 1.0f);
  }
  SetObjectTickSource(nullptr);
}

// Dying looks dim their blend mesh by a fixed factor on every draw once their
// LifeTimer is at or below the row's mark, and keep the glow pass.
TEST_F(ObjectRendererTest, DyingLooksDimTheirBlendMeshOverTheirLastLifeTimer) {
  struct FadeCase {
    const char* name;
    int type;
    double lifeTimer;
    int drawsMade;
    float bml;  // BlendMeshLight after the draws
    float lightR;
  };
  // Type 620 dims by 0.86 from a LifeTimer of 20 down, type 622 by 0.8 from 10 down, and the mark
  // itself counts. Two draws give 0.86 * 0.86 = 0.7396, three give 0.8 * 0.8 * 0.8 = 0.512. A
  // timer below zero goes on dimming. Type 620 has a red of 0.7 of its own, type 622 takes the
  // object's 0.25.
  const FadeCase cases[] = {
      {"violet wisp long before its end", 620, 20.5, 1, 1.0f, 0.7f},
      {"violet wisp at its mark", 620, 20.0, 1, 0.86f, 0.7f},
      {"violet wisp dims again each draw", 620, 3.0, 2, 0.86f * 0.86f, 0.7f},
      {"lit wisp before its mark", 622, 10.5, 1, 1.0f, 0.25f},
      {"lit wisp at its mark", 622, 10.0, 1, 0.8f, 0.25f},
      {"lit wisp spent", 622, -1.0, 3, 0.8f * 0.8f * 0.8f, 0.25f},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    OBJECT o;
    o.Type = c.type;
    o.Alpha = 1.0f;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    o.BlendMeshLight = 1.0f;
    o.LifeTimer = c.lifeTimer;
    o.Light[0] = 0.25f;
    o.Light[1] = 0.5f;
    o.Light[2] = 0.75f;
    o.Buffs.RegisterBuff(56);
    // The same object is drawn again, so the dimming builds up in its BlendMeshLight. The recorder
    // is cleared each time, which leaves only the last draw's passes to compare. The timer is not
    // changed here, so it is the number of draws that dims the mesh.
    for (int i = 0; i < c.drawsMade; ++i) {
      target_.passes.clear();
      RenderObject(o, 0, 0, 0);
    }
    EXPECT_EQ(o.BlendMesh, 0);
    EXPECT_NEAR(o.BlendMeshLight, c.bml, 1e-6f);
    const std::vector<test::RecordedPass> draws = target_.Draws();
    ASSERT_EQ(draws.size(), 2u) << "the body and its glow pass";
    EXPECT_EQ(draws[0].flags, 0x2);
    EXPECT_EQ(draws[0].blendMesh, 0);
    EXPECT_NEAR(draws[0].light, c.bml, 1e-6f);
    EXPECT_FLOAT_EQ(draws[0].color[0], c.lightR);
    EXPECT_EQ(draws[1].blendMesh, -2);
  }
}

// The middle mesh of type 345 follows its Counter byte; the rest of the look
// and its shadow, laid from the ground under it, do not.
TEST_F(ObjectRendererTest, CounterPicksTheMiddleMeshOfItsStage) {
  using K = test::RecordedPass::Kind;
  GetMapManager().WorldActive = 0;
  client::WorldTimeMs = 500.0;
  // The pairs stand on both sides of each step: 19 still picks mesh 2 and 20 picks mesh 1, 39
  // still picks mesh 1 and 40 picks mesh 0. 255 is the largest value the byte can hold and stays
  // on the last stage.
  for (const auto& [counter, middle] : {std::pair{0, 2}, std::pair{19, 2}, std::pair{20, 1}, std::pair{39, 1},
                                        std::pair{40, 0}, std::pair{255, 0}}) {
    SCOPED_TRACE(counter);
    target_.passes.clear();
    OBJECT o;
    o.Type = 345;
    o.Alpha = 1.0f;
    o.HiddenMesh = -1;
    o.Counter = static_cast<uint8_t>(counter);
    // The height of 900 is chosen to differ from the ground. At the end BodyOrigin[2] must be the
    // terrain height at this x and y, which shows that the shadow was not laid from the object's
    // own height.
    o.Position[0] = 1250.0f;
    o.Position[1] = 1350.0f;
    o.Position[2] = 900.0f;
    RenderObject(o, 0, 0, 0);
    ASSERT_FALSE(target_.passes.empty());
    EXPECT_EQ(target_.passes[0].kind, K::kColor);
    EXPECT_EQ(target_.passes[0].color, (std::array<float, 4>{1, 1, 1, 1}));
    const std::vector<test::RecordedPass> draws = target_.Draws();
    ASSERT_EQ(draws.size(), 5u);
    // Lists only the four mesh draws; the fifth draw is the shadow and is checked on its own
    // below. Just the second entry depends on the counter.
    const int meshes[] = {3, middle, 0, 3};
    const int flags[] = {0x2, 0x2, 0x44, 0x42};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(draws[i].kind, K::kMesh) << i;
      EXPECT_EQ(draws[i].mesh, meshes[i]) << i;
      EXPECT_EQ(draws[i].flags, flags[i]) << i;
    }
    EXPECT_EQ(draws[0].texture, -1) << "the hidden mesh as the texture";
    EXPECT_FLOAT_EQ(draws[2].color[1], 0.6f);
    EXPECT_EQ(draws[3].blendMesh, 3);
    EXPECT_EQ(draws[3].texture, 32174);
    EXPECT_NEAR(draws[3].light, std::sin(0.5f), 1e-3f);
    EXPECT_EQ(draws[4].kind, K::kShadow);
    const assets::BMD* model = assets::CGMModelManager::GetInstance().TableRecord(345);
    EXPECT_FLOAT_EQ(model->BodyOrigin[2], GetTerrainHeight(o.Position[0], o.Position[1]));
  }
  // No shadow where objects cast none.
  GetMapManager().WorldActive = 10;
  // World 10 is one of the worlds without object shadows. Four draws in place of five means that
  // the shadow alone is missing and the four meshes are still drawn.
  target_.passes.clear();
  OBJECT o;
  o.Type = 345;
  o.Alpha = 1.0f;
  RenderObject(o, 0, 0, 0);
  EXPECT_EQ(target_.Draws().size(), 4u);
  GetMapManager().WorldActive = 0;
}

// The alternative look of type 822 ends with the fringe outline of its mesh 1:
// the silhouette pass marks the triangles facing the light (camera to hero)
// and the open edges of the facing ones are drawn as strips; the normal look
// and a nearly transparent object build none.
TEST_F(ObjectRendererTest, AlternativeLookOf822OutlinesItsHairMesh) {
  namespace gfx = client::graphics;
  // The light direction needs a hero, and Hero is a global pointer. It points to this local
  // object, so it is set back to null at the end of the test.
  CHARACTER hero;
  Hero = &hero;
  gfx::CameraPosition[0] = 0.0f;
  gfx::CameraPosition[1] = 0.0f;
  gfx::CameraPosition[2] = 100.0f;
  assets::BMD& model = *assets::CGMModelManager::GetInstance().TableRecord(822);
  ASSERT_GT(model.NumMeshs, 1);
  std::vector<assets::ModelTriangle>& triangles = model.Meshs[1].Triangles;
  ASSERT_FALSE(triangles.empty());
  // The first triangle lies flat and wound towards the camera, its edges open.
  const auto& corner = triangles[0].VertexIndex;
  // The edges (10, 0, 0) and (0, 10, 0) have the cross product (0, 0, 100), so the triangle faces
  // up the z axis, where the camera stands at 100. The reverse order of corners would turn it
  // away, and it would not be marked.
  const float flat[3][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
  for (int i = 0; i < 3; ++i) std::copy_n(flat[i], 3, assets::SkinnedPositions[1][corner[static_cast<size_t>(i)]]);
  for (size_t b = 0; b < 6; ++b) triangles[0].Extra[b] = 0xFF;
  struct HairCase {
    const char* name;
    int extraMode;
    float alpha;
    bool outlined;
  };
  for (const HairCase& c : {HairCase{"alternative look", 1, 1.0f, true}, HairCase{"normal look", 0, 1.0f, false},
                            HairCase{"nearly transparent", 1, 0.005f, false}}) {
    SCOPED_TRACE(c.name);
    // The mark is stored in the shared triangle. Without this reset the first case would leave it
    // set, and the two cases that expect no silhouette pass would find it there.
    assets::SetFacesLight(triangles[0], false);
    // The strips go to a layer of their own, apart from the mesh passes. Its records are read
    // after Flush, and it is detached before the checks because it is destroyed at the end of the
    // round.
    test::RecordingCompatLayer<gfx::VertexGPU> layer;
    gfx::SetGLCompatibility(&layer);
    target_.passes.clear();
    OBJECT o;
    o.Type = 822;
    o.Alpha = c.alpha;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    RenderObject(o, 0, 0, c.extraMode);
    layer.Flush();
    gfx::SetGLCompatibility(nullptr);
    EXPECT_EQ(assets::FacesLight(triangles[0]), c.outlined ? 1 : 0);
    EXPECT_EQ(layer.recorded.empty(), !c.outlined);
    // The nearly transparent case still makes the six mesh draws of the alternative look. Low
    // alpha leaves out the outline only.
    EXPECT_EQ(target_.Draws().size(), c.extraMode == 0 ? 1u : 6u);
  }
  Hero = nullptr;
  gfx::CameraPosition[2] = 0.0f;
}

// The burning gate fades over its breaking action and burns only while its
// frame is between 1 and 9.
TEST_F(ObjectRendererTest, BurningGateFadesAndBurnsOnItsBreakingFrames) {
  test::RecordingEffectSpawner spawner;
  // The two effects have different limits. The alpha follows 1 - frame * 0.1 with the frame held
  // at 9, so 0.5 gives 0.95 and 9.5 gives 0.1. The burning needs a frame between 1 and 9, which
  // only 4.0 meets, and it spawns six records.
  for (const auto& [frame, alpha, burns] :
       {std::tuple{0.5f, 0.95f, false}, std::tuple{4.0f, 0.6f, true}, std::tuple{9.5f, 0.1f, false}}) {
    SCOPED_TRACE(frame);
    spawner.records.clear();
    OBJECT gate;
    gate.Type = 1283;
    gate.Alpha = 1.0f;
    gate.CurrentAction = 6;
    gate.AnimationFrame = frame;
    RenderObject(gate, 0, 0, 0);
    EXPECT_NEAR(gate.Alpha, alpha, 1e-6f);
    EXPECT_EQ(spawner.records.size(), burns ? 6u : 0u);
  }
}

// The fountains and the obelisk lay their marks on the ground under them,
// additive, in the fountain's colour and pulsing in size.
TEST_F(ObjectRendererTest, GroundMarksAreLaidUnderTheObject) {
  namespace gfx = client::graphics;
  for (const auto& [type, biggest, colour] :
       {std::tuple{1278, 2.0f, 1.0f}, std::tuple{1268, 3.2f, 0.8f}}) {
    SCOPED_TRACE(type);
    client::WorldTimeMs = 0.0;  // w = 0.7: the fountain's marks are 2.7 and 1.2 cells
    test::RecordingCompatLayer<gfx::VertexTerrainGPU> layer;
    layer.SetSubmitOrder(1);
    gfx::SetGLCompatibility(&layer);
    OBJECT o;
    o.Type = type;
    o.Position[0] = 1050.0f;
    o.Position[1] = 1050.0f;
    RenderObject(o, 0, 0, 0);
    layer.Flush();
    gfx::SetGLCompatibility(nullptr);
    ASSERT_FALSE(layer.recorded.empty());
    // Start beyond any real coordinate, so the first vertex replaces both. If no vertex came, the
    // width below would be negative and the check would fail.
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& r : layer.recorded) {
      EXPECT_NE(r.key.blendMode, 0);
      for (const gfx::VertexTerrainGPU& v : r.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        EXPECT_FLOAT_EQ(v.r, colour);
      }
    }
    EXPECT_NEAR((minX + maxX) * 0.5f, 1050.0f, 100.0f) << "whole cells around the object";
    // The marks are laid on whole ground cells of 100 units, so the covered width can exceed the
    // mark itself. The test is therefore a lower bound: 2.0 cells need at least 200 units for type
    // 1278.
    EXPECT_GE(maxX - minX, biggest * 100.0f);
  }
}

// Expected result of one guardian at one action and frame. The effects list is flat, two numbers
// to an effect: 506, 0, 506, 0 stands for two effects of type 506 with sub-type 0. Its length is
// therefore twice the number of effects.
struct GuardianCase {
  const char* name;
  int type, action;
  float frame;
  std::vector<int> flags;  // of each mesh draw; a shadow follows them
  size_t sprites;
  std::vector<int> effects;  // type and sub-type of each effect, flattened
  size_t particles;
};

// The winged guardians: their meshes by type and action, the wing lights, and
// the strike effects on the attack frames.
TEST_F(ObjectRendererTest, WingedGuardiansFollowTheirActionsAndFrames) {
  test::RecordingEffectSpawner spawner;
  // The six sprites and the two 506 effects are in every row; the action and frame add the rest.
  // Action 1 adds four 507 effects at frame 1.0 and none at 1.6. Action 2 adds two at 1.2 and at
  // 5.2, but none at 1.0. Action 4 adds a 0x46 mesh and a particle, and type 505 draws that mesh
  // second, not last.
  const GuardianCase cases[] = {
      {"standing", 502, 0, 0.0f, {0x2, 0x2}, 6, {506, 0, 506, 0}, 0},
      {"first strike", 502, 1, 1.0f, {0x2, 0x2}, 6, {506, 0, 506, 0, 507, 3, 507, 3, 507, 3, 507, 3}, 0},
      {"after the first strike", 502, 1, 1.6f, {0x2, 0x2}, 6, {506, 0, 506, 0}, 0},
      {"second strike, left wing", 503, 2, 1.2f, {0x2, 0x2}, 6, {506, 0, 506, 0, 507, 1, 507, 1}, 0},
      {"second strike, between", 503, 2, 1.0f, {0x2, 0x2}, 6, {506, 0, 506, 0}, 0},
      {"second strike, right wing", 503, 2, 5.2f, {0x2, 0x2}, 6, {506, 0, 506, 0, 507, 1, 507, 1}, 0},
      {"charging", 502, 4, 0.0f, {0x2, 0x2, 0x46}, 6, {506, 0, 506, 0}, 1},
      {"the fourth guardian", 505, 4, 0.0f, {0x2, 0x46, 0x2}, 6, {506, 0, 506, 0}, 1},
  };
  for (const GuardianCase& c : cases) {
    SCOPED_TRACE(c.name);
    target_.passes.clear();
    spawner.records.clear();
    OBJECT o;
    o.Type = c.type;
    o.Alpha = 0.4f;
    o.CurrentAction = static_cast<uint16_t>(c.action);
    o.AnimationFrame = c.frame;
    RenderObject(o, 0, 0, 0);
    const std::vector<test::RecordedPass> draws = target_.Draws();
    // One more than the flags, because the shadow ends the list and has no entry in the row.
    ASSERT_EQ(draws.size(), c.flags.size() + 1);
    for (size_t i = 0; i < c.flags.size(); ++i) EXPECT_EQ(draws[i].flags, c.flags[i]) << i;
    EXPECT_EQ(draws.back().kind, test::RecordedPass::kShadow);
    size_t sprites = 0, particles = 0;
    std::vector<int> effects;
    for (const test::SpawnRecord& r : spawner.records) {
      if (r.what == test::SpawnRecord::kSprite) ++sprites;
      if (r.what == test::SpawnRecord::kParticle) ++particles;
      if (r.what == test::SpawnRecord::kEffect) effects.insert(effects.end(), {r.type, r.subType});
    }
    EXPECT_EQ(sprites, c.sprites);
    EXPECT_EQ(effects, c.effects);
    EXPECT_EQ(particles, c.particles);
  }
  // The begin of the draw is at full alpha, whatever the object's own.
  target_.recordStates = true;
  target_.passes.clear();
  OBJECT o;
  o.Type = 503;
  o.Alpha = 0.4f;
  RenderObject(o, 0, 0, 0);
  const auto begin = std::find_if(target_.passes.begin(), target_.passes.end(),
                                  [](const test::RecordedPass& p) { return p.kind == test::RecordedPass::kBeginRender; });
  ASSERT_NE(begin, target_.passes.end());
  EXPECT_EQ(begin->alpha, 1.0f);
  // The effects at the object take the guardian's colour; the wing lights
  // pulse (p = 0 at time 0).
  spawner.records.clear();
  client::WorldTimeMs = 0.0;
  RenderObject(o, 0, 0, 0);
  // The check inside the loop runs only for effects of type 506. The flag makes the test fail if
  // none was spawned, where the loop alone would pass.
  bool sawColour = false;
  for (const test::SpawnRecord& r : spawner.records) {
    if (r.what == test::SpawnRecord::kEffect && r.type == 506) {
      EXPECT_EQ(r.light, (std::array<float, 3>{0.8f, 0.0f, 0.0f}));
      sawColour = true;
    }
  }
  EXPECT_TRUE(sawColour);
  ASSERT_FALSE(spawner.records.empty());
  EXPECT_FLOAT_EQ(spawner.records[0].scale, 0.5f);
  EXPECT_FLOAT_EQ(spawner.records[0].light[0], 0.9f);
}

// Follows one cape through its life: the first draw makes the cloth, the second reuses it, and a
// failed step removes the cloth of the character named by ExtState. The cape's own cloth is not
// the one that is removed.
TEST_F(ObjectRendererTest, CapeClothIsMadeOnceAndAFailedStepChecksTheOwnerIndex) {
  bool stepOk = true;
  int drawn = 0;
  // The first hook steps the cloth and the second draws it. Both work on local variables of this
  // test, so stepOk can be changed between draws, and the hooks must be cleared before the test
  // ends.
  SetObjectClothHooks({[&](CPhysicsCloth&, OBJECT&) { return stepOk; },
                       [&](CPhysicsCloth&, OBJECT&) { ++drawn; }});
  CHARACTER* wearer = GetCharacter(5);
  ASSERT_NE(wearer, nullptr);
  // The wearer gets a cloth of its own so that its removal can be seen later. The count is set
  // along with the array, since the two describe the same storage.
  wearer->Object.m_pCloth = std::make_unique<CPhysicsCloth[]>(1);
  wearer->Object.m_byNumCloth = 1;

  OBJECT cape;
  cape.Type = 945;
  cape.Alpha = 1.0f;
  cape.ExtState = 5;
  RenderObject(cape, 0, 0, 0);
  ASSERT_TRUE(cape.m_pCloth);
  const CPhysicsCloth* made = cape.m_pCloth.get();
  EXPECT_EQ(made->FrontTexture(), 32430);
  // Comparing the pointer before and after shows that the second draw kept the cloth. Making it
  // again each time would throw away its moving state.
  RenderObject(cape, 0, 0, 0);
  EXPECT_EQ(cape.m_pCloth.get(), made) << "made once";
  EXPECT_EQ(drawn, 2);
  EXPECT_EQ(target_.Draws().size(), 4u) << "meshes 0 and 1 each time; the model has no meshes 2 to 4";

  // From here on each step fails. The cloth is then not drawn, so the count stays at 2, and the
  // owner index 5 leads to the wearer whose cloth is deleted.
  stepOk = false;
  RenderObject(cape, 0, 0, 0);
  EXPECT_FALSE(wearer->Object.m_pCloth) << "the wearer's cloth is deleted";
  EXPECT_EQ(drawn, 2);

  // An index outside the pool changes nothing and is not used as a record.
  for (int bad : {-1, 400, 100000}) {
    // The step still fails in these rounds, so the owner index is looked at each time. Negative
    // and too large values must be refused before they are used to reach a character record.
    SCOPED_TRACE(bad);
    cape.ExtState = bad;
    RenderObject(cape, 0, 0, 0);
    EXPECT_TRUE(cape.m_pCloth);
  }
  SetObjectClothHooks({});
}

// Three ways in which an object is not drawn by the built-in recipe: the switch for map objects is
// off, the type has no model, or a hook has already drawn it.
TEST_F(ObjectRendererTest, TheObjectsSwitchHooksAndMissingModels) {
  OBJECT o;
  o.Type = 5;
  SetObjectsSwitchSource([] { return false; });
  RenderObject(o, 0, 0, 0);
  o.Type = 800;
  RenderObject(o, 0, 0, 0);
  // Two objects were drawn with the switch off. The single recorded draw comes from type 800, as
  // type 5 counts as a map object and was left out.
  EXPECT_EQ(target_.Draws().size(), 1u) << "the switch hides only map objects";
  SetObjectsSwitchSource(nullptr);
  target_.passes.clear();
  o.Type = 801;  // no model loaded
  RenderObject(o, 0, 0, 0);
  EXPECT_TRUE(target_.Draws().empty());

  std::vector<int> seen;
  SetObjectMeshHooks({[&seen](OBJECT& obj, assets::BMD&, int) { seen.push_back(1); return obj.Type == 5; },
                      [&seen](OBJECT&, assets::BMD&, int) { seen.push_back(2); return false; }});
  o.Type = 5;
  RenderObject(o, 0, 0, 0);
  // The first hook claims type 5, so the second is not called. For type 800 both decline, which
  // adds 1 and 2 to the list and lets the built-in body be drawn.
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_TRUE(target_.Draws().empty()) << "a hook that draws ends the chain";
  o.Type = 800;
  RenderObject(o, 0, 0, 0);
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(target_.Draws().size(), 1u);
}

}  // namespace
}  // namespace qx::world

#include "assets/MeshDrawing.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/WrappedImageWriter.h"

#include <cstdlib>
#include <fstream>

namespace qx::world {
namespace {

// Two texture numbers loaded with single-colour images in SetUp. The colours differ strongly, so
// one pixel is enough to tell which model was drawn there.
constexpr int32_t kRedTexture = 32500;
constexpr int32_t kBlueTexture = 32501;

// Two generated models in the table: a map object (type 12) over the left
// half of the view and a monster-range model (type 800) over the right half.
class ObjectRendererGLTest : public ::testing::Test {
 protected:
  // The order is fixed: the textures need the services, and the services need a current GL
  // context. Without a display the test fails here and is not skipped, and its body does not run.
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>();
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, kRedTexture, 1, 1, 3, {200, 30, 30}));
    ASSERT_TRUE(test::LoadTestTexture(folder_, kBlueTexture, 1, 1, 3, {30, 30, 200}));
    test::ResetMeshScene();
    // The first model covers x from -1 to 0 and the second from 0 to 1, so they do not overlap and
    // each can be judged by a pixel in its own half.
    Place(kMapObject, 0, kRedTexture, -1.0f, 0.0f);
    Place(kMonster, 1, kBlueTexture, 0.0f, 1.0f);
  }
  // GoogleTest calls this even when SetUp failed, so it must also work with models that were never
  // placed and with null services. The models are released first, while the context that owns
  // their textures still exists; then services and context go in the reverse order of SetUp.
  void TearDown() override {
    for (int n : {kMapObject, kMonster}) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    SetObjectsSwitchSource(nullptr);
    services_.reset();
    context_.reset();
  }
  // Builds the model in memory, then hands its meshes to the table record.
  // Each model uses its own skinning slot (mesh index) so both stay valid.
  static void Place(int n, int slot, int32_t texture, float x0, float x1) {
    // For slot 1 the loop adds meshes 0 and 1, and the square goes into mesh 1. Both models have
    // to be skinned at the same time, and giving each its own mesh index keeps the second from
    // overwriting the first one's positions.
    test::MeshTestModel built(n);
    for (int i = 0; i <= slot; ++i) built.AddMesh(0, texture);
    built.AddSquare(slot, x0, -1, x1, 1, 0);
    assets::BMD& record = *assets::CGMModelManager::GetInstance().TableRecord(n);
    record.Meshs = std::move(built.model.Meshs);
    record.NumMeshs = built.model.NumMeshs;
    record.TextureIds = built.model.TextureIds;
    record.SkinKind = built.model.SkinKind;
    record.Textures = built.model.Textures;
    // The textures now belong to the table record; the built model must not
    // hand them back when it goes.
    built.model.TextureIds.clear();
    // These fields are set by hand because the record was not filled from a file. A record that is
    // not marked as loaded would be taken for a missing model and not drawn.
    record.ModelIndex = n;
    record.Loaded = true;
    record.GpuState = 1;
    record.SetBodyLight(1, 1, 1);
    record.HideSkin = 0;
    // The first meshes are placeholders of the right-hand model; only the last draws.
    for (int i = 0; i < slot; ++i) record.Meshs[static_cast<size_t>(i)].NumTriangles = 0;
  }
  // Uses a new object for each call, so values that a recipe writes to the object cannot carry
  // over into the next draw.
  static void Draw(int type) {
    OBJECT o;
    o.Type = type;
    o.Alpha = 1.0f;
    o.BlendMesh = -1;
    o.HiddenMesh = -1;
    o.BlendMeshLight = 1.0f;
    RenderObject(o, 0, 0, 0);
  }
  // The view as a PNG for a person to look at, under the folder named by
  // QX_OBJECT_SNAPSHOT_DIR when it is set.
  static void WriteViewSnapshot(const std::string& name) {
    // Without the variable the function returns before it reads a pixel, so normal runs write no
    // files.
    const char* dir = std::getenv("QX_OBJECT_SNAPSHOT_DIR");
    if (dir == nullptr) return;
    std::vector<uint8_t> rgba;
    // OpenGL counts rows from the bottom and a PNG starts with the top row, so the rows are read
    // from the last to the first. Reading upwards would turn the picture upside down.
    for (int y = test::kViewSize - 1; y >= 0; --y)
      for (int x = 0; x < test::kViewSize; ++x)
        for (int c : test::ReadPixel(x, y)) rgba.push_back(static_cast<uint8_t>(c));
    const std::vector<uint8_t> png = test::EncodePng(test::kViewSize, test::kViewSize, 4, rgba);
    std::ofstream(std::string(dir) + "/objects_" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  static constexpr int kMapObject = 12;
  static constexpr int kMonster = 800;
  test::TempGameFolder folder_;
  // Declared before the services, because members are destroyed in reverse order. Even without the
  // resets in TearDown the services would go before the context.
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

// Looks at one pixel in each half, x = 3 for the map object and x = 12 for the other model. The
// first pass shows that both appear, the second that the switch removes only the left one.
TEST_F(ObjectRendererGLTest, GeneratedModelsShowTheirTexturesAndTheSwitchHidesMapObjects) {
  Draw(kMapObject);
  Draw(kMonster);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(3, 8), 200, 30, 30));
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(12, 8), 30, 30, 200));
  WriteViewSnapshot("on");

  // The view must be emptied between the passes. Otherwise the red square of the first pass would
  // still be there, and the black pixel that proves the switch could not be seen.
  test::ResetMeshScene();
  SetObjectsSwitchSource([] { return false; });
  Draw(kMapObject);
  Draw(kMonster);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(3, 8), 0, 0, 0)) << "map objects are switched off";
  WriteViewSnapshot("off");
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(12, 8), 30, 30, 200));
}

}  // namespace
}  // namespace qx::world
