// The maps of the character-select and login worlds: what their objects get
// at creation and on each frame, and the sprites and particles they ask the
// effect spawner for, through the registry as the object code asks it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "app/FrameRateTarget.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/SingleMapProcess.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapClasses.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/SceneMaps.h"
#include "world/object/PartDrawServices.h"

namespace qx::world {
namespace {

// The registry test looks both maps up by these numbers. The after-pass test also uses the
// character world as one that its single-map registry does not serve.
constexpr int kCharacterWorld = 93;
constexpr int kLoginWorld = 94;

// The fixture owns the fake clock and the recording spawner, so what a map spawns ends up in
// spawner_.records. Visuals reads it back grouped by record type.
class SceneMapsTest : public ::testing::Test {
 protected:
  SceneMapsTest() {
    // The tick factor is cached outside the fixture. It is dropped here so that no value computed
    // under an earlier test's clock is used, and again in the destructor so that none computed
    // under this one is left behind.
    client::InvalidateTickFactorCache();
    spawner_.pacedOnTicksOnly = false;
    // The particle tests count random spawns against bounds. A fixed seed makes those counts the
    // same on each run.
    client::SeedRandom(7);
  }
  ~SceneMapsTest() override { client::InvalidateTickFactorCache(); }

  // The values double as markers for "unchanged": a HiddenMesh still at -1 or a CullRadius still
  // at 100 shows that the map left the field alone. The scale of 1.5 comes back in the expected
  // scales of several particles.
  static void Prepare(OBJECT& o, int type) {
    o.Type = type;
    o.Scale = 1.5f;
    o.HiddenMesh = -1;
    o.CullRadius = 100.0f;
  }
  // The records of n visual calls on an object of the type, by record type.
  std::map<int, std::vector<test::SpawnRecord>> Visuals(BaseMap& map, int type, int calls, assets::BMD* model) {
    // One object serves all the calls, so anything a map keeps in it carries over from call to
    // call. Each call must also return true, which is why types that a map does not handle cannot
    // be tested through this helper.
    OBJECT o;
    Prepare(o, type);
    spawner_.records.clear();
    for (int i = 0; i < calls; ++i) EXPECT_TRUE(map.RenderObjectVisual(&o, model)) << "type " << type;
    std::map<int, std::vector<test::SpawnRecord>> byType;
    // The records are appended in spawn order, so index 0 of a type is the first one made. The
    // tests rely on that when they check single sprites.
    for (const test::SpawnRecord& r : spawner_.records) byType[r.type].push_back(r);
    return byType;
  }

