// The monk skill effects over a scripted caster animation at 25 and 100
// frames a second, with a recording sound facade: the stamps, the two-stage
// swing, the dragon kick and the phoenix shot each make their children and
// sounds once; without a target, or when the caster's target goes, they
// make none of what strikes it. Two monks with different paces keep their
// own effect speeds, and the shared model records stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "tests/support/RecordingSounds.h"
#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/effects/TextureEffectFamilies.h"

namespace qx::world::effects {
namespace monk_skill_effect_chains_test {

// Casts each effect from a fake monk whose animation the test moves by hand, then counts what the
// effect made. Each frame first advances the caster and then runs the effects, so they see its new
// frame next to the prior one. Effects made are tallied in made_ by the spawn inspector, joints
// and particles in spawner_.records, and sounds in a RecordingSounds. These tallies grow until
// cleared, so a test with several phases resets the ones it reads again. The caster's LastChoice
// is the target's slot, and -1 stands for no target.
constexpr int kMonkModel = 690, kSlowMonkModel = 691;
constexpr int kCasterSlot = 5, kTargetSlot = 6;
// The action count has to stay above the highest action played, 254, and the bone count is used
// both for the model and for the caster's bone transforms.
constexpr int kBones = 40, kActions = 260, kKeys = 16;

// A monk model whose skill actions run at the given pace, every bone at rest.
void InstallMonkModel(int type, float pace) {
  assets::BMD& model = test::InstallFakeEffectModel(type, kBones);
  std::vector<int> counts(kActions, kKeys);
  for (assets::ModelBone& bone : model.Bones) {
    // Layout must come first: it is given the key count of every action, and the loops below then
    // fill the positions, rotations and quaternions action by action.
    bone.BoneKeys.Layout(counts);
    for (int a = 0; a < kActions; ++a) {
      for (auto& p : bone.BoneKeys.Positions(a)) p = {0.0f, 0.0f, 0.0f};
      for (auto& r : bone.BoneKeys.Rotations(a)) r = {0.0f, 0.0f, 0.0f};
      // The identity quaternion; four zeros would not be a rotation.
      for (auto& q : bone.BoneKeys.Quaternions(a)) q = {0.0f, 0.0f, 0.0f, 1.0f};
    }
  }
  model.NumActions = kActions;
  model.Actions.assign(kActions, assets::ModelAction{});
  for (assets::ModelAction& a : model.Actions) {
    a.NumKeys = kKeys;
    a.PlaySpeed = pace;
  }
}

class MonkChains : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterTextureEffectFamilies();
    InstallMonkModel(kMonkModel, 0.25f);
    InstallMonkModel(kSlowMonkModel, 0.5f);
    // These three types get models of their own, whose speed records one test later checks for
    // being left alone.
    for (int type : {741, 742, 750}) test::InstallFakeEffectModel(type, 2, -1, 10);
    caster_ = GetCharacter(kCasterSlot);
    Caster(caster_->Object, kMonkModel);
    target_ = GetCharacter(kTargetSlot);
    target_->Object.Live = 1;
    target_->Object.Position[0] = 5350.0f;
    target_->Object.Position[1] = 5050.0f;
    SetSpawnInspector([this](int kind, int type, int subType, const float*) {
      // Counts kind 2 alone, by type and subtype. The tally keeps effects that have since ended,
      // which Live cannot show.
      if (kind == 2) ++made_[{type, subType}];
    });
  }
  void TearDown() override {
    // The inspector captures this fixture, so it goes first. Effects are cleared before the models
    // they may use are released.
    SetSpawnInspector(nullptr);
    ClearEffects();
    for (int type : {737, 741, 742, 743, 744, 745, 746, 747, 748, 749, 750, 751, 752, 754, 755, 756, 757, 758, 759,
                     9558, 9559, 9560, 31766}) {
      // Takes back the handlers registered in SetUp, so that later tests in the same process do
      // not run them.
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    // Covers types 32040 to 32499; 31766 lies outside this range and is therefore in the list
    // above.
    for (int type = 32040; type < 32500; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    for (int type : {kMonkModel, kSlowMonkModel, 741, 742, 750}) test::ReleaseFakeEffectModel(type);
    test::ClassicEffectTest::TearDown();
  }
  static void Caster(OBJECT& o, int model) {
    o.Live = 1;
    o.Type = model;
    o.AllocateBoneTransform(kBones);
    o.Position[0] = o.Position[1] = 5050.0f;
    o.LastChoice = kTargetSlot;
  }
  // The caster plays the action from frame 0 at its model's pace, one step a frame.
  void Play(int action) {
    caster_->Object.CurrentAction = static_cast<uint16_t>(action);
    caster_->Object.AnimationFrame = 0.0f;
  }
  void Animate() {
    OBJECT& o = caster_->Object;
    // The prior frame is kept before the step, so an effect can tell that the animation crossed a
    // given key between two frames.
    o.PriorAnimationFrame = o.AnimationFrame;
    // The 0.25 repeats the pace given to kMonkModel and must change with it. Scaling by the tick
    // factor makes the 16 keys last about 64 ticks at either rate.
    o.AnimationFrame += 0.25f * static_cast<float>(client::GetTickFactor());
  }
  OBJECT* Cast(int type, int subType = 0, float scale = 1.0f) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnEffect(type, caster_->Object.Position, caster_->Object.Angle, white, subType, &caster_->Object, -1, 0, 0, 0,
                scale);
    return LastSpawnedEffect();
  }
  // Frames until no effect of the types lives (at most the ticks).
  void RunWhileAny(std::initializer_list<int> types, int ticks, const std::function<void()>& each = {}) {
    // The limit is in ticks and is multiplied into frames, so both rates get the same time. At
    // least one frame runs before the check. The callback comes after the frame, so what it
    // changes is first seen by the effects in the next one. Name the children's types as well when
    // they outlive their parent, or the run stops early.
    for (int i = 0; i < ticks * GetParam().framesPerTick; ++i) {
      Animate();
      OneFrame();
      if (each) each();
      bool any = false;
      for (int t : types) any = any || Live(t) > 0;
      if (!any) return;
    }
  }
  // A negative subtype adds up all subtypes of the type.
  int Made(int type, int subType = -1) const {
    int n = 0;
    for (const auto& [key, count] : made_)
      if (key.first == type && (subType < 0 || key.second == subType)) n += count;
    return n;
  }
  static int Played(const test::RecordingSounds& s, int id) {
    const std::vector<int> ids = s.Ids();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }

  CHARACTER* caster_ = nullptr;
  CHARACTER* target_ = nullptr;
  std::map<std::pair<int, int>, int> made_;
};

TEST_P(MonkChains, TheStampsStrikeTheTargetOnceEachAndTheRightOneMakesTheLeft) {
  test::RecordingSounds sounds;
  // Only the right stamp, 742, is cast; the one 741 counted below must have been made by it.
  ASSERT_NE(Cast(742), nullptr);
  RunWhileAny({741, 742}, 80);
  EXPECT_EQ(Live(741) + Live(742), 0);
  EXPECT_EQ(Made(741), 1);
  EXPECT_EQ(Recorded(test::SpawnRecord::kParticle, 32141), 2) << "one rock explosion per stamp";
  EXPECT_EQ(Played(sounds, 941), 1);
  EXPECT_GT(Recorded(test::SpawnRecord::kJoint, 32473), 0) << "the force pillars";

  ClearEffects();
  made_.clear();
  spawner_.records.clear();
  sounds.Clear();
  // Without a target both stamps still appear, but the rock particles that mark a strike do not.
  // The tallies were emptied just above, otherwise the two explosions of the first phase would
  // still count.
  caster_->Object.LastChoice = -1;
  Cast(742);
  RunWhileAny({741, 742}, 80);
  EXPECT_EQ(Made(741), 1) << "the stamps still fall";
  EXPECT_EQ(Recorded(test::SpawnRecord::kParticle, 32141), 0) << "no target, no rocks";

  ClearEffects();
  made_.clear();
  caster_->Object.LastChoice = kTargetSlot;
  OBJECT* right = Cast(742);
  // Two ticks are short enough that the left stamp has not been made yet, which the last check of
  // this test relies on.
  Ticks(2);
  caster_->Object.Live = 0;
  OneFrame();
  // The type is checked as well because a freed slot may be taken by another effect in the same
  // frame, and the pointer would then show a live object that is not the stamp.
  EXPECT_FALSE(right->Live && right->Type == 742) << "the caster's death ends it in that frame";
  // Gives a left stamp time to appear, so the zero below shows that the dead caster's stamp made
  // none later.
  Ticks(20);
  EXPECT_EQ(Made(741), 0);
}

TEST_P(MonkChains, TheTwoStageSwingFiresEachStageOnceAndStrikesOnlyATarget) {
  for (bool withTarget : {true, false}) {
    SCOPED_TRACE(withTarget ? "with a target" : "without");
    test::RecordingSounds sounds;
    ClearEffects();
    made_.clear();
    caster_->Object.LastChoice = withTarget ? kTargetSlot : -1;
    // Puts the caster back at frame 0; otherwise the second round would begin where the first one
    // left the animation.
    Play(249);
    ASSERT_NE(Cast(32474), nullptr);
    RunWhileAny({32474}, 120);
    EXPECT_EQ(Live(32474), 0);
    // The swing's own pieces are expected once in both rounds. Subtypes are counted apart, so 748
    // made twice as 3 and never as 5 would fail. Only the last three checks depend on the target.
    EXPECT_EQ(Made(743, 0), 1);
    EXPECT_EQ(Made(748, 3), 1);
    EXPECT_EQ(Made(744, 0), 1);
    EXPECT_EQ(Made(748, 5), 1);
    EXPECT_EQ(Made(745, 0), 1);
    EXPECT_EQ(Made(745, 1), 1);
    EXPECT_EQ(Made(32475), withTarget ? 1 : 0);
    EXPECT_EQ(Made(32117), withTarget ? 1 : 0);
    EXPECT_EQ(Played(sounds, 943), withTarget ? 1 : 0);
  }
}

TEST_P(MonkChains, TheDragonKickSoundsOnceAndBurstsOnlyOnATarget) {
  for (bool withTarget : {true, false}) {
    SCOPED_TRACE(withTarget ? "with a target" : "without");
    test::RecordingSounds sounds;
    ClearEffects();
    spawner_.records.clear();
    caster_->Object.LastChoice = withTarget ? kTargetSlot : -1;
    Play(252);
    OBJECT* kick = Cast(750);
    ASSERT_NE(kick, nullptr);
    // The caster's pace is 0.25, so the kick's is 0.5.
    EXPECT_FLOAT_EQ(kick->PlaySpeed, 0.5f) << "twice the caster's kick pace";
    RunWhileAny({750}, 120);
    EXPECT_EQ(Live(750), 0) << "it ends when the kick runs past its last key";
    EXPECT_EQ(Played(sounds, 949), 1);
    EXPECT_GT(Recorded(test::SpawnRecord::kJoint, 32476), 0) << "the wind trail between frames 4 and 5";
    // Compares two truth values: with a target there must be some burst particles, and without one
    // there must be none.
    EXPECT_EQ(Recorded(test::SpawnRecord::kParticle, 32389) > 0, withTarget);
  }
  ClearEffects();
  Play(252);
  OBJECT* kick = Cast(750);
  Ticks(2);
  // Only the action changes and the animation frame stays, so the end cannot come from running
  // past the last key.
  caster_->Object.CurrentAction = 1;
  OneFrame();
  EXPECT_FALSE(kick->Live && kick->Type == 750) << "leaving the kick ends it at once";
}

TEST_P(MonkChains, ThePhoenixShotsBirdsStrikeOnceEachAndNoneFlyWithoutATarget) {
  test::RecordingSounds sounds;
  Play(254);
  ASSERT_NE(Cast(756), nullptr);
  RunWhileAny({756, 759}, 120);
  // The three birds are effects of their own, and each is expected to strike once: three sounds,
  // and 3 times 8 glows, which makes 24.
  EXPECT_EQ(Made(759), 3);
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32499), 2);
  EXPECT_EQ(Played(sounds, 984), 3) << "one strike a bird";
  EXPECT_EQ(Made(32404, 4), 24) << "eight ground glows a strike";

  ClearEffects();
  made_.clear();
  sounds.Clear();
  spawner_.records.clear();
  // Play is not called again here or in the last phase, so the caster's frame goes on from where
  // the run before left it.
  caster_->Object.LastChoice = -1;
  Cast(756);
  RunWhileAny({756, 759}, 120);
  EXPECT_EQ(Made(759), 0);
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32499), 0);

  // The caster drops its target while the birds fly: they end at once.
  ClearEffects();
  made_.clear();
  sounds.Clear();
  caster_->Object.LastChoice = kTargetSlot;
  Cast(756);
  RunWhileAny({756, 759}, 80, [&] {
    // Waits until all three birds are in the air together. Dropping the target sooner could keep
    // some from being made, and the count of three would no longer show that flying birds were
    // ended before their strike.
    if (Live(759) == 3) caster_->Object.LastChoice = -1;
  });
  EXPECT_EQ(Made(759), 3);
  EXPECT_EQ(Live(759), 0);
  EXPECT_EQ(Played(sounds, 984), 0);
}

