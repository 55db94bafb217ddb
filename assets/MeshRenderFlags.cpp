/*
 * Holds the decision rules that turn a draw's flag bits into a coordinate mode, a render type and
 * a default texture, plus the formulas for generated coordinates. The immediate path asks for the
 * three choices separately, and each uses its own priority order, so flags with several generated
 * bits can mix modes. ModelTexCoordCycle supplies the cycle value that GenerateTexCoord reads
 * through its clock. Nothing here keeps state between calls.
 */
#include "assets/MeshRenderFlags.h"

#include <array>
#include <cmath>

#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"

namespace qx::assets {

namespace {

// Generated-coordinate bits by order number.
constexpr std::array<int32_t, 11> kTexCoordModeOrder = {
    RenderFlag::Chrome,  RenderFlag::Chrome2, RenderFlag::Chrome3,     RenderFlag::Chrome4,
    RenderFlag::Chrome5, RenderFlag::Chrome6, RenderFlag::Chrome7,     RenderFlag::Chrome8,
    RenderFlag::FlameChrome, RenderFlag::Gloss, RenderFlag::Metal,
};

// A row matches when any one of its bits is set in the flags.
struct DefaultTexture {
  int32_t bits;
  int32_t texture;
};

// First matching row wins.
constexpr std::array<DefaultTexture, 6> kDefaultTextures = {{
    {RenderFlag::Chrome2 | RenderFlag::Chrome3 | RenderFlag::Chrome4, BITMAP_CHROME2},
    {RenderFlag::Chrome8, BITMAP_2LINE},
    {RenderFlag::FlameChrome, BITMAP_FLAME_CHROME1},
    {RenderFlag::Chrome6, BITMAP_CHROME6},
    {RenderFlag::Chrome, BITMAP_CHROME},
    {RenderFlag::Metal, BITMAP_SHINY},
}};

constexpr float kChrome3Light[3] = {0.0f, -0.1f, -0.8f};

}  // namespace

bool IsSkinPlaceholder(int32_t texture) {
  return texture == BITMAP_SKIN || texture == BITMAP_HAIR || texture == BITMAP_HQSKIN || texture == BITMAP_HQSKIN2 ||
         texture == BITMAP_HQSKIN3 || texture == BITMAP_HQHAIR;
}

// Order in the table decides, not bit value: Metal is 0x8 but comes last, so Chrome2 | Metal
// yields Chrome2.
int32_t WinningTexCoordMode(int32_t flags) {
  for (int32_t bit : kTexCoordModeOrder) {
    if ((flags & bit) != 0) return bit;
  }
  return 0;
}

// The priority differs from WinningTexCoordMode: for Chrome4 | Gloss the coordinates are those of
// Chrome4 while the render type is Gloss.
int32_t GeneratedRenderType(int32_t flags) {
  if ((flags & RenderFlag::Gloss) != 0) return kRenderTypeGloss;
  if ((flags & RenderFlag::Chrome8) != 0) return kRenderTypeChrome8;
  if ((flags & RenderFlag::Chrome4) != 0) return kRenderTypeChrome4;
  return kRenderTypeChrome;
}

// For Chrome | Chrome2 this returns BITMAP_CHROME2, although the coordinates follow Chrome.
int32_t DefaultEffectTexture(int32_t flags) {
  for (const DefaultTexture& row : kDefaultTextures) {
    if ((flags & row.bits) != 0) return row.texture;
  }
  return -1;
}

// A sawtooth from 0 to just under 1, lasting 10 seconds unless the model is listed. At 12345 ms it
// gives 0.2345, for model 8717 0.345 and for 8761 0.1725.
float ModelTexCoordCycle(int32_t modelIndex, double worldTimeMs) {
  const int t = static_cast<int>(static_cast<float>(worldTimeMs));
  if (modelIndex == 8717 || modelIndex == 8718 || modelIndex == 8720) {
    return static_cast<float>(t % 1000) / 1000.0f;
  }
  if (modelIndex == 8761) return static_cast<float>(t % 2000) / 2000.0f;
  return static_cast<float>(t % 10000) * 0.0001f;
}

void GenerateTexCoord(int32_t mode, const float n[3], const TexCoordClock& clock, float out[2]) {
  const float x = n[0];
  const float y = n[1];
  const float z = n[2];
  const float tc = clock.cycle;
  const double time = clock.worldTimeMs;
  const int t = static_cast<int>(time);
  // Climbs from -0.4 to just under 0.8 over 5 seconds, then starts again.
  const float w = static_cast<float>(t % 5000) * 0.00024f - 0.4f;
  const float c = static_cast<float>(std::cos(time * 0.001));
  const float s = static_cast<float>(std::sin(time * 0.002));
  const float d = c * x + s * y + z;
  switch (mode) {
    // When the cycle wraps, the pair moves back by 1 and 2, whole repeats, so a repeating texture
    // shows no jump. FlameChrome (2 and 3) relies on the same.
    case RenderFlag::Chrome:
      out[0] = 0.5f * z + tc;
      out[1] = 0.5f * y + 2.0f * tc;
      break;
    case RenderFlag::Chrome2:
      out[0] = 0.8f * (x + z) + 2.0f * w;
      out[1] = x + y + 3.0f * w;
      break;
    // Depends on the normal alone, so the pattern moves only as the model turns.
    case RenderFlag::Chrome3: {
      const float l = kChrome3Light[0] * x + kChrome3Light[1] * y + kChrome3Light[2] * z;
      out[0] = l;
      out[1] = 1.0f - l;
      break;
    }
    case RenderFlag::Chrome4:
      out[0] = 0.5f * y + 3.0f * s + d;
      out[1] = 1.0f - d - (3.0f * tc + 0.5f * z);
      break;
    case RenderFlag::Chrome5:
      out[0] = 3.0f * y + 5.0f * s + d;
      out[1] = 1.0f - d - (2.5f * z + tc);
      break;
    case RenderFlag::Chrome6:
      out[0] = 0.8f * (x + z) + 2.0f * w;
      out[1] = out[0];
      break;
    // Drifts by 0.06 per second and, unlike the cycle-based modes, never wraps.
    case RenderFlag::Chrome7:
      out[0] = 0.8f * (x + z) + static_cast<float>(0.00006 * time);
      out[1] = out[0];
      break;
    // Passes the raw normal on; the corner loop adds the scroll offsets and, for the Gloss render
    // type, multiplies by the mesh's own coordinates.
    case RenderFlag::Chrome8:
    case RenderFlag::Gloss:
      out[0] = x;
      out[1] = y;
      break;
    case RenderFlag::FlameChrome:
      out[0] = 0.8f * (x + z) + 2.0f * tc;
      out[1] = x + y + 3.0f * tc;
      break;
    case RenderFlag::Metal:
      out[0] = 0.5f * z + 0.2f;
      out[1] = 0.5f * y + 0.5f;
      break;
    default:
      out[0] = 0.0f;
      out[1] = 0.0f;
      break;
  }
}

}  // namespace qx::assets
