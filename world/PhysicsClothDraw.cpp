// Drawing of a grid cloth: both sides as textured quads, with its blend mode,
// the back side's pulsing glow and the sparkle sprites; the object-shadow
// pass may collect the grid first.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "world/ClothShadowCasters.h"
#include "world/EffectSpawner.h"
#include "world/PhysicsCloth.h"

namespace qx::world {

namespace gfx = client::graphics;

namespace {

// The two side values choose the corner order in DrawQuads, not a texture or a blend mode.
constexpr int kClothSideFront = 0;
constexpr int kClothSideBack = 1;
constexpr int kClothRobeBack = 30868;

// Positions of the cloth drawn last (main thread only).
std::vector<float>& ClothDrawPositions() {
  // The vector is static so its storage is reused between draws. Render refills it and DrawQuads
  // reads it, so it holds one cloth at a time.
  static std::vector<float> positions;
  return positions;
}

}  // namespace

// Copies the simulated positions, sets blend mode and colour, then draws front before back. The
// colour argument only tints a cloth without the sparkle flag, since the sparkle branch sets its
// own grey afterwards.
void CPhysicsCloth::Render(const float* colour, int) {
  // DrawQuads divides by rows_ - 1 and columns_ - 1, so a grid with a single row or column must
  // not get past here.
  if (GetClothFrame().LowSpecOff || vertices_ == nullptr || columns_ < 2 || rows_ < 2) return;
  std::vector<float>& positions = ClothDrawPositions();
  positions.resize(static_cast<size_t>(vertexCount_) * 3);
  for (int i = 0; i < vertexCount_; ++i)
    for (int k = 0; k < 3; ++k) positions[static_cast<size_t>(i) * 3 + k] = vertices_[static_cast<size_t>(i)].Position[k];

  const uint32_t blend = flags_ & kClothBlendMask;
  const bool sparkle = (flags_ & kClothSparkle) != 0;
  IClothShadowCasters& shadows = GetClothShadowCasters();
  if (shadows.IsShadowCasterPassOn()) {
    // Additive and sparkling cloths are not collected as casters. Collecting does not replace
    // drawing: the quads below are still issued.
    if (blend == kClothAdditive) {
      gfx::EnableBlendAdditive();
    } else if (!sparkle) {
      const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().FindTexture(frontTexture_);
      shadows.AddClothShadowCaster(positions.data(), columns_, rows_, record != nullptr ? record->GlTexture : 0u,
                                   blend == kClothAlphaTest);
    }
  }
  if (blend == 0) gfx::DisableAlphaBlend();
  if (blend == kClothAlphaTest) gfx::EnableAlphaTest(true);
  if (blend == kClothAdditive) gfx::EnableBlendAdditive();

  gfx::IGLCompatibility& layer = gfx::GetGLCompatibility();
  if (colour != nullptr) {
    layer.Color3f(colour[0], colour[1], colour[2]);
  } else {
    layer.Color3f(1.0f, 1.0f, 1.0f);
  }
  if (sparkle) {
    // The brightness swings between 0.3 and 0.5, one cycle taking about 6.3 seconds of world time.
    const float f = 0.4f + 0.1f * static_cast<float>(std::sin(GetClothFrame().WorldTimeMs * 0.001));
    for (int j = 0; j < vertexCount_; ++j) {
      const int i = j / rows_;
      const float grey = static_cast<float>(columns_ - i) * f / 5.0f;
      const float light[3] = {grey, grey, grey};
      GetEffectSpawner().SpawnSprite(assets::BITMAP_LIGHT, vertices_[static_cast<size_t>(j)].Position,
                                     0.4f + 0.2f * static_cast<float>(i), light, nullptr, 0.0f, 0);
    }
    layer.Color3f(f, f, f);
    gfx::EnableBlendAdditive();
  }
  DrawQuads(kClothSideFront, frontTexture_);
  if (!(blend == kClothAdditive && sparkle)) DrawQuads(kClothSideBack, backTexture_);
}

// Depends on Render having filled ClothDrawPositions for this cloth in the same call.
void CPhysicsCloth::DrawQuads(int side, int texture) {
  gfx::BindTexture(texture);
  gfx::IGLCompatibility& layer = gfx::GetGLCompatibility();
  // The texture comparison picks out the back pass, and only when the two sides differ. The blend
  // mode and colour set here are not restored, which leaves the front untouched because it is
  // drawn first.
  if (frontTexture_ != backTexture_ && frontTexture_ != assets::BITMAP_ROBE && backTexture_ != kClothRobeBack &&
      texture == backTexture_) {
    float e = 1.0f;
    // Without a positive speed the glow stays at full brightness, 1.0.
    if (pulseSpeed_ > 0.0f)
      e = pulseMin_ + (pulseMax_ - pulseMin_) * client::PulseFromFrameTime(-pulseSpeed_, 0.0f, GetClothFrame().WorldTimeMs);
    gfx::EnableBlendAdditive();
    layer.Color3f(e, e, e);
  }
  const std::vector<float>& p = ClothDrawPositions();
  auto corner = [&](int r, int c) {
    // The last row stops at 0.99 instead of 1.0: five rows give 0, 0.25, 0.5, 0.75 and 0.99.
    const float v = std::min(static_cast<float>(r) / static_cast<float>(rows_ - 1), 0.99f);
    layer.TexCoord2f(static_cast<float>(c) / static_cast<float>(columns_ - 1), v);
    layer.Vertex3fv(&p[static_cast<size_t>(r * columns_ + c) * 3]);
  };
  layer.Begin(gfx::kCompatQuads);
  for (int r = 0; r < rows_ - 1; ++r) {
    for (int c = 0; c < columns_ - 1; ++c) {
      // The two sides list the same four corners in opposite winding, so with face culling on each
      // shows from its own side.
      if (side == kClothSideFront) {
        corner(r, c);
        corner(r, c + 1);
        corner(r + 1, c + 1);
        corner(r + 1, c);
      } else {
        corner(r, c);
        corner(r + 1, c);
        corner(r + 1, c + 1);
        corner(r, c + 1);
      }
    }
  }
  layer.End();
}

}  // namespace qx::world
