/*
 * Checks which draw passes world::RenderItemSpecial issues for a recipe number, with a recording
 * target in place of real drawing. The fixture fixes the world time, the object's values and the
 * entry light; Run then clears the target, renders one recipe and returns its passes. Some recipes
 * are spelled out pass by pass through small builder functions, and each recipe of the table is
 * also printed as text, hashed and held against a recorded digest. Other tests probe single terms.
 * World time, random numbers, batch colour and loaded images are global, so their order of setup
 * and restoring matters.
 */
#include "world/mesh/ItemSpecialRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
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
#include "world/character/CharacterRecords.h"

namespace qx::assets {
namespace {

using test::RecordedPass;
using Light = std::array<float, 3>;

// kDn, kUp and P() hold only while WorldTimeMs has this value; a test that moves the clock has to
// bring its own expectations.
constexpr double kTime = 1234.0;
// At t = 1234: dn = ((1000 - 1234) rem 1001) / 1000, up = (1234 rem 2000) * 0.0005.
constexpr float kDn = -0.234f;
constexpr float kUp = 0.617f;

constexpr float kAlpha = 0.9f;
// The mesh passes written out in RecipeCases use meshes 0 to 3, so 9 shows at once whether a pass
// took the object's blend mesh or blends with its own index.
constexpr int32_t kBlendMesh = 9;
constexpr float kLight = 0.7f;
constexpr float kU = 0.01f;
constexpr float kV = 0.02f;
// Must differ from -1: that is how a body pass taking the object's hidden mesh is told from
// recipes 13 and 15, which are expected to pass -1.
constexpr int32_t kHiddenMesh = 4;
// Three different channels, none of them 1, so a swapped channel or a light replaced by white
// changes the recorded colour.
constexpr Light kTinted = {0.8f, 0.6f, 0.4f};
constexpr Light kWhite = {1.0f, 1.0f, 1.0f};

// What a pass carries when its recipe changes nothing: the values the fixture puts into the
// object, and -1 for no texture of its own. A case names just the fields that differ. Designated
// initializers must follow the order of declaration, so .u or .v comes before .texture.
struct Overrides {
  float light = kLight;
  float u = kU;
  float v = kV;
  int32_t texture = -1;
  float alpha = kAlpha;
};

// The initializer is positional and has to follow the field order of RecordedPass. The fourth
// colour component is fixed at 1, since a body light has three channels only.
RecordedPass Mesh(int32_t mesh, int32_t flags, int32_t blendMesh, Light bodyLight, Overrides o = {}) {
  return {RecordedPass::kMesh, mesh, flags, o.alpha, blendMesh, o.light, o.u, o.v, o.texture,
          {bodyLight[0], bodyLight[1], bodyLight[2], 1.0f}};
}
// A pass whose blend mesh is the drawn mesh itself: Self(3, ...) expects blendMesh 3, where
// Mesh(3, ..., kBlendMesh, ...) expects 9.
RecordedPass Self(int32_t mesh, int32_t flags, Light bodyLight, Overrides o = {}) {
  return Mesh(mesh, flags, mesh, bodyLight, o);
}
// A body pass has no mesh of its own, so its mesh field holds the hidden mesh instead.
RecordedPass Body(int32_t hiddenMesh, Light bodyLight) {
  return {RecordedPass::kBody, hiddenMesh, RenderFlag::Texture, kAlpha, kBlendMesh, kLight, kU, kV, -1,
          {bodyLight[0], bodyLight[1], bodyLight[2], 1.0f}};
}
// Fills in the kind and the colour alone; ExpectPasses compares nothing else for a colour step.
RecordedPass Color(Light c) {
  RecordedPass pass;
  pass.kind = RecordedPass::kColor;
  pass.color = {c[0], c[1], c[2], 1.0f};
  return pass;
}

// The size check comes first because the loop indexes both lists with one counter. A failed ASSERT
// leaves this helper only, so the calling test goes on with its next statement.
void ExpectPasses(const std::vector<RecordedPass>& actual, const std::vector<RecordedPass>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("pass " + std::to_string(i));
    const RecordedPass& a = actual[i];
    const RecordedPass& e = expected[i];
    EXPECT_EQ(a.kind, e.kind);
    // Colour is compared before the kind is looked at, as it counts for colour steps and draws
    // alike. The tolerance absorbs rounding in the recipe's arithmetic.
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
    // The clock is a global read by the recipes, so its old value is kept and put back in the
    // destructor, even after a failed test.
    client::WorldTimeMs = kTime;
    object_.Alpha = kAlpha;
    object_.BlendMesh = kBlendMesh;
    object_.BlendMeshLight = kLight;
    object_.BlendMeshTexCoordU = kU;
    object_.BlendMeshTexCoordV = kV;
    object_.HiddenMesh = kHiddenMesh;
    // Each test starts tinted; one that needs white calls SetEntryLight itself before Run.
    SetEntryLight(kTinted);
  }
  ~ItemSpecialRendererTest() override { client::WorldTimeMs = savedTime_; }

