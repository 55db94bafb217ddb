// The town module of worlds 51, 77 and 78 through the world module chains:
// its monsters and NPCs, the 500-unit sound rule, the werewolf trail, the
// eagles it places in the boid pool, the totem golem's one-time break-apart,
// the object sounds outside safe zones and the object hooks worlds 73 and 74
// borrow from the world-72 map.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/GameDataTables.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "platform/TextConversion.h"
#include "tests/support/RecordingBlurPool.h"
#include "tests/support/ParticleOwnerChecks.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/event/FortMonsterLoads.h"
#include "world/character/CharacterEffectServices.h"
#include "world/creatures/BoidPool.h"
#include "world/creatures/FollowerManager.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/GMNewTown.h"
#include "world/maps/event/NewTownShowcase.h"

namespace qx::world {
namespace {

// Each test sets a world number, builds characters or bare objects by hand, calls a Chain function
// or the town module, and reads the outcome from return values, global pools and recorders. The
// fixture starts in world 51 with the hero live and a map process created; a test for another
// world writes WorldActive before it calls a hook. Chain calls show that the module is reached in
// normal play, while direct GMNewTown calls are used where its own answer matters. The pools, the
// map process and the world number are global, so TearDown puts them back.
class NewTownMapTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    assets::ClearGameDataTables();
    // The fixed seed makes chance-driven spawns and choices come out the same from run to run.
    client::SeedRandom(9);
    for (int model : {905, 907, 909, 910, 1260})
      models_.push_back(std::make_unique<test::ScopedModel>(model, 8, 110));
    ResetWorldModuleHooks();
    ClearBoids();
    g_MapProcess = CreateMapProcess();
    Hero->Object.Live = 1;
    GetMapManager().WorldActive = 51;
  }
  void TearDown() override {
    g_MapProcess.reset();
    ClearBoids();
    DeleteGoboidManager();
    // The world number outlives the test, so it goes back to -1 to keep a later fixture from
    // starting in this one's world.
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // Makes the monster through the chain, gives it 110 bone transforms and moves it onto the hero,
  // so that it starts at distance zero for the sound rule. A null result is passed on; tests that
  // use the result unchecked rely on naming a type the chain knows.
  CHARACTER* Create(int type, int key) {
    CHARACTER* c = ChainCreateMonster(type, 10, 20, key);
    if (c != nullptr) {
      c->Object.AllocateBoneTransform(110);
      std::copy(Hero->Object.Position, Hero->Object.Position + 3, c->Object.Position);
    }
    return c;
  }
  // Counts over the whole pool. Live has to be tested along with the type, since a released record
  // can still hold 310.
  static int LiveEagles() {
    int n = 0;
    for (const CreatureRecord& r : BoidPool()) n += r.Live && r.Type == 310 ? 1 : 0;
    return n;
  }

  // Registers itself as the model loader when constructed and withdraws when destroyed, so model
  // opens are recorded from before SetUp until after TearDown.
  test::FortMonsterLoads loads_;
  test::RecordingEffectSpawner spawner_;
  // Emptied by hand in TearDown, because these would otherwise outlive FreshPool::TearDown and go
  // only with the fixture itself.
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(NewTownMapTest, TheTownsCreaturesComeWithNamesScalesAndTheirExtras) {
  const struct {
    int type, model;
    float scale, second;
    const char* name;
  } kCases[] = {{415, 1259, 1.0f, 1.2f, "실비아"},        {416, 1260, 1.0f, 1.1f, "레아"},
                {417, 1261, 1.05f, 1.2f, "마르세"},        {418, 905, 0.95f, 0.0f, "기괴한 토끼"},
                {420, 907, 0.95f, 0.0f, "늑대인간"},        {423, 910, 0.1615f, 1.05f, "토템골렘"},
                {425, 912, 1.235f, 0.0f, "괴수 우씨 대장"}};
  int key = 100;
  GetMapManager().WorldActive = 3;  // any world
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    CHARACTER* made = Create(c.type, key++);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object.Type, c.model);
    EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
    // A zero in the table means that nothing is claimed about AuxScale, not that it has to be
    // zero.
    if (c.second != 0.0f) {
      EXPECT_FLOAT_EQ(made->Object.AuxScale, c.second);
    }
    // The name bytes are in code page 949 while the table's literals are UTF-8, so the name goes
    // through a wide string before the two can be compared.
    EXPECT_EQ(client::platform::WideToUtf8(client::platform::MultiByteToWideString(made->Name, 949)), c.name);
  }
  // The speeds sit on the model, not on the character, so they hold for whatever else uses model
  // 1260.
  EXPECT_FLOAT_EQ(assets::GetModel(1260)->GetAction(0)->PlaySpeed, 0.2f);
  EXPECT_FLOAT_EQ(assets::GetModel(1260)->GetAction(1)->PlaySpeed, 0.4f);
  // The loader gets the model number less 777, so 905 is recorded as 128 and 912 as 135, in order
  // of creation. Models 1259 to 1261 leave no entry because the recorder's OpenNpcModel does
  // nothing.
  EXPECT_EQ(loads_.files, (std::vector<int>{905 - 777, 907 - 777, 910 - 777, 912 - 777})) << "NPCs load as NPCs";
  EXPECT_EQ(ChainCreateMonster(426, 10, 20, key), nullptr);
}

