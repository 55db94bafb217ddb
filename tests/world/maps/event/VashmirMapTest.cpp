// The desert region's map as the registry makes it: the eight monsters with
// their names and counters, the sounds within reach, the two region tracks,
// the Crypos hit smoke, the golems' break-apart deaths (once each), the
// hidden effect objects and the desert haze over the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/GameDataTables.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "platform/TextConversion.h"
#include "tests/support/ParticleOwnerChecks.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingQuadLayer.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/event/FortMonsterLoads.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/event/VashmirMap.h"

namespace qx::world {
namespace {

// Drives the desert map through the process and through its static music and haze calls, with
// effects, sounds and quads recorded instead of played. Most tests make a monster or a scenery
// object, put it into a chosen action, frame or counter state, call one hook and read what was
// recorded. The hook's own answer matters as much as the effects, since true keeps other maps from
// being asked. The haze test at the end stands outside the fixture and looks after the shared
// clock and active world itself.
class VashmirMapTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    assets::ClearGameDataTables();
    client::SeedRandom(11);
    // One model for each monster, in type order: 569 uses 986 and 576 uses 993. The tests also
    // fetch them by number through GetModel.
    for (int model = 986; model <= 993; ++model) models_.push_back(std::make_unique<test::ScopedModel>(model, 8, 100));
    g_MapProcess = CreateMapProcess();
    Hero->Object.Live = 1;
  }
  void TearDown() override {
    // The map process goes first, while the models are still registered, in the reverse of the
    // order in SetUp.
    g_MapProcess.reset();
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // Leaves the given world active after the call, so the steps that follow run in it until a test
  // changes it. An unknown type gives null and skips the bone allocation.
  CHARACTER* Create(int type, int world, int key) {
    GetMapManager().WorldActive = world;
    CHARACTER* c = g_MapProcess->CreateMonster(type, 10, 20, key);
    if (c != nullptr) c->Object.AllocateBoneTransform(100);
    return c;
  }
  // Matches number and kind together, so a sprite or joint with the same number as a particle is
  // not counted with it.
  int Count(int type, test::SpawnRecord::Kind kind) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type && r.what == kind ? 1 : 0;
    return n;
  }

  test::FortMonsterLoads loads_;
  test::RecordingEffectSpawner spawner_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(VashmirMapTest, BothRegionWorldsHaveTheMapAndItsMonstersComeInAnyWorld) {
  EXPECT_NE(dynamic_cast<CGMVashmir1*>(g_MapProcess->GetMap(80)), nullptr);
  // One object serves both worlds, so anything the map keeps is shared between the two areas.
  EXPECT_EQ(g_MapProcess->GetMap(80), g_MapProcess->GetMap(81));
  const struct {
    int type, model;
    float scale;
    const char* name;
    bool counter;
  } kCases[] = {
      {569, 986, 1.0f, "맹독고리전갈", false}, {570, 987, 0.58f, "본스콜피온", false},
      {571, 988, 0.64f, "오르커스", false},    {572, 989, 1.5f, "골록", false},
      {573, 990, 1.5f, "크립타", false},       {574, 991, 1.25f, "크립포스", false},
      {575, 992, 1.45f, "콘드라", true},       {576, 993, 1.55f, "나르콘드라", true},
  };
  int key = 100;
  // World 0 lies outside the region and 80 inside it. Each row is made once in each, with a new
  // key every time.
  for (int world : {0, 80}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(::testing::Message() << "type " << c.type << " world " << world);
      CHARACTER* made = Create(c.type, world, key++);
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->Object.Type, c.model);
      EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
      EXPECT_EQ(client::platform::WideToUtf8(client::platform::MultiByteToWideString(made->Name, 949)), c.name);
      // Only the two golems start with a counter, and both of its halves are 100, so a new golem
      // shows no step across that mark.
      EXPECT_DOUBLE_EQ(made->Object.AuxTimer.current, c.counter ? 100.0 : 0.0);
      EXPECT_DOUBLE_EQ(made->Object.AuxTimer.previous, c.counter ? 100.0 : 0.0);
    }
  }
  // The first load belongs to the first row: model 986 gives file number 986 - 777 = 209.
  EXPECT_EQ(loads_.files.front(), 986 - 777);
  EXPECT_EQ(Count(32223, test::SpawnRecord::kJoint), 2) << "the Narcondra's energy joint, once per creation";
  // 568 and 577 are the neighbours just outside the range 569 to 576.
  EXPECT_EQ(Create(568, 80, 300), nullptr);
  EXPECT_EQ(Create(577, 80, 301), nullptr);
}

