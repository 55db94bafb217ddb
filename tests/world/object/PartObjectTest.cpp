/*
 * Draws item and player parts through RenderPartObject and RenderPartBody and compares the
 * recorded passes, sampled levels and leftover writes with fixed expectations. The drawing code
 * reports through process-wide hooks for meshes, part services, effects and neighbours, so a
 * recorder has to be alive during a draw and is read afterwards. The fixture pins the world clock,
 * level cap and shell scale, because these globals are read by draws or left changed by them.
 */
#include "world/object/PartObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/FrameClock.h"
#include "assets/MeshDrawTarget.h"
#include "world/CharacterLookup.h"
#include "world/PhysicsCloth.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"
#include "world/object/PartBody.h"
#include "world/object/PartDrawState.h"
#include "world/object/PartFocusAndSparkles.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/object/PartDrawTestModels.h"
#include "tests/world/object/RecordingPartDrawServices.h"

namespace qx::world {
namespace part_object_test {

using K = test::RecordedPass::Kind;

// Records, for every draw, the drawn model's number and the shared level
// state the draw capture would read; optionally draws a nested part inside
// the first body draw.
class LevelSamplingTarget final : public assets::IMeshDrawTarget {
 public:
  LevelSamplingTarget() { assets::SetMeshDrawTarget(this); }
  // Sets the hook to null instead of restoring an earlier target, so two targets must not overlap:
  // once the inner one is gone, the outer one records nothing more.
  ~LevelSamplingTarget() override { assets::SetMeshDrawTarget(nullptr); }
  void DrawMesh(assets::BMD& m, int32_t, int32_t, float, int32_t, float, float, float, int32_t) override {
    Sample(m);
  }
  void DrawBody(assets::BMD& m, int32_t, float, int32_t, float, float, float, int32_t, int32_t) override {
    Sample(m);
    if (nested != nullptr) {
      OBJECT* inner = nested;
      // Cleared before the call because the nested part draws its body through this same target;
      // with the pointer still set, each nested draw would start another without end.
      nested = nullptr;
      const float light[3] = {1, 1, 1};
      RenderPartObject(*inner, inner->Type, nullptr, light, 1.0f, 3 << 3, 0, 0, false, false, true, 0, 2);
    }
  }
  void SetBatchColor(float, float, float, float) override {}

  struct Sampled {
    int model, level, excellent;
  };
  std::vector<Sampled> samples;
  OBJECT* nested = nullptr;

 private:
  void Sample(const assets::BMD& m) { samples.push_back({m.ModelIndex, CurrentPartLevel, CurrentPartExcellent}); }
};

class RecordingNeighbours final : public ICharacterNeighbours {
 public:
  RecordingNeighbours() { SetCharacterNeighbours(this); }
  ~RecordingNeighbours() override { SetCharacterNeighbours(nullptr); }
  void SendRequestAction(int action, int direction) override { requests.push_back({action, direction}); }
  std::vector<std::pair<int, int>> requests;
};

class PartObjectTest : public ::testing::Test {
 protected:
  // Time is fixed so that pulsing passes repeat. A cap of -1 means no cap, whereas 0 is a real cap
  // that forces level 0. Model lookups are dereferenced unchecked, so a type must be put in before
  // it is drawn.
  PartObjectTest() {
    client::WorldTimeMs = 3000.0;
    CrowdItemLevelCap = -1;
    models_.PutAll({kItem, 8484, 9522, 9523, 5930, 1331, 5420, 5415, 6460, 8530, 8012, 7509, 1325, 1327, 9780,
                    4392});
    Prepare(object_, kItem);
  }
  ~PartObjectTest() override {
    client::WorldTimeMs = 0.0;
    CrowdItemLevelCap = -1;
    // Glow mode 3 leaves the shell scale at 1.4 after a draw, which would carry over into the next
    // test.
    SetBodyShellScale(1.0f);
  }
  // Uses -1 for no blend or hidden mesh, because 0 is a valid mesh index. This is not a full
  // reset: Kind, SubType, buffs and cloth keep what an earlier step gave them.
  static void Prepare(OBJECT& o, int type) {
    o.Type = type;
    o.Alpha = 1.0f;
    o.Scale = 1.0f;
    o.BlendMesh = -1;
    o.BlendMeshLight = 1.0f;
    o.HiddenMesh = -1;
    o.OutlineScale = 1.2f;
    o.Live = 1;
  }
  // Takes the plain level and packs it, so 15 goes in as 120. The drawn type is separate from
  // o.Type, which lets a test tell rules keyed on the model from rules keyed on the object.
  void Draw(OBJECT& o, int type, float alpha, int level, int excellent = 0, int ancient = 0, int glow = 0,
            _PART_t* part = nullptr, int flags = 2) {
    const float light[3] = {1, 1, 1};
    RenderPartObject(o, type, part, light, alpha, level << 3, excellent, ancient, false, false, true, glow, flags);
  }
  // Calls the body step directly, bypassing the level state and outlines of RenderPartObject.
  // HideSkin sits on the shared model and is put back to 0, or the next case on that model would
  // inherit it.
  std::vector<test::RecordedPass> Body(int type, int flags = 2, int hideSkin = 0) {
    test::RecordingMeshDrawTarget target;
    assets::BMD& m = *FindLoadedModel(type);
    m.HideSkin = static_cast<uint8_t>(hideSkin);
    RenderPartBody(m, object_, type, 1.0f, flags);
    m.HideSkin = 0;
    return target.Draws();
  }