TEST_P(MonkChains, TwoMonksKeepTheirOwnEffectSpeedsAndTheModelRecordsStay) {
  CHARACTER& slow = *GetCharacter(kCasterSlot + 10);
  // Despite its name, this model has the larger pace, 0.5 against 0.25, so the effects of this
  // caster advance faster.
  Caster(slow.Object, kSlowMonkModel);
  const float white[3] = {1.0f, 1.0f, 1.0f};
  SpawnEffect(742, caster_->Object.Position, caster_->Object.Angle, white, 0, &caster_->Object);
  OBJECT* quick = LastSpawnedEffect();
  SpawnEffect(742, slow.Object.Position, slow.Object.Angle, white, 0, &slow.Object);
  OBJECT* slower = LastSpawnedEffect();
  SpawnEffect(750, slow.Object.Position, slow.Object.Angle, white, 0, &slow.Object);
  OBJECT* kick = LastSpawnedEffect();
  ASSERT_TRUE(quick && slower && kick);
  // Each speed is twice its caster's pace: 2 times 0.25 is 0.5, and 2 times 0.5 is 1.0.
  EXPECT_FLOAT_EQ(quick->PlaySpeed, 0.5f);
  EXPECT_FLOAT_EQ(slower->PlaySpeed, 1.0f);
  EXPECT_FLOAT_EQ(kick->PlaySpeed, 1.0f);
  // Both stamps share one model record. A speed written there would give the two casters the pace
  // of whichever cast last, so each effect holds its own and the record stays at 0.3.
  for (int type : {741, 742, 750}) EXPECT_FLOAT_EQ(FindLoadedModel(type)->Actions[0].PlaySpeed, 0.3f) << type;
  OneFrame();
  EXPECT_GT(slower->AnimationFrame, quick->AnimationFrame) << "each dummy plays at its own caster's pace";
}