TEST_F(NewTownMapTest, SoundsPlayWithinReachOnlyInTheTownWorlds) {
  test::RecordingSounds sounds;
  CHARACTER* rabbit = Create(418, 100);
  OBJECT& o = rabbit->Object;
  o.CurrentAction = 3;
  CharacterEffectServices().PlayWorldModuleMonsterSound(o);
  o.CurrentAction = 6;
  CharacterEffectServices().PlayWorldModuleMonsterSound(o);
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{758, 759}));
  sounds.Clear();
  // Create put the rabbit exactly on the hero, so this is half a unit past the reach, along one
  // axis.
  o.Position[0] += 500.5f;
  EXPECT_TRUE(GMNewTown::PlayMonsterSound(o)) << "far: handled, silent";
  EXPECT_TRUE(sounds.Ids().empty());
  // The rabbit is still out of reach, which gave true in the town. The false here shows that the
  // world decides before the distance does.
  GetMapManager().WorldActive = 52;
  EXPECT_FALSE(GMNewTown::PlayMonsterSound(o));
}

TEST_F(NewTownMapTest, TheWerewolfTrailRunsThroughItsStrike) {
  test::RecordingBlurPool blurs;
  CHARACTER* wolf = Create(420, 100);
  wolf->Object.CurrentAction = 4;
  // The window includes its end: 6.0 still adds ten points in one update and 6.1 adds none. The
  // points are cleared on each pass because the recorder keeps adding to them.
  for (float frame : {0.0f, 6.0f, 6.1f}) {
    blurs.points.clear();
    wolf->Object.AnimationFrame = frame;
    ChainUpdateMonsterMove(*wolf, wolf->Object, *assets::GetModel(907));
    EXPECT_EQ(blurs.points.size(), frame <= 6.0f ? 10u : 0u) << frame;
  }
}