  void SetEntryLight(Light light) { model_.SetBodyLight(light.data()); }
  // Returns a copy of the passes of this run alone. They also stay in target_ until the next Run,
  // which lets a test call target_.Draws() afterwards to get them without colour steps.
  std::vector<RecordedPass> Run(int32_t recipe) {
    target_.passes.clear();
    world::RenderItemSpecial(model_, recipe, object_);
    return target_.passes;
  }
  // Takes kTime and not the current WorldTimeMs, so it matches a recipe only in tests that leave
  // the clock as the constructor set it.
  static float P(float speed, float phase) { return client::PulseFromFrameTime(speed, phase, kTime); }

  // RenderItemSpecial isn't handed this target as an argument; it has to be alive during the call
  // to receive the passes.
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

// In the multi-pass cases one Color step with the entry light comes first. Later changes of the
// body light, such as half and warm, show in the colour of the mesh passes and add no further
// Color step. Numbers outside the table (-1, 106, 1000 and 1002) fall back to a single body pass
// with the object's hidden mesh.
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

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ItemSpecialRecipeTest : public ItemSpecialRendererTest, public ::testing::WithParamInterface<RecipeCase> {};

TEST_P(ItemSpecialRecipeTest, IssuesExactlyTheRecipesPasses) {
  ExpectPasses(Run(GetParam().recipe), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Recipes, ItemSpecialRecipeTest, ::testing::ValuesIn(RecipeCases()), test::CaseName());

// ---- Every recipe, as it draws today ------------------------------------------

// The passes of one run as text: kind, mesh, flags, blend mesh, texture and the
// floats to the last bit of a float, so any change to a pass shows.
std::string PassText(const std::vector<RecordedPass>& passes) {
  std::string text;
  char line[256];
  for (const RecordedPass& p : passes) {
    // Nine significant digits are enough to give any two different floats different text. The
    // format is part of every recorded digest: changing a separator, a field or its order
    // invalidates the whole table.
    std::snprintf(line, sizeof line, "%d %d %#x %d %d %.9g %.9g %.9g %.9g | %.9g %.9g %.9g %.9g\n",
                  static_cast<int>(p.kind), p.mesh, static_cast<unsigned>(p.flags), p.blendMesh, p.texture, p.alpha,
                  p.light, p.u, p.v, p.color[0], p.color[1], p.color[2], p.color[3]);
    text += line;
  }
  return text;
}

// The 64-bit FNV-1a hash: xor the byte first, then multiply, letting the unsigned product wrap
// modulo 2^64. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended where
// char is signed.
uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// Each recipe is run at three times (the last past 2^31 ms, where the signed
// and unsigned time terms part) from a tinted and a white entry light, with
// the game's random generator seeded the same before every run; the digest
// of all six runs' passes is what the recipe drew when this table was made.
TEST_F(ItemSpecialRendererTest, EveryRecipeDrawsTheSamePassesAsWhenRecorded) {
  // clang-format off
  const uint64_t expected[world::kItemSpecialRecipeCount] = {
      0x6ff5615f97c228a5ull, 0x6ea2cdfd4c2217cfull, 0xcc2744e5df4af5ebull, 0xff4c090a456ec94bull,
      0x4a05b080e201d69bull, 0x308713b0db7a7e9full, 0x489450d18f3221ffull, 0x0ee1f956bc47e243ull,
      0x0fcb7f819c92e38bull, 0x22fb1534afe1cce1ull, 0x8ddaf70e5700bb89ull, 0x1864c7e6848204bfull,
      0x4e83a979d9ea1abbull, 0x41b57b4b91b6de4dull, 0x1af32225920d763full, 0x41b57b4b91b6de4dull,
      0x66a2e7ee24048d51ull, 0xc31a5750e5603259ull, 0xed057fd60abf73fbull, 0xe57a28d6bacf41b5ull,
      0x3bdb9405b5930617ull, 0x47976335b771898dull, 0xf779ceb182d37b3bull, 0xc2092a755f4170d5ull,
      0x5b1478aeb7741b57ull, 0xa5c47b178e18019full, 0x37f87bfa7f0c42a5ull, 0xbe919ef6e11ea46full,
      0x71c619e5428a3677ull, 0x8e257001db130181ull, 0xb429186f816041d1ull, 0xd12cde61a259710dull,
      0x9cc09910e4a3098bull, 0xc523396a7b91201bull, 0xa01ac05e32fc29edull, 0xbe69996ec22f5381ull,
      0x1de7ffc919bfa6f5ull, 0x49007fcda474ae45ull, 0x86e55daa47dc9a3full, 0xc604c04ab47f17d1ull,
      0xb4d72033c0e7a957ull, 0xd7563d01414af381ull, 0xef2c124abc2e537full, 0xc72ab0fdf65c575bull,
      0x411c36ae370899f5ull, 0xb162d32f4ad3ffe5ull, 0x6d2c247b19ff14a9ull, 0x296ecd11941153d7ull,
      0x36ae848ce4f0e01dull, 0x0cf82868719fcac1ull, 0xf6ace09e75846a09ull, 0xe40c5ced15d82c9bull,
      0x022394df0912b351ull, 0x3aa2080072678433ull, 0x3d7013bcc3aaf081ull, 0x6aed107f28a63209ull,
      0x3b0109b18fe68bdfull, 0xbabb3120cdcb910full, 0xf1f5377a871fdd42ull, 0x0e23d6de87c70bdfull,
      0xdac2befd7d4fa931ull, 0x0c6c3000c8e6094bull, 0x7a958df31c363831ull, 0x59e526ba9fd2e085ull,
      0xca70e3d83cd9b51dull, 0xb2286f2dcc90de27ull, 0xdfe2fdc2605330a1ull, 0x3c49c22e631cb75dull,
      0xdd88e0a7d95f2017ull, 0xbd2c84ba344d60efull, 0x83c6467a6276a31full, 0x22541fe72eca5275ull,
      0x39fa9d64b084ef5full, 0xf994550267cb6807ull, 0x220aa884901a8671ull, 0xe6939ecb4e97fa21ull,
      0x88037a5e3678755dull, 0x0a8475e08935bb17ull, 0x2a2d73439b72fb3dull, 0x0742b2f2432352e9ull,
      0x5d9af4d285fe390bull, 0x0522e59b4e4b1095ull, 0x07dd9e3e67b9623bull, 0x724ba3fc75a64433ull,
      0xd1b01f0e49832e7dull, 0xf4d97f019540a01full, 0x6c2958e315376435ull, 0x7a157126661707afull,
      0xcc796289a94f6ff3ull, 0xcc3173ea0d363dd9ull, 0x3487096e929a5d13ull, 0x454ab6a20a16ce37ull,
      0xa3ddef0569dbac93ull, 0x0359f0dcd80ad619ull, 0xefedcec7de822b89ull, 0x0fd5ee4d6cdb21d5ull,
      0x9dfeef2b134dc4dfull, 0x9bd4ec674c6dcff3ull, 0xe5c327d577c95dafull, 0x8a50c8e6838f2f91ull,
      0x8a50c8e6838f2f91ull, 0xe2b60057b3149699ull, 0x0b6c24711d373b2dull, 0xd8ad1a9b23db4bcbull,
      0xb33a5f627f31923bull, 0xdaf884b184614c4full,
  };
  // clang-format on
  const double times[] = {1234.0, 987654.5, 3000000123.0};
  // Two lights show both branches of recipes that test for a white entry light, such as 56 and 57.
  const Light lights[] = {kTinted, kWhite};
  for (int32_t recipe = 0; recipe < world::kItemSpecialRecipeCount; ++recipe) {
    std::string text;
    for (const double time : times) {
      for (const Light& light : lights) {
        client::WorldTimeMs = time;
        // Seeding inside the innermost loop makes each run independent: a recipe that starts to
        // draw more random numbers changes its own digest and not those of the recipes after it.
        client::SeedRandom(11);
        SetEntryLight(light);
        // The separator marks where a run ends. Without it, a pass moving from the end of one run
        // to the start of the next would leave the text, and so the digest, the same.
        text += PassText(Run(recipe)) + "--\n";
      }
    }
    // A digest tells only that something changed, so the full text is printed on failure. Recipes
    // that draw alike share a digest, as 13 and 15 do with their single plain body.
    EXPECT_EQ(Fnv1a(text), expected[recipe]) << "recipe " << recipe << " now draws:\n" << text;
  }
}

// ---- Time, pulse and chance terms --------------------------------------------

TEST_F(ItemSpecialRendererTest, Recipe17PulsesMesh1ByFrameTime) {
  const std::vector<RecordedPass> passes = Run(17);
  ASSERT_EQ(passes.size(), 4u);
  // The light is a pulse with speed -4 and phase 0, raised by 0.3. The index counts every recorded
  // step, colour steps included.
  EXPECT_NEAR(passes[2].light, P(-4, 0) + 0.3f, 1e-5f);
  EXPECT_NEAR(passes[3].v, kUp, 1e-5f);
}

TEST_F(ItemSpecialRendererTest, Recipe98FlickersByTheGameRandomGenerator) {
  client::SeedRandom(7);
  client::RandomGenerator expected(7);
  // A second generator with the same seed predicts the first number the recipe draws. The light
  // runs from 0.8 for remainder 0 to about 1.385 for remainder 19, so an extra draw ahead of this
  // one would shift the result.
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
  // 3000 divides by three and gives the first texture, 3001 leaves 1 and 3002 leaves 2, each
  // moving on by one texture number.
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
  // The light has to be set before each Run, because the recipe chooses its meshes from the body
  // light it finds on entry.
  SetEntryLight(kWhite);
  Run(57);
  EXPECT_EQ(target_.Draws().front().mesh, 0);
  SetEntryLight(kTinted);
  Run(57);
  EXPECT_EQ(target_.Draws().front().mesh, 6);
  EXPECT_EQ(target_.passes.front().kind, RecordedPass::kColor);
  // The entry light is tinted here with green at 0.6, so a green of 1 shows that the opening
  // colour doesn't come from the entry light.
  EXPECT_FLOAT_EQ(target_.passes.front().color[1], 1.0f) << "the batch colour is white for the first mesh";
}

TEST_F(ItemSpecialRendererTest, Recipe56DrawsTheGlowAndMetalLayersTwiceWhenTinted) {
  // Flags are compared for equality and not as a mask, so a layer with one more flag isn't
  // counted.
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
  // Both runs must start from the same light, or the shared passes couldn't be compared one to
  // one.
  SetEntryLight(kTinted);
  const std::vector<RecordedPass> extended = Run(72);
  ASSERT_EQ(extended.size(), own.size() + 3) << "its own colour step and two passes";
  EXPECT_EQ(extended[1].mesh, 0);
  EXPECT_EQ(extended[2].mesh, 1);
  EXPECT_EQ(extended[2].blendMesh, 1);
  // Index 0 is the colour step and 1 and 2 are the added draws, so the passes of recipe 73, its
  // own opening step included, start at 3.
  ExpectPasses(std::vector<RecordedPass>(extended.begin() + 3, extended.end()), own);
}

TEST_F(ItemSpecialRendererTest, Recipe38DimsGreenAndBlueOfTheBodyLight) {
  Run(38);
  const std::vector<RecordedPass> draws = target_.Draws();
  ASSERT_EQ(draws.size(), 4u);
  // This draw has no blend mesh, although the object supplies 9.
  EXPECT_EQ(draws[0].blendMesh, -1);
  // Red keeps its 0.8, while green and blue are scaled by 0.3: 0.6 becomes 0.18 and 0.4 becomes
  // 0.12.
  EXPECT_NEAR(draws[2].color[0], 0.8f, 1e-5f);
  EXPECT_NEAR(draws[2].color[1], 0.18f, 1e-5f);
  EXPECT_NEAR(draws[2].color[2], 0.12f, 1e-5f);
}

TEST_F(ItemSpecialRendererTest, MetalLayersGlowWhiteThenTintAndKeepTheBodyLight) {
  // The tint is given in bytes and divided by 255, so 255, 0 and 51 become 1, 0 and 0.2.
  world::RenderMetalLayers(model_, object_, 2, 255, 0, 51);
  const Light tint = {1.0f, 0.0f, 0.2f};
  ExpectPasses(target_.passes, {Self(2, 0x242, kWhite), Self(2, 0x44, tint, {.texture = BITMAP_CHROME}),
                                Self(2, 0x48, tint, {.texture = BITMAP_SHINY})});
  // Green is the telling channel: 0.6 on entry, 1 in the white layer and 0 in the tint, so a light
  // left over from either layer would show.
  EXPECT_FLOAT_EQ(model_.BodyLight[1], kTinted[1]);
}

// ---- Recipe 1001 --------------------------------------------------------------

TEST_F(ItemSpecialRendererTest, StaffRecipeWithoutItsImagesDrawsThePlainBodyAndTriesAgain) {
  test::TempGameFolder folder;
  // Paths looked up before the folder was swapped must be forgotten, so that the images are
  // searched for in the empty temporary folder.
  client::data::ClearPathCache();
  CGlobalBitmap& bitmaps = CGlobalBitmap::GetInstance();
  // The bitmap store is a singleton whose counter depends on earlier tests, so only differences
  // are checked.
  const int32_t before = bitmaps.LastAutoIndex();
  ExpectPasses(Run(world::kItemSpecialStaffRecipe), {Body(kHiddenMesh, kTinted)});
  const int32_t afterFirst = bitmaps.LastAutoIndex();
  ExpectPasses(Run(world::kItemSpecialStaffRecipe), {Body(kHiddenMesh, kTinted)});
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
  // Meshes 0 to 2 exist, while recipe 16 also asks for mesh 3. That pass is dropped on the way to
  // the backend.
  for (int i = 0; i < 3; ++i) m.AddSquare(m.AddMesh(i, 32500), -1, -1, 1, 1, 0);
  m.model.GpuState = 4;
  m.model.SetBodyLight(kTinted.data());
  world::OBJECT object;
  test::RecordingModelBackend backend;
  // The batch colour is global and outlives a test, so it is reset before the run and again at the
  // end.
  client::graphics::ResetModelBatchColor();

  world::RenderItemSpecial(m.model, 16, object);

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
