/*
 * Draws live particles as camera-facing quads and then the queued object glows, once per pass.
 * Quads collect in a batch that is flushed before blend or depth state changes, because the state
 * at flush time applies to the whole batch. Passes 1 and 2 split the drawing by height, and other
 * values admit everything. The glow queue is shared between passes and emptied after pass 0 or 2,
 * so pass 1 has to come before pass 2.
 */
#include "world/fx/ParticleDrawing.h"

#include "assets/GlobalBitmap.h"
#include "renderer/CameraFacingQuads.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "world/effects/FxProf.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/ParticleQuads.h"

namespace qx::world::fx {

namespace {

// A function-local static is built on first use, so the query can be set even during static
// initialisation.
std::function<bool()>& OptionQuery() {
  static std::function<bool()> query;
  return query;
}

// kTextureBlend here is the alpha test of a texture with an alpha channel.
void Choose(QuadBlend blend) {
  namespace gfx = client::graphics;
  switch (blend) {
    case QuadBlend::kAdditive: gfx::EnableBlendAdditive(); break;
    case QuadBlend::kSubtract: gfx::EnableBlendSubtract(); break;
    case QuadBlend::kAlphaBlend: gfx::EnableAlphaBlend(); break;
    case QuadBlend::kTextureBlend: gfx::EnableAlphaTest(false); break;
  }
}

// The two bands overlap between 300 and 350: a height of 320 is drawn in both passes, 300 only in
// the first and 351 only in the second.
bool PassAdmits(float z, int pass) {
  switch (pass) {
    case 1: return z <= 350.0f;
    case 2: return z > 300.0f;
    default: return true;
  }
}

}  // namespace

GlowQueue& ObjectGlowQueue() {
  static GlowQueue queue;
  return queue;
}

void SetEffectOptionQuery(std::function<bool()> query) { OptionQuery() = std::move(query); }
// With no query installed, effects count as on.
bool EffectsOn() { return !OptionQuery() || OptionQuery()(); }

void DrawParticles(int pass) {
  namespace gfx = client::graphics;
  if (!EffectsOn()) return;
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  QuadBlend blend = QuadBlend::kTextureBlend;  // none chosen yet
  bool chosen = false;
  ParticleQuadList quads;
  for (int slot = 0; slot < kMaxParticles; ++slot) {
    ParticleRecord& p = Particle(slot);
    if (!p.Live || !PassAdmits(p.Position[2], pass)) continue;
    const effects::FxProfScope drawn(effects::FxKind::kParticle, p.Type);
    const assets::BitmapEntry* texture = bitmaps.GetTexture(p.TextureIndex);
    // A texture with three components has no alpha channel to test, so it is added to the scene
    // instead.
    const QuadBlend own = texture->Components == 3 ? QuadBlend::kAdditive : QuadBlend::kTextureBlend;
    const DepthSwitch depth = ParticleDepthSwitch(p);
    if (depth != DepthSwitch::kNone) {
      // The setting stays for the quads drawn after this one.
      gfx::CompatFlush();
      if (depth == DepthSwitch::kOn)
        gfx::EnableDepthTest();
      else
        gfx::DisableDepthTest();
    }
    BuildParticleQuads(p, slot, static_cast<float>(texture->Width), static_cast<float>(texture->Height), quads);
    for (int i = 0; i < quads.Count; ++i) {
      const ParticleQuad& q = quads.Quads[i];
      // From a quad, kTextureBlend means "as the texture needs", so on a three-component texture
      // it turns into additive.
      const QuadBlend wanted = q.Blend == QuadBlend::kTextureBlend ? own : q.Blend;
      // Without the chosen flag, a first quad wanting kTextureBlend would match the initial value
      // and be drawn under whatever state was left before.
      if (!chosen || wanted != blend) {
        // The quads batched so far go out under their own blend state.
        gfx::CompatFlush();
        Choose(wanted);
        blend = wanted;
        chosen = true;
      }
      gfx::RenderSpriteBillboard(q.Texture, q.Position, q.Width, q.Height, q.Colour, q.Rotation, q.U, q.V,
                                 q.CellWidth, q.CellHeight);
    }
  }
  gfx::CompatFlush();
  GlowQueue& glows = ObjectGlowQueue();
  if (glows.Active) {
    // Particles may have left the depth test off, so the glows switch it on again.
    gfx::EnableDepthTest();
    gfx::EnableBlendAdditive();
    for (const ObjectGlow& g : glows.Entries)
      if (PassAdmits(g.Position[2], pass))
        gfx::RenderSpriteBillboard(g.Texture, g.Position, g.Size, g.Size, g.Colour, g.Rotation, 0.0f, 0.0f, 1.0f, 1.0f);
    gfx::CompatFlush();
  }
  if (pass == 0 || pass == 2) glows.Entries.clear();
}

}  // namespace qx::world::fx