TEST_F(NewTownMapTest, TheTownSharesOneEagleAndTheSceneryWorldsRememberTheirs) {
  OBJECT perch1;
  OBJECT perch2;
  perch1.Type = perch2.Type = 62;
  perch1.Scale = 2.0f;
  perch1.Position[2] = 150.0f;
  EXPECT_TRUE(ChainUpdateObject(perch1));
  EXPECT_TRUE(ChainUpdateObject(perch2));
  EXPECT_EQ(perch1.HiddenMesh, -2);
  EXPECT_EQ(LiveEagles(), 1) << "both use record 1";
  const CreatureRecord& eagle = BoidPool()[1];
  EXPECT_TRUE(eagle.Live);
  EXPECT_EQ(eagle.TurnRate, 20);
  EXPECT_EQ(eagle.AuxValue, 15) << "placed high in the town";
  // The eagle starts invisible with a target of 1, so it fades in instead of popping up.
  EXPECT_FLOAT_EQ(eagle.Alpha, 0.0f);
  EXPECT_FLOAT_EQ(eagle.AlphaTarget, 1.0f);

  ClearBoids();
  BoidPool()[1].Live = 1;  // taken by another creature
  GetMapManager().WorldActive = 77;
  OBJECT scenery;
  scenery.Type = 62;
  ChainSetupObject(scenery);
  EXPECT_EQ(scenery.SubType, 0);
  // The search begins at record 1, because a SubType of 0 stands for an object without an eagle.
  // With record 1 taken, the eagle goes to 2 and SubType keeps that index.
  ChainUpdateObject(scenery);
  EXPECT_EQ(scenery.SubType, 2) << "the first free record";
  EXPECT_TRUE(BoidPool()[2].Live);
  EXPECT_EQ(BoidPool()[2].AuxValue, 0);
  BoidPool()[2].Live = 0;  // the pool let it go
  // SubType still holds 2, so the object counts as served although its record is free again.
  ChainUpdateObject(scenery);
  EXPECT_FALSE(BoidPool()[2].Live) << "never a second eagle";

  // A full pool places none and the search stops at its end.
  for (CreatureRecord& r : BoidPool()) r.Live = 1;
  OBJECT late;
  late.Type = 62;
  ChainUpdateObject(late);
  EXPECT_EQ(late.SubType, 0);
}

TEST_F(NewTownMapTest, TheTotemGolemBreaksApartOnce) {
  CHARACTER* golem = Create(423, 100);
  OBJECT& o = golem->Object;
  // The first pass has action 6, CastShadow set and the timer at 101. It spawns six parts, as many
  // as there are types from 544 to 549, and clears CastShadow. The second pass finds the flag
  // cleared and the timer at 95, and spawns nothing.
  o.CurrentAction = 6;
  o.CastShadow = 1;
  o.AuxTimer = {101.0, 99.0};
  ChainRenderMonsterVisual(*golem, o, *assets::GetModel(910));
  int parts = 0;
  for (const test::SpawnRecord& r : spawner_.records) parts += r.type >= 544 && r.type <= 549 ? 1 : 0;
  EXPECT_EQ(parts, 6);
  EXPECT_EQ(o.CastShadow, 0);
  spawner_.records.clear();
  o.AuxTimer.current = 95.0;
  ChainRenderMonsterVisual(*golem, o, *assets::GetModel(910));
  EXPECT_TRUE(spawner_.records.empty());
  EXPECT_TRUE(ChainRenderObjectMesh(o, *assets::GetModel(910), 0)) << "not drawn while dying";
}

// The particles the town's emitters and figures let follow them carry
// their owner; the plain fires and sprays carry none.
TEST_F(NewTownMapTest, ParticlesThatFollowTheirEmitterOrFigureCarryItAsOwner) {
  // The clock is a singleton, so time left over from an earlier test could otherwise shift which
  // tries fall on a tick.
  client::SDKChrono::Instance().Restart();  // Rhea's lights come on logic ticks
  const test::ParticleOwnerCase kObjects[] = {
      {0, 32283, 0, false}, {59, 32289, 8, false}, {60, 32146, 3, true}, {110, 32002, 11, true}};
  for (const auto& c : kObjects) {
    OBJECT o;
    o.Type = c.source;
    o.Scale = 1.0f;
    test::ExpectParticleOwner(spawner_, c, &o, 60, [&] {
      // Reset inside the lambda so that each run starts with a visible object, whatever the run
      // before wrote to HiddenMesh.
      o.HiddenMesh = 0;
      ChainRenderObjectVisual(o, *assets::GetModel(905));
    });
  }

  // Rhea (type 416), the lich (422) and the totem golem walking (423).
  const struct {
    // The type picks the monster to create, while the particle case's source holds its model
    // number, which the lambda uses to fetch the model. Type 416 is listed twice because it gives
    // particle 32002 in two subtypes, 13 and 12.
    int type, action;
    test::ParticleOwnerCase particle;
  } kFigures[] = {{416, 0, {1260, 32002, 13, true}}, {416, 0, {1260, 32002, 12, true}},
                  {422, 0, {909, 32371, 0, true}},   {423, 2, {910, 32102, 0, false}}};
  int key = 200;
  for (const auto& c : kFigures) {
    CHARACTER* figure = Create(c.type, key++);
    ASSERT_NE(figure, nullptr);
    figure->Object.CurrentAction = static_cast<uint16_t>(c.action);
    test::ExpectParticleOwner(spawner_, c.particle, &figure->Object, 60, [&] {
      ChainRenderMonsterVisual(*figure, figure->Object, *assets::GetModel(c.particle.source));
    });
  }
}

