#include "world/mesh/ItemSpecialRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "assets/MeshRenderFlags.h"
#include "platform/DataFileSystem.h"
#include "platform/Random.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

using test::RecordedPass;
using Light = std::array<float, 3>;

constexpr double kTime = 1234.0;
// At t = 1234: dn = ((1000 - 1234) rem 1001) / 1000, up = (1234 rem 2000) * 0.0005.
constexpr float kDn = -0.234f;
constexpr float kUp = 0.617f;

constexpr float kAlpha = 0.9f;
constexpr int32_t kBlendMesh = 9;
constexpr float kLight = 0.7f;
constexpr float kU = 0.01f;
constexpr float kV = 0.02f;
constexpr int32_t kHiddenMesh = 4;
constexpr Light kTinted = {0.8f, 0.6f, 0.4f};
constexpr Light kWhite = {1.0f, 1.0f, 1.0f};

struct Overrides {
  float light = kLight;
  float u = kU;
  float v = kV;
  int32_t texture = -1;
  float alpha = kAlpha;
};

RecordedPass Mesh(int32_t mesh, int32_t flags, int32_t blendMesh, Light bodyLight, Overrides o = {}) {
  return {RecordedPass::kMesh, mesh, flags, o.alpha, blendMesh, o.light, o.u, o.v, o.texture,
          {bodyLight[0], bodyLight[1], bodyLight[2], 1.0f}};
}
RecordedPass Self(int32_t mesh, int32_t flags, Light bodyLight, Overrides o = {}) {
  return Mesh(mesh, flags, mesh, bodyLight, o);
}
RecordedPass Body(int32_t hiddenMesh, Light bodyLight) {
  return {RecordedPass::kBody, hiddenMesh, RenderFlag::Texture, kAlpha, kBlendMesh, kLight, kU, kV, -1,
          {bodyLight[0], bodyLight[1], bodyLight[2], 1.0f}};
}
RecordedPass Color(Light c) {
  RecordedPass pass;
  pass.kind = RecordedPass::kColor;
  pass.color = {c[0], c[1], c[2], 1.0f};
  return pass;
}

void ExpectPasses(const std::vector<RecordedPass>& actual, const std::vector<RecordedPass>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("pass " + std::to_string(i));
    const RecordedPass& a = actual[i];
    const RecordedPass& e = expected[i];
    EXPECT_EQ(a.kind, e.kind);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(a.color[k], e.color[k], 1e-5f);
    if (e.kind == RecordedPass::kColor) continue;
    EXPECT_EQ(a.mesh, e.mesh);
    EXPECT_EQ(a.flags, e.flags);
    EXPECT_EQ(a.blendMesh, e.blendMesh);
    EXPECT_EQ(a.texture, e.texture);
    EXPECT_NEAR(a.alpha, e.alpha, 1e-5f);
    EXPECT_NEAR(a.light, e.light, 1e-5f);
    EXPECT_NEAR(a.u, e.u, 1e-5f);
    EXPECT_NEAR(a.v, e.v, 1e-5f);
  }
}

class ItemSpecialRendererTest : public ::testing::Test {
 protected:
  ItemSpecialRendererTest() {
    savedTime_ = client::WorldTimeMs;
    client::WorldTimeMs = kTime;
    object_.Alpha = kAlpha;
    object_.BlendMesh = kBlendMesh;
    object_.BlendMeshLight = kLight;
    object_.BlendMeshTexCoordU = kU;
    object_.BlendMeshTexCoordV = kV;
    object_.HiddenMesh = kHiddenMesh;
    SetEntryLight(kTinted);
  }
  ~ItemSpecialRendererTest() override { client::WorldTimeMs = savedTime_; }

  void SetEntryLight(Light light) { model_.SetBodyLight(light.data()); }
  std::vector<RecordedPass> Run(int32_t recipe) {
    target_.passes.clear();
    RenderItemSpecial(model_, recipe, object_);
    return target_.passes;
  }
  static float P(float speed, float phase) { return client::PulseFromFrameTime(speed, phase, kTime); }

  test::RecordingMeshDrawTarget target_;
  BMD model_;
  world::OBJECT object_;
  double savedTime_ = 0.0;
};

// ---- Whole recipes -----------------------------------------------------------

struct RecipeCase {
  std::string name;
  int32_t recipe;
  std::vector<RecordedPass> passes;
};