  // Has no body recipe, no model swap and no special outline, so it serves as the neutral item:
  // one body pass with the caller's flags.
  static constexpr int kItem = 1400;
  part_draw_test_models::TestModels models_;
  part_draw_test_services::RecordingPartDrawServices services_;
  test::RecordingEffectSpawner effects_;
  OBJECT object_;
};

TEST_F(PartObjectTest, LevelStateAlphaFloorAndModelSwaps) {
  LevelSamplingTarget target;
  Draw(object_, kItem, 0.01f, 5);
  EXPECT_TRUE(target.samples.empty()) << "alpha 0.01 draws nothing";
  Draw(object_, kItem, 0.0101f, 5);
  EXPECT_FALSE(target.samples.empty());

  struct Case {
    const char* why;
    // A level of 13 under a cap of 9 is sampled as 9. That row passes excellent 0, so it does not
    // show what a nonzero cap does to the flag.
    int cap, level, excellent, sampledLevel, sampledExcellent;
  } cases[] = {{"cap 0 stores level 0 and no excellent flag", 0, 15, 1, 0, 0},
               {"no cap stores 15 and the flag", -1, 15, 1, 15, 1},
               {"cap 9", 9, 13, 0, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    target.samples.clear();
    CrowdItemLevelCap = c.cap;
    Draw(object_, kItem, 1.0f, c.level, c.excellent);
    ASSERT_FALSE(target.samples.empty());
    EXPECT_EQ(target.samples.front().level, c.sampledLevel);
    EXPECT_EQ(target.samples.front().excellent, c.sampledExcellent);
    EXPECT_EQ(CurrentPartLevel, 0) << "restored after the call";
  }
  CrowdItemLevelCap = -1;

  // The level picks the drawn model: 8484 turns into 9522 at level 0 and 9523 at level 2, and
  // stays itself at level 1.
  for (auto [level, model] : {std::pair{0, 9522}, {2, 9523}, {1, 8484}}) {
    target.samples.clear();
    Draw(object_, 8484, 1.0f, level);
    ASSERT_FALSE(target.samples.empty());
    EXPECT_EQ(target.samples.front().model, model) << "level " << level;
  }
}

TEST_F(PartObjectTest, NestedPartDrawRestoresTheOuterLevel) {
  LevelSamplingTarget target;
  OBJECT inner;
  Prepare(inner, kItem);
  target.nested = &inner;
  // Level 11 gives further passes after the first body. Sample 0 is the outer body, 1 the nested
  // part's single pass, and 2 onwards the outer part again, where a reset to 0 instead of a
  // restore would show.
  Draw(object_, kItem, 1.0f, 11);
  ASSERT_GE(target.samples.size(), 4u);
  EXPECT_EQ(target.samples[0].level, 11);
  EXPECT_EQ(target.samples[1].level, 3) << "the nested part sees its own level";
  for (size_t i = 2; i < target.samples.size(); ++i) EXPECT_EQ(target.samples[i].level, 11) << i;
}

TEST_F(PartObjectTest, SelectionOutlinesByKindWorldAndBuff) {
  test::RecordingMeshDrawTarget target;
  object_.Kind = 4;
  // Glow 1 asks for the selection outline: two shells with flags 0x40, then the body, hence three
  // passes. Kind 4 steps the green channel from 0.1 to 0.7; kind 2 does the same in red.
  Draw(object_, kItem, 1.0f, 0, 0, 0, 1);
  auto draws = target.Draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].flags, 0x40);
  EXPECT_FLOAT_EQ(draws[0].color[1], 0.1f) << "green first shell for an NPC";
  EXPECT_FLOAT_EQ(draws[1].color[1], 0.7f);
  target.passes.clear();
  object_.Kind = 2;
  Draw(object_, kItem, 1.0f, 0, 0, 0, 1);
  draws = target.Draws();
  EXPECT_FLOAT_EQ(draws[0].color[0], 0.1f) << "red shells otherwise";
  EXPECT_FLOAT_EQ(draws[1].color[0], 0.7f);
  target.passes.clear();
  object_.Buffs.RegisterBuff(18);
  Draw(object_, kItem, 1.0f, 0, 0, 0, 1);
  EXPECT_EQ(target.Draws().size(), 1u) << "buff 18: no outline, the 0x4040 body";

