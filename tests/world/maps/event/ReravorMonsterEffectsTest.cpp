// What the Reravor monsters do in the chains: the Kentauros's one arrow or
// fan of three, the latch that lets a ruin monster's attack and death sound
// play again once it is back at rest, and the attacks aimed at the target
// slot, which do nothing when no character stands there.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/FrameClock.h"
#include "assets/GameDataTables.h"
#include "assets/ModelIdsAssets.h"
#include "platform/Random.h"
#include "tests/support/RecordingBlurPool.h"
#include "tests/support/ParticleOwnerChecks.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingQuadLayer.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/character/BoneLinks.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/Reravor2ndMap.h"

namespace qx::world {
namespace {

// Drives real monsters through the map module chains and checks what they emit. Each test makes a
// monster with CreateMonster, sets its action, animation frame, attack timer or target by hand,
// calls one chain entry and reads what the recorders caught. The chains consult the active world
// in the map manager, so that world is part of the input of each call. Records pile up across
// calls, so tests clear them before counting again. The services class at the top keeps creation
// from opening model files.
class QuietLoads final : public IMonsterCreationServices {
 public:
  // The object registers itself for exactly its own lifetime, so creation is never left with a
  // pointer to a destroyed fixture member.
  QuietLoads() { SetMonsterCreationServices(this); }
  ~QuietLoads() override { SetMonsterCreationServices(nullptr); }
  void OpenMonsterModel(int) override {}
  void OpenNpcModel(int) override {}
};

class ReravorMonsterEffectsTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    assets::ClearGameDataTables();
    client::SeedRandom(5);
    // Model() dereferences the model looked up for a monster, so the models the tests draw with
    // are registered here. Model 891 is not in this list; the tail spray test registers it itself.
    for (int model : {883, 884, 888, 890, 892, assets::MODEL_TRAP_CANON})
      models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 100));
  }
  // The active world and the bone links are global and would leak into the next test. The models
  // are released before the base class tears down its pool.
  void TearDown() override {
    ClearBoneLinks();
    GetMapManager().WorldActive = -1;
    models_.clear();
    FreshPool::TearDown();
  }
  // The world is set before creation because the roster that answers depends on it. A test that
  // makes several monsters gives each its own key.
  CHARACTER& Make(int type, int world, int key) {
    GetMapManager().WorldActive = world;
    CHARACTER* c = CreateMonster(type, 10, 20, key);
    c->Object.AllocateBoneTransform(100);
    return *c;
  }
  // Returns copies in spawn order, so a result stays valid after the records are cleared and can
  // be checked by index.
  std::vector<test::SpawnRecord> Of(int type) const {
    std::vector<test::SpawnRecord> out;
    for (const test::SpawnRecord& r : spawner_.records)
      if (r.type == type) out.push_back(r);
    return out;
  }
  // The lookup goes by the model in Object.Type and not by the monster type: monster 351, for
  // instance, wears model 884.
  assets::BMD& Model(const CHARACTER& c) { return *assets::GetModel(c.Object.Type); }

  QuietLoads loads_;
  test::RecordingEffectSpawner spawner_;
  test::RecordingSounds sounds_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(ReravorMonsterEffectsTest, TheKentaurosShootsOneArrowOrAFanOfThree) {
  CHARACTER& c = Make(355, 37, 40);
  OBJECT& o = c.Object;
  o.Angle[2] = 90.0f;
  // With this timer pair an arrow is released; the pair 12 and 11 further down releases none.
  c.AttackTimer = {14.0, 13.0};
  o.CurrentAction = 3;
  EXPECT_TRUE(ChainAttackEffect(c, o, Model(c)));
  EXPECT_EQ(Of(519).size(), 1u);
  // Without this the single arrow would be counted with the fan, giving four instead of three.
  spawner_.records.clear();
  o.CurrentAction = 4;
  EXPECT_TRUE(ChainAttackEffect(c, o, Model(c)));
  const std::vector<test::SpawnRecord> arrows = Of(519);
  ASSERT_EQ(arrows.size(), 3u);
  // The middle arrow comes first, then one 15 degrees to each side: 90, 90 + 15 = 105 and 90 - 15
  // = 75.
  EXPECT_FLOAT_EQ(arrows[0].angle[2], 90.0f);
  EXPECT_FLOAT_EQ(arrows[1].angle[2], 105.0f);
  EXPECT_FLOAT_EQ(arrows[2].angle[2], 75.0f);
  EXPECT_FLOAT_EQ(o.Angle[2], 90.0f) << "the facing is put back";
  EXPECT_EQ(Of(32101).size(), 8u) << "smoke at the eight bow links while shooting";

  // Between the marks only the smoke; outside world 37 nothing at all.
  spawner_.records.clear();
  c.AttackTimer = {12.0, 11.0};
  ChainAttackEffect(c, o, Model(c));
  EXPECT_TRUE(Of(519).empty());
  spawner_.records.clear();
  c.AttackTimer = {14.0, 13.0};
  // The monster stays as it was made in world 37 and only the active world changes, so the world
  // is tested on each call and not remembered from creation. The false result says that no module
  // took the monster.
  GetMapManager().WorldActive = 40;
  EXPECT_FALSE(ChainAttackEffect(c, o, Model(c)));
  EXPECT_TRUE(Of(519).empty());
}