// The far wave runs its whole velocity each frame, so it goes farther a
// second at a higher rate; the near one runs it by the tick and goes alike.
TEST_P(MonkChains, TheFarShockWaveOutrunsAtHighRatesAndTheNearOneDoesNot) {
  // The caster's start lies 100 behind it along x, which lays the launch line along x; the far
  // wave begins at 5200. Both waves then move towards smaller x, so the distances below are start
  // minus end.
  caster_->Object.StartPosition[0] = caster_->Object.Position[0] - 100.0f;
  caster_->Object.StartPosition[1] = caster_->Object.Position[1];
  const float dim[3] = {0.1f, 0.1f, 0.1f};
  SpawnEffect(743, caster_->Object.Position, caster_->Object.Angle, dim, 4, &caster_->Object, -1, 0, 0, 0, 1.0f);
  OBJECT* far = LastSpawnedEffect();
  SpawnEffect(743, caster_->Object.Position, caster_->Object.Angle, dim, 3, &caster_->Object, -1, 0, 0, 0, 1.0f);
  OBJECT* near = LastSpawnedEffect();
  ASSERT_TRUE(far && near);
  EXPECT_FLOAT_EQ(far->Position[0], 5050.0f + 150.0f) << "set 150 ahead along the launch line";
  const float farStart = far->Position[0], nearStart = near->Position[0];
  Ticks(2);
  const float framesPerTick = static_cast<float>(GetParam().framesPerTick);
  // At one frame a tick this is 60, at four frames a tick 240. The tolerance grows with it, from
  // 12 to 48.
  EXPECT_NEAR(farStart - far->Position[0], 30.0f * 2.0f * framesPerTick, 12.0f * framesPerTick)
      << "its full velocity on every frame";
  EXPECT_NEAR(nearStart - near->Position[0], 60.0f, 3.0f) << "30 a tick whatever the rate";
  SpawnEffect(743, caster_->Object.Position, caster_->Object.Angle, dim, 0, nullptr);
  const OBJECT* none = LastSpawnedEffect();
  // Accepts either outcome, no effect at all or one that is already dead.
  EXPECT_FALSE(none != nullptr && none->Live) << "a wave without an owner ends at once";
}

