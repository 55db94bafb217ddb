// Render-state records of captured model draws: the surface kind, effect
// texture, blend class and state bytes that the flush groups, filters and
// applies, classified from a draw's render flags and parameters.
#pragma once

#include <cstdint>

#include "assets/TextureNumbers.h"

namespace qx::client::graphics::render3d {

enum class ModelRenderStateKind : uint8_t {
  Texture = 0,
  Color = 1,
  Shadow = 2,
  Bright = 3,
  Chrome = 4,
  Chrome2 = 5,
  Chrome3 = 6,
  Chrome4 = 7,
  Chrome5 = 8,
  Chrome6 = 9,
  Chrome7 = 10,
  Chrome8 = 11,
  FlameChrome = 12,
  Metal = 13,
  Gloss = 14,
  LightMap = 15,
  Unknown = 16,  // a draw command not classified yet
};

// Any kind number above Unknown is invalid.
inline bool IsValidModelRenderStateKind(uint8_t kind) { return kind <= static_cast<uint8_t>(ModelRenderStateKind::Unknown); }

enum ModelBlendClass : uint32_t {
  kBlendNone = 0,
  kBlendAdditive = 1,
  kBlendSubtractive = 4,
  kBlendLightMap = 5,
};

struct ModelRenderState {
  ModelRenderStateKind kind = ModelRenderStateKind::Unknown;
  uint32_t renderFlags = 0;
  int32_t effectFlag = 0;     // the render flag whose path draws this state
  int32_t texture = -1;       // texture to bind, -1 none
  uint32_t chromeVariant = 0; // generated texture coordinate formula, 0..11
  uint32_t blendClass = kBlendNone;
  uint8_t depthTest = 1;
  uint8_t depthWrite = 1;
  uint8_t translucent = 0;
  uint8_t textured = 1;
  uint8_t lit = 0;
  uint8_t additive = 0;      // flag 0x40
  uint8_t subtractive = 0;   // flag 0x80
  uint8_t depthTestOff = 0;  // flag 0x2000
  uint8_t extraEffect = 0;   // flag 0x400 or 0x10000000
  uint8_t flag31 = 0;        // flag 0x80000000
  uint8_t flag18 = 0;        // flag 0x40000

  friend bool operator==(const ModelRenderState&, const ModelRenderState&) = default;
};

// What the classification reads of one captured draw.
struct ModelRenderStateInput {
  uint32_t renderFlags = 0;
  int32_t texture = -1;      // the draw's texture, -1 none
  int32_t blendMesh = -1;    // below -1: the whole model blends
  float alpha = 1.0f;
  float colorAlpha = 1.0f;   // alpha of the draw's colour
  uint8_t enableLight = 0;
};

// The render state of one draw.
ModelRenderState ClassifyModelRenderState(const ModelRenderStateInput& input);
// Same, into out (the form the draw capture uses).
void ClassifyModelRenderState(ModelRenderState& out, const ModelRenderStateInput& input);

}  // namespace qx::client::graphics::render3d