TEST_F(VashmirMapTest, SoundsFollowTheTableWithinReachAndFarMonstersStaySilent) {
  test::RecordingSounds sounds;
  CHARACTER* c = Create(571, 80, 100);  // Orcus
  OBJECT& o = c->Object;
  // Standing on the hero puts the distance at zero, so the table below tests only action and
  // frame.
  std::copy(Hero->Object.Position, Hero->Object.Position + 3, o.Position);
  // Action 2 has two separate sound windows with silence between them: frame 1.5 gives 958, 4.0
  // nothing and 7.0 gives 959. Actions 0 and 5 are silent, yet the hook still answers true for
  // them.
  const struct {
    int action;
    float frame;
    std::vector<int> ids;
  } kCases[] = {{2, 1.5f, {958}}, {2, 7.0f, {959}}, {2, 4.0f, {}}, {3, 0.0f, {960}},
                {4, 0.0f, {961}}, {5, 0.0f, {}},    {6, 0.0f, {962}}, {0, 0.0f, {}}};
  for (const auto& k : kCases) {
    // The recorder adds up its calls, so without this each row would also see the sounds of the
    // rows before it.
    sounds.Clear();
    o.CurrentAction = static_cast<uint16_t>(k.action);
    o.AnimationFrame = k.frame;
    EXPECT_TRUE(g_MapProcess->PlayMonsterSound(&o));
    EXPECT_EQ(sounds.Ids(), k.ids) << "action " << k.action << " frame " << k.frame;
  }
  // Only the scorpions have a hit sound.
  sounds.Clear();
  CHARACTER* scorpion = Create(569, 81, 101);
  std::copy(Hero->Object.Position, Hero->Object.Position + 3, scorpion->Object.Position);
  scorpion->Object.CurrentAction = 5;
  EXPECT_TRUE(g_MapProcess->PlayMonsterSound(&scorpion->Object));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{954}));

  // 600 units in the ground plane still heard, 600.1 not, and the hook
  // answers all the same so no later map plays one.
  o.CurrentAction = 3;
  // 360 and 480 make exactly 600 in the plane. The 900 units of height must not count: with them
  // the distance would be about 1082 and the sound would be lost.
  o.Position[0] = Hero->Object.Position[0] + 360.0f;
  o.Position[1] = Hero->Object.Position[1] + 480.0f;
  o.Position[2] = Hero->Object.Position[2] + 900.0f;
  sounds.Clear();
  EXPECT_TRUE(g_MapProcess->PlayMonsterSound(&o));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{960}));
  o.Position[1] += 0.1f;
  sounds.Clear();
  EXPECT_TRUE(g_MapProcess->PlayMonsterSound(&o));
  EXPECT_TRUE(sounds.Ids().empty());
  // The reach is tested before the model: a far monster of any model is silenced here.
  OBJECT stranger;
  // 905 is not one of the region's models, which run from 986 to 993.
  stranger.Type = 905;
  std::copy(o.Position, o.Position + 3, stranger.Position);
  EXPECT_TRUE(g_MapProcess->PlayMonsterSound(&stranger));
  std::copy(Hero->Object.Position, Hero->Object.Position + 3, stranger.Position);
  EXPECT_FALSE(g_MapProcess->PlayMonsterSound(&stranger)) << "a near one is left to the other maps";

  GetMapManager().WorldActive = 3;
  // The scorpion still stands on the hero in its hit action, so only the active world can cause
  // the refusal.
  EXPECT_FALSE(g_MapProcess->GetMap(80)->PlayMonsterSound(&scorpion->Object)) << "outside the region";
}

TEST_F(VashmirMapTest, EachAreaPlaysItsTrackAndBothStopOutside) {
  test::RecordingSounds sounds(true);
  sounds.AddFile("data/music/Vashmir_A.mp3");
  sounds.AddFile("data/music/Vashmir_B.mp3");
  GetMapManager().WorldActive = 80;
  CGMVashmir1::PlayBackgroundMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "data\\music\\Vashmir_A.mp3");
  const size_t calls = sounds.Calls().size();
  CGMVashmir1::PlayBackgroundMusic();
  // Comparing the number of calls shows that the repeat made no sound call at all, which the path
  // alone could not show.
  EXPECT_EQ(sounds.Calls().size(), calls) << "a current track is not restarted";
  GetMapManager().WorldActive = 81;
  CGMVashmir1::PlayBackgroundMusic();
  EXPECT_EQ(audio::CurrentMusicPath(), "data\\music\\Vashmir_B.mp3");
  GetMapManager().WorldActive = 3;
  CGMVashmir1::PlayBackgroundMusic();
  // Only the second track is current at this point, so the empty path shows that one stopping. The
  // first was already replaced on entering world 81.
  EXPECT_EQ(audio::CurrentMusicPath(), "");
}

