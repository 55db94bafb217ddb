/*
 * Checks which passes a part is drawn with, depending on its level, options, buffs and the render
 * settings. Draw calls RenderPartEffect with the recording target in place and returns the passes,
 * which Expect compares in order by kind, flags and texture; colours and alpha are checked
 * separately. The crowd settings, custom wings, scene shimmer and draw target are global, so tests
 * that change them must put them back or rely on the fixture.
 */
#include "world/object/PartLevelPasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/FrameClock.h"
#include "graphics/ModelBatch.h"
#include "world/ItemWings.h"
#include "world/character/CharacterRecords.h"
#include "world/object/PartDrawState.h"
#include "world/object/PartTintPasses.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/object/PartDrawTestModels.h"
#include "tests/world/object/RecordingPartDrawServices.h"

namespace qx::world {
namespace part_level_passes_test {

using K = test::RecordedPass::Kind;

// One expected pass. The texture is -1 unless a case names one.
struct Pass {
  K kind;
  int flags;
  int texture = -1;
};

class PartLevelPassesTest : public ::testing::Test {
 protected:
  PartLevelPassesTest() {
    client::WorldTimeMs = 5000.0;
    // Must follow the line that sets the time, because the shimmer is computed from it and the
    // colour tests read the result.
    UpdateSceneShimmer(client::WorldTimeMs);
    // A cap of -1 leaves levels alone, while 0 makes every item draw as level 0.
    CrowdItemLevelCap = -1;
    CrowdHideGlow = 0;
    models_.PutAll({kPlain, 9532, 8717, 2849, 7454, 7485});
    object_.Type = kPlain;
    object_.Alpha = 1.0f;
    object_.BlendMesh = -1;
    object_.BlendMeshLight = 1.0f;
    object_.HiddenMesh = -1;
    object_.CastShadow = 1;
  }
  ~PartLevelPassesTest() override {
    // Clears the wings here as well, in case a test stops before its own clean-up.
    CGMItemWings::GetInstance().ClearWings();
    client::WorldTimeMs = 0.0;
  }

  std::vector<test::RecordedPass> Draw(int level, int flags = 2, int excellent = 0, int ancient = 0) {
    target_.passes.clear();
    const float light[3] = {1, 1, 1};
    // The level is passed from bit 3 upwards, so level 13 goes in as 104.
    RenderPartEffect(object_, object_.Type, light, 1.0f, level << 3, excellent, ancient, 0, flags);
    return target_.Draws();
  }

  static void Expect(const std::vector<test::RecordedPass>& got, const std::vector<Pass>& want) {
    // A failed ASSERT_EQ leaves only this helper, where it prevents reading past the shorter list.
    // The calling test carries on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].kind, want[i].kind);
      EXPECT_EQ(got[i].flags, want[i].flags);
      EXPECT_EQ(got[i].texture, want[i].texture);
    }
  }

