// The Riruraz fortress's own looks: the altar rings chosen by the altar's
// buffs, the gate's tint by the event bar, the arrows at their attack marks,
// the head glow and blows at their frames, and the cloud overlay asked for
// by its object and drawn once.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/special/RirUrazModule.h"

namespace qx::world {
namespace {

// Checks the fortress's looks at two levels. AltarRings and GateTint are asked directly, with time
// passed in, so their results can be compared with worked values. Monsters and objects go through
// the chain calls, which consult the active world, the fortress state and the weather, and their
// effects are read from a recording spawner. The world and state must therefore be set before each
// chain call.
TEST(RirUrazModuleTest, TheAltarRingsTakeTheColourOfTheLastMatchingBuff) {
  const double t = 1000.0;
  // The pulse angle is 1000 × 0.002 = 2 and its sine about 0.909, which makes a about 0.236 and b
  // about 0.371.
  const float s = static_cast<float>(std::sin(t * 0.002));
  const float a = 0.2f + 0.04f * s, b = 0.28f + 0.1f * s;
  // Colour and turning are decided apart: 23 with 25 takes the red of 25 yet both rings still turn
  // as for 23 alone. With 22 and 21 the lower number wins, so the choice does not go by the
  // highest id.
  const struct {
    std::initializer_list<int> buffs;
    float colour[3];
    bool innerTurns, outerTurns;
  } kCases[] = {
      {{}, {1.0f, 1.0f, 1.0f}, false, false},
      {{23}, {a, a, 0.05f}, true, true},
      {{22}, {b, 0.1f, 0.1f}, false, false},
      {{23, 25}, {b, 0.1f, 0.1f}, true, true},
      {{24}, {0.15f, 0.15f, b}, true, false},
      {{22, 21}, {0.15f, 0.15f, b}, true, false},
  };
  for (const auto& c : kCases) {
    OBJECT altar;
    for (int id : c.buffs) altar.Buffs.RegisterBuff(id);
    const AltarRingLook look = AltarRings(altar, t);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(look.colour[i], c.colour[i]);
    EXPECT_EQ(look.innerTurn != 0.0f, c.innerTurns);
    EXPECT_EQ(look.outerTurn != 0.0f, c.outerTurns);
    if (c.outerTurns) {
      // When both rings turn they do so at the same rate in opposite directions.
      EXPECT_FLOAT_EQ(look.outerTurn, -look.innerTurn);
    }
  }
}

// The limit lies between 10 and 11. At the peak, 10 gives a red of 5 + 3 - 0.5 = 7.5 and 11 gives
// 5 + 0.3 - 0.55 = 4.75.
TEST(RirUrazModuleTest, TheGatePulsesTenTimesMoreStronglyWhenTheBarRunsLow) {
  // At a quarter of the pulse the sine is 1: the red channel's swing shows.
  const double peak = 3.14159265358979 / 2.0 / 0.004;
  float low[3], high[3];
  GateTint(10, peak, low);
  EXPECT_NEAR(low[0], 5.0f + 3.0f - 0.5f, 1e-4f);
  GateTint(11, peak, high);
  EXPECT_NEAR(high[0], 5.0f + 0.3f - 0.55f, 1e-4f);
  // The tint is not clamped: green comes out at 0.44 - 1 = -0.56 here, and blue at 0.55 - 0.5 =
  // 0.05.
  EXPECT_NEAR(high[1], 11.0f / 25.0f - 1.0f, 1e-5f);
  EXPECT_NEAR(high[2], 11.0f / 20.0f - 0.5f, 1e-5f);
}

class RirUrazArrowsTest : public test::FreshPool {
 protected:
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
  test::RecordingEffectSpawner spawner_;
};

TEST_F(RirUrazArrowsTest, TheArchersShootAtTheirMarkOnlyInTheEventWorlds) {
  test::ScopedModel model(876, 12, 40);
  CHARACTER& c = *GetCharacter(9);
  c.Object.Type = 876;
  const struct {
    int world;
    // The mark is crossed between the previous and the current time: 14 to 15 and 14.5 to 15.5
    // both pass 15, while 13 to 14 stops short. World 35 gets a crossing too, so there it is the
    // world that forbids the shot.
    double current, previous;
    bool shoots;
  } kCases[] = {{34, 15.0, 14.0, true}, {9, 15.5, 14.5, true}, {34, 14.0, 13.0, false}, {35, 15.0, 14.0, false}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.world);
    spawner_.records.clear();
    GetMapManager().WorldActive = k.world;
    c.AttackTimer = {k.current, k.previous};
    EXPECT_EQ(ChainAttackEffect(c, c.Object, *assets::GetModel(876)), k.shoots);
    // The emptiness test must come first, since the first record is read right after it.
    EXPECT_EQ(!spawner_.records.empty() && spawner_.records[0].type == 402, k.shoots);
  }
}

TEST_F(RirUrazArrowsTest, TheBattleStartShowsOnceOnTheCasterPerEntryIntoTheBattle) {
  GetMapManager().WorldActive = 34;
  test::ScopedModel model(869, 12, 40);
  CHARACTER& c = *GetCharacter(9);
  c.Object.Type = 869;
  c.Object.AllocateBoneTransform(40);
  // Records are not cleared in this test, so the count runs on from 1 to 2.
  auto craters = [this] {
    size_t n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == 32240 ? 1 : 0;
    return n;
  };
  SetRirUrazState(0, 4);
  for (int frame = 0; frame < 5; ++frame)
    EXPECT_FALSE(ChainUpdateMonsterVisual(c, c.Object, *assets::GetModel(869)));
  EXPECT_EQ(craters(), 1u);
  // Leaving state 4 is what arms the effect again; five frames spent inside it added just one
  // crater.
  SetRirUrazState(0, 3);
  SetRirUrazState(0, 4);
  ChainUpdateMonsterVisual(c, c.Object, *assets::GetModel(869));
  EXPECT_EQ(craters(), 2u) << "a new entry into the battle shows it again";
  // The fortress state is global and TearDown does not touch it, so it is put back here.
  ResetRirUrazState();
}

TEST_F(RirUrazArrowsTest, TheHeadGlowShowsInBothPassesAndTheGiantsBlowsLandAtTheirFrames) {
  GetMapManager().WorldActive = 34;
  test::ScopedModel guard(872, 12, 40), lancer(874, 12, 40), giant(866, 12, 40);
  auto count = [this](int type) {
    size_t n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  };
  // Update runs before render, and the result is render's claim on the monster, not update's.
  auto frame = [](CHARACTER& c) {
    ChainUpdateMonsterVisual(c, c.Object, *assets::GetModel(c.Object.Type));
    return ChainRenderMonsterVisual(c, c.Object, *assets::GetModel(c.Object.Type));
  };
  CHARACTER& head = *ChainCreateMonster(313, 5, 5, 501);
  head.Object.AllocateBoneTransform(40);
  EXPECT_TRUE(frame(head));
  EXPECT_EQ(count(32002), 2u) << "one glow in the update and one after the body";
  spawner_.records.clear();
  head.Object.CurrentAction = 6;
  frame(head);
  EXPECT_EQ(count(32002), 0u) << "no glow while it dies";

  CHARACTER& thrust = *ChainCreateMonster(311, 6, 5, 502);
  thrust.Object.CurrentAction = 4;
  thrust.Object.AnimationFrame = 5.0f;
  spawner_.records.clear();
  EXPECT_TRUE(frame(thrust));
  EXPECT_EQ(count(446), 2u);

  // The giant's stamp lands in the window of frame 7.5 (one play step).
  CHARACTER& stamp = *ChainCreateMonster(349, 7, 5, 503);
  stamp.Object.AllocateBoneTransform(40);
  stamp.Object.CurrentAction = 4;
  // The window is 7.5 up to but not including 7.75, so 7.4 and 7.8 fall outside it and 7.5 and 7.7
  // inside. A quarter frame is one play step, so normal playback lands in it once.
  for (float at : {7.4f, 7.5f, 7.7f, 7.8f}) {
    SCOPED_TRACE(at);
    stamp.Object.AnimationFrame = at;
    spawner_.records.clear();
    // The blow is spawned although the call returns false: the giant's body is left to the general
    // drawing.
    EXPECT_FALSE(frame(stamp));
    const bool lands = at >= 7.5f && at < 7.75f;
    EXPECT_EQ(count(32240), lands ? 1u : 0u);
    EXPECT_EQ(count(32095), lands ? 1u : 0u);
    EXPECT_EQ(count(394), lands ? 6u : 0u);
  }
}

TEST_F(RirUrazArrowsTest, TheCloudOverlayIsAskedForByItsObjectWhileTheSkyIsClear) {
  GetMapManager().WorldActive = 34;
  test::ScopedModel model(73, 1, 1);
  OBJECT o;
  o.Type = 73;
  // The case without a request comes first: nothing here draws the overlay, so a request once made
  // would still stand. The mesh is claimed under this weather as well.
  SetRirUrazWeather(1);
  EXPECT_TRUE(ChainRenderObjectMesh(o, *assets::GetModel(73), 0));
  EXPECT_FALSE(RirUrazCloudOverlayRequested());
  SetRirUrazWeather(0);
  ChainRenderObjectMesh(o, *assets::GetModel(73), 0);
  EXPECT_TRUE(RirUrazCloudOverlayRequested());
  GetMapManager().WorldActive = 4;
  EXPECT_FALSE(ChainRenderObjectMesh(o, *assets::GetModel(73), 0)) << "outside the fortress nothing is claimed";
}

}  // namespace
}  // namespace qx::world