TEST_F(VashmirMapTest, TheCryposHitSmokeRisesAtItsTargetInsideTheStrikeWindow) {
  CHARACTER* crypos = Create(574, 80, 100);
  CHARACTER* victim = Create(569, 80, 101);
  // A position no other character here is given, so finding it in a record proves that the smoke
  // rises at the target and not at the Crypos.
  victim->Object.Position[0] = 4321.0f;
  // TargetIndex is a place in the character array, not a key, so key 101 has to be looked up
  // first.
  crypos->TargetIndex = static_cast<int16_t>(FindCharacterIndex(101));
  OBJECT& o = crypos->Object;
  BaseMap* map = g_MapProcess->GetMap(80);
  o.CurrentAction = 4;
  // 3.5 and 4.5 are the two ends of the window and both count as inside. 4.6 is just past it.
  for (float frame : {3.5f, 4.5f, 4.6f}) {
    spawner_.records.clear();
    o.AnimationFrame = frame;
    EXPECT_TRUE(map->AttackEffect(crypos, &o, nullptr));
    const bool inside = frame <= 4.5f;
    EXPECT_EQ(Count(32101, test::SpawnRecord::kParticle), inside ? 5 : 0) << frame;
    EXPECT_EQ(Count(32301, test::SpawnRecord::kParticle), inside ? 2 : 0) << frame;
    if (inside) {
      EXPECT_FLOAT_EQ(spawner_.records.front().position[0], 4321.0f);
    }
  }
  spawner_.records.clear();
  // Back inside the window, so the empty records below are due to the missing target and not to
  // the frame.
  o.AnimationFrame = 4.0f;
  crypos->TargetIndex = -1;
  EXPECT_TRUE(map->AttackEffect(crypos, &o, nullptr)) << "no target: nothing, still handled";
  EXPECT_TRUE(spawner_.records.empty());
  EXPECT_FALSE(map->AttackEffect(victim, &victim->Object, nullptr)) << "only the Crypos";
}

TEST_F(VashmirMapTest, TheGolemsBreakApartOnceWhenTheirLifeCounterPasses100) {
  const struct {
    // The ranges adjoin: pieces 692 to 701, stones 702 to 707, then pieces 708 to 723 and stones
    // 724 to 727. A range one too long would spill into its neighbour and change the counts below.
    int type, model, pieceFirst, pieceCount, stoneFirst, stoneCount;
  } kCases[] = {{575, 992, 692, 10, 702, 6}, {576, 993, 708, 16, 724, 4}};
  int key = 100;
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.model);
    CHARACTER* c = Create(k.type, 80, key++);
    OBJECT& o = c->Object;
    o.CastShadow = 1;
    o.CurrentAction = 6;
    o.AnimationFrame = 0.5f;
    o.AuxTimer = {99.0, 98.0};  // stepped, not yet at 100
    spawner_.records.clear();
    BaseMap* map = g_MapProcess->GetMap(80);
    ASSERT_TRUE(map->UpdateMonsterVisual(&o, assets::GetModel(k.model)));
    int stones = 0;
    for (const test::SpawnRecord& r : spawner_.records)
      stones += r.type >= k.stoneFirst && r.type < k.stoneFirst + k.stoneCount ? 1 : 0;
    EXPECT_EQ(stones, k.stoneCount) << "stones while the death starts";
    EXPECT_EQ(o.CastShadow, 1) << "the counter has not moved yet";

    o.AnimationFrame = 3.0f;
    // The counter goes from 99 to 101 in one step. Crossing 100 is what sets off the break, so it
    // need not land on 100 exactly.
    o.AuxTimer = {101.0, 99.0};
    spawner_.records.clear();
    map->UpdateMonsterVisual(&o, assets::GetModel(k.model));
    int pieces = 0;
    // Paced records are left out: the pieces must come from the single break and not from an
    // effect repeated by ticks.
    for (const test::SpawnRecord& r : spawner_.records)
      pieces += r.type >= k.pieceFirst && r.type < k.pieceFirst + k.pieceCount && !r.paced ? 1 : 0;
    EXPECT_EQ(pieces, k.pieceCount);
    EXPECT_EQ(Count(32101, test::SpawnRecord::kParticle), 20);
    EXPECT_EQ(o.CastShadow, 0);
    // The break sets the counter back to 90, below the mark, which keeps the next frames from
    // breaking the golem again.
    EXPECT_DOUBLE_EQ(o.AuxTimer.current, 90.0);

    // Action 6 and frame 3.0 still stand, so the empty records also show that the stones of the
    // death's start are over by then.
    spawner_.records.clear();
    o.AuxTimer.current = 95.0;  // the character code steps it on: never past 100 again
    map->UpdateMonsterVisual(&o, assets::GetModel(k.model));
    EXPECT_TRUE(spawner_.records.empty());
  }
}

