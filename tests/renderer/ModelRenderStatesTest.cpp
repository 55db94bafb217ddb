/*
 * Checks how the render flags, texture, blend mesh, alphas and light switch of a draw are turned
 * into one render state. A table of cases feeds ClassifyModelRenderState and compares the result
 * field by field, with the flag values written as plain numbers so that a changed bit shows up as
 * a failure. Two smaller tests cover the single-flag bytes of the state and the upper bound of the
 * kinds.
 */
#include "renderer/ModelRenderStates.h"

#include <gtest/gtest.h>

#include "tests/support/TestCaseName.h"

namespace qx::client::graphics::render3d {
namespace {

using K = ModelRenderStateKind;

// Filled by position in the table below, so the order of the fields must not change without the
// table.
struct Expected {
  K kind;
  int32_t effectFlag;
  // -1 means no texture is chosen. Some effects fill in a default when the input has none, such as
  // 32042 for flag 0x4, while a given texture like 55 is kept. Shadow, Color and Bright give -1
  // even when the input names texture 7.
  int32_t texture;
  uint32_t chromeVariant;
  // Going by the cases below, 0 is no special blending, 1 additive, 4 subtractive and 5 light map.
  uint32_t blendClass;
  uint8_t depthTest, depthWrite, translucent, textured, lit;
};

struct ClassifyCase {
  const char* name;
  // A blendMesh of -2 blends the whole model, and -1 is the ordinary case. The limit for alpha is
  // 0.99: a textured draw at exactly 0.99 still counts as opaque, whereas a shadow whose colour
  // alpha is 0.99 is already translucent.
  ModelRenderStateInput input;  // flags, texture, blendMesh, alpha, colorAlpha, enableLight
  Expected expected;
};

class ClassifyModelRenderStateTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyModelRenderStateTest, GivesTheStateOfTheFlags) {
  const ClassifyCase& c = GetParam();
  const ModelRenderState s = ClassifyModelRenderState(c.input);
  const Expected& e = c.expected;
  EXPECT_EQ(s.kind, e.kind);
  EXPECT_EQ(s.effectFlag, e.effectFlag);
  EXPECT_EQ(s.texture, e.texture);
  EXPECT_EQ(s.chromeVariant, e.chromeVariant);
  EXPECT_EQ(s.blendClass, e.blendClass);
  EXPECT_EQ(s.depthTest, e.depthTest);
  EXPECT_EQ(s.depthWrite, e.depthWrite);
  EXPECT_EQ(s.translucent, e.translucent);
  EXPECT_EQ(s.textured, e.textured);
  EXPECT_EQ(s.lit, e.lit);
  // The input flags come back whole even where effectFlag is narrowed: 0x42 gives effectFlag 0x2
  // but renderFlags 0x42.
  EXPECT_EQ(s.renderFlags, c.input.renderFlags);
}

// Many cases set two competing flags to fix which one wins. 0x21 gives Shadow and not Color, 0xC
// stays Metal but takes the texture of Chrome, and 0x94 gives blend class 4 and not 5. An alpha of
// 0.5 makes flag 0x4 translucent, but not 0x4000, whose blend class is already 1.
INSTANTIATE_TEST_SUITE_P(
    Flags, ClassifyModelRenderStateTest,
    ::testing::Values(
        ClassifyCase{"PlainTextureKeepsItsTextureAndLight", {0x2, 7, -1, 1.0f, 1.0f, 1},
                     {K::Texture, 0x2, 7, 0, 0, 1, 1, 0, 1, 1}},
        ClassifyCase{"TextureWithBrightIsAdditive", {0x42, 7, -1, 1.0f, 1.0f, 0},
                     {K::Texture, 0x2, 7, 0, 1, 1, 1, 0, 1, 0}},
        ClassifyCase{"TextureWithDepthTestOffDisablesDepthTest", {0x2002, 7, -1, 1.0f, 1.0f, 0},
                     {K::Texture, 0x2, 7, 0, 0, 0, 1, 0, 1, 0}},
        ClassifyCase{"ShadowWinsOverColour", {0x21, 7, -1, 1.0f, 1.0f, 1},
                     {K::Shadow, 0x20, -1, 0, 0, 1, 0, 0, 0, 0}},
        ClassifyCase{"ShadowColourAlphaExactly099IsTranslucent", {0x20, 7, -1, 1.0f, 0.99f, 0},
                     {K::Shadow, 0x20, -1, 0, 0, 1, 0, 1, 0, 0}},
        ClassifyCase{"AlphaExactly099IsNotTranslucent", {0x2, 7, -1, 0.99f, 1.0f, 0},
                     {K::Texture, 0x2, 7, 0, 0, 1, 1, 0, 1, 0}},
        ClassifyCase{"AlphaBelow099IsTranslucent", {0x2, 7, -1, 0.5f, 1.0f, 0},
                     {K::Texture, 0x2, 7, 0, 0, 1, 1, 1, 1, 0}},
        ClassifyCase{"ColourWithSubtractIsSubtractive", {0x81, 7, -1, 1.0f, 1.0f, 1},
                     {K::Color, 0x1, -1, 0, 4, 1, 1, 0, 0, 0}},
        ClassifyCase{"MetalAloneGetsTheShinyTexture", {0x8, -1, -1, 1.0f, 1.0f, 0},
                     {K::Metal, 0x4, 32113, 11, 0, 1, 1, 0, 1, 1}},
        ClassifyCase{"MetalWithChromeStaysMetalButTakesTheChromeTexture", {0xC, -1, -1, 1.0f, 1.0f, 0},
                     {K::Metal, 0x4, 32042, 11, 0, 1, 1, 0, 1, 1}},
        ClassifyCase{"Chrome5AloneIsAdditiveWithoutDefaultTexture", {0x4000, -1, -1, 1.0f, 1.0f, 0},
                     {K::Chrome5, 0x4, -1, 5, 1, 1, 1, 0, 1, 1}},
        ClassifyCase{"ChromeWithLightMapBecomesLightMap", {0x14, -1, -1, 1.0f, 1.0f, 0},
                     {K::LightMap, 0x4, 32042, 1, 5, 1, 1, 0, 1, 1}},
        ClassifyCase{"SubtractBeatsLightMapForChrome", {0x94, -1, -1, 1.0f, 1.0f, 0},
                     {K::Chrome, 0x4, 32042, 1, 4, 1, 1, 0, 1, 1}},
        ClassifyCase{"ChromeKeepsAGivenTexture", {0x4, 55, -1, 1.0f, 1.0f, 0},
                     {K::Chrome, 0x4, 55, 1, 0, 1, 1, 0, 1, 1}},
        ClassifyCase{"TranslucentChromeOnlyWithoutBlendClass", {0x4, -1, -1, 0.5f, 1.0f, 0},
                     {K::Chrome, 0x4, 32042, 1, 0, 1, 1, 1, 1, 1}},
        ClassifyCase{"AdditiveChromeIsNeverTranslucent", {0x4000, -1, -1, 0.5f, 1.0f, 0},
                     {K::Chrome5, 0x4, -1, 5, 1, 1, 1, 0, 1, 1}},
        ClassifyCase{"GlossTakesItsOwnEffectFlag", {0x8000, -1, -1, 1.0f, 1.0f, 0},
                     {K::Gloss, 0x8000, -1, 10, 0, 1, 1, 0, 1, 1}},
        ClassifyCase{"Chrome8UsesTheTwoLineTexture", {0x80000, -1, -1, 1.0f, 1.0f, 0},
                     {K::Chrome8, 0x80000, 32274, 8, 1, 1, 1, 0, 1, 1}},
        ClassifyCase{"Chrome4UsesChrome2Texture", {0x1000, -1, -1, 1.0f, 1.0f, 0},
                     {K::Chrome4, 0x1000, 32216, 4, 1, 1, 1, 0, 1, 1}},
        ClassifyCase{"FlameChromeUsesTheFlameTexture", {0x100000, -1, -1, 1.0f, 1.0f, 0},
                     {K::FlameChrome, 0x4, 34002, 9, 0, 1, 1, 0, 1, 1}},
        ClassifyCase{"Chrome6UsesChrome6Texture", {0x10000, -1, -1, 1.0f, 1.0f, 0},
                     {K::Chrome6, 0x4, 32268, 6, 0, 1, 1, 0, 1, 1}},
        ClassifyCase{"Chrome2WithDepthTestOff", {0x2200, -1, -1, 1.0f, 1.0f, 0},
                     {K::Chrome2, 0x4, 32216, 2, 0, 0, 1, 0, 1, 1}},
        ClassifyCase{"WholeModelBlendWithSubtractIsSubtractiveTexture", {0x82, 7, -2, 1.0f, 1.0f, 0},
                     {K::Texture, 0x2, 7, 0, 4, 1, 1, 0, 1, 0}},
        ClassifyCase{"WholeModelBlendIsAdditiveEvenWithoutBright", {0x0, 7, -2, 1.0f, 1.0f, 0},
                     {K::Texture, 0x2, 7, 0, 1, 1, 1, 0, 1, 0}},
        ClassifyCase{"BrightWithoutTextureIsBright", {0x40, 7, -1, 1.0f, 1.0f, 1},
                     {K::Bright, 0x40, -1, 0, 1, 1, 0, 0, 0, 1}},
        ClassifyCase{"NoFlagsFallBackToTexture", {0x0, 7, -1, 1.0f, 1.0f, 0},
                     {K::Texture, 0x2, 7, 0, 0, 1, 1, 0, 1, 0}}),
    qx::test::CaseName());

TEST(ClassifyModelRenderStateTest, CopiesTheSideBytesOfTheFlags) {
  // Each byte follows a bit of its own: 0x80000000 sets flag31, 0x10000000 extraEffect, 0x40000
  // flag18, 0x2000 depthTestOff, 0x40 additive and 0x80 subtractive. The last two can both be 1,
  // unlike blendClass, which holds a single choice.
  const ModelRenderState s = ClassifyModelRenderState({0x80000000u | 0x10000000u | 0x40000u | 0x2000u | 0x80u | 0x40u | 0x2u});
  EXPECT_EQ(s.flag31, 1);
  EXPECT_EQ(s.extraEffect, 1);
  EXPECT_EQ(s.flag18, 1);
  EXPECT_EQ(s.depthTestOff, 1);
  EXPECT_EQ(s.additive, 1);
  EXPECT_EQ(s.subtractive, 1);
  // 0x402 lacks 0x10000000, so here the byte is set by 0x400 alone.
  EXPECT_EQ(ClassifyModelRenderState({0x402}).extraEffect, 1) << "normal wobble counts as the extra effect";
}

TEST(ModelRenderStateKindTest, KindsAboveUnknownAreInvalid) {
  // The bound is inclusive: 16 is the last valid kind.
  EXPECT_TRUE(IsValidModelRenderStateKind(16));
  EXPECT_FALSE(IsValidModelRenderStateKind(17));
}

}  // namespace
}  // namespace qx::client::graphics::render3d