TEST_F(NewTownMapTest, TownObjectsSoundOutsideSafeZonesAndAreHandledWholesale) {
  test::RecordingSounds sounds;
  OBJECT o;
  for (int type : {56, 85, 110, 2}) {
    o.Type = type;
    EXPECT_TRUE(ChainUpdateObject(o));
  }
  // No terrain: the hero's cell has no safe-zone bit, so the water plays too.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{787, 784, 781, 785}));
  sounds.Clear();
  // The object keeps type 2 from the last pass of the loop, so the world is the one thing that
  // changed.
  GetMapManager().WorldActive = 77;
  ChainUpdateObject(o);
  EXPECT_TRUE(sounds.Ids().empty()) << "sounds only in the town";
  o.Type = 150;
  EXPECT_TRUE(ChainRenderObjectMesh(o, *assets::GetModel(905), 0)) << "stand-ins are not drawn in world 77";
  GetMapManager().WorldActive = 78;
  // Type 150 is claimed in world 77 but not in 78. The module is called directly here, so no other
  // module in the chain can answer in its place.
  EXPECT_FALSE(GMNewTown::RenderObjectMesh(o, *assets::GetModel(905), 0));
}

TEST_F(NewTownMapTest, TheLoginWorldsBorrowTheHallMapsObjectHooks) {
  GetMapManager().WorldActive = 73;
  OBJECT door;
  door.Type = 129;  // the hall sets it up: hidden here
  ChainSetupObject(door);
  EXPECT_EQ(door.HiddenMesh, -2);
  OBJECT banner;
  banner.Type = 79;  // the hall does not set it up: kept
  ChainSetupObject(banner);
  EXPECT_EQ(banner.HiddenMesh, 0);
  OBJECT catapult;
  catapult.Type = 115;  // set up by the hall, but not one of the hidden types
  ChainSetupObject(catapult);
  EXPECT_EQ(catapult.HiddenMesh, 0);

  GetMapManager().WorldActive = 74;
  OBJECT anything;
  anything.Type = 3;
  EXPECT_TRUE(ChainRenderObjectVisual(anything, *assets::GetModel(905))) << "visuals end here in 73/74";
  // The hooks borrowed from the hall are reached through the map process, so they have to cope
  // with its absence. Type 129 was hidden above and now stays at 0. TearDown's own reset then
  // finds nothing left to release.
  g_MapProcess.reset();
  OBJECT lonely;
  lonely.Type = 129;
  ChainSetupObject(lonely);
  EXPECT_EQ(lonely.HiddenMesh, 0) << "no world-72 map: nothing borrowed";
  EXPECT_FALSE(GMNewTown::UpdateObject(lonely));
}