std::vector<RecipeCase> RecipeCases() {
  const Light half = {0.5f, 0.5f, 1.0f};
  const Light warm = {1.0f, 0.9f, 0.5f};
  return {
      {"Recipe3MixesOwnAndObjectBlendMeshAndScrollsByDn", 3,
       {Color(kTinted), Mesh(0, 0x2, kBlendMesh, kTinted), Self(1, 0x42, kTinted),
        Mesh(2, 0x46, kBlendMesh, half, {.texture = 34007}), Self(3, 0x42, half, {.u = kDn})}},
      {"Recipe5GlowsAtFullLight", 5,
       {Color(kTinted), Mesh(0, 0x2, kBlendMesh, kTinted), Self(1, 0x42, kTinted, {.light = 1}),
        Self(2, 0x42, warm, {.light = 1, .u = kDn})}},
      {"Recipe16ScrollsTheLineTextureDown", 16,
       {Color(kTinted), Mesh(0, 0x2, kBlendMesh, kTinted), Self(1, 0x42, kTinted), Mesh(2, 0x2, kBlendMesh, kTinted),
        Self(3, 0x42, kTinted, {.v = -kUp, .texture = 34015})}},
      {"Recipe92ChromesMesh1InWhite", 92,
       {Color(kTinted), Mesh(0, 0x2, kBlendMesh, kTinted), Mesh(1, 0x2, kBlendMesh, kTinted),
        Self(1, 0x44, kWhite, {.texture = BITMAP_CHROME})}},
      {"Recipe13IsOnePlainBodyWithoutColour", 13, {Body(-1, kTinted)}},
      {"Recipe15IsOnePlainBodyWithoutColour", 15, {Body(-1, kTinted)}},
      {"NegativeRecipeDrawsTheBodyWithTheHiddenMesh", -1, {Body(kHiddenMesh, kTinted)}},
      {"Recipe106IsPastTheTable", 106, {Body(kHiddenMesh, kTinted)}},
      {"Recipe1000IsPastTheTable", 1000, {Body(kHiddenMesh, kTinted)}},
      {"Recipe1002IsPastTheStaffRecipe", 1002, {Body(kHiddenMesh, kTinted)}},
  };
}

class ItemSpecialRecipeTest : public ItemSpecialRendererTest, public ::testing::WithParamInterface<RecipeCase> {};

TEST_P(ItemSpecialRecipeTest, IssuesExactlyTheRecipesPasses) {
  ExpectPasses(Run(GetParam().recipe), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Recipes, ItemSpecialRecipeTest, ::testing::ValuesIn(RecipeCases()), test::CaseName());

// ---- Time, pulse and chance terms --------------------------------------------

TEST_F(ItemSpecialRendererTest, Recipe17PulsesMesh1ByFrameTime) {
  const std::vector<RecordedPass> passes = Run(17);
  ASSERT_EQ(passes.size(), 4u);
  EXPECT_NEAR(passes[2].light, P(-4, 0) + 0.3f, 1e-5f);
  EXPECT_NEAR(passes[3].v, kUp, 1e-5f);
}

TEST_F(ItemSpecialRendererTest, Recipe98FlickersByTheGameRandomGenerator) {
  client::SeedRandom(7);
  client::RandomGenerator expected(7);
  const float light = static_cast<float>(expected.Next() % 20) / 32.5f + 0.8f;
  const std::vector<RecordedPass> passes = Run(98);
  ASSERT_EQ(passes.size(), 3u);
  EXPECT_NEAR(passes[2].light, light, 1e-5f);
}

TEST_F(ItemSpecialRendererTest, Recipe8PicksTheLightningFrameByTimeModuloThree) {
  const struct {
    double time;
    int32_t texture;
  } cases[] = {{3000.0, 32389}, {3001.0, 32390}, {3002.0, 32391}};
  for (const auto& c : cases) {
    client::WorldTimeMs = c.time;
    const std::vector<RecordedPass> draws = [&] {
      Run(8);
      return target_.Draws();
    }();
    ASSERT_GE(draws.size(), 6u);
    EXPECT_EQ(draws[5].mesh, 4);
    EXPECT_EQ(draws[5].texture, c.texture) << "time " << c.time;
  }
}

// ---- Recipes that look at the entry light ------------------------------------

TEST_F(ItemSpecialRendererTest, Recipe57DrawsMesh0WhenWhiteAndMesh6WhenTinted) {
  SetEntryLight(kWhite);
  Run(57);
  EXPECT_EQ(target_.Draws().front().mesh, 0);
  SetEntryLight(kTinted);
  Run(57);
  EXPECT_EQ(target_.Draws().front().mesh, 6);
  EXPECT_EQ(target_.passes.front().kind, RecordedPass::kColor);
  EXPECT_FLOAT_EQ(target_.passes.front().color[1], 1.0f) << "the batch colour is white for the first mesh";
}

TEST_F(ItemSpecialRendererTest, Recipe56DrawsTheGlowAndMetalLayersTwiceWhenTinted) {
  const auto count = [this](int32_t mesh, int32_t flags) {
    int n = 0;
    for (const RecordedPass& pass : target_.Draws()) n += pass.mesh == mesh && pass.flags == flags;
    return n;
  };
  const int32_t metalGlow = RenderFlag::Texture | RenderFlag::Bright | RenderFlag::Chrome2;
  SetEntryLight(kTinted);
  Run(56);
  EXPECT_EQ(count(3, 0x46), 2);
  EXPECT_EQ(count(4, metalGlow), 2);
  EXPECT_EQ(target_.Draws().front().kind, RecordedPass::kMesh);

  SetEntryLight(kWhite);
  Run(56);
  EXPECT_EQ(count(3, 0x46), 1);
  EXPECT_EQ(count(4, metalGlow), 1);
  EXPECT_EQ(target_.Draws().front().kind, RecordedPass::kBody) << "a white item starts with the full body";
}

TEST_F(ItemSpecialRendererTest, Recipe72DrawsEverythingOfRecipe73AfterItsOwnTwoPasses) {
  const std::vector<RecordedPass> own = Run(73);
  SetEntryLight(kTinted);
  const std::vector<RecordedPass> extended = Run(72);
  ASSERT_EQ(extended.size(), own.size() + 3) << "its own colour step and two passes";
  EXPECT_EQ(extended[1].mesh, 0);
  EXPECT_EQ(extended[2].mesh, 1);
  EXPECT_EQ(extended[2].blendMesh, 1);
  ExpectPasses(std::vector<RecordedPass>(extended.begin() + 3, extended.end()), own);
}

TEST_F(ItemSpecialRendererTest, Recipe38DimsGreenAndBlueOfTheBodyLight) {
  Run(38);
  const std::vector<RecordedPass> draws = target_.Draws();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].blendMesh, -1);
  EXPECT_NEAR(draws[2].color[0], 0.8f, 1e-5f);
  EXPECT_NEAR(draws[2].color[1], 0.18f, 1e-5f);
  EXPECT_NEAR(draws[2].color[2], 0.12f, 1e-5f);
}