TEST_F(VashmirMapTest, EffectObjectsAreHiddenAndGiveTheirEffectsOnlyInTheRegion) {
  BaseMap* map = g_MapProcess->GetMap(80);
  GetMapManager().WorldActive = 81;
  OBJECT o;
  o.Scale = 1.0f;
  // 117 is left out on purpose and gets its own check below.
  for (int type : {113, 114, 115, 116, 118}) {
    o.Type = type;
    o.HiddenMesh = 0;
    EXPECT_TRUE(map->UpdateObject(&o)) << type;
    EXPECT_EQ(o.HiddenMesh, -2) << type;
  }
  o.Type = 117;
  o.HiddenMesh = 0;
  EXPECT_FALSE(map->UpdateObject(&o));
  EXPECT_EQ(o.HiddenMesh, 0) << "117 is neither hidden nor lit";
  assets::BMD* model = assets::GetModel(986);
  EXPECT_FALSE(map->RenderObjectVisual(&o, model));

  // The clouds of 115 stay off once its update hid it.
  o.Type = 115;
  // The update sets HiddenMesh to -2. The render call then still answers true but makes no cloud,
  // and after a reset to 0 a single call makes 20.
  map->UpdateObject(&o);
  spawner_.records.clear();
  EXPECT_TRUE(map->RenderObjectVisual(&o, model));
  EXPECT_TRUE(spawner_.records.empty());
  o.HiddenMesh = 0;
  map->RenderObjectVisual(&o, model);
  EXPECT_EQ(Count(32146, test::SpawnRecord::kParticle), 20);

  // 113 was accepted in world 81 above, so the refusals here come from the world alone.
  GetMapManager().WorldActive = 79;
  o.Type = 113;
  EXPECT_FALSE(map->UpdateObject(&o));
  EXPECT_FALSE(map->RenderObjectVisual(&o, model));
}

TEST_F(VashmirMapTest, TheCloudAndSmokeEmittersOwnTheParticlesThatFollowThem) {
  BaseMap* map = g_MapProcess->GetMap(80);
  GetMapManager().WorldActive = 80;
  assets::BMD* model = assets::GetModel(986);
  // 116 has two rows because it gives off 32101 in two variants with different last flags, so
  // ownership is checked for each variant and not for the object as a whole.
  const test::ParticleOwnerCase kCases[] = {{114, 32289, 16, false}, {115, 32146, 0, true}, {116, 32101, 69, false},
                                            {116, 32101, 13, true},  {118, 32146, 0, true}};
  for (const auto& c : kCases) {
    OBJECT o;
    o.Type = c.source;
    o.Scale = 1.0f;
    test::ExpectParticleOwner(spawner_, c, &o, 100, [&] {
      // Set inside the callback so that every call starts with a visible mesh. A hidden 115 would
      // make nothing to check.
      o.HiddenMesh = 0;
      map->RenderObjectVisual(&o, model);
    });
  }
}

}  // namespace
}  // namespace qx::world

namespace qx::world {
namespace {

TEST(VashmirHazeTest, TheHazeDriftsOverTheViewInBothAreasOnly) {
  test::RecordingQuadLayer quads;
  // World time is a global shared with other tests, so its value is put back at the end.
  const double savedTime = client::WorldTimeMs;
  client::WorldTimeMs = 101000.0;  // 1000 past the wrap
  for (int world : {80, 81, 79}) {
    SCOPED_TRACE(world);
    quads.primitives.clear();
    GetMapManager().WorldActive = world;
    CGMVashmir1::RenderFogLayer();
    // This has to come before front() is used below, which is not allowed on an empty list.
    if (world == 79) {
      EXPECT_TRUE(quads.primitives.empty());
      continue;
    }
    ASSERT_EQ(quads.primitives.size(), 1u);
    const test::RecordingQuadLayer::Primitive& layer = quads.primitives.front();
    EXPECT_FLOAT_EQ(layer.colour[0], 0.3f);
    EXPECT_FLOAT_EQ(layer.colour[2], 0.25f);
    ASSERT_EQ(layer.corners.size(), 4u);
    EXPECT_FLOAT_EQ(layer.corners[0].uv[0], 4.0f) << "drifts with the wrapped world time";
    // Corner 0 starts at 4 and corner 2 ends at 7, so the width is 7 - 4 = 3. The drift moves both
    // ends alike.
    EXPECT_FLOAT_EQ(layer.corners[2].uv[0], 7.0f) << "three texture widths across the screen";
    EXPECT_FLOAT_EQ(layer.corners[2].uv[1], 2.0f);
  }
  client::WorldTimeMs = savedTime;
  // No fixture tears this test down, so it clears the active world itself.
  GetMapManager().WorldActive = -1;
}

}  // namespace
}  // namespace qx::world