TEST_F(NewTownMapTest, ShowcaseFiguresTakeOnlyFreeSlotsUnderKeysNoServerCharacterHas) {
  GetMapManager().WorldActive = 77;
  // Slots 0..4 are live characters of the server.
  for (int i = 0; i < 5; ++i) {
    GetCharacter(i)->Object.Live = 1;
    // Keys run one ahead of the slots, so an index mistaken for a key would show up.
    GetCharacter(i)->Key = static_cast<uint16_t>(i + 1);
  }
  OBJECT stand;
  stand.Type = 133;
  stand.Position[0] = 700.0f;
  stand.Angle[2] = 45.0f;
  EXPECT_TRUE(ChainRenderObjectVisual(stand, *assets::GetModel(905)));
  EXPECT_EQ(stand.HiddenMesh, -2);
  // The stand remembers its figure in two ways: SubType holds the slot and Owner points to the
  // figure's object. Later calls can then pose that figure instead of making another.
  ASSERT_EQ(stand.SubType, 5) << "the first slot that is not live";
  CHARACTER* figure = GetCharacter(5);
  EXPECT_EQ(stand.Owner, &figure->Object);
  EXPECT_EQ(figure->Object.Type, 1296);
  EXPECT_FLOAT_EQ(figure->Object.Position[0], 700.0f);
  EXPECT_FLOAT_EQ(figure->Object.Angle[2], 45.0f);
  EXPECT_EQ(figure->Class, 1);
  EXPECT_EQ(figure->BodyPart[1].Type, 4897);
  EXPECT_EQ(figure->BodyPart[5].Level, 9);
  EXPECT_EQ(figure->Weapon[1].Type, 4385);
  // The bit keeps the figure's key away from those probed below, which go up to 0x7FFF. A lookup
  // by a server key therefore cannot land on a showcase figure.
  EXPECT_NE(figure->Key & GMNewTown::kShowcaseKeyBit, 0);
  for (int key : {1, 5, 0x7FFF}) EXPECT_NE(FindCharacterIndex(key), 5) << "no server key finds it";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GetCharacter(i)->Key, i + 1) << "the live ones are untouched";

  // Made once: a second call poses, it makes no second figure.
  ChainRenderObjectVisual(stand, *assets::GetModel(905));
  EXPECT_FALSE(GetCharacter(6)->IsLive());

  // A bare stand (135) gets the set-up defaults; a monster stand its monster; 152 none.
  OBJECT bare;
  bare.Type = 135;
  ChainRenderObjectVisual(bare, *assets::GetModel(905));
  EXPECT_EQ(GetCharacter(bare.SubType)->Object.Type, 1296);
  OBJECT wolf;
  wolf.Type = 150;
  ChainRenderObjectVisual(wolf, *assets::GetModel(905));
  ASSERT_NE(wolf.Owner, nullptr);
  // Model 907 is the one monster type 420 gets in the creation test, so the stand shows the same
  // creature.
  EXPECT_EQ(static_cast<OBJECT*>(wolf.Owner)->Type, 907);
  OBJECT empty;
  empty.Type = 152;
  ChainRenderObjectVisual(empty, *assets::GetModel(905));
  EXPECT_EQ(empty.Owner, nullptr);
  // A stand is hidden whether or not it gets a figure.
  EXPECT_EQ(empty.HiddenMesh, -2);
}

TEST_F(NewTownMapTest, AFullPoolMakesNoShowcaseFigure) {
  GetMapManager().WorldActive = 78;
  for (int i = 0; i < kMaxCharacters; ++i) {
    GetCharacter(i)->Object.Live = 1;
    GetCharacter(i)->Key = static_cast<uint16_t>(i);
  }
  // Slot 399 gets a known model first, so that a figure written over it would change a value the
  // test can check.
  GetCharacter(399)->Object.Type = 905;
  OBJECT stand;
  stand.Type = 139;
  // The stand is still claimed when no slot is free; it just ends up with no Owner.
  EXPECT_TRUE(ChainRenderObjectVisual(stand, *assets::GetModel(905)));
  EXPECT_EQ(stand.Owner, nullptr);
  EXPECT_EQ(GetCharacter(399)->Object.Type, 905) << "the last slot is not overwritten";
  EXPECT_EQ(GetCharacter(399)->Key, 399);
}