  object_.Buffs.ClearBuffs();
  target.passes.clear();
  services_.focusReady = true;
  object_.Kind = 1;
  Draw(object_, kItem, 1.0f, 0, 0, 0, 1);
  ASSERT_EQ(services_.maskColours.size(), 1u) << "the focus glow takes the mask instead";
  EXPECT_FLOAT_EQ(services_.maskColours[0][2], 1.0f);
  EXPECT_EQ(services_.maskEnds, 1);
  EXPECT_EQ(target.Draws().size(), 2u) << "one mask shell and the body";
}

TEST_F(PartObjectTest, OutlineShellMeshesByObjectType) {
  assets::BMD& m = *FindLoadedModel(kItem);
  struct Case {
    int objectType;
    std::vector<int> meshes;  // -1: the whole body
  } cases[] = {{350, {0}}, {891, {0, 1}}, {893, {0, 1}}, {898, {0, 2, 3}}, {kItem, {-1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objectType);
    test::RecordingMeshDrawTarget target;
    Prepare(object_, c.objectType);
    RenderObjectOutline(kItem, m, object_, 0x40, true, 1.3f);
    const auto draws = target.Draws();
    ASSERT_EQ(draws.size(), c.meshes.size());
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].kind, c.meshes[i] < 0 ? K::kBody : K::kMesh);
      if (c.meshes[i] >= 0) {
        EXPECT_EQ(draws[i].mesh, c.meshes[i]);
      }
      EXPECT_EQ(draws[i].flags, 0x40);
    }
    EXPECT_FLOAT_EQ(GetBodyShellScale(), 1.0f) << "the shell scale is put back";
  }
}

