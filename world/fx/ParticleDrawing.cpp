#include "world/fx/ParticleDrawing.h"

#include "assets/GlobalBitmap.h"
#include "graphics/CameraFacingQuads.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::fx {

namespace {

constexpr int kDamageGlow = 32475;
constexpr int kDamageGlowSecond = 32478;

std::function<bool()>& OptionQuery() {
  static std::function<bool()> query;
  return query;
}

bool PassAdmits(float z, int pass) {
  switch (pass) {
    case 1: return z <= 350.0f;
    case 2: return z > 300.0f;
    default: return true;
  }
}

}  // namespace

void SetEffectOptionQuery(std::function<bool()> query) { OptionQuery() = std::move(query); }
bool EffectsOn() { return !OptionQuery() || OptionQuery()(); }

void DrawParticles(int pass) {
  namespace gfx = client::graphics;
  if (!EffectsOn()) return;
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  int blend = -1;  // 0 additive, 1 alpha test
  for (int slot = 0; slot < kMaxParticles; ++slot) {
    const ParticleRecord& p = Particle(slot);
    if (!p.Live || !PassAdmits(p.Position[2], pass)) continue;
    const assets::BitmapEntry* texture = bitmaps.GetTexture(p.TextureIndex);
    const float width = p.Scale * texture->Width;
    const float height = p.Scale * texture->Height;
    const int wanted = texture->Components == 3 ? 0 : 1;
    if (wanted != blend) {
      // The quads batched so far go out under their own blend state.
      gfx::CompatFlush();
      if (wanted == 0)
        gfx::EnableBlendAdditive();
      else
        gfx::EnableAlphaTest(false);
      blend = wanted;
    }
    float colour[3] = {p.Light[0], p.Light[1], p.Light[2]};
    // The damage glows draw brighter than their light without keeping it,
    // so the colour does not grow with the frame rate.
    const float boost = p.Type == kDamageGlow ? 2.0f : p.Type == kDamageGlowSecond ? 1.4f : 1.0f;
    for (float& c : colour) c *= boost;
    gfx::RenderSpriteBillboard(p.TextureIndex, p.Position, width, height, colour, p.Rotation, 0.0f, 0.0f, 1.0f, 1.0f);
  }
  gfx::CompatFlush();
}

}  // namespace qx::world::fx
