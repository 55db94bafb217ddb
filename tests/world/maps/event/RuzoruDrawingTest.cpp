// The Ruzoru monster drawing on a recording draw target: the Vorado's death
// sequence (the spirit burst, then the shattering frame that draws only its
// first mesh and the parts, then nothing), and the shield outline and the
// break that shows once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world {
namespace {

class RuzoruDrawingTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::ResetFrameClock();
    client::SeedRandom(4);
    GetMapManager().WorldActive = 27;
  }
  void TearDown() override {
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
  int Count(int type) const {
    int n = 0;
    for (const test::SpawnRecord& r : spawner_.records) n += r.type == type ? 1 : 0;
    return n;
  }
  test::ScopedModel vorado_{RuzoruMap::kVoradoModel, 8, 110};
  test::ScopedModel knight_{846, 8, 60};
  test::RecordingEffectSpawner spawner_;
  test::RecordingMeshDrawTarget draws_;
};

TEST_F(RuzoruDrawingTest, VoradoDiesInABurstThenShattersAndIsGone) {
  CHARACTER& c = *RuzoruMap::CreateMonster(275, 20, 20, 900);
  OBJECT& o = c.Object;
  ASSERT_EQ(o.Type, RuzoruMap::kVoradoModel);
  o.CurrentAction = 6;

  o.AnimationFrame = 9.0f;
  EXPECT_TRUE(RuzoruMap::RenderMonsterMesh(o, vorado_.Model()));
  EXPECT_EQ(Count(32220), 86);
  EXPECT_EQ(Count(32285), 86);
  EXPECT_EQ(o.AuxTimer.current, 90.0);
  EXPECT_EQ(draws_.Draws().size(), 7u) << "the body and meshes 1..6 still draw";

  draws_.passes.clear();
  o.AnimationFrame = 15.0f;
  RuzoruMap::RenderMonsterMesh(o, vorado_.Model());
  for (int part : {454, 455, 456, 457, 458, 459, 460, 461}) EXPECT_EQ(Count(part), 1) << part;
  EXPECT_EQ(Count(465), 1);
  EXPECT_EQ(o.AuxTimer.current, 10.0);
  ASSERT_EQ(draws_.Draws().size(), 1u) << "the shattering frame draws mesh 0 only";
  EXPECT_EQ(draws_.Draws()[0].mesh, 0);

  draws_.passes.clear();
  spawner_.records.clear();
  o.AnimationFrame = 16.0f;
  RuzoruMap::RenderMonsterMesh(o, vorado_.Model());
  EXPECT_TRUE(draws_.Draws().empty());
  EXPECT_TRUE(spawner_.records.empty());
}

TEST_F(RuzoruDrawingTest, ShieldOutlineWhileHeldAndTheBreakShowsOnce) {
  OBJECT& o = GetCharacter(40)->Object;
  o.Type = 846;
  o.Buffs.RegisterBuff(RuzoruMap::kShieldBuffA);
  RuzoruMap::RenderMonsterMesh(o, knight_.Model());
  const size_t withShield = draws_.Draws().size();
  draws_.passes.clear();
  RuzoruMap::BreakMonsterShield(o);
  EXPECT_EQ(o.ShieldBreakMark, RuzoruMap::kShieldBrokeA);
  RuzoruMap::RenderMonsterMesh(o, knight_.Model());
  EXPECT_LT(draws_.Draws().size(), withShield) << "no outline once the shield broke";
  EXPECT_EQ(o.ShieldBreakMark, 0) << "the break was shown and cleared";

  // Model 844 without the red look never shows the break.
  o.Type = 844;
  o.SubType = 0;
  o.ShieldBreakMark = RuzoruMap::kShieldBrokeB;
  RuzoruMap::RenderMonsterMesh(o, knight_.Model());
  EXPECT_EQ(o.ShieldBreakMark, RuzoruMap::kShieldBrokeB);
}

}  // namespace
}  // namespace qx::world
