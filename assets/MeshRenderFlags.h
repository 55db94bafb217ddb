// The render flags of model draws and the rules the immediate mesh path reads
// from them: which generated texture-coordinate mode wins, the render type,
// the default effect texture, and the texture placeholders of mesh slots.
#pragma once

#include <cstdint>

#include "assets/TextureNumbers.h"

namespace qx::assets {

namespace RenderFlag {
inline constexpr int32_t Color = 0x1;
inline constexpr int32_t Texture = 0x2;
inline constexpr int32_t Chrome = 0x4;
inline constexpr int32_t Metal = 0x8;
inline constexpr int32_t LightMap = 0x10;
inline constexpr int32_t Shadow = 0x20;
inline constexpr int32_t Bright = 0x40;
inline constexpr int32_t Subtract = 0x80;
inline constexpr int32_t Chrome2 = 0x200;
inline constexpr int32_t NormalWobble = 0x400;
inline constexpr int32_t Chrome3 = 0x800;
inline constexpr int32_t Chrome4 = 0x1000;
inline constexpr int32_t DepthTestOff = 0x2000;
inline constexpr int32_t Chrome5 = 0x4000;
inline constexpr int32_t Gloss = 0x8000;
inline constexpr int32_t Chrome6 = 0x10000;
inline constexpr int32_t Chrome7 = 0x20000;
inline constexpr int32_t KeepDepthWrite = 0x40000;
inline constexpr int32_t Chrome8 = 0x80000;
inline constexpr int32_t FlameChrome = 0x100000;
// Read only by the model draw command.
inline constexpr int32_t CaptureWobble = 0x10000000;
inline constexpr int32_t CaptureBit31 = static_cast<int32_t>(0x80000000u);
}  // namespace RenderFlag

// Every bit that generates texture coordinates.
inline constexpr int32_t kGeneratedTexCoordMask = 0x1bda0c;
// Generated-coordinate bits that always draw additively.
inline constexpr int32_t kAlwaysAdditiveMask = 0xa5800;

// Render types of the immediate path (how corners take coordinates and colours).
enum MeshRenderType : int32_t {
  kRenderTypeColor = 0x1,
  kRenderTypeTexture = 0x2,
  kRenderTypeChrome = 0x4,
  kRenderTypeBright = 0x40,
  kRenderTypeChrome4 = 0x1000,
  kRenderTypeGloss = 0x8000,
  kRenderTypeChrome8 = 0x80000,
};

// Alpha at or above this counts as opaque.
inline constexpr float kOpaqueAlpha = 0.99f;

// One of the six skin placeholders.
bool IsSkinPlaceholder(int32_t texture);

// The generated-coordinate bit that decides the coordinates of a draw (the
// lowest order number among the set bits); 0 when none is set.
int32_t WinningTexCoordMode(int32_t flags);
// The render type of a draw with generated coordinates.
int32_t GeneratedRenderType(int32_t flags);
// The effect texture bound when the draw passes no texture; -1 when the mode
// has none and the previous texture stays bound.
int32_t DefaultEffectTexture(int32_t flags);

// The inputs of the generated coordinates for one frame.
struct TexCoordClock {
  double worldTimeMs = 0.0;
  float cycle = 0.0f;  // the model's cycle value 0..1
};
// The cycle value of a model at a world time.
float ModelTexCoordCycle(int32_t modelIndex, double worldTimeMs);
// The coordinate pair of a mode for the transformed normal n.
void GenerateTexCoord(int32_t mode, const float n[3], const TexCoordClock& clock, float out[2]);

}  // namespace qx::assets
