// The relic world's and the boss world's objects through the chains: their
// sounds in order, the objects hidden behind their effects, the device the
// hero can use, the glow the open tower ground takes away, the lightning
// object that lights the ground only on its flash frames, and Maya's body
// darkening until it hides while she dies.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/ObjectBlocks.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/ReravorEventState.h"

namespace qx::world {
namespace {

using test::RecordedPass;

class ReravorRelicAndBossSceneryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::SeedRandom(4);
    o_.Live = 1;
    o_.Alpha = 1.0f;
    o_.HiddenMesh = -1;
    Reravor3rdMap::ResetState();
    GetReravorDirection() = CReravorDirection{};
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    Reravor3rdMap::ResetState();
    GetReravorDirection() = CReravorDirection{};
    for (InteractiveObjectSlot& slot : InteractiveObjects) slot = InteractiveObjectSlot{};
  }
  assets::BMD& Model() { return model_.Model(); }

  test::RecordingEffectSpawner spawner_;
  test::RecordingMeshDrawTarget passes_;
  test::RecordingSounds sounds_;
  test::ScopedModel model_{900, 4, 20};
  OBJECT o_;
};

TEST_F(ReravorRelicAndBossSceneryTest, TheRelicObjectsSoundHideAndAnswerInWorld38) {
  GetMapManager().WorldActive = 38;
  const struct {
    int type;
    std::vector<int> sounds;
    int hidden;
  } kCases[] = {{9, {661, 658}, -1}, {35, {661, 659}, -1}, {45, {661}, -2}, {56, {661}, -2}, {57, {661}, -1},
                {65, {661}, -2}};
  for (const auto& c : kCases) {
    sounds_.Clear();
    o_.Type = c.type;
    o_.HiddenMesh = -1;
    EXPECT_TRUE(ChainUpdateObject(o_));
    EXPECT_EQ(sounds_.Ids(), c.sounds) << c.type;
    EXPECT_EQ(o_.HiddenMesh, c.hidden) << c.type;
  }
  o_.Type = 3;
  ChainSetupObject(o_);
  EXPECT_EQ(InteractiveObjects[0].Object, &o_) << "the device the hero can use";
  o_.Type = 200;
  EXPECT_TRUE(ChainRenderObjectVisual(o_, Model()));

  GetMapManager().WorldActive = 39;
  o_.Type = 3;
  ChainSetupObject(o_);
  EXPECT_EQ(InteractiveObjects[1].Object, nullptr);
}

TEST_F(ReravorRelicAndBossSceneryTest, TheBossWorldsObjectsFollowTheTowerAndTheirFlashes) {
  GetMapManager().WorldActive = 39;
  sounds_.Clear();
  o_.Type = 40;
  ChainUpdateObject(o_);
  EXPECT_EQ(sounds_.Ids(), (std::vector<int>{707, 712})) << "the crystal, then the world's murmur last";

  // The lightning pillar: hidden again by its update once it flashed.
  o_.Type = 54;
  o_.HiddenMesh = -2;
  ChainUpdateObject(o_);
  EXPECT_EQ(o_.HiddenMesh, -2);
  o_.HiddenMesh = -1;
  ChainUpdateObject(o_);
  EXPECT_EQ(o_.HiddenMesh, -2) << "its flash frame lights the ground and hides it";

  // The tower's glow and lightning go while the ground is open.
  o_.Type = 73;
  EXPECT_TRUE(ChainRenderObjectMesh(o_, Model(), 0));
  EXPECT_EQ(o_.DrawAfter, 1);
  ChainRenderObjectAfter(o_, Model(), 0);
  EXPECT_EQ(passes_.Draws().size(), 2u);
  passes_.passes.clear();
  GetReravorEventState().OpenTerrain = true;
  ChainRenderObjectAfter(o_, Model(), 0);
  EXPECT_TRUE(passes_.Draws().empty());
  o_.Type = 74;
  o_.HiddenMesh = -1;
  ChainRenderObjectVisual(o_, Model());
  EXPECT_EQ(o_.HiddenMesh, -2);
}

TEST_F(ReravorRelicAndBossSceneryTest, MayasBodyDarkensAndHidesWhileSheDies) {
  GetMapManager().WorldActive = 39;
  o_.Type = Reravor3rdMap::kMayaObject;
  EXPECT_TRUE(ChainRenderObjectMesh(o_, Model(), 0));
  std::vector<RecordedPass> draws = passes_.Draws();
  ASSERT_EQ(draws.size(), 11u);
  EXPECT_EQ(draws[9].texture, 32357) << "her skin's glow pass";
  EXPECT_FLOAT_EQ(o_.Light[0], 1.0f);

  Reravor3rdMap::SetMayaDying(true);
  float previous = o_.Light[0];
  int frames = 0;
  while (o_.HiddenMesh != -2 && frames < 400) {
    passes_.passes.clear();
    ChainRenderObjectMesh(o_, Model(), 0);
    EXPECT_LE(o_.Light[0], previous);
    previous = o_.Light[0];
    ++frames;
  }
  EXPECT_EQ(o_.HiddenMesh, -2);
  EXPECT_FLOAT_EQ(o_.Light[0], 0.05f);
  EXPECT_GT(frames, 100) << "a slow fade at the tick factor of one";
}

}  // namespace
}  // namespace qx::world