TEST_F(NewTownMapTest, MountedShowcaseFiguresBringTheirMountsAndEveryFigureTakesItsClassLook) {
  GetMapManager().WorldActive = 78;
  const struct {
    int stand;
    int mount;  // 0: no follower
    float scale;
  } kCases[] = {{136, 504, 0.9f}, {146, 344, 0.92f}, {142, 0, 0.88f}, {144, 0, 0.95f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stand);
    // Starting from a new follower manager keeps the mounts of earlier cases out of this case's
    // counts.
    DeleteGoboidManager();
    OBJECT stand;
    stand.Type = c.stand;
    ChainRenderObjectVisual(stand, *assets::GetModel(905));
    // Figures from earlier cases stay live, so the slot differs from case to case and has to be
    // read from SubType.
    CHARACTER* figure = GetCharacter(stand.SubType);
    ASSERT_EQ(stand.Owner, &figure->Object);
    EXPECT_FLOAT_EQ(figure->Object.Scale, c.scale) << "the class body scale";
    std::vector<int> followers;
    for (const CreatureRecord& r : GetGoboidManager()->Followers[0])
      if (r.Live && r.Owner == &figure->Object) followers.push_back(r.Type);
    EXPECT_EQ(followers, c.mount != 0 ? std::vector<int>{c.mount} : std::vector<int>{});
    // Posing the figure later brings no second mount.
    ChainRenderObjectVisual(stand, *assets::GetModel(905));
    int live = 0;
    // This count leaves out the owner test used above, so it would also catch an extra mount tied
    // to some other object.
    for (const CreatureRecord& r : GetGoboidManager()->Followers[0]) live += r.Live ? 1 : 0;
    EXPECT_EQ(live, static_cast<int>(followers.size()));
  }
}

// The pointer of the hover tests: inside the rectangle that starts at (x, y).
float g_pointerX = 0.0f;
float g_pointerY = 0.0f;
// The rectangle is half-open: its left and top edges are inside, its right and bottom edges
// outside. The function takes no pointer position, so that comes from the two globals.
bool PointerIn(float x, float y, float w, float h) {
  return g_pointerX >= x && g_pointerX < x + w && g_pointerY >= y && g_pointerY < y + h;
}

TEST_F(NewTownMapTest, TheSceneryObjectFollowsThePointerAndItsVertexRowsStayInTheBuffer) {
  test::ScopedModel stand(4, 4, 20);
  assets::BMD& m = *assets::GetModel(4);
  GMNewTown::SetMouseInTest(PointerIn);
  GetMapManager().WorldActive = 78;
  OBJECT o;
  o.Type = 4;
  // Action 1 is neither of the two that hovering selects, so both 2 and 0 show as real changes.
  o.CurrentAction = 1;
  g_pointerX = 490.0f;
  g_pointerY = 95.0f;
  m.Meshs.resize(1);
  m.NumMeshs = 1;
  m.Meshs[0].NumVertices = 3;
  // The 0.5 is a marker that the lighting has to replace with 2.
  assets::VertexLightLevels[0][0] = 0.5f;
  EXPECT_TRUE(ChainRenderObjectMesh(o, m, 0));
  EXPECT_FLOAT_EQ(assets::VertexLightLevels[0][0], 2.0f) << "lit as the town's other figures";
  EXPECT_TRUE(GMNewTown::IsObjectHovered());
  EXPECT_EQ(o.CurrentAction, 2) << "the small rectangle starts action 2 at once";
  g_pointerX = 500.0f;
  g_pointerY = 140.0f;
  ChainRenderObjectMesh(o, m, 0);
  EXPECT_EQ(o.CurrentAction, 0) << "the large one action 0";
  g_pointerX = 0.0f;
  ChainRenderObjectMesh(o, m, 0);
  EXPECT_FALSE(GMNewTown::IsObjectHovered());
  // The replacement pointer test is global and would stay in force for later tests.
  GMNewTown::SetMouseInTest(nullptr);

  // A model whose mesh claims more vertices than the level buffer holds.
  m.Meshs.resize(2);
  m.NumMeshs = 2;
  // The fill has to stop at kMaxMeshVertices for the first mesh and cope with a negative count for
  // the second. The last entry reaching 2 shows that the fill runs right up to the limit.
  m.Meshs[0].NumVertices = 32000;
  m.Meshs[1].NumVertices = -5;
  GetMapManager().WorldActive = 51;
  o.Type = 5;
  EXPECT_FALSE(ChainRenderObjectMesh(o, m, 0)) << "lit, then drawn by the renderer";
  EXPECT_FLOAT_EQ(assets::VertexLightLevels[0][assets::kMaxMeshVertices - 1], 2.0f);
  EXPECT_FLOAT_EQ(o.Light[0], 1.0f);
  m.Meshs.clear();
  m.NumMeshs = 0;
}