TEST_F(ReravorMonsterEffectsTest, AnAttackOrDeathSoundPlaysOncePerActionAndAgainAfterRest) {
  // The wolf and the Kentauros kept their latch for good; back at rest
  // they hear their next attack and death as the other ruin monsters do.
  for (int type : {351, 355}) {
    SCOPED_TRACE(type);
    CHARACTER& c = Make(type, 37, 50 + type);
    OBJECT& o = c.Object;
    sounds_.Clear();
    // Traced: 3 3 3 sounds once, 0 is rest, 4 4 sounds a second time, and after 1 the run 6 6 6
    // gives the third sound. Repeated frames of one action must add nothing.
    const int actions[] = {3, 3, 3, 0, 4, 4, 1, 6, 6, 6};
    for (int action : actions) {
      o.CurrentAction = static_cast<uint16_t>(action);
      ChainRenderMonsterVisual(c, o, Model(c));
    }
    EXPECT_EQ(sounds_.Ids().size(), 3u) << "attack, attack again after rest, death";
  }
}

TEST_F(ReravorMonsterEffectsTest, AttacksAtAnEmptyTargetSlotMakeNothing) {
  CHARACTER& cannon = Make(105, 38, 60);
  cannon.AttackTimer = {1.0, 0.0};
  // An index of -1 means no target. The chain still returns true, since the cannon was handled
  // even though no beam was made.
  cannon.TargetIndex = -1;
  EXPECT_TRUE(ChainAttackEffect(cannon, cannon.Object, Model(cannon)));
  EXPECT_TRUE(Of(32223).empty());
  // The slot is filled directly in the pool, and Live makes it count as a standing character. The
  // odd x of 1234 shows that the beam's end is read from this slot.
  CHARACTER& target = *GetCharacter(7);
  target.Object.Live = 1;
  target.Object.Position[0] = 1234.0f;
  cannon.TargetIndex = 7;
  EXPECT_TRUE(ChainAttackEffect(cannon, cannon.Object, Model(cannon)));
  const std::vector<test::SpawnRecord> beams = Of(32223);
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_FLOAT_EQ(beams[0].target[0], 1234.0f);
  EXPECT_FLOAT_EQ(beams[0].position[2], cannon.Object.Position[2] + 85.0f);
  // The beam belongs to the character it hits and not to the cannon that fires it.
  EXPECT_EQ(beams[0].owner, &target.Object);

  CHARACTER& twintail = Make(359, 38, 61);
  twintail.Object.CurrentAction = 4;
  // Action 4 at frame 6 would strike if there were a target, so the missing target alone explains
  // the empty records.
  twintail.Object.AnimationFrame = 6.0f;
  twintail.TargetIndex = -1;
  spawner_.records.clear();
  ChainUpdateMonsterMove(twintail, twintail.Object, Model(twintail));
  EXPECT_FALSE(ChainUpdateMonsterVisual(twintail, twintail.Object, Model(twintail)));
  EXPECT_TRUE(spawner_.records.empty()) << "no hair lash and no splash without a target";
  twintail.TargetIndex = 7;
  ChainUpdateMonsterVisual(twintail, twintail.Object, Model(twintail));
  EXPECT_EQ(Of(32101).size(), 5u) << "the splash at the target outside the boss world";
  EXPECT_EQ(Of(32301).size(), 2u);
}

