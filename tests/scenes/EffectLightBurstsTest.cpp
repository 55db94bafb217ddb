/*
 * Runs the light burst code against a scripted object that supplies the effects, hero, clock and
 * detail level, and records the lights and sparks asked for. A test fills the effect or skill
 * list, calls Step to run one update, then reads the recorded results or the burst slots. The
 * level and brightness checks call their functions directly. The bursts and their service pointer
 * are shared state, so one scripted object may exist at a time.
 */
#include "assets/BitmapIdsLoading.h"
#include "scenes/EffectLightBursts.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx::scenes {
namespace effect_light_bursts_test {

// Scripted world: effects by index, a hero, and what the bursts drew.
class RecordingBurstWorld final : public ILightBurstServices {
 public:
  // The reset comes first, so slots and start counts left by an earlier test cannot affect this
  // one.
  RecordingBurstWorld() {
    ResetLightBursts();
    SetLightBurstServices(this);
  }
  // The pointer is withdrawn while the object still exists, so the burst code keeps no pointer to
  // a dead object.
  ~RecordingBurstWorld() override {
    SetLightBurstServices(nullptr);
    ResetLightBursts();
  }

  void DynamicLightLevel(int& l, bool& e) override {
    l = level;
    e = extra;
  }
  // With the hero at the origin, the size of a source's x is also its distance from the hero.
  bool HeroPosition(float out[3]) override {
    out[0] = 0.0f;
    out[1] = 0.0f;
    out[2] = 0.0f;
    return heroExists;
  }
  // An index past the list gives a default source, so the burst code may ask for more indices than
  // a test filled.
  LightBurstSource Effect(int i) override { return i < static_cast<int>(effects.size()) ? effects[i] : LightBurstSource{}; }
  LightBurstSource SkillEffect(int i) override {
    return i < static_cast<int>(skills.size()) ? skills[i] : LightBurstSource{};
  }
  bool HideOtherPlayersSkills() override { return hide; }
  uint32_t TickCount() override { return now; }
  void AddTerrainLight(float x, float, const float colour[3], int radius) override {
    lights.push_back({x, colour[0], radius});
  }
  bool SpawnSprite(int type, const float*, float, const float*, float) override {
    if (type != assets::BITMAP_SHINY + 1) return false;
    // The count goes up before the room check, so a refused spawn is counted too: with room for 2,
    // the third call returns false and leaves sparks at 3.
    ++sparks;
    return sparks <= spriteRoom;
  }

  // One move step; returns the lights drawn in it.
  int Step(uint32_t advanceMs = 16) {
    lights.clear();
    sparks = 0;
    UpdateEffectLightBursts();
    // The clock moves after the update, so advanceMs is the gap before the next step, and Step(0)
    // keeps the time still.
    now += advanceMs;
    return static_cast<int>(lights.size());
  }

