// The built-in sparkles and trails of nine item types on a recording
// spawner and a fake world time: the sprites per bone, the trail's pacing,
// cap, fading and resets, and the beams of 6327.
#include "world/object/ItemSparkles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsTextures.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/items/WingFxTable.h"
#include "world/object/WingTextures.h"

namespace qx::world {
namespace item_sparkles_test {

using test::SpawnRecord;

// Sizes both the fixture's bone array and the model's bone count. A test may lower NumBones but
// must not raise it above this, because the draw call is handed the bare array.
constexpr int kBones = 110;

// Sparkle states, the wing texture cache, the texture loader and the world time all outlive a
// single test. The fixture therefore clears or saves them on the way in and puts them back on the
// way out.
class ItemSparklesTest : public ::testing::Test {
 protected:
  ItemSparklesTest() {
    ResetItemSparkles();
    ClearWingTextureCache();
    // The lambda captures this, so the destructor has to take the loader out before the fixture's
    // members go. The path is stored before the id is formed, so the first load answers 41001 and
    // the second 41002, which keeps the ids distinct.
    SetWingTextureLoader([this](const std::string& path) {
      loads_.push_back(path);
      const std::string name = path.substr(std::string(kWingTextureFolder).size());
      return name == "missing.jpg" || missing_.count(name) ? assets::BITMAP_UNKNOWN : 41000 + static_cast<int>(loads_.size());
    });
    savedTime_ = client::WorldTimeMs;
    model_.NumBones = kBones;
    for (int b = 0; b < kBones; ++b) {
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) bones_[b][r][c] = r == c ? 1.0f : 0.0f;
      // Every bone has an identity rotation and sits at a height equal to its index: bone 16 is 16
      // units up.
      bones_[b][2][3] = static_cast<float>(b);
    }
    object_.Alpha = 1.0f;
    other_.Alpha = 1.0f;
  }
  ~ItemSparklesTest() override {
    ResetItemSparkles();
    ClearWingTextureCache();
    SetWingTextureLoader(nullptr);
    client::WorldTimeMs = savedTime_;
  }
  // Draws one item at the given world time and returns a copy of what that single call spawned.
  // The records are cleared first, but trail and pacing state carries over between calls unless a
  // test resets it.
  std::vector<SpawnRecord> Draw(double now, int type, OBJECT* object = nullptr) {
    client::WorldTimeMs = now;
    spawner_.records.clear();
    DrawBuiltinItemSparkles(object != nullptr ? object : &object_, &model_, type, bones_);
    return spawner_.records;
  }
  static size_t CountOf(const std::vector<SpawnRecord>& records, SpawnRecord::Kind what) {
    return static_cast<size_t>(
        std::count_if(records.begin(), records.end(), [what](const SpawnRecord& r) { return r.what == what; }));
  }

  test::RecordingEffectSpawner spawner_;
  std::vector<std::string> loads_;
  // The loader looks only for the name as a key; the bool stored with it is never read.
  std::map<std::string, bool> missing_;
  assets::BMD model_;
  client::Matrix34 bones_[kBones] = {};
  OBJECT object_;
  OBJECT other_;
  double savedTime_ = 0.0;
};

TEST_F(ItemSparklesTest, SpritesPerItemAndBone) {
  struct Case {
    int type;
    size_t sprites;  // on the first call, trail sprites included
    size_t joints;
    size_t trail;
    const char* why;
  } const cases[] = {
      {6324, 10 + 2, 0, 2, "ten bones, then the trail's first two feathers"},
      {6325, 24 + 2, 0, 2, "two layers at each of twelve bones"},
      {6326, 10, 0, 0, "no trail"},
      {6328, 8, 0, 0, "bones 9 to 16"},
      {6329, 30, 0, 0, "thirty bones"},
      {6330, 10, 0, 0, "ten bones"},
      {2601, 7 + 2, 0, 2, "two layers at three bones, one more at bone 4"},
      {1046, 1, 0, 0, "one flare, no trail, no beams"},
      {6327, 10, 2, 0, "orbit sparks and the two beams, no trail"},
      {6323, 0, 0, 0, "not a sparkling item"},
  };
  for (const Case& c : cases) {
    // Each row counts a first call, so the states are emptied to keep one row from influencing the
    // next.
    ResetItemSparkles();
    const std::vector<SpawnRecord> got = Draw(5000.0, c.type);
    EXPECT_EQ(CountOf(got, SpawnRecord::kSprite), c.sprites) << c.type << ": " << c.why;
    EXPECT_EQ(CountOf(got, SpawnRecord::kJoint), c.joints) << c.type << ": " << c.why;
    EXPECT_EQ(ItemSparkleTrailSize(&object_, c.type), c.trail) << c.type << ": " << c.why;
  }
  // Bones the model lacks are skipped.
  ResetItemSparkles();
  // Only the count shrinks; the array keeps its 110 matrices. Of the ten bone sprites six remain,
  // and of the two trail sprites one.
  model_.NumBones = 70;
  EXPECT_EQ(CountOf(Draw(5000.0, 6324), SpawnRecord::kSprite), 6u + 1u)
      << "bones 72 to 76 are past the model, the second feather's bone 72 too";
}

TEST_F(ItemSparklesTest, TrailPacingCapAndResets) {
  Draw(1000.0, 6324);
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 6324), 2u);
  // This call must not restart the spawn clock. If it did, the call at 1120 would come only 20 ms
  // after it and the trail would stay at two.
  Draw(1100.0, 6324);
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 6324), 2u) << "100 ms later: no spawn";
  Draw(1120.0, 6324);
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 6324), 4u) << "120 ms after the last spawn";
  EXPECT_EQ(ItemSparkleTrailSize(&other_, 6324), 0u);
  Draw(1120.0, 6324, &other_);
  EXPECT_EQ(ItemSparkleTrailSize(&other_, 6324), 2u) << "a second wearer has a trail of its own";
  // The cap: with 23 live two more come, with 24 none.
  FillItemSparkleTrail(&object_, 6324, 23, 1000.0f);
  // Both calls here come well over 120 ms after the last spawn, so pacing cannot explain a missing
  // pair. The cap is tested before a pair is added, which is why 23 grows to 25 and overshoots 24
  // by one.
  Draw(1300.0, 6324);
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 6324), 25u);
  FillItemSparkleTrail(&object_, 6324, 24, 1000.0f);
  Draw(1500.0, 6324);
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 6324), 24u);
  // Time going back, or a jump of more than 500 units, empties the trail.
  Draw(1400.0, 6324);
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 6324), 2u) << "the trail restarts when time goes back";
  // The time stays at 1400, where the last pair was spawned, so no new pair hides the emptying:
  // the size reads 0 and not 2.
  object_.Position[0] = 501.0f;
  Draw(1400.0, 6324);
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 6324), 0u) << "a teleport empties the trail (no spawn this soon)";
  // Alpha 0.01 or less: nothing drawn, the state kept as it was.
  FillItemSparkleTrail(&object_, 6324, 5, 1000.0f);
  // Exactly 0.01 tests the inclusive edge. The time leaps to 9000, so a call that still updated
  // the trail would change the five planted particles.
  object_.Alpha = 0.01f;
  EXPECT_TRUE(Draw(9000.0, 6324).empty());
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 6324), 5u);
  // Past 1024 states every trail restarts.
  object_.Alpha = 1.0f;
  // Two states so far; 1023 more make 1025.
  std::vector<OBJECT> crowd(kSparkleStateLimit - 1);
  // States are kept per object and type, so each element adds one even though 6326 has no trail.
  // The vector is never resized, which keeps the addresses distinct and valid.
  for (OBJECT& o : crowd) {
    o.Alpha = 1.0f;
    Draw(9000.0, 6326, &o);
  }
  ASSERT_GT(ItemSparkleStateCount(), kSparkleStateLimit);
  // The count may pass the limit by one. The next call finds 1025, drops everything and then adds
  // its own state, leaving one.
  Draw(9000.0, 6326, &other_);
  EXPECT_EQ(ItemSparkleStateCount(), 1u);
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 6324), 0u);
}