TEST_F(ItemSpecialRendererTest, MetalLayersGlowWhiteThenTintAndKeepTheBodyLight) {
  RenderMetalLayers(model_, object_, 2, 255, 0, 51);
  const Light tint = {1.0f, 0.0f, 0.2f};
  ExpectPasses(target_.passes, {Self(2, 0x242, kWhite), Self(2, 0x44, tint, {.texture = BITMAP_CHROME}),
                                Self(2, 0x48, tint, {.texture = BITMAP_SHINY})});
  EXPECT_FLOAT_EQ(model_.BodyLight[1], kTinted[1]);
}

// ---- Recipe 1001 --------------------------------------------------------------

TEST_F(ItemSpecialRendererTest, StaffRecipeWithoutItsImagesDrawsThePlainBodyAndTriesAgain) {
  test::TempGameFolder folder;
  client::data::ClearPathCache();
  CGlobalBitmap& bitmaps = CGlobalBitmap::GetInstance();
  const int32_t before = bitmaps.LastAutoIndex();
  ExpectPasses(Run(kItemSpecialStaffRecipe), {Body(kHiddenMesh, kTinted)});
  const int32_t afterFirst = bitmaps.LastAutoIndex();
  ExpectPasses(Run(kItemSpecialStaffRecipe), {Body(kHiddenMesh, kTinted)});
  // Every failed automatic load still takes a number, so the counter shows
  // that both images were asked for again.
  EXPECT_EQ(afterFirst - before, 2);
  EXPECT_EQ(bitmaps.LastAutoIndex() - afterFirst, 2);
  EXPECT_FLOAT_EQ(model_.BodyLight[0], kTinted[0]);
  bitmaps.UnloadAllImages();
}

// ---- Through the mesh drawing ---------------------------------------------------

TEST(ItemSpecialCaptureTest, RecipePassesReachTheModelDrawCaptureOfAResidentModel) {
  test::MeshTestModel m;
  for (int i = 0; i < 3; ++i) m.AddSquare(m.AddMesh(i, 32500), -1, -1, 1, 1, 0);
  m.model.GpuState = 4;
  m.model.SetBodyLight(kTinted.data());
  world::OBJECT object;
  test::RecordingModelBackend backend;
  client::graphics::ResetModelBatchColor();

  RenderItemSpecial(m.model, 16, object);

  std::vector<int32_t> meshes;
  for (const test::CapturedMeshDraw& draw : backend.draws) meshes.push_back(draw.args.meshIndex);
  EXPECT_EQ(meshes, (std::vector<int32_t>{0, 1, 2})) << "mesh 3 of the recipe is missing from this model";
  ASSERT_FALSE(backend.draws.empty());
  EXPECT_FLOAT_EQ(backend.draws[0].batchColor[1], kTinted[1]) << "the opening colour step";
  EXPECT_EQ(backend.draws[1].args.blendMesh, 1);
  client::graphics::ResetModelBatchColor();
}

}  // namespace
}  // namespace qx::assets
