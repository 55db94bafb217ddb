/*
 * Turns a captured draw's render flags and parameters into one ModelRenderState record.
 * Classification starts from a reset record, copies single flags into their own bytes, then walks
 * a fixed priority chain in which the first match returns: shadow, colour, chrome-like,
 * whole-model blending, texture, bright, and texture again as the fallback. Chrome-like draws also
 * go through two tables searched from top to bottom, so row order is part of the result. Nothing
 * is kept between calls.
 */
#include "renderer/ModelRenderStates.h"

#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"

namespace qx::client::graphics::render3d {

namespace {

// One row of the chrome-like kinds: the first row whose flag is set decides.
struct ChromeKindRow {
  uint32_t flag;  // 0: matches any draw (plain Chrome)
  ModelRenderStateKind kind;
  uint32_t chromeVariant;
};

// Default effect texture of a chrome-like draw without texture: the first
// row with any bit of mask set decides.
struct ChromeTextureRow {
  uint32_t mask;
  int32_t texture;
};

constexpr uint32_t kFlagColor = 0x1;
constexpr uint32_t kFlagTexture = 0x2;
constexpr uint32_t kFlagChrome = 0x4;
constexpr uint32_t kFlagLightMap = 0x10;
constexpr uint32_t kFlagShadow = 0x20;
constexpr uint32_t kFlagBright = 0x40;
constexpr uint32_t kFlagSubtract = 0x80;
constexpr uint32_t kFlagNormalWobble = 0x400;
constexpr uint32_t kFlagChrome4 = 0x1000;
constexpr uint32_t kFlagDepthTestOff = 0x2000;
constexpr uint32_t kFlagGloss = 0x8000;
constexpr uint32_t kFlagKeepDepthWrite = 0x40000;
constexpr uint32_t kFlagChrome8 = 0x80000;
constexpr uint32_t kFlagCommandExtra = 0x10000000;
constexpr uint32_t kFlagCommand31 = 0x80000000;

// Every flag that selects a chrome-like kind.
constexpr uint32_t kChromeLikeMask = 0x1bda0c;
// Chrome-like flags that draw additively.
constexpr uint32_t kChromeAdditiveMask = 0xa5800;

// Row order settles draws with several flags: 0x1200 holds 0x1000 and 0x200 and becomes Chrome4
// with variant 4, since that row comes first. The row with flag 0 must stay last, as it matches
// every draw.
constexpr ChromeKindRow kChromeKindRows[] = {
    {0x8, ModelRenderStateKind::Metal, 11},
    {0x8000, ModelRenderStateKind::Gloss, 10},
    {0x100000, ModelRenderStateKind::FlameChrome, 9},
    {0x80000, ModelRenderStateKind::Chrome8, 8},
    {0x20000, ModelRenderStateKind::Chrome7, 7},
    {0x10000, ModelRenderStateKind::Chrome6, 6},
    {0x4000, ModelRenderStateKind::Chrome5, 5},
    {0x1000, ModelRenderStateKind::Chrome4, 4},
    {0x800, ModelRenderStateKind::Chrome3, 3},
    {0x200, ModelRenderStateKind::Chrome2, 2},
    {0, ModelRenderStateKind::Chrome, 1},
};

// The flags 0x4000, 0x8000 and 0x20000 have no row, so a draw with none of the listed bits keeps
// texture -1.
constexpr ChromeTextureRow kChromeTextureRows[] = {
    {0x1a00, assets::BITMAP_CHROME2}, {0x80000, assets::BITMAP_2LINE}, {0x100000, assets::BITMAP_FLAME_CHROME1},
    {0x10000, assets::BITMAP_CHROME6}, {0x4, assets::BITMAP_CHROME},   {0x8, assets::BITMAP_SHINY},
};

bool Has(uint32_t flags, uint32_t mask) { return (flags & mask) != 0; }

uint32_t BlendClassOf(uint32_t flags) {
  if (Has(flags, kFlagBright)) return kBlendAdditive;
  if (Has(flags, kFlagSubtract)) return kBlendSubtractive;
  return kBlendNone;
}

void ClassifyChromeLike(ModelRenderState& s, const ModelRenderStateInput& input) {
  const uint32_t f = input.renderFlags;
  for (const ChromeKindRow& row : kChromeKindRows) {
    if (row.flag == 0 || Has(f, row.flag)) {
      s.kind = row.kind;
      s.chromeVariant = row.chromeVariant;
      break;
    }
  }
  // effectFlag is chosen apart from the kind and in another order: 0x8008 gives kind Metal with
  // variant 11, but effectFlag 0x8000.
  if (Has(f, kFlagGloss))
    s.effectFlag = static_cast<int32_t>(kFlagGloss);
  else if (Has(f, kFlagChrome8))
    s.effectFlag = static_cast<int32_t>(kFlagChrome8);
  else if (Has(f, kFlagChrome4))
    s.effectFlag = static_cast<int32_t>(kFlagChrome4);
  else
    s.effectFlag = static_cast<int32_t>(kFlagChrome);

  if (input.texture == -1) {
    s.texture = -1;
    for (const ChromeTextureRow& row : kChromeTextureRows) {
      if (Has(f, row.mask)) {
        s.texture = row.texture;
        break;
      }
    }
  }
  s.lit = 1;
  s.depthTest = !s.depthTestOff;
  // 0x10 counts only when neither additive nor subtractive blending applies. Flags 0x14 first
  // match the plain Chrome row, then the kind becomes LightMap while chromeVariant stays 1.
  if (Has(f, kChromeAdditiveMask | kFlagBright)) {
    s.blendClass = kBlendAdditive;
  } else if (Has(f, kFlagSubtract)) {
    s.blendClass = kBlendSubtractive;
  } else if (Has(f, kFlagLightMap)) {
    s.kind = ModelRenderStateKind::LightMap;
    s.blendClass = kBlendLightMap;
  } else {
    s.blendClass = kBlendNone;
  }
  // Replaces the value set from alpha alone: at alpha 0.5 a chrome-like draw is translucent only
  // without a blend class.
  s.translucent = input.alpha < 0.99f && s.blendClass == kBlendNone;
}

}  // namespace

void ClassifyModelRenderState(ModelRenderState& s, const ModelRenderStateInput& input) {
  const uint32_t f = input.renderFlags;
  // The caller may reuse the record, and its equality compares every field, so a value left from
  // an earlier draw would make equal draws differ.
  s = ModelRenderState{};
  s.renderFlags = f;
  s.texture = input.texture;
  s.chromeVariant = 0;
  s.blendClass = kBlendNone;
  s.depthTest = 1;
  s.depthWrite = 1;
  s.translucent = input.alpha < 0.99f;
  s.textured = 1;
  s.lit = input.enableLight;
  s.additive = Has(f, kFlagBright);
  s.subtractive = Has(f, kFlagSubtract);
  s.depthTestOff = Has(f, kFlagDepthTestOff);
  s.extraEffect = Has(f, kFlagNormalWobble | kFlagCommandExtra);
  s.flag31 = Has(f, kFlagCommand31);
  s.flag18 = Has(f, kFlagKeepDepthWrite);

  // Shadow wins over the other surface flags. It leaves depthTest at 1 even with 0x2000 set, and
  // takes translucency from the colour's alpha, where 0.99f itself still counts as translucent.
  if (Has(f, kFlagShadow)) {
    s.kind = ModelRenderStateKind::Shadow;
    s.effectFlag = static_cast<int32_t>(kFlagShadow);
    s.texture = -1;
    s.depthWrite = 0;
    s.textured = 0;
    s.lit = 0;
    s.translucent = input.colorAlpha <= 0.99f;
    return;
  }
  if (Has(f, kFlagColor)) {
    s.kind = ModelRenderStateKind::Color;
    s.effectFlag = static_cast<int32_t>(kFlagColor);
    s.texture = -1;
    s.textured = 0;
    s.lit = 0;
    s.depthTest = !s.depthTestOff;
    s.blendClass = BlendClassOf(f);
    return;
  }
  if (Has(f, kChromeLikeMask)) {
    ClassifyChromeLike(s, input);
    return;
  }
  s.depthTest = !s.depthTestOff;
  // This must precede the texture test: flags 0x2 give additive blending with blendMesh -2, but no
  // blending with -1.
  if (input.blendMesh < -1) {
    s.kind = ModelRenderStateKind::Texture;
    s.effectFlag = static_cast<int32_t>(kFlagTexture);
    s.blendClass = Has(f, kFlagSubtract) ? kBlendSubtractive : kBlendAdditive;
    return;
  }
  if (Has(f, kFlagTexture)) {
    s.kind = ModelRenderStateKind::Texture;
    s.effectFlag = static_cast<int32_t>(kFlagTexture);
    s.blendClass = BlendClassOf(f);
    return;
  }
  // Reached only without 0x2: flags 0x40 give an untextured state without depth writes, while 0x42
  // has already returned as Texture with additive blending and depthWrite 1.
  if (Has(f, kFlagBright)) {
    s.kind = ModelRenderStateKind::Bright;
    s.effectFlag = static_cast<int32_t>(kFlagBright);
    s.texture = -1;
    s.blendClass = kBlendAdditive;
    s.depthWrite = 0;
    s.textured = 0;
    return;
  }
  s.kind = ModelRenderStateKind::Texture;
  s.effectFlag = static_cast<int32_t>(kFlagTexture);
}

ModelRenderState ClassifyModelRenderState(const ModelRenderStateInput& input) {
  ModelRenderState s;
  ClassifyModelRenderState(s, input);
  return s;
}

}  // namespace qx::client::graphics::render3d