  struct Light {
    float x;
    float red;
    int radius;
  };
  int level = 2;
  bool extra = false;
  bool heroExists = true;
  bool hide = false;
  uint32_t now = 10000;
  int spriteRoom = 1000;
  std::vector<LightBurstSource> effects;
  std::vector<LightBurstSource> skills;
  std::vector<Light> lights;
  int sparks = 0;
};

LightBurstSource Bright(float x, int type = 400, float scale = 1.3f) {
  LightBurstSource s;
  s.live = true;
  s.type = type;
  s.position[0] = x;
  s.light[0] = 1.0f;
  s.light[1] = 0.5f;
  s.light[2] = 0.2f;
  s.scale = scale;
  return s;
}

TEST(LightBurstLevelTest, LevelsGiveLightsAndSparks) {
  struct Case {
    int level;
    bool extra;
    LightBurstLevel row;
  };
  // Level 9 gives the level 3 row and -1 the level 0 row. With extra on, 8 lights of 6 sparks come
  // to exactly the cap of 48; without it, 5 lights of 3 make 15, below 24.
  const Case cases[] = {{-1, true, {0, 0, 0}}, {0, false, {0, 0, 0}}, {1, true, {0, 0, 0}}, {2, true, {3, 0, 0}},
                        {3, false, {5, 3, 24}}, {3, true, {8, 6, 48}},  {9, true, {8, 6, 48}}};
  for (const Case& c : cases) {
    const LightBurstLevel row = LightBurstLevelFor(c.level, c.extra);
    EXPECT_EQ(row.lights, c.row.lights) << c.level;
    EXPECT_EQ(row.sparksPerBurst, c.row.sparksPerBurst) << c.level;
    EXPECT_EQ(row.sparkCap, c.row.sparkCap) << c.level;
  }
  EXPECT_EQ(LightBurstHash(0), 0u);
  EXPECT_NE(LightBurstHash(1), LightBurstHash(2));
}

TEST(LightBurstBrightnessTest, TypeScaleLuminanceRangeAndHiddenPlayers) {
  const float hero[3] = {0, 0, 0};
  LightBurstSource dim = Bright(0);
  dim.light[0] = dim.light[1] = dim.light[2] = 0.2f;  // luminance 0.2
  LightBurstSource far = Bright(2201);
  LightBurstSource other = Bright(0);
  other.ownedByOtherPlayer = true;
  EXPECT_TRUE(IsBrightBurstSource(Bright(0), hero, false));
  EXPECT_FALSE(IsBrightBurstSource(Bright(0, 342), hero, false)) << "type below the burst range";
  EXPECT_FALSE(IsBrightBurstSource(Bright(0, 776), hero, false)) << "type above the burst range";
  EXPECT_FALSE(IsBrightBurstSource(dim, hero, false)) << "dim at scale 1.3";
  dim.scale = 1.6f;
  EXPECT_TRUE(IsBrightBurstSource(dim, hero, false)) << "large effects need less light";
  EXPECT_FALSE(IsBrightBurstSource(far, hero, false));
  EXPECT_FALSE(IsBrightBurstSource(Bright(0), nullptr, false)) << "no hero";
  EXPECT_TRUE(IsBrightBurstSource(other, hero, false));
  EXPECT_FALSE(IsBrightBurstSource(other, hero, true));
}

TEST(LightBurstTrackTest, OnlyARisingEdgeStartsABurst) {
  RecordingBurstWorld world;
  world.effects = {Bright(100)};
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_EQ(LightBurstsStarted(), 1) << "an effect that stays live with its type starts once";
  world.effects[0].type = 401;
  world.Step();
  EXPECT_EQ(LightBurstsStarted(), 1) << "a type change merges into the young burst at the same place";
  world.effects[0].live = false;
  // The dead state needs an update of its own to be seen. The source returns at 676 ms, 516 ms
  // after the type change at 160 ms, so the 450 ms burst is over and cannot absorb the new start.
  world.Step(500);
  world.effects[0].live = true;
  world.Step();
  EXPECT_EQ(LightBurstsStarted(), 2) << "live again after a gap";
}

TEST(LightBurstTrackTest, NearbyStartsMergeAndTheLightLastsFromTheSecond) {
  RecordingBurstWorld world;
  world.effects = {Bright(0)};
  world.Step(200);
  world.effects.push_back(Bright(100));
  world.Step(0);
  EXPECT_EQ(LightBurstsStarted(), 1);
  // 200 ms after the first start the merged burst restarted; it lives 450 ms from there.
  world.now += 300;
  EXPECT_EQ(world.Step(0), 1) << "500 ms after the first start, 300 after the second";
  // This reaches 449 ms after the second start, the last millisecond of life; one more makes 450
  // and frees the slot.
  world.now += 149;
  world.Step(0);
  EXPECT_EQ(GetLightBurstSlot(0).live, 1);
  world.now += 1;
  EXPECT_EQ(world.Step(0), 0);
  EXPECT_EQ(GetLightBurstSlot(0).live, 0);
}

TEST(LightBurstTrackTest, WhenEveryAllowedLightIsYoungTheOldestSlotIsReused) {
  RecordingBurstWorld world;  // level 2: three lights
  for (int i = 0; i < 4; ++i) {
    // The sources stand at -1500, -500, 500 and 1500: too far apart to merge, yet within range of
    // the hero. Adding one per step gives the bursts different ages: 30, 20 and 10 ms when the
    // fourth starts.
    world.effects.push_back(Bright(static_cast<float>(i) * 1000.0f - 1500.0f));
    world.Step(10);
  }
  EXPECT_EQ(LightBurstsStarted(), 4);
  EXPECT_FLOAT_EQ(GetLightBurstSlot(0).position[0], 1500.0f) << "the fourth took the first, oldest slot";
  EXPECT_EQ(GetLightBurstSlot(3).live, 0);
  EXPECT_EQ(world.Step(), 3);
}

TEST(LightBurstUpdateTest, SparksFollowTheLevelAndTheHerosDistance) {
  struct Case {
    const char* name;
    int level;
    bool extra;
    float x;
    int lights;
    int sparks;
  };
  const Case cases[] = {
      {"level 2 lights without sparks", 2, false, 0.0f, 1, 0},
      {"level 3 near", 3, false, 500.0f, 1, 3},
      {"level 3 with extra near", 3, true, 500.0f, 1, 6},
      {"level 3 with extra between 1000 and 1500", 3, true, 1200.0f, 1, 3},
      {"level 3 with extra beyond 1500", 3, true, 1800.0f, 1, 0},
      {"level 1 nothing", 1, true, 0.0f, 0, 0},
  };
  for (const Case& c : cases) {
    RecordingBurstWorld world;
    world.level = c.level;
    world.extra = c.extra;
    world.effects = {Bright(c.x)};
    world.Step(30);  // starts at fade 0; the next frame is 30 ms in
    EXPECT_EQ(world.Step(), c.lights) << c.name;
    EXPECT_EQ(world.sparks, c.sparks) << c.name;
    EXPECT_EQ(LightBurstSparksLastFrame(), c.sparks) << c.name;
  }
}

TEST(LightBurstUpdateTest, FullSpritePoolStopsThatBurstsSparks) {
  RecordingBurstWorld world;
  world.level = 3;
  world.extra = true;
  // Level 3 with extra asks for 6 sparks per burst, so room for 2 runs out partway.
  world.spriteRoom = 2;
  world.effects = {Bright(0)};
  world.Step(30);
  world.Step();
  EXPECT_EQ(world.sparks, 3) << "the third spawn failed and ended the burst's sparks";
  EXPECT_EQ(LightBurstSparksLastFrame(), 2);
}

TEST(LightBurstUpdateTest, HiddenPlayersSkillsMakeNoLight) {
  RecordingBurstWorld world;
  world.hide = true;
  LightBurstSource other = Bright(0);
  other.ownedByOtherPlayer = true;
  world.skills = {other};
  world.Step(30);
  EXPECT_EQ(world.Step(), 0);
  EXPECT_EQ(LightBurstsStarted(), 0);
}

TEST(LightBurstUpdateTest, DroppingToLevelZeroClearsTheStateOnce) {
  RecordingBurstWorld world;
  world.skills = {Bright(0)};
  world.Step(30);
  ASSERT_EQ(GetLightBurstSlot(0).live, 1);
  world.level = 0;
  world.Step();
  EXPECT_EQ(GetLightBurstSlot(0).live, 0);
  world.level = 2;
  world.Step();
  // The start count survives the clearing: 1 from before plus 1 new start. The skill never stopped
  // being live, so the second start needs a cleared tracker.
  EXPECT_EQ(LightBurstsStarted(), 2) << "the edge tracker forgot the effect, so it starts again";
}

}  // namespace effect_light_bursts_test
}  // namespace qx::scenes
