// The siege world's special passes: the life stone shows more of itself as
// it is built, a breaking gate or statue sheds its pieces once and is gone,
// the statue waits unseen for the battle, the peace-time shadows and fires
// follow the battle flag, and walls that are falling draw no body.
#include <gtest/gtest.h>

#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/special/SiegeTestWorld.h"
#include "world/CharacterLookup.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/special/SiegeMonsters.h"

namespace qx::world {
namespace {

// Each test builds a bare object or pool character, registers a model for it and pushes it through
// the render chain while recorders collect mesh passes, effects and sounds. The scope makes the
// siege world current, so the chain reaches that world's rules, and the battle flag decides most
// outcomes. The recorders outlive a single case, so loops clear them before the next draw. A true
// return means the chain handled the object, even when it drew nothing.
class SiegeDrawingTest : public test::FreshPool {
 protected:
  // Whole-body passes are reported as 99, so they cannot be mistaken for the index of a single
  // mesh and fail a comparison with a mesh list.
  std::vector<int> DrawnMeshes() const {
    std::vector<int> meshes;
    for (const test::RecordedPass& p : target_.Draws()) meshes.push_back(p.kind == test::RecordedPass::kBody ? 99 : p.mesh);
    return meshes;
  }
  test::SiegeWorldScope siege_;
  test::RecordingMeshDrawTarget target_;
  test::RecordingEffectSpawner spawner_;
  test::RecordingSounds sounds_;
};

TEST_F(SiegeDrawingTest, TheLifeStoneShowsMoreMeshesAsItIsBuilt) {
  test::ScopedModel model(863, 2, 4);
  CHARACTER& stone = *GetCharacter(12);
  stone.Object.Live = 1;
  stone.Object.Type = 863;
  const struct {
    int level;
    std::vector<int> meshes;
  } kCases[] = {{1, {}}, {2, {0}}, {3, {0, 2}}, {4, {0, 2, 1}}, {5, {0, 2, 1, 3, 4}}};
  // The order of meshes matters as well as their number: level 3 must draw mesh 0 and then 2, and
  // level 4 appends mesh 1 behind them.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    target_.passes.clear();
    stone.SiegeCounter = static_cast<uint8_t>(c.level);
    EXPECT_TRUE(ChainRenderObjectMesh(stone.Object, model.Model(), 0));
    EXPECT_EQ(DrawnMeshes(), c.meshes);
    EXPECT_FLOAT_EQ(stone.Object.BlendMeshLight, c.level / 10.0f);
  }
}

TEST_F(SiegeDrawingTest, ABreakingGateOrStatueShedsItsPiecesAndIsGone) {
  const struct {
    int model;
    bool battle;
    int sound;
  } kCases[] = {{850, false, 135}, {851, true, 488}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.model);
    test::ScopedModel model(c.model, 8, 4);
    // The statue needs the battle flag here, because in peace it draws nothing anyway and the
    // empty draw list would prove little.
    SetSiegeBattleState(c.battle);
    OBJECT o;
    o.Live = 1;
    o.Type = c.model;
    o.CurrentAction = 6;
    sounds_.Clear();
    target_.passes.clear();
    EXPECT_TRUE(ChainRenderObjectMesh(o, model.Model(), 0));
    EXPECT_EQ(o.Live, 0);
    EXPECT_EQ(sounds_.Ids(), std::vector<int>{c.sound});
    EXPECT_TRUE(target_.Draws().empty()) << "pieces instead of a body";
  }
}

TEST_F(SiegeDrawingTest, TheStatueIsDrawnOnlyInABattleWithItsChromePasses) {
  test::ScopedModel model(851, 8, 4);
  OBJECT statue;
  statue.Live = 1;
  statue.Type = 851;
  EXPECT_TRUE(ChainRenderObjectMesh(statue, model.Model(), 0));
  EXPECT_TRUE(target_.Draws().empty());
  SetSiegeBattleState(true);
  // The object asks to be hidden, yet the first battle pass must still come out as -1, so the draw
  // may not simply pass this value on.
  statue.HiddenMesh = -2;
  ChainRenderObjectMesh(statue, model.Model(), 0);
  const std::vector<test::RecordedPass> draws = target_.Draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].mesh, -1) << "wholly shown";
  EXPECT_EQ(draws[1].texture, 32042);
  EXPECT_EQ(draws[2].flags, 72);
  // The model is shared by whatever is drawn with it next, so a tint left behind by the chrome
  // passes would leak into that draw.
  EXPECT_FLOAT_EQ(model.Model().BodyLight[2], 1.0f) << "the body light goes back";
}

TEST_F(SiegeDrawingTest, PeaceTimeShadowsFollowTheBattleFlagAndFallingWallsDrawNoBody) {
  test::ScopedModel wallModel(61, 1, 1), houseModel(83, 1, 1);
  OBJECT house;
  house.Type = 83;
  ChainRenderObjectMesh(house, houseModel.Model(), 0);
  size_t shadows = 0;
  for (const test::RecordedPass& p : target_.Draws()) shadows += p.kind == test::RecordedPass::kShadow ? 1 : 0;
  EXPECT_EQ(shadows, 1u);
  SetSiegeBattleState(true);
  target_.passes.clear();
  ChainRenderObjectMesh(house, houseModel.Model(), 0);
  // One pass in total, and that one a body, shows that the shadow is gone while the house itself
  // is still drawn.
  ASSERT_EQ(target_.Draws().size(), 1u);
  EXPECT_EQ(target_.Draws()[0].kind, test::RecordedPass::kBody);
  OBJECT wall;
  wall.Type = 61;
  // Subtype 1 marks the falling piece, as opposed to the standing wall of the same type.
  wall.SubType = 1;
  target_.passes.clear();
  EXPECT_TRUE(ChainRenderObjectMesh(wall, wallModel.Model(), 0));
  EXPECT_TRUE(target_.Draws().empty());
}

TEST_F(SiegeDrawingTest, FiresAndWaterfallsBurnOrFlowByTheBattleFlag) {
  const struct {
    int type;
    int particle;
    bool inBattle;
  } kCases[] = {{0, 32283, false}, {53, 32283, true}, {42, 32101, true}, {52, 32291, false}};
  // One model serves each case, so the outcome can depend only on the object's type and the flag.
  test::ScopedModel model(0, 1, 1);
  for (const auto& c : kCases) {
    for (bool battle : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.type << (battle ? " battle" : " peace"));
      SetSiegeBattleState(battle);
      spawner_.records.clear();
      OBJECT o;
      o.Type = c.type;
      o.Scale = 1.0f;
      // The check below asks only whether any particle came within thirty frames, so an emitter
      // may skip frames and still pass.
      for (int frame = 0; frame < 30; ++frame) EXPECT_TRUE(ChainRenderObjectVisual(o, model.Model()));
      size_t made = 0;
      for (const test::SpawnRecord& r : spawner_.records) made += r.type == c.particle ? 1 : 0;
      // One comparison covers both directions: type 53 must emit in battle and stay silent in
      // peace, type 0 the reverse.
      EXPECT_EQ(made > 0, battle == c.inBattle);
    }
  }
}

}  // namespace
}  // namespace qx::world