  test::FakeClockService clock_;
  test::RecordingEffectSpawner spawner_;
};

TEST_F(SceneMapsTest, TheRegistryServesEachSceneWorldWithItsMap) {
  // The pointer returned by CreateMapObject is a temporary that lives to the end of the whole
  // expression, so the cast and the comparison still see a living map.
  EXPECT_NE(dynamic_cast<CGMCharacterScene*>(CreateMapObject(MapClass::kCharacterScene).get()), nullptr);
  EXPECT_NE(dynamic_cast<CGMLogInScene*>(CreateMapObject(MapClass::kLogInScene).get()), nullptr);
  const std::shared_ptr<MapProcess> maps = CreateMapProcess();
  ASSERT_NE(maps, nullptr);
  // The lookup goes through the complete registry by world number. A map class that exists but is
  // registered under another number passes the first two checks and fails here.
  EXPECT_NE(dynamic_cast<CGMCharacterScene*>(maps->FindMap(kCharacterWorld)), nullptr);
  EXPECT_NE(dynamic_cast<CGMLogInScene*>(maps->FindMap(kLoginWorld)), nullptr);
}

TEST_F(SceneMapsTest, CharacterSceneSetupHidesTheMeshesOfItsParticleObjects) {
  CGMCharacterScene map;
  // The first eight types are the ones the map hides. The last four are controls that must come
  // back unhandled with HiddenMesh still at -1.
  for (int type : {14, 15, 54, 55, 56, 57, 69, 80, 1, 31, 38, 60}) {
    OBJECT o;
    Prepare(o, type);
    const bool handled = map.SetupObject(&o);
    const bool hides = type == 14 || type == 15 || (type >= 54 && type <= 57) || type == 69 || type == 80;
    EXPECT_EQ(handled, hides) << type;
    EXPECT_EQ(o.HiddenMesh, hides ? -2 : -1) << type;
  }
}

TEST_F(SceneMapsTest, SceneObjectsScrollTheirBlendTexturesByTheFrameTime) {
  // An 80 ms frame: twice the per-tick amounts.
  test::TempGameFolder folder;
  // The fake source has to exist before the clock is reset and ticked. The first Tick sets the
  // starting point, and the second then measures the 80 ms advanced between them.
  test::FakeClockSource source;
  client::ResetFrameRateTarget();
  client::ResetFrameClock();
  client::SDKChrono& chrono = client::SDKChrono::Instance();
  chrono.Tick();
  source.Advance(80.0);
  chrono.Tick();
  CGMCharacterScene characters;
  CGMLogInScene login;
  const struct {
    BaseMap* map;
    int type;
    float du;
    float dv;
  } kCases[] = {
      {&characters, 22, 0.0f, -0.02f}, {&characters, 23, 0.0f, -0.04f}, {&characters, 24, 0.0f, -0.04f},
      {&characters, 25, 0.0f, -0.06f}, {&characters, 26, 0.0f, -0.06f}, {&characters, 78, 0.02f, 0.0f},
      {&characters, 21, 0.0f, 0.0f},   {&login, 1, 0.0f, -0.01f},       {&login, 22, 0.0f, 0.0f},
  };
  // Each case starts from a fresh object, so the coordinates afterwards are one frame's movement:
  // type 22 of the character scene moves by -0.01 per 40 ms tick and ends at -0.02. Types that do
  // not scroll, such as 22 in the login scene, must also return false.
  for (const auto& c : kCases) {
    OBJECT o;
    Prepare(o, c.type);
    const bool handled = c.map->UpdateObject(&o);
    EXPECT_EQ(handled, c.du != 0.0f || c.dv != 0.0f) << c.type;
    EXPECT_FLOAT_EQ(o.BlendMeshTexCoordU, c.du) << c.type;
    EXPECT_FLOAT_EQ(o.BlendMeshTexCoordV, c.dv) << c.type;
  }
  client::ResetFrameClock();
}

TEST_F(SceneMapsTest, CharacterSceneParticlesComeAtTheirPaceWithTheirLooks) {
  CGMCharacterScene map;
  const struct {
    int objectType;
    int particle;
    int subType;
    float scale;
    float red;
    // On average one call in this many spawns a particle. The value 1 stands for a spawn on each
    // call.
    int oneIn;
  } kCases[] = {
      {38, 32146, 20, 1.5f, 0.02f, 6}, {54, 32287, 2, 1.5f, 1.0f, 2},  {55, 32289, 14, 3.0f, 1.0f, 1},
      {56, 32288, 2, 1.5f, 1.0f, 3},   {69, 32301, 1, 0.2f, 0.4f, 3},  {80, 32101, 69, 1.5f, 1.0f, 8},
  };
  // 2400 divides evenly by each oneIn of the table. For one in 8 the expected count is 300, and
  // the bounds below accept 226 to 375, which leaves room for chance but not for a wrong pace.
  constexpr int kCalls = 2400;
  for (const auto& c : kCases) {
    const auto byType = Visuals(map, c.objectType, kCalls, nullptr);
    // Exactly one record type means that the object spawned its particle and nothing else. The
    // check has to stop the test, because begin() of an empty map must not be dereferenced.
    ASSERT_EQ(byType.size(), 1u) << "object " << c.objectType;
    const std::vector<test::SpawnRecord>& made = byType.begin()->second;
    EXPECT_EQ(byType.begin()->first, c.particle) << "object " << c.objectType;
    const int expected = kCalls / c.oneIn;
    EXPECT_GT(static_cast<int>(made.size()), expected * 3 / 4) << "object " << c.objectType;
    EXPECT_LT(static_cast<int>(made.size()), expected * 5 / 4 + 1) << "object " << c.objectType;
    EXPECT_EQ(made[0].subType, c.subType);
    EXPECT_FLOAT_EQ(made[0].scale, c.scale);
    EXPECT_FLOAT_EQ(made[0].light[0], c.red);
  }
  OBJECT plain;
    Prepare(plain, 40);
  EXPECT_FALSE(map.RenderObjectVisual(&plain, nullptr));
}

TEST_F(SceneMapsTest, GlowsSitOnTheBonesTheModelHas) {
  assets::BMD model;
  // With 99 bones the highest index is 98, just enough for the second lamp glow. The later count
  // of 50 keeps bone 37 and loses bone 98.
  model.NumBones = 99;
  CGMCharacterScene characters;
  auto sparks = Visuals(characters, 31, 1, &model);
  // Indexing a map with a missing type inserts an empty vector, so a type that was never spawned
  // fails here on its size, before the lines below index into it.
  ASSERT_EQ(sparks[32049].size(), 3u);
  EXPECT_FLOAT_EQ(sparks[32049][0].scale, 0.2f);
  EXPECT_FLOAT_EQ(sparks[32049][1].scale, 1.2f);
  EXPECT_FLOAT_EQ(sparks[32049][2].light[0], 0.58f);

  CGMLogInScene login;
  auto glows = Visuals(login, 5, 1, &model);
  EXPECT_EQ(glows[32114].size(), 6u) << "four shiny sprites at bone 37 and two at bone 98";
  EXPECT_EQ(glows[32002].size(), 2u) << "one light at each bone";
  // The scales are only bounded while the green part of the light is exact, so a changed size
  // inside the range passes and a changed colour does not.
  for (const test::SpawnRecord& r : glows[32114]) {
    EXPECT_FLOAT_EQ(r.light[1], 0.3f);
    EXPECT_GT(r.scale, 0.19f);
    EXPECT_LT(r.scale, 2.5f);
  }
  EXPECT_EQ(glows[32114][2].subType, 4) << "the small glow's first sprite";

  model.NumBones = 50;
  auto half = Visuals(login, 5, 1, &model);
  EXPECT_EQ(half[32114].size(), 4u) << "a model without bone 98 shows only the bone-37 glows";
  EXPECT_EQ(half[32002].size(), 1u);
  // A null model still counts as handled, since Visuals expects true from the call, but nothing
  // may be spawned for it.
  EXPECT_TRUE(Visuals(login, 5, 1, nullptr).empty());
}

TEST_F(SceneMapsTest, LoginSetupSetsTheMarginOfEveryOtherObject) {
  CGMLogInScene map;
  // Types 38 and 54 are hidden and keep the prepared radius of 100. The other three stay visible
  // and get the new radius. Type 5 is a case of its own and is tested below.
  for (int type : {1, 13, 38, 54, 100}) {
    OBJECT o;
    Prepare(o, type);
    EXPECT_TRUE(map.SetupObject(&o)) << type;
    const bool hidden = type == 38 || type == 54;
    EXPECT_EQ(o.HiddenMesh, hidden ? -2 : -1) << type;
    EXPECT_FLOAT_EQ(o.CullRadius, hidden ? 100.0f : -428.5714f) << type;
  }

  // GetModel gives the shared table record and not a copy, so its actions are saved here and put
  // back at the end. Otherwise later tests would see the two made-up actions.
  assets::BMD* model = assets::GetModel(5);
  ASSERT_NE(model, nullptr);
  const int16_t actions = model->NumActions;
  const std::vector<assets::ModelAction> saved = model->Actions;
  model->NumActions = 0;
  model->Actions.clear();
  OBJECT lamp;
    Prepare(lamp, 5);
  EXPECT_TRUE(map.SetupObject(&lamp)) << "a model without actions changes nothing";
  model->NumActions = 2;
  model->Actions.resize(2);
  model->Actions[0].PlaySpeed = 0.5f;
  model->Actions[1].PlaySpeed = 0.5f;
  EXPECT_TRUE(map.SetupObject(&lamp));
  // Only the first action gets the new speed. The second keeps its 0.5, and the lamp keeps its
  // radius of 100, unlike the plain objects above.
  EXPECT_FLOAT_EQ(model->Actions[0].PlaySpeed, 0.23f);
  EXPECT_FLOAT_EQ(model->Actions[1].PlaySpeed, 0.5f);
  EXPECT_FLOAT_EQ(lamp.CullRadius, 100.0f);
  model->NumActions = actions;
  model->Actions = saved;
}

TEST_F(SceneMapsTest, LoginCloudsAndSprayHaveTheirOwnLight) {
  CGMLogInScene map;
  // The character scene spawns the same particle 32287 for type 54 with a red light of 1.0. Here
  // it must be 0.22, so the two maps cannot share this branch unchanged.
  auto spray = Visuals(map, 54, 400, nullptr);
  ASSERT_FALSE(spray[32287].empty());
  EXPECT_FLOAT_EQ(spray[32287][0].light[0], 0.22f);
  EXPECT_EQ(spray[32287][0].subType, 2);
  auto clouds = Visuals(map, 38, 400, nullptr);
  ASSERT_FALSE(clouds[32146].empty());
  EXPECT_EQ(clouds[32146][0].subType, 20);
}

// A pass as "body h<hidden> f<flags>", "mesh <n> f<flags> b<blend> t<texture>", "begin" or "end".
std::vector<std::string> Passes(const test::RecordingMeshDrawTarget& target) {
  // Turning the passes into text lets a test compare a whole draw sequence, order included, in one
  // check, and a failure prints it in readable form.
  std::vector<std::string> out;
  for (const test::RecordedPass& p : target.passes) {
    switch (p.kind) {
      case test::RecordedPass::kBody:
        // For a body pass the mesh field holds the hidden mesh, so "h-1" means that none is
        // hidden.
        out.push_back("body h" + std::to_string(p.mesh) + " f" + std::to_string(p.flags));
        break;
      case test::RecordedPass::kMesh:
        out.push_back("mesh " + std::to_string(p.mesh) + " f" + std::to_string(p.flags) + " b" +
                      std::to_string(p.blendMesh) + " t" + std::to_string(p.texture));
        break;
      case test::RecordedPass::kBeginRender: out.push_back("begin"); break;
      case test::RecordedPass::kEndRender: out.push_back("end"); break;
      // Other kinds of pass are left out of the text, so a test that compares these lists says
      // nothing about them.
      default: break;
    }
  }
  return out;
}

TEST_F(SceneMapsTest, SceneObjectsAreDrawnByTheirOwnPasses) {
  test::RecordingMeshDrawTarget target;
  target.recordStates = true;
  assets::BMD model;
  // The count must exceed 28, the highest mesh the lamp draws. Lowering it to 1 at the end leaves
  // only mesh 0 between begin and end.
  model.NumMeshs = 30;
  CGMCharacterScene characters;
  CGMLogInScene login;
  // Mesh 0 is drawn once with the chrome texture. Meshes 23 to 28 are each drawn twice, first with
  // flags 66 and no texture override, then with flags 68 and the chrome texture on top.
  const std::vector<std::string> kChrome = {"begin",          "mesh 0 f68 b-1 t32042", "mesh 23 f66 b-1 t-1",
                                            "mesh 23 f68 b-1 t32042", "mesh 24 f66 b-1 t-1", "mesh 24 f68 b-1 t32042",
                                            "mesh 25 f66 b-1 t-1", "mesh 25 f68 b-1 t32042", "mesh 26 f66 b-1 t-1",
                                            "mesh 26 f68 b-1 t32042", "mesh 27 f66 b-1 t-1", "mesh 27 f68 b-1 t32042",
                                            "mesh 28 f66 b-1 t-1", "mesh 28 f68 b-1 t32042", "end"};
  std::vector<std::string> lampMesh = {"body h-1 f2"};
  lampMesh.insert(lampMesh.end(), kChrome.begin(), kChrome.end());
  const struct {
    BaseMap* map;
    int type;
    // The expected return of RenderObjectMesh. True with an empty mesh list, as for type 15, means
    // that the map claims the object and draws nothing.
    bool drawsItself;
    std::vector<std::string> mesh;
    std::vector<std::string> after;
  } kCases[] = {
      {&characters, 4, false, {}, {"body h-1 f2"}},
      {&characters, 71, false, {}, {"body h-1 f2"}},
      {&characters, 60, true, {"mesh 1 f2 b-1 t-1"}, {"mesh 0 f2 b-2 t-1"}},
      {&characters, 15, true, {}, {}},
      {&characters, 40, false, {}, {}},
      {&login, 1, true, {"body h-1 f2"}, {}},
      {&login, 56, true, {"body h-1 f2"}, {}},
      {&login, 5, true, lampMesh, kChrome},
      {&login, 13, true, {"body h-1 f2", "mesh 22 f2 b-2 t-1"}, {"mesh 22 f2 b-2 t-1"}},
      {&login, 40, false, {}, {}},
  };
  for (const auto& c : kCases) {
    OBJECT o;
    Prepare(o, c.type);
    o.BlendMesh = -1;
    target.passes.clear();
    EXPECT_EQ(c.map->RenderObjectMesh(&o, &model, 0), c.drawsItself) << c.type;
    EXPECT_EQ(Passes(target), c.mesh) << c.type;
    target.passes.clear();
    c.map->RenderObjectAfter(&o, &model, 0);
    EXPECT_EQ(Passes(target), c.after) << c.type;
  }

  // The lamp leaves the shared model with the chrome's light and no stream mesh.
  OBJECT lamp;
  Prepare(lamp, 5);
  lamp.BlendMesh = -1;
  login.RenderObjectMesh(&lamp, &model, 0);
  EXPECT_FLOAT_EQ(model.BodyLight[0], 0.8f);
  EXPECT_FLOAT_EQ(model.BodyLight[2], 0.3f);
  EXPECT_EQ(model.StreamMesh, 255);
  // The pillar uses the model right after the lamp has left it with a blue light of 0.3. The full
  // 1.0 afterwards shows that the lamp's colour does not reach the next object that shares the
  // model.
  OBJECT pillar;
  Prepare(pillar, 2);
  login.RenderObjectMesh(&pillar, &model, 0);
  EXPECT_FLOAT_EQ(model.BodyLight[2], 1.0f) << "the plain objects draw in full light";

  // A model without the named meshes skips those draws.
  model.NumMeshs = 1;
  target.passes.clear();
  login.RenderObjectAfter(&lamp, &model, 0);
  EXPECT_EQ(Passes(target), (std::vector<std::string>{"begin", "mesh 0 f68 b-1 t32042", "end"}));
}

TEST_F(SceneMapsTest, TheAfterPassReachesTheMapOfTheWorld) {
  test::RecordingMeshDrawTarget target;
  assets::BMD model;
  model.NumMeshs = 30;
  g_MapProcess = testing::SingleMapProcess(std::make_shared<CGMLogInScene>(), {kLoginWorld});
  OBJECT gate;
  Prepare(gate, 13);
  for (int world : {kLoginWorld, kCharacterWorld}) {
    GetMapManager().WorldActive = world;
    target.passes.clear();
    // The hooks must run on what PartDrawServices() gives when nothing is registered. Services
    // left over from another test would make the result below meaningless.
    ASSERT_FALSE(PartDrawServicesRegistered());
    PartDrawServices().RunObjectAfterHooks(gate, model);
    // The single pass in the login world is the mesh 22 draw of type 13 checked in the test above.
    // The registry has no map for the other world, so nothing is drawn there.
    EXPECT_EQ(Passes(target).size(), world == kLoginWorld ? 1u : 0u) << world;
  }
  // The registry and the active world are globals that the fixture does not restore, so the test
  // puts them back itself.
  g_MapProcess.reset();
  GetMapManager().WorldActive = -1;
}

}  // namespace
}  // namespace qx::world