// The multi-shot glows are set up as arrows: one of subtype 2 carries a
// piercing glow of its own and hits at once, the others carry none.
TEST_P(MonkChains, AMultiShotOfSubtypeTwoCarriesOnePiercingGlow) {
  const struct {
    int type;
    int subType;
    int glows;
  } cases[] = {{9558, 0, 0}, {9558, 2, 1}, {9559, 2, 1}, {9560, 2, 1}, {9559, 7, 0}, {9560, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << "/" << c.subType);
    // Removes the previous case's shot and glow, so neither can be counted for the next case.
    ClearEffects();
    made_.clear();
    OBJECT* shot = Cast(c.type, c.subType);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(Made(430), c.glows);
    // Made tells how many glows were created, and this check ties the glow to this very shot as
    // its owner.
    EXPECT_EQ(HasEffect(430, shot, -1), c.glows == 1) << "the glow rides on its shot";
    if (c.glows == 1) {
      EXPECT_EQ(shot->HitDelay, 0);
      EXPECT_EQ(shot->Flag, 1);
    }
  }
}

// Runs every test of the fixture at both rates. The limits and expectations are in ticks, or scale
// with framesPerTick, so the same numbers hold for each.
INSTANTIATE_TEST_SUITE_P(Rates, MonkChains, test::kBothRates, test::RateName);

}  // namespace monk_skill_effect_chains_test
}  // namespace qx::world::effects