TEST_F(ItemSparklesTest, TrailParticlesFadeInAndOut) {
  // 2601's stars live 700 ms: full at 0.15 of their life, half at 0.575.
  Draw(1000.0, 2601);
  struct Case {
    double age;
    float fade;
  } const cases[] = {{0.15 * 700.0, 1.0f}, {0.575 * 700.0, 0.5f}};
  for (const Case& c : cases) {
    // Between spawns, so only the first two particles draw as trail sprites.
    const double now = 1000.0 + c.age;
    const std::vector<SpawnRecord> got = Draw(now, 2601);
    std::vector<SpawnRecord> trail;
    // Trail sprites are told from the bone sprites by their scale. The oldest pair comes first, so
    // trail[0] has the age of the case.
    for (const SpawnRecord& r : got)
      if (r.scale == 0.16f) trail.push_back(r);
    ASSERT_GE(trail.size(), 2u) << c.age;
    // The fade multiplies the colour: red 1.0 and green 0.28 become 0.5 and 0.14 at half fade.
    EXPECT_NEAR(trail[0].light[0], 1.0f * c.fade, 1e-4f) << c.age;
    EXPECT_NEAR(trail[0].light[1], 0.28f * c.fade, 1e-4f) << c.age;
  }
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 2601), 4u) << "one spawn since, at 1105 ms";
  Draw(5000.0, 2601);
  EXPECT_EQ(ItemSparkleTrailSize(&object_, 2601), 2u) << "the old ones expired; two new ones";
}

TEST_F(ItemSparklesTest, BeamsEveryHundredTwentyMilliseconds) {
  EXPECT_EQ(CountOf(Draw(1000.0, 6327), SpawnRecord::kJoint), 2u);
  EXPECT_EQ(CountOf(Draw(1060.0, 6327), SpawnRecord::kJoint), 0u);
  const std::vector<SpawnRecord> again = Draw(1120.0, 6327);
  // The loop below would pass without checking anything if no joint had been spawned, so the count
  // is asserted first.
  ASSERT_EQ(CountOf(again, SpawnRecord::kJoint), 2u);
  for (const SpawnRecord& r : again) {
    if (r.what != SpawnRecord::kJoint) continue;
    EXPECT_EQ(r.type, 32134);
    EXPECT_EQ(r.subType, 7);
    EXPECT_EQ(r.owner, nullptr);
    EXPECT_FLOAT_EQ(r.scale, 4.0f);
  }
}

TEST_F(ItemSparklesTest, AMissingTextureDrawsNothingAndIsNotRetried) {
  missing_["flare_mono.jpg"] = true;
  // 1046 draws a single flare and nothing else, so one failed texture leaves the records empty.
  EXPECT_TRUE(Draw(1000.0, 1046).empty());
  Draw(2000.0, 1046);
  Draw(3000.0, 1046);
  // Three draws but one load: the failed answer is cached like a good one. The fixture cleared the
  // cache, so the count starts from zero.
  EXPECT_EQ(std::count(loads_.begin(), loads_.end(), std::string(kWingTextureFolder) + "flare_mono.jpg"), 1);
}

}  // namespace item_sparkles_test
}  // namespace qx::world
