/*
 * Drives CMonkSystem's skill effects and queued damage numbers against a caster at (1000, 1000)
 * and a live target 300 units along +x. CreateSkillEffect finds the target through the caster's
 * LinkedTargetIndex, and the recording spawner and sounds keep what it makes, in order, for
 * comparison. Some skills also take a once flag that blocks further ones until ClearSkillOnce, so
 * tests clear it between calls. The last test uses the damage point pool, which is shared state
 * and is emptied before and after.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/support/RecordingSounds.h"
#include "world/CharacterLookup.h"
#include "world/fx/DamagePoints.h"
#include "world/items/MonkSystem.h"

namespace qx::world {
namespace monk_skill_effects_test {

// An effect as the test reads it: type/sub-type, with its owner (the caster
// or none) and scale.
struct Made {
  int type;
  int subType;
  // True only when the effect's owner is the caster; one owned by another object would read as
  // free too.
  bool owned;
  float scale;
  // Member by member and exact, the scale included; the vector comparison of expected and made
  // effects rests on it.
  bool operator==(const Made&) const = default;
};

// Lets a failed comparison print its effects readably. It has to stay in the namespace of Made,
// where the test library finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Made& m) {
  return out << m.type << "/" << m.subType << (m.owned ? " owned" : " free") << " x" << m.scale;
}

class MonkSkillEffectsTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    Hero->Object.Live = 1;
    Hero->Key = 7;
    caster_ = &Hero->Object;
    caster_->Position[0] = 1000.0f;
    caster_->Position[1] = 1000.0f;
    caster_->Angle[2] = 0.0f;
    // A value of its own, so that a test can tell an effect lit with the caster's light from one
    // with a fixed colour.
    for (float& l : caster_->Light) l = 0.5f;
    target_ = GetCharacter(5);
    target_->Object.Live = 1;
    target_->Key = 305;
    target_->Object.Position[0] = 1300.0f;  // due +x: heading 90
    target_->Object.Position[1] = 1000.0f;
    // Matches the slot of target_; the skills reach the target through this index.
    caster_->LinkedTargetIndex = 5;
    monk_.Reset();
    monk_.ClearSkillOnce();
  }
  // Keeps the spawn order, so the expected lists check the sequence as well as the content.
  std::vector<Made> MadeEffects() const {
    std::vector<Made> made;
    for (const test::SpawnRecord& r : spawner_.records)
      made.push_back({r.type, r.subType, r.owner == caster_, r.scale});
    return made;
  }

  test::RecordingEffectSpawner spawner_;
  test::RecordingSounds sounds_;
  CMonkSystem monk_;
  OBJECT* caster_ = nullptr;
  CHARACTER* target_ = nullptr;
};

TEST_F(MonkSkillEffectsTest, EachSkillMakesItsGroupPlaysItsSoundAndAnswers) {
  struct Case {
    const char* name;
    // The result is not a sign that something was made: 263 spawns three effects and plays a sound
    // yet answers false, and 259 answers false with nothing made.
    int skill;
    bool result;
    std::vector<Made> made;
    std::vector<int> sounds;
  };
  // Nine effects: a ring, three pairs of 749 and 31766 with the 749 shrinking from 1 to 0.85 to
  // 0.7, then the burst 746 and a free 32140.
  const std::vector<Made> stance0 = {{32281, 0, true, 1.0f},   {749, 0, true, 1.0f},   {31766, 0, true, 1.0f},
                                     {749, 0, true, 0.85f},    {31766, 0, true, 1.0f}, {749, 0, true, 0.7f},
                                     {31766, 0, true, 1.0f},   {746, 4, true, 1.0f},   {32140, 13, false, 0.0f}};
  const std::vector<Made> flashes = {{9560, 0, false, 0.0f}, {9560, 0, false, 0.0f}, {9558, 0, false, 0.0f},
                                     {9558, 0, false, 0.0f}, {9558, 0, false, 0.0f}, {9559, 0, false, 0.0f},
                                     {9559, 0, false, 0.0f}};
  // One owned 750 followed by the seven flashes, eight records in all; 269 makes the same flashes
  // without it.
  std::vector<Made> skill265 = {{750, 0, true, 1.0f}};
  skill265.insert(skill265.end(), flashes.begin(), flashes.end());
  const Case cases[] = {
      {"LungeMarksTheTargetLarge", 260, true, {{737, 0, true, 0.0f}, {32472, 0, true, 2.1f}}, {938}},
      {"LungeVariant554", 554, true, {{737, 0, true, 0.0f}, {32472, 0, true, 2.1f}}, {938}},
      {"Mark", 261, true, {{742, 0, true, 0.0f}}, {940}},
      {"Pulse", 558, true, {{32474, 0, true, 0.0f}}, {942}},
      {"ChainStart", 263, false, {{31766, 1, true, 1.0f}, {32140, 14, false, 0.0f}, {746, 2, true, 1.0f}}, {944}},
      {"ChargeBurst", 560, false, {{32238, 0, true, 1.0f}, {616, 2, true, 0.0f}}, {946}},
      {"TwinFlashesWithGlow", 265, true, skill265, {948}},
      {"StanceOfSkill575", 575, true, stance0, {}},
      {"FlashesOnly", 269, false, flashes, {}},
      {"Strike", 270, false, {{756, 0, true, 1.0f}}, {983}},
      {"NoGroup", 259, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorders add up over calls and the once flag stays set, so all three are cleared or a
    // case would see the one before it.
    spawner_.records.clear();
    sounds_.Clear();
    monk_.ClearSkillOnce();
    EXPECT_EQ(monk_.CreateSkillEffect(*caster_, c.skill), c.result);
    EXPECT_EQ(MadeEffects(), c.made);
    EXPECT_EQ(sounds_.Ids(), c.sounds);
  }
}

TEST_F(MonkSkillEffectsTest, StanceSkillsTakeTheirOwnColours) {
  struct Case {
    int skill;
    float ring[3];
    int ringSubType;
    // Sub-type of the 746 effect, the eighth of the nine records.
    int burstSubType;
  };
  const Case cases[] = {{266, {0.2f, 0.4f, 1.0f}, 0, 4}, {573, {0.5f, 0.28f, 1.0f}, 1, 4},
                        {569, {1.0f, 0.15f, 0.0f}, 2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    spawner_.records.clear();
    monk_.ClearSkillOnce();
    ASSERT_TRUE(monk_.CreateSkillEffect(*caster_, c.skill));
    // Stops here on a wrong count, because index 7 is read below.
    ASSERT_EQ(spawner_.records.size(), 9u);
    const test::SpawnRecord& ring = spawner_.records.front();
    EXPECT_EQ(ring.subType, c.ringSubType);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ring.light[i], c.ring[i]);
    EXPECT_EQ(spawner_.records[7].type, 746);
    EXPECT_EQ(spawner_.records[7].subType, c.burstSubType);
  }
}

TEST_F(MonkSkillEffectsTest, TheLungeFacesItsTargetAndTheFlashesGoAheadAlongTheTargetsHeading) {
  ASSERT_TRUE(monk_.CreateSkillEffect(*caster_, 260));
  EXPECT_FLOAT_EQ(caster_->Angle[2], 90.0f) << "the caster turns toward +x";
  ASSERT_EQ(spawner_.records.size(), 2u);
  EXPECT_FLOAT_EQ(spawner_.records[0].light[0], 0.5f) << "the caster's own light";
  EXPECT_FLOAT_EQ(spawner_.records[1].position[0], 1300.0f) << "the mark stands on the target";

  monk_.ClearSkillOnce();
  // The lunge has just turned the caster to 90, so the angle goes back to 0; otherwise the check
  // that 265 does not turn it would mean nothing.
  caster_->Angle[2] = 0.0f;
  spawner_.records.clear();
  ASSERT_TRUE(monk_.CreateSkillEffect(*caster_, 265));
  EXPECT_FLOAT_EQ(caster_->Angle[2], 0.0f) << "265 aims its flashes without turning the caster";
  ASSERT_EQ(spawner_.records.size(), 8u);
  // Record 0 is the 750, records 1 and 2 are the 9560 flashes, and the 9558 ones start at record
  // 3.
  const test::SpawnRecord& ahead = spawner_.records[1];
  EXPECT_FLOAT_EQ(ahead.angle[2], 90.0f);
  // Only the distance from the caster is checked here, 20 units; the direction is covered by the
  // angle above.
  EXPECT_NEAR(std::hypot(ahead.position[0] - 1000.0f, ahead.position[1] - 1000.0f), 20.0f, 0.01f);
  EXPECT_FLOAT_EQ(spawner_.records[3].position[0], 1000.0f) << "9558 at the caster";
}

TEST_F(MonkSkillEffectsTest, OnceOnlySkillsWaitForTheClearAndTargetedOnesNeedATarget) {
  EXPECT_TRUE(monk_.CreateSkillEffect(*caster_, 261));
  EXPECT_FALSE(monk_.CreateSkillEffect(*caster_, 266)) << "the once flag holds back the second";
  EXPECT_TRUE(monk_.CreateSkillEffect(*caster_, 262));
  EXPECT_TRUE(monk_.CreateSkillEffect(*caster_, 262)) << "262 is not once-only";
  // One from 261, none from the refused 266 and one from each call of 262.
  EXPECT_EQ(spawner_.records.size(), 3u);

  monk_.ClearSkillOnce();
  spawner_.records.clear();
  // The caster still links to slot 5, but a character that is not live does not count as a target.
  target_->Object.Live = 0;
  EXPECT_TRUE(monk_.CreateSkillEffect(*caster_, 260)) << "no target: true and nothing made";
  EXPECT_TRUE(spawner_.records.empty());
  EXPECT_TRUE(monk_.SkillOnce()) << "the flag was taken before the target was looked for";
  monk_.ClearSkillOnce();
  caster_->LinkedTargetIndex = 0xFFFF;
  // With a target 270 answers false, as the table above shows; without one it answers true.
  EXPECT_TRUE(monk_.CreateSkillEffect(*caster_, 270));
  EXPECT_TRUE(spawner_.records.empty());
}

TEST_F(MonkSkillEffectsTest, TheChargeBurstEmptiesTheCharges) {
  // Four charges can be taken and the fifth is refused; after the burst the count is 0 and taking
  // one works again.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(monk_.TryUseCharge());
  EXPECT_FALSE(monk_.TryUseCharge());
  monk_.CreateSkillEffect(*caster_, 264);
  EXPECT_EQ(monk_.GetChargeCount(), 0);
  EXPECT_TRUE(monk_.TryUseCharge());
}

TEST_F(MonkSkillEffectsTest, QueuedHitsShowTogetherFortyUnitsApartOnAlternatingSides) {
  // The loop below collects each live point in the pool, so leftovers from elsewhere would spoil
  // the count.
  fx::ClearPoints();
  client::SeedRandom(3);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(monk_.QueueDamageNumber(100 + i, 0, 0x10, false));
  monk_.FlushDamageNumbers(target_->Key, target_->Object);
  EXPECT_TRUE(monk_.QueuedDamage().empty());
  std::vector<const fx::PointRecord*> shown;
  // Points are collected in slot order, and the checks below expect that to be the order in which
  // the hits were queued.
  for (int i = 0; i < fx::kMaxPoints; ++i)
    if (fx::Point(i).Live) shown.push_back(&fx::Point(i));
  ASSERT_EQ(shown.size(), 3u);
  // The target stands at y = 1000: the first and third numbers stay there and the second moves 40
  // units to one side.
  const float ys[] = {1000.0f, 960.0f, 1000.0f};
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i]->Value, 100 + static_cast<int>(i));
    EXPECT_FLOAT_EQ(shown[i]->Position[0], 1300.0f);
    EXPECT_FLOAT_EQ(shown[i]->Position[1], ys[i]) << i;
    // The first number has none before it to compare heights with.
    if (i == 0) continue;
    // Each a little lower than the one before: 15 and a random 0..9.
    const float drop = shown[i - 1]->Position[2] - shown[i]->Position[2];
    EXPECT_GE(drop, 15.0f) << i;
    EXPECT_LT(drop, 25.0f) << i;
  }
  fx::ClearPoints();
}

}  // namespace monk_skill_effects_test
}  // namespace qx::world