TEST_F(PartObjectTest, GlowModesLeaveTheShellScaleAndExtendedPassSkipsTheMonkWeapon) {
  test::RecordingMeshDrawTarget target;
  Draw(object_, kItem, 1.0f, 0, 0, 0, 3);
  EXPECT_FLOAT_EQ(GetBodyShellScale(), 1.4f) << "glow mode 3 stays set after the call";
  Draw(object_, kItem, 1.0f, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(GetBodyShellScale(), 1.0f);
  services_.skillWeaponAsks.clear();
  // The ancient value 20000 arrives at the passes as 12033, which skips the skill weapon question
  // and ends on texture 32274, while 5 asks once.
  Draw(object_, kItem, 1.0f, 0, 0, 20000);
  EXPECT_TRUE(services_.skillWeaponAsks.empty()) << "20000 reaches the passes as 12033";
  EXPECT_EQ(target.Draws().back().texture, 32274);
  Draw(object_, kItem, 1.0f, 0, 0, 5);
  EXPECT_EQ(services_.skillWeaponAsks.size(), 1u);
}

TEST_F(PartObjectTest, ClothModelsMakeTheirClothOnlyWithAPart) {
  test::RecordingMeshDrawTarget target;
  OBJECT cape;
  Prepare(cape, 5930);
  Draw(cape, 5930, 1.0f, 0);
  _PART_t part;
  EXPECT_FALSE(part.m_pCloth[0]);
  Draw(cape, 5930, 1.0f, 0, 0, 0, 0, &part);
  ASSERT_TRUE(part.m_pCloth[0]);
  EXPECT_EQ(part.m_byNumCloth, 1);
  EXPECT_EQ(part.m_pCloth[0]->Columns(), 5);
  EXPECT_EQ(part.m_pCloth[0]->Spheres().size(), 1u);
  // cape.Type is still 5930; the drawn type alone changed to kItem, and that is enough to drop the
  // cloth held by the part.
  Draw(cape, kItem, 1.0f, 0, 0, 0, 0, &part);
  EXPECT_FALSE(part.m_pCloth[0]) << "a part that switched to another model loses its cloth";
}

TEST_F(PartObjectTest, BodyRecipesOnePerKind) {
  struct Case {
    const char* why;
    int type, flags, hideSkin;
    // Listed in drawing order. The flags combine bits: 66 is 64 + 2, 68 is 64 + 4 and 70 is 64 + 4
    // + 2. Adding bit 0x40000 makes the 5415 row fall back from two passes to one body with its
    // flags unchanged.
    std::vector<std::pair<K, int>> passes;  // kind, flags
  } cases[] = {
      {"plain: no recipe", kItem, 6, 0, {{K::kBody, 6}}},
      {"data row: Plain then a mesh", 1331, 2, 0, {{K::kBody, 2}, {K::kMesh, 70}}},
      {"row ending with Std", 5420, 2, 0, {{K::kBody, 6}, {K::kBody, 2}}},
      {"not-simple row passed over in simple mode", 5415, 0x40002, 0, {{K::kBody, 0x40002}}},
      {"not-simple row otherwise", 5415, 2, 0, {{K::kBody, 6}, {K::kBody, 2}}},
      {"hide-skin row without HideSkin draws Std", 6460, 6, 0, {{K::kBody, 2}}},
      {"hide-skin row with HideSkin", 6460, 6, 1, {{K::kMesh, 2}}},
      {"overlay pulse row", 8530, 2, 0, {{K::kBody, 2}, {K::kMesh, 66}, {K::kMesh, 66}}},
      {"code row: colour wing", 7509, 2, 0, {{K::kBody, 2}, {K::kBody, 68}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto draws = Body(c.type, c.flags, c.hideSkin);
    ASSERT_EQ(draws.size(), c.passes.size());
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].kind, c.passes[i].first) << i;
      EXPECT_EQ(draws[i].flags, c.passes[i].second) << i;
    }
  }
  Prepare(object_, 8012);
  const auto byObject = Body(kItem);
  ASSERT_EQ(byObject.size(), 2u) << "an object-type row keys on the object, not the drawn model";
  EXPECT_FLOAT_EQ(byObject[0].alpha, 0.9f);
}

TEST_F(PartObjectTest, OverlayGlowFollowsTheWorldClockRoundedToFloat) {
  client::WorldTimeMs = 12345.0;
  const auto draws = Body(8530);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[1].texture, 32316);
  // The product is formed in double and rounded to float before the sine: 12345 x 0.0015 is
  // 18.5175, its sine about -0.326, so the light is about 0.337.
  EXPECT_FLOAT_EQ(draws[1].light, (std::sin(static_cast<float>(12345.0 * 0.0015)) + 1.0f) * 0.5f);
}

TEST_F(PartObjectTest, LastingWritesOnModelsAndObjects) {
  assets::BMD& m1325 = *FindLoadedModel(1325);
  Body(1325);
  EXPECT_EQ(m1325.StreamMesh, 1) << "1325 leaves StreamMesh at 1";
  EXPECT_EQ(object_.HiddenMesh, 0);
  m1325.StreamMesh = 255;
  Body(1327);
  EXPECT_FLOAT_EQ(object_.Alpha, 0.5f) << "1327 leaves the object's Alpha at 0.5";
}

TEST_F(PartObjectTest, LevelClassTextureNameIgnoresCase) {
  assets::BMD& m = *FindLoadedModel(9780);
  // The match covers the name up to _1 in either case; an added letter or another extension does
  // not matter. The first two therefore get texture 30519, and _2 and body.jpg stay at -1.
  const char* names[] = {"levelclass207_1a.jpg", "LEVELCLASS207_1.tga", "LevelClass207_2.jpg", "body.jpg"};
  for (int i = 0; i < 4; ++i) {
    // The copy leaves out the terminating zero, so the buffer is cleared first; the tail of a
    // longer name would otherwise stay attached.
    std::fill(m.Textures[i].begin(), m.Textures[i].end(), '\0');
    std::copy(names[i], names[i] + std::strlen(names[i]), m.Textures[i].begin());
    m.Meshs[i].Texture = static_cast<int16_t>(i);
  }
  const auto draws = Body(9780);
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].texture, 30519);
  EXPECT_EQ(draws[1].texture, 30519);
  EXPECT_EQ(draws[2].texture, -1);
  EXPECT_EQ(draws[3].texture, -1);
}