TEST_F(ReravorMonsterEffectsTest, WeaponTrailsFollowTheStrikeOverItsSubFrames) {
  test::RecordingBlurPool blurs;
  CHARACTER& geno = Make(357, 37, 70);
  geno.Object.CurrentAction = 3;
  geno.Object.AnimationFrame = 6.0f;
  ChainUpdateMonsterMove(geno, geno.Object, Model(geno));
  // 4 trails x 18 sub-frames = 72 points. They are stored sub-frame by sub-frame, so the first
  // four points carry the four trail ids.
  ASSERT_EQ(blurs.points.size(), 72u) << "four trails over eighteen sub-frames";
  std::vector<int> ids;
  for (size_t i = 0; i < 4; ++i) ids.push_back(blurs.points[i].id);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(blurs.points[0].local) << "short-lived trails";

  blurs.points.clear();
  geno.Object.AnimationFrame = 7.5f;
  ChainUpdateMonsterMove(geno, geno.Object, Model(geno));
  EXPECT_TRUE(blurs.points.empty()) << "past the strike's window";

  CHARACTER& berserk = Make(350, 38, 71);
  berserk.Object.CurrentAction = 4;
  berserk.Object.AnimationFrame = 4.0f;
  // The same entry that gave the geno its trails in world 37 gives the berserk its own in world
  // 38.
  ChainUpdateMonsterMove(berserk, berserk.Object, Model(berserk));
  ASSERT_EQ(blurs.points.size(), 10u) << "in any world";
  EXPECT_EQ(blurs.points[0].kind, 1);
  berserk.Object.CurrentAction = 2;
  blurs.points.clear();
  ChainUpdateMonsterMove(berserk, berserk.Object, Model(berserk));
  EXPECT_TRUE(blurs.points.empty()) << "walking leaves no trail";
}

// The PRSona's tail spray follows it while it lives; the spray it leaves
// as it dies stays where it fell.
TEST_F(ReravorMonsterEffectsTest, TheTailSprayFollowsThePrsonaOnlyWhileItLives) {
  test::ScopedModel prsona(891, 12, 100);
  CHARACTER& c = Make(358, 38, 90);
  OBJECT& o = c.Object;
  ASSERT_EQ(o.Type, 891);
  // By action: living (0) and dying (6).
  const test::ParticleOwnerCase kCases[] = {{0, 32289, 5, true}, {6, 32289, 6, false}};
  for (const auto& k : kCases) {
    o.CurrentAction = static_cast<uint16_t>(k.source);
    test::ExpectParticleOwner(spawner_, k, &o, 60, [&] { ChainRenderMonsterVisual(c, o, Model(c)); });
  }
}

TEST_F(ReravorMonsterEffectsTest, TheBossWorldsFightersStandInAGrowingRingWhileMayaIsFought) {
  test::RecordingQuadLayer layer;
  // The tick factor is cached; a value left by an earlier test would change how far the ring grows
  // per draw.
  client::InvalidateTickFactorCache();
  ASSERT_DOUBLE_EQ(client::GetTickFactor(), 1.0);
  CHARACTER& twintail = Make(359, 39, 80);
  OBJECT& o = twintail.Object;
  GetReravorDirection().StateKind = 2;
  o.PhaseOffset = 1.0f;
  ChainRenderMonsterVisual(twintail, o, Model(twintail));
  // At a tick factor of one, each draw adds 0.05 to the phase.
  EXPECT_FLOAT_EQ(o.PhaseOffset, 1.05f);
  EXPECT_EQ(layer.primitives.empty(), false) << "the ring and its field on the ground";
  // 2.999 + 0.05 = 3.049 passes the largest size, so the phase restarts at 0.1 and not at zero.
  o.PhaseOffset = 2.999f;
  ChainRenderMonsterVisual(twintail, o, Model(twintail));
  EXPECT_FLOAT_EQ(o.PhaseOffset, 0.1f) << "the ring starts small again";

  layer.primitives.clear();
  GetReravorDirection().StateKind = 3;
  o.PhaseOffset = 1.0f;
  ChainRenderMonsterVisual(twintail, o, Model(twintail));
  EXPECT_FLOAT_EQ(o.PhaseOffset, 1.0f);
  EXPECT_TRUE(layer.primitives.empty()) << "no ring once the Nightmare fights";
  // The direction is global and this fixture's TearDown does not reset it, so the test does.
  GetReravorDirection() = CReravorDirection{};
}

}  // namespace
}  // namespace qx::world