  // A type whose level is not remapped: level 11 stays 11, so the tiers can be tested with the
  // levels as written.
  static constexpr int kPlain = 1400;
  part_draw_test_models::TestModels models_;
  part_draw_test_services::RecordingPartDrawServices services_;
  test::RecordingMeshDrawTarget target_;
  test::RecordingEffectSpawner effects_;
  OBJECT object_;
};

struct TierCase {
  const char* why;
  int level, renderLevel, flags, cap;
  std::vector<int> buffs;
  std::vector<Pass> passes;
};

TEST_F(PartLevelPassesTest, LevelTiersIssueBodyTintAndShinePassesInOrder) {
  // The render level limits how far the tiers go. Level 13 gets 0x1040 at render level 4, falls to
  // the 0x240 set at 3 and keeps only the body at 0. The 0x100 bit is added to every pass, turning
  // 0x44 into 0x144, whereas 0x400 removes the tiers altogether.
  const TierCase cases[] = {
      {"level 0: one plain body", 0, 4, 2, -1, {}, {{K::kBody, 2}}},
      {"level 3: shimmer body only", 3, 4, 2, -1, {}, {{K::kBody, 2}}},
      {"level 7: body and one mesh tint", 7, 1, 2, -1, {}, {{K::kBody, 2}, {K::kBody, 0x44}}},
      {"level 9", 9, 2, 2, -1, {}, {{K::kBody, 2}, {K::kBody, 0x44}, {K::kBody, 0x48}}},
      {"level 9 carries the 0x100 bit into its passes", 9, 2, 0x102, -1, {},
       {{K::kBody, 0x102}, {K::kBody, 0x144}, {K::kBody, 0x148}}},
      {"level 11", 11, 3, 2, -1, {}, {{K::kBody, 2}, {K::kBody, 0x240}, {K::kBody, 0x48}, {K::kBody, 0x44}}},
      {"level 13", 13, 4, 2, -1, {}, {{K::kBody, 2}, {K::kBody, 0x1040}, {K::kBody, 0x48}, {K::kBody, 0x44}}},
      {"render level 0 limits +13 to the 5..6 tier", 13, 0, 2, -1, {}, {{K::kBody, 2}}},
      {"render level 3 lowers +13 to the 11..12 tier", 13, 3, 2, -1, {},
       {{K::kBody, 2}, {K::kBody, 0x240}, {K::kBody, 0x48}, {K::kBody, 0x44}}},
      {"crowd cap 0 draws level 0", 15, 4, 2, 0, {}, {{K::kBody, 2}}},
      {"0x400 draws as level 0", 15, 4, 0x402, -1, {}, {{K::kBody, 0x402}}},
      {"buff 18: the translucent pass only, no shine", 13, 4, 2, -1, {18}, {{K::kBody, 0x4040, 32216}}},
      {"buff 55 tints the body, no tiers", 13, 4, 2, -1, {55}, {{K::kBody, 2}}},
  };
  for (const TierCase& c : cases) {
    SCOPED_TRACE(c.why);
    services_.renderLevel = c.renderLevel;
    CrowdItemLevelCap = c.cap;
    // The object is shared by all cases, so a buff left from the one before would change the
    // passes of the next.
    object_.Buffs.ClearBuffs();
    for (int b : c.buffs) object_.Buffs.RegisterBuff(b);
    Expect(Draw(c.level, c.flags), c.passes);
  }
}

TEST_F(PartLevelPassesTest, BodyLightOfTheShimmerTiers) {
  // The shimmer scales the body colour in the two lower tiers. A shimmer of 0.5 would give level 3
  // a red of 0.5 and a green of 0.3, and level 5 a red of 0.25 and a blue of 0.5. Level 7 uses a
  // fixed 0.8 instead.
  const float g = SceneShimmer;
  Draw(3);
  ASSERT_EQ(target_.Draws().size(), 1u);
  EXPECT_FLOAT_EQ(target_.Draws()[0].color[0], g);
  EXPECT_FLOAT_EQ(target_.Draws()[0].color[1], 0.6f * g);
  Draw(5);
  EXPECT_FLOAT_EQ(target_.Draws()[0].color[0], 0.5f * g);
  EXPECT_FLOAT_EQ(target_.Draws()[0].color[2], g);
  Draw(7);
  EXPECT_FLOAT_EQ(target_.Draws()[0].color[0], 0.8f) << "body at 0.8 of the light";
}

TEST_F(PartLevelPassesTest, ShineExtendedPassShadowAndWings) {
  // The excellent option adds one 0x42 pass to the plain body. Hiding the glow or lowering the
  // render level to 0 each removes it, so both are put back before the next check.
  Expect(Draw(0, 2, 1), {{K::kBody, 2}, {K::kBody, 0x42}});
  CrowdHideGlow = 1;
  Expect(Draw(0, 2, 1), {{K::kBody, 2}});
  CrowdHideGlow = 0;
  services_.renderLevel = 0;
  {
    SCOPED_TRACE("no shine at render level 0");
    Expect(Draw(0, 2, 1), {{K::kBody, 2}});
  }
  services_.renderLevel = 4;
  Expect(Draw(0, 2, 0, 12033), {{K::kBody, 2}, {K::kBody, 0x80040, 32274}});
  // Wings are registered by type less 1304, which is 96 for this part.
  CGMItemWings::GetInstance().SetWing(kPlain - 1304, CustomWingEntry{});
  {
    SCOPED_TRACE("a custom wing draws at level 0");
    Expect(Draw(13), {{K::kBody, 2}});
  }
  // The wing has to go first, so that the shadow results below come from the ordinary path.
  CGMItemWings::GetInstance().ClearWings();
  object_.DrawAsShadow = 2;
  // The shadow replaces the body and all its level passes, even at level 13. Without CastShadow
  // nothing is drawn at all.
  Expect(Draw(13), {{K::kShadow, 0}});
  object_.CastShadow = 0;
  Expect(Draw(13), {});
}

// The batch colour a draw target sets is the frame's model-batch colour, as
// the client's own target sets it; the draws themselves are left out.
class BatchColourTarget final : public assets::IMeshDrawTarget {
 public:
  void DrawMesh(assets::BMD&, int32_t, int32_t, float, int32_t, float, float, float, int32_t) override {}
  void DrawBody(assets::BMD&, int32_t, float, int32_t, float, float, float, int32_t, int32_t) override {}
  void SetBatchColor(float r, float g, float b, float a) override {
    client::graphics::SetModelBatchColor(r, g, b, a);
    ++colours;
  }
  int colours = 0;
};

// A shadow pass leaves no black behind: after it (drawn, or left out as for
// an object that casts none, a dropped item), the model draws that follow
// in the batch take their own colours instead of the shadow's black.
TEST_F(PartLevelPassesTest, AShadowPassLeavesNoBlackForTheDrawsAfterIt) {
  BatchColourTarget colours;
  assets::SetMeshDrawTarget(&colours);
  for (const int castShadow : {1, 0}) {
    SCOPED_TRACE(castShadow);
    client::graphics::ResetModelBatchColor();
    object_.DrawAsShadow = 1;
    object_.CastShadow = static_cast<uint8_t>(castShadow);
    const int before = colours.colours;
    const float light[3] = {1, 1, 1};
    // Called directly because Draw would read the passes of target_, which is not installed at
    // this point.
    RenderPartEffect(object_, object_.Type, light, 1.0f, 0, 0, 0, 0, 2);
    // Shows that a colour really was set, since otherwise the check below would pass without
    // testing the reset.
    EXPECT_GT(colours.colours, before) << "the shadow sets its black";
    float colour[4] = {};
    EXPECT_FALSE(client::graphics::GetModelBatchColor(colour))
        << "left at " << colour[0] << "," << colour[1] << "," << colour[2] << "," << colour[3];
  }
  // The local target ends with this test, so the installed pointer must go back to the fixture's
  // target first.
  assets::SetMeshDrawTarget(&target_);
  object_.DrawAsShadow = 0;
  object_.CastShadow = 1;
}

TEST_F(PartLevelPassesTest, AncientShineTintsWithTheFixedBlue) {
  client::WorldTimeMs = 1000.0;
  const auto passes = Draw(0, 2, 0, 1);
  Expect(passes, {{K::kBody, 2}, {K::kBody, 0x840}});
  EXPECT_FLOAT_EQ(passes[1].color[2], 1.0f);
  // The alpha swings with the time in seconds: at 1000 ms it is sin(1) * 0.5 + 0.4, about 0.82.
  EXPECT_FLOAT_EQ(passes[1].alpha, std::sin(1.0f) * 0.5f + 0.4f);
}

TEST_F(PartLevelPassesTest, LevelRemapTable) {
  struct Case {
    // The level is given plainly here, not shifted as for RenderPartEffect. The same type can jump
    // between neighbouring levels, as 8489 does from 12 at level 6 to 13 at level 7.
    int type, level, t;
  } cases[] = {{3359, 0, 0}, {3359, 4, 9}, {7448, 15, 0}, {7463, 0, 8}, {7455, 3, 9}, {8489, 6, 12},
               {8489, 7, 13}, {9528, 12, 9}, {9528, 13, 13}, {9532, 7, -1}, {9533, 5, 4}, {9536, 2, 9},
               {1400, 11, 11}};
  for (const Case& c : cases) EXPECT_EQ(RemapPartLevel(c.type, c.level), c.t) << c.type << " at " << c.level;
  object_.Type = 9532;
  {
    SCOPED_TRACE("t = -1 draws like level 0");
    Expect(Draw(7), {{K::kBody, 2}});
  }
}

TEST_F(PartLevelPassesTest, TwoMeshTintAndPerModelRules) {
  // Replaces the fixture's model of four meshes with one of two, as the extra mesh tint belongs to
  // the two-mesh case.
  models_.Put(8717, 2);
  object_.Type = 8717;
  Expect(Draw(5), {{K::kBody, 2}, {K::kMesh, 0x44, 32042}});
  {
    SCOPED_TRACE("0x400 skips the two-mesh tint");
    Expect(Draw(5, 0x402), {{K::kBody, 0x402}});
  }
  object_.Type = 2849;
  const auto passes = Draw(0);
  Expect(passes, {{K::kBody, 2, 32042}, {K::kBody, 2}});
  // The textured body comes first and is drawn brighter than full light.
  EXPECT_FLOAT_EQ(passes[0].color[2], 1.5f);
}

TEST_F(PartLevelPassesTest, BoneDecorationsSkipBonesTheModelLacks) {
  object_.Type = 7485;
  Draw(0);
  const size_t shortModelSprites = effects_.records.size();
  EXPECT_EQ(shortModelSprites, 2u) << "only bones 7 and 6 exist in an 8-bone model";
  // Draw clears only the mesh passes, so the sprites of the first model have to be dropped by
  // hand.
  effects_.records.clear();
  models_.Put(7485, 4, 60);
  Draw(0);
  EXPECT_EQ(effects_.records.size(), 28u);
}

TEST_F(PartLevelPassesTest, TintPassesColourAndSkip) {
  assets::BMD& m = *FindLoadedModel(kPlain);
  target_.passes.clear();
  // The tint passes are called without RenderPartEffect, so no level or render setting takes part.
  // The last result, 0x144 less 0x100, is 0x44.
  RenderPartMeshTintPass(m, object_, 831, 1.0f, 0x144, 1.0f, -1, -1);
  ASSERT_EQ(target_.Draws().size(), 1u);
  EXPECT_EQ(target_.Draws()[0].flags, 0x44) << "831 drops the 0x100 bit";
  EXPECT_FLOAT_EQ(target_.Draws()[0].color[0], 1.0f);
  EXPECT_FLOAT_EQ(target_.Draws()[0].color[1], 0.1f);
  target_.passes.clear();
  // The light passed in is 0.5, so a red of 1.0 can only come from the flag.
  RenderPartTintPass(m, object_, 2338, 0.5f, 0x10, 0.5f, -1);
  EXPECT_FLOAT_EQ(target_.Draws()[0].color[0], 1.0f) << "0x10 draws white";
  target_.passes.clear();
  RenderPartMeshTintPass(m, object_, 7900, 1.0f, 0x44, 1.0f, -1, -1);
  // The model has four meshes and the first is skipped, which leaves three draws.
  EXPECT_EQ(target_.Draws().size(), 3u) << "mesh 0 of 7900 is black and skipped";
  // Starts from a value other than -1, so that the change made by type 2335 can be seen. These
  // passes alter the object itself, and the new values stay after the call.
  object_.HiddenMesh = 4;
  RenderPartMeshTintPass(m, object_, 2335, 1.0f, 0x44, 1.0f, -1, -1);
  EXPECT_EQ(object_.HiddenMesh, -1) << "2335 leaves HiddenMesh at -1";
  RenderPartMeshTintPass(m, object_, 3894, 1.0f, 0x44, 1.0f, -1, -1);
  EXPECT_EQ(object_.BlendMesh, 1) << "3894 leaves BlendMesh at 1";
}

}  // namespace part_level_passes_test
}  // namespace qx::world