TEST_F(PartObjectTest, PlayerState366AsksTheServerOnlyForTheHero) {
  models_.Put(MODEL_PLAYER, 4, 24);
  RecordingNeighbours neighbours;
  test::RecordingMeshDrawTarget target;
  CHARACTER* saved = Hero;
  CHARACTER hero;
  CHARACTER other;
  // Both characters get the same state, with a counter of 40, one above the 39 it has to pass. The
  // address in Hero is then the difference that decides who sends.
  for (CHARACTER* c : {&hero, &other}) {
    Prepare(c->Object, MODEL_PLAYER);
    c->Object.Kind = 1;
    c->Object.SubType = 366;
    c->Object.CurrentAction = 241;
    c->Object.AnimationFrame = 9.2f;
    c->Object.SubType2 = 40;
  }
  Hero = &hero;
  assets::BMD& m = *FindLoadedModel(MODEL_PLAYER);
  RenderPartBody(m, other.Object, MODEL_PLAYER, 1.0f, 2);
  EXPECT_TRUE(neighbours.requests.empty()) << "drawing another player sends nothing";
  // The counter restarts for other players as well; just the request is withheld.
  EXPECT_EQ(other.Object.SubType2, 0);
  RenderPartBody(m, hero.Object, MODEL_PLAYER, 1.0f, 2);
  ASSERT_EQ(neighbours.requests.size(), 1u);
  EXPECT_EQ(neighbours.requests[0].first, 230);
  EXPECT_EQ(hero.Object.SubType2, 0) << "the counter starts again";
  RenderPartBody(m, hero.Object, MODEL_PLAYER, 1.0f, 2);
  EXPECT_EQ(neighbours.requests.size(), 1u) << "one request each time the counter passes 39";
  EXPECT_TRUE(hero.Object.m_pCloth) << "the cape cloth was made";
  Hero = saved;
}

TEST_F(PartObjectTest, PlayerState366SkipsItsDecorationsOnAShortSkeleton) {
  // With 8 bones the indices end at 7. The whole decoration step is skipped, counter included, so
  // SubType2 stays at 40 instead of returning to 0.
  models_.Put(MODEL_PLAYER, 4, 8);
  RecordingNeighbours neighbours;
  test::RecordingMeshDrawTarget target;
  OBJECT player;
  Prepare(player, MODEL_PLAYER);
  player.Kind = 1;
  player.SubType = 366;
  player.CurrentAction = 241;
  player.AnimationFrame = 9.0f;
  player.SubType2 = 40;
  RenderPartBody(*FindLoadedModel(MODEL_PLAYER), player, MODEL_PLAYER, 1.0f, 2);
  EXPECT_TRUE(effects_.records.empty()) << "bone 20 is missing: no sparks, no burst";
  EXPECT_EQ(player.SubType2, 40);
  EXPECT_EQ(target.Draws().size(), 1u) << "the body is still drawn";
}

TEST_F(PartObjectTest, SparklesKeepSeedCycleAndBudget) {
  test::FakeClockSource clock(0.0);
  models_.PutAll({7449, 7463}, 4, 8);
  assets::BMD& wing = *FindLoadedModel(7449);
  services_.quality = 3;
  services_.sparkleSettings = 1;
  RenderPartSparkles(object_, *FindLoadedModel(7463), 7463, true, true);
  RenderPartSparkles(object_, wing, 7449, true, true);
  EXPECT_TRUE(effects_.records.empty()) << "index 15 never sparkles; settings 1 at quality 3 gives none";
  services_.sparkleSettings = 3;
  std::vector<std::array<float, 3>> first;
  // Sparkles show in part of their cycle, so the clock is stepped by 17 ms for at most 40 frames,
  // 680 ms in all, and stays on the first frame that spawns some.
  for (int frame = 0; frame < 40 && first.empty(); ++frame) {
    clock.Advance(17.0);
    effects_.records.clear();
    RenderPartSparkles(object_, wing, 7449, true, true);
    for (const auto& r : effects_.records) first.push_back(r.position);
  }
  ASSERT_FALSE(first.empty());
  EXPECT_LE(first.size(), 2u);
  effects_.records.clear();
  RenderPartSparkles(object_, wing, 7449, true, true);
  ASSERT_EQ(effects_.records.size(), first.size()) << "same clock, same object: same sparkles";
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(effects_.records[i].position, first[i]);
  EXPECT_EQ(effects_.records[0].type, 32114);
  services_.budget = 0;
  effects_.records.clear();
  RenderPartSparkles(object_, wing, 7449, true, true);
  EXPECT_TRUE(effects_.records.empty()) << "a spent budget stops the loop";
}

}  // namespace part_object_test
}  // namespace qx::world