TEST_F(NewTownMapTest, TownObjectsDrawTheirOwnPassesInTheMainPass) {
  test::RecordingMeshDrawTarget draws;
  assets::BMD& m = *assets::GetModel(905);
  const struct {
    int type;
    std::vector<std::pair<int, int>> passes;  // (mesh or -1 for the body, flags)
  } kCases[] = {{73, {{-1, 2}, {-1, 68}}},
                {104, {{-1, 2}, {4, 64}}},
                {113, {{-1, 2}, {9, 68}}},
                {121, {{2, 2}, {3, 2}, {1, 2}, {1, 64}, {0, 68}}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    draws.passes.clear();
    OBJECT o;
    o.Type = c.type;
    o.Alpha = 1.0f;
    EXPECT_TRUE(ChainRenderObjectMesh(o, m, 0));
    std::vector<std::pair<int, int>> seen;
    for (const test::RecordedPass& p : draws.passes) {
      if (p.kind == test::RecordedPass::kMesh) seen.emplace_back(p.mesh, p.flags);
      if (p.kind == test::RecordedPass::kBody) seen.emplace_back(-1, p.flags);
    }
    // Order counts as well as content: type 121 draws meshes 2, 3 and 1, then mesh 1 again with
    // other flags, and mesh 0 last. Recorded passes of other kinds are left out of the comparison.
    EXPECT_EQ(seen, c.passes);
  }
  OBJECT plain;
  plain.Type = 20;
  EXPECT_FALSE(GMNewTown::RenderObjectMesh(plain, m, 0)) << "others are left to the renderer";
}

TEST_F(NewTownMapTest, AShowcaseFigureShowsItsSkillAtItsOwnCellAgainstNoOne) {
  // The model needs 80 actions because the figure is put into action 65 or 71.
  test::ScopedModel player(1296, 80, 20);
  GetMapManager().WorldActive = 77;
  OBJECT stand;
  stand.Type = 134;
  ChainRenderObjectVisual(stand, *assets::GetModel(905));
  CHARACTER* figure = GetCharacter(stand.SubType);
  ASSERT_EQ(stand.Owner, &figure->Object);
  figure->PositionX = 30;
  figure->PositionY = 40;
  for (int i = 0; i < 6; ++i) {
    // Action 0 lets the stand pick a new skill, and the wrong variant and target cell ensure that
    // the values checked below were written by this call.
    figure->Object.CurrentAction = 0;
    figure->AttackVariant = 2;
    figure->SkillTargetX = figure->SkillTargetY = 0;
    ChainRenderObjectVisual(stand, *assets::GetModel(905));
    const int action = figure->Object.CurrentAction;
    ASSERT_TRUE(action == 65 || action == 71) << action;
    EXPECT_EQ(figure->Skill, action == 65 ? 41 : 43);
    EXPECT_EQ(figure->TargetIndex, -1);
    EXPECT_EQ(figure->SkillTargetX, 30);
    EXPECT_EQ(figure->SkillTargetY, 40);
    EXPECT_EQ(figure->AttackVariant, 0) << "no extra hit joints";
    EXPECT_DOUBLE_EQ(figure->AttackTimer.current, 1.0);
  }
  figure->Object.CurrentAction = 20;
  ChainRenderObjectVisual(stand, *assets::GetModel(905));
  EXPECT_EQ(figure->Object.CurrentAction, 20) << "left alone from action 15 on";
}

}  // namespace
}  // namespace qx::world
