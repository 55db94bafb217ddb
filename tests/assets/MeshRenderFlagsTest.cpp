/*
 * Checks how render flag bits are turned into a texture coordinate mode, a render type and a
 * default texture, and which coordinates each mode then generates. The first table passes the same
 * flags to three functions, since mode and render type rank combined bits differently. The second
 * feeds a mode, a normal and a clock to the generator. Separate tests hold the bit masks and the
 * cycle chosen for a model index.
 */
#include "assets/MeshRenderFlags.h"

#include <gtest/gtest.h>

#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

// A mode of 0 stands for no generated coordinates, and a defaultTexture of -1 for no texture.
struct ModeCase {
  const char* name;
  int32_t flags;
  int32_t mode;
  int32_t renderType;
  int32_t defaultTexture;
};

class MeshRenderFlagsModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(MeshRenderFlagsModeTest, PicksModeRenderTypeAndTexture) {
  const ModeCase& c = GetParam();
  EXPECT_EQ(WinningTexCoordMode(c.flags), c.mode);
  EXPECT_EQ(GeneratedRenderType(c.flags), c.renderType);
  EXPECT_EQ(DefaultEffectTexture(c.flags), c.defaultTexture);
}

// Gloss | Chrome takes its mode from Chrome but its render type from Gloss, and Chrome8 | Chrome4
// splits the same way, so one priority order shared by both functions would fail. Without a
// generated bit the render type is still kRenderTypeChrome, so only the mode tells that case
// apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshRenderFlagsModeTest,
    ::testing::Values(
        ModeCase{"ChromeAlone", RenderFlag::Chrome, RenderFlag::Chrome, kRenderTypeChrome, BITMAP_CHROME},
        ModeCase{"MetalIsLastInOrder", RenderFlag::Metal | RenderFlag::Chrome6, RenderFlag::Chrome6,
                 kRenderTypeChrome, BITMAP_CHROME6},
        ModeCase{"GlossWinsTheRenderTypeButNotTheCoordinates", RenderFlag::Gloss | RenderFlag::Chrome,
                 RenderFlag::Chrome, kRenderTypeGloss, BITMAP_CHROME},
        ModeCase{"Chrome8BeforeChrome4ForTheRenderType", RenderFlag::Chrome8 | RenderFlag::Chrome4,
                 RenderFlag::Chrome4, kRenderTypeChrome8, BITMAP_CHROME2},
        ModeCase{"Chrome3SharesTheChrome2Texture", RenderFlag::Chrome3, RenderFlag::Chrome3, kRenderTypeChrome,
                 BITMAP_CHROME2},
        ModeCase{"Chrome5HasNoTexture", RenderFlag::Chrome5, RenderFlag::Chrome5, kRenderTypeChrome, -1},
        ModeCase{"FlameChromeTexture", RenderFlag::FlameChrome, RenderFlag::FlameChrome, kRenderTypeChrome,
                 BITMAP_FLAME_CHROME1},
        ModeCase{"NoGeneratedBit", RenderFlag::Texture, 0, kRenderTypeChrome, -1}),
    test::CaseName());

TEST(MeshRenderFlagsTest, MasksHoldExactlyTheirBits) {
  int32_t generated = 0;
  for (int32_t bit : {RenderFlag::Chrome, RenderFlag::Metal, RenderFlag::Chrome2, RenderFlag::Chrome3,
                      RenderFlag::Chrome4, RenderFlag::Chrome5, RenderFlag::Gloss, RenderFlag::Chrome6,
                      RenderFlag::Chrome7, RenderFlag::Chrome8, RenderFlag::FlameChrome}) {
    generated |= bit;
  }
  // Equality catches a bit missing from the mask as well as an extra one.
  EXPECT_EQ(generated, kGeneratedTexCoordMask);
  EXPECT_EQ(RenderFlag::Chrome3 | RenderFlag::Chrome4 | RenderFlag::Chrome5 | RenderFlag::Chrome7 |
                RenderFlag::Chrome8,
            kAlwaysAdditiveMask);
}

struct CoordCase {
  const char* name;
  int32_t mode;
  float n[3];
  double timeMs;
  float cycle;
  float u;
  float v;
};

class MeshRenderFlagsCoordTest : public ::testing::TestWithParam<CoordCase> {};

TEST_P(MeshRenderFlagsCoordTest, GeneratesTheTableValue) {
  const CoordCase& c = GetParam();
  float out[2] = {};
  GenerateTexCoord(c.mode, c.n, TexCoordClock{c.timeMs, c.cycle}, out);
  EXPECT_NEAR(out[0], c.u, 1e-4f);
  EXPECT_NEAR(out[1], c.v, 1e-4f);
}

// The Chrome row works out as 0.6 / 2 + 0.25 = 0.55 and 0.4 / 2 + 2 * 0.25 = 0.7. Chrome8 is given
// a time and a cycle that are not zero, so any dependence on them would show.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshRenderFlagsCoordTest,
    ::testing::Values(
        CoordCase{"ChromeAddsTheCycle", RenderFlag::Chrome, {0, 0.4f, 0.6f}, 0, 0.25f, 0.55f, 0.7f},
        // w = (2500 mod 5000) × 0.00024 − 0.4 = 0.2
        CoordCase{"Chrome2UsesTheFiveSecondWave", RenderFlag::Chrome2, {0.5f, 0.25f, 0.5f}, 2500, 0, 1.2f, 1.35f},
        CoordCase{"Chrome3IsTheLightDot", RenderFlag::Chrome3, {0, -1, -1}, 0, 0, 0.9f, 0.1f},
        CoordCase{"Chrome6RepeatsU", RenderFlag::Chrome6, {0.5f, 0, 0.5f}, 0, 0, 0.0f, 0.0f},
        CoordCase{"Chrome8IsTheNormal", RenderFlag::Chrome8, {0.3f, -0.2f, 0.9f}, 777, 0.5f, 0.3f, -0.2f},
        CoordCase{"MetalIsFixedByTheNormal", RenderFlag::Metal, {0, 0.2f, 0.4f}, 0, 0, 0.4f, 0.6f},
        // t = 0: c = 1, s = 0, d = x + z
        CoordCase{"Chrome4AtTimeZero", RenderFlag::Chrome4, {0.2f, 0.4f, 0.6f}, 0, 0.1f, 1.0f, -0.4f}),
    test::CaseName());

// 12500 ms is 2500 past a multiple of both 5000 and 10000: 2500 / 5000 = 0.5 and 2500 / 10000 =
// 0.25. A cycle that did not wrap would exceed 1.
TEST(MeshRenderFlagsTest, CycleDependsOnTheModel) {
  EXPECT_FLOAT_EQ(ModelTexCoordCycle(8717, 12500.0), 0.5f);
  EXPECT_FLOAT_EQ(ModelTexCoordCycle(8761, 12500.0), 0.25f);
  EXPECT_FLOAT_EQ(ModelTexCoordCycle(100, 12500.0), 0.25f);
}

}  // namespace
}  // namespace qx::assets
