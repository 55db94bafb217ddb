/*
 * Walks the effect draw slots, drops what is dead or out of view and lays the textures for the
 * rest by type and subtype, mostly through Glow onto the terrain. DrawEffectGroundLights sets
 * additive blending and a random flicker for each visible effect, then DrawGlowOf picks the case
 * and hands the two magic-circle textures to MagicCircle and TurningCircle. Several cases also
 * change the record while drawing, so a second call in the same frame would advance those values
 * twice.
 */
#include "world/effects/EffectGroundGlows.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainDecals.h"
#include "world/TerrainFrustum.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectHelpers.h"
#include "world/effects/EffectPool.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::effects {

namespace {

namespace gfx = client::graphics;


// The static inside the function is built on first use, so registering works however early it
// happens.
SurfaceDecal& Surface() {
  static SurfaceDecal decal;
  return decal;
}

void RuzoruSurfaceDecal(int texture, float x, float y, float w, float d, const float colour[3], float rotation) {
  // Calling an empty std::function throws, hence the test.
  if (Surface()) Surface()(texture, x, y, w, d, colour, rotation);
}

void Glow(int texture, const OBJECT& e, float w, float d, const float colour[3], float rotation) {
  RenderTerrainBitmap(texture, e.Position[0], e.Position[1], w, d, colour, rotation, 1.0f, 5.0f, true);
}
void Glow(int texture, const OBJECT& e, float w, float d, const float colour[3]) {
  Glow(texture, e, w, d, colour, -e.Angle[2]);
}

void Grey(float out[3], float v) { out[0] = out[1] = out[2] = v; }
void Tint(float out[3], float r, float g, float b) {
  out[0] = r;
  out[1] = g;
  out[2] = b;
}
void Scaled(float out[3], const float in[3], float k) {
  for (int i = 0; i < 3; ++i) out[i] = in[i] * k;
}

// The owner is handed on because a subtype 7 circle copies its owner's position while it lives.
void MakeFollowUp(const OBJECT& e, int subType) {
  SpawnEffect(assets::BITMAP_MAGIC + 1, e.Position, e.Angle, e.Light, subType, static_cast<OBJECT*>(e.Owner));
}

// Turns the remaining life into a brightness a and a size w, then picks the colour by subtype.
// Subtypes 5, 6 and 8 return before drawing; 6 and 8 act as emitters whose follow-ups, 7 and 9,
// are the visible circles.
void MagicCircle(OBJECT& e) {
  const float life = static_cast<float>(e.LifeTime.current);
  const int s = e.SubType;
  float a = 1.0f;
  float w = 0.0f;
  bool sized = false;
  if (life < 5.0f) {
    // Fades out over the last five ticks: a life of 4 gives 0.8, a life of 1 gives 0.2.
    a = 1.0f - (5.0f - life) * 0.2f;
  } else if (s == 7 && life > 30.0f) {
    // Subtype 7 fades in while its life falls from 40 to 30; at 35 the brightness is 0.5 and the
    // size 2.45.
    a = (40.0f - life) * 0.1f;
    w = life * 0.07f;
    sized = true;
  }
  if (!sized) {
    switch (s) {
      case 4: case 10:
        w = e.Scale;
        // A slow pulse, applied only outside the final fade: 0.5 at a life of 60, rising to a peak
        // of 1.5 near 29.
        if (a == 1.0f) a = std::sin((60.0f - life) * 0.05f) + 0.5f;
        break;
      case 6: w = (80.0f - life) * 0.05f; break;
      case 7: w = life * 0.07f; break;
      case 9: w = e.Scale; break;
      case 13: {
        // The light itself decays by a factor of 1.05 a tick, scaled to the frame so the fade
        // doesn't depend on the frame rate.
        const float k = static_cast<float>(client::PowTickFactor(1.05));
        for (float& c : e.Light) c /= k;
        w = e.Scale;
        break;
      }
      // Grows as the life runs down from 20: size 1.5 at a life of 10, 3 at the end.
      default: w = (20.0f - life) * 0.15f; break;
    }
  }
  if (s == 7) {
    // Without an owner the circle stays where it is and only turns.
    if (const auto* owner = static_cast<const OBJECT*>(e.Owner))
      for (int i = 0; i < 3; ++i) e.Position[i] = owner->Position[i];
    e.Angle[2] += 10.0f * static_cast<float>(client::GetTickFactor());
  }
  // The follow-ups are made once per logic tick, not on every drawn frame.
  const bool tick = client::runtime::GetClockService().IsLogicTick();
  if (s == 5) return;
  if (s == 6) {
    // Fires at tick counts divisible by 25, such as 0, 25 and 50.
    if (tick && e.TickCount % 25 == 0) MakeFollowUp(e, 7);
    return;
  }
  if (s == 8) {
    if (tick && e.TickCount % 2 == 0) MakeFollowUp(e, 9);
    return;
  }
  float c[3];
  switch (s) {
    case 0: case 1: Tint(c, 0.4f * a, 0.6f * a, a); break;
    case 2: Tint(c, 0.4f * a, a, 0.6f * a); break;
    case 3: Tint(c, a, 0.6f * a, 0.4f * a); break;
    case 4: Tint(c, a, 0.5f * a, 0.1f * a); break;
    case 7: case 9: Tint(c, 0.9f * a, 0.4f * a, 0.2f * a); break;
    case 10: Tint(c, 0.1f * a, 0.5f * a, a); break;
    case 12:
      // Replaces the additive mode set by the caller, so this circle darkens the ground; the slot
      // loop sets additive again for the next effect.
      gfx::EnableBlendSubtract();
      Scaled(c, e.Light, a);
      break;
    // The light already fades by its own decay, so the end-of-life brightness is left out.
    case 13: Scaled(c, e.Light, 1.0f); break;
    // Subtype 11 and any later one: the effect's own light.
    default: Scaled(c, e.Light, a); break;
  }
  Glow(assets::BITMAP_MAGIC + 1, e, w, w, c);
}

void TurningCircle(OBJECT& e) {
  gfx::EnableBlendAdditive();
  const float life = static_cast<float>(e.LifeTime.current);
  // Degrees for one turn every 3.6 seconds: 900 ms into the cycle gives 90. The remainder is taken
  // on integers because a float would lose milliseconds on a large clock value.
  const float d = static_cast<float>(static_cast<int64_t>(client::WorldTimeMs) % 3600) / 10.0f;
  float a = 1.0f;
  float w;
  if (e.SubType == 2) {
    // In its last ten ticks the ring keeps the size it reached at ten.
    w = (20.0f - std::max(life, 10.0f)) * 0.55f;
    if (life <= 10.0f) a = 1.0f - (10.0f - life) * 0.1f;
  } else {
    // Two rings turn against each other. Their upper edge is black, which adds nothing under
    // additive blending, so they fade out towards the top.
    RenderRing(assets::BITMAP_MAGIC + 2, e.Position, 90.0f, 130.0f, 200.0f, d, 0.0f, 0.0f);
    RenderRing(assets::BITMAP_MAGIC + 2, e.Position, 90.0f, 130.0f, 200.0f, -d, 0.0f, 0.0f);
    if (life < 5.0f) a = 1.0f - (5.0f - life) * 0.2f;
    w = (20.0f - life) * 0.15f;
  }
  float c[3];
  Tint(c, a, 0.4f * a, 0.2f * a);
  Glow(assets::BITMAP_MAGIC + 1, e, w, w, c);
}

// Types and subtypes without a case draw nothing. g is the flicker rolled by the caller, and a
// case that ignores it takes its brightness from the effect's own light, alpha or life.
void DrawGlowOf(OBJECT& e, float g) {
  const int s = e.SubType;
  const float t = static_cast<float>(client::GetTickFactor());
  float c[3];
  switch (e.Type) {
    case 340:
      if (s != 0) return;
      Tint(c, 0.4f * g, 0.4f * g, g);
      Glow(assets::BITMAP_LIGHT, e, 15.0f, 15.0f, c);
      Grey(c, g);
      Glow(assets::BITMAP_LIGHT, e, 5.0f, 5.0f, c);
      return;
    case 608: case 609: case 610: case 611:
      if (s != 1) return;
      Grey(c, g * e.Light[0]);
      Glow(assets::BITMAP_LIGHT, e, 5.0f, 5.0f, c);
      return;
    case 616:
      // Nothing shows until the life has fallen to 24.
      if ((s == 0 || s == 1) && e.LifeTime.current <= 24.0) {
        const float size = s == 0 ? 4.0f : 6.0f;
        Glow(32229, e, size, size, e.Light);
      }
      return;
    case 32066:
      e.Scale += 0.2f * t;
      Grey(c, static_cast<float>(e.LifeTime.current) * 0.1f);
      // The size is the square of the growing scale, so it spreads faster and faster: scale 2
      // gives 4, scale 3 gives 9.
      Glow(32066, e, e.Scale * e.Scale, e.Scale * e.Scale, c);
      return;
    case 32077:
      if (s == 3 || s == 6) return;
      Grey(c, static_cast<float>(client::Rand() % 4 + 8) * 0.1f);
      Glow(32077, e, 2.0f, 2.0f, c);
      return;
    case 32140:
      switch (s) {
        case 1: {
          Glow(32140, e, e.Scale * e.Scale, e.Scale * e.Scale, e.Light);
          // Light and scale change after the draw, so the first frame shows the starting values.
          const float k = static_cast<float>(client::PowTickFactor(1.1));
          for (float& v : e.Light) v /= k;
          e.Scale += 0.05f * t;
          return;
        }
        case 8:
          // Three overlapping sizes add up to a bright middle with a stepped, softer rim.
          Glow(e.Type, e, e.Scale, e.Scale, e.Light);
          Glow(e.Type, e, 0.8f * e.Scale, 0.8f * e.Scale, e.Light);
          Glow(e.Type, e, 1.2f * e.Scale, 1.2f * e.Scale, e.Light);
          return;
        case 9: case 11:
          Scaled(c, e.Light, e.Alpha);
          // The two layers turn by separate angles from AuxVector instead of the effect's heading.
          Glow(32373, e, e.Scale, e.Scale, c, e.AuxVector[1]);
          Glow(32373, e, 1.2f * e.Scale, 1.2f * e.Scale, c, e.AuxVector[2]);
          return;
        case 10: {
          gfx::EnableBlendSubtract();
          Scaled(c, e.Light, e.Alpha);
          const double life = e.LifeTime.current;
          // Each layer subtracts again, so more layers mean a darker patch. It thins out near the
          // end: five layers from a life of 12 up, two at 5, one below 3.
          const int layers = life < 3 ? 1 : life < 6 ? 2 : life < 9 ? 3 : life < 12 ? 4 : 5;
          for (int i = 0; i < layers; ++i) Glow(assets::BITMAP_LIGHT, e, e.Scale, e.Scale, c);
          return;
        }
        case 12: case 13: case 14:
          // Drawing the same glow twice doubles what it adds.
          Glow(e.Type, e, e.Scale, e.Scale, e.Light);
          Glow(e.Type, e, e.Scale, e.Scale, e.Light);
          return;
        default:
          return;
      }
    case assets::BITMAP_MAGIC + 1:
      MagicCircle(e);
      return;
    case assets::BITMAP_MAGIC + 2:
      TurningCircle(e);
      return;
    case 32143: {
      if (s != 0) return;
      // Two independent strengths: Alpha drives the layer that follows the scale, GroundGlow the
      // fixed-size layers.
      const float a = e.Alpha, k = e.GroundGlow;
      Tint(c, 0.6f * a, 0.9f * a, a);
      Glow(32143, e, e.Scale, e.Scale, c, 45.0f);
      Tint(c, 0.6f * k, 0.9f * k, k);
      Glow(32143, e, 0.8f, 0.8f, c, 45.0f);
      Tint(c, 0.2f * k, 0.8f * k, k);
      Glow(assets::BITMAP_LIGHT, e, 2.0f, 2.0f, c, 0.0f);
      Glow(assets::BITMAP_LIGHT, e, 2.0f, 2.0f, c, 0.0f);
      return;
    }
    case 32144: {
      if (s != 0) return;
      const float a = e.Alpha, k = e.GroundGlow;
      Tint(c, a, 0.3f * a, 0.2f * a);
      Glow(32144, e, 1.6f * e.Scale, 1.6f * e.Scale, c, 0.0f);
      Tint(c, k, 0.3f * k, 0.2f * k);
      Glow(32144, e, 1.15f, 1.15f, c, 0.0f);
      Grey(c, k);
      Glow(32431, e, 1.8f, 1.8f, c, 0.0f);
      Tint(c, k, 0.0f, 0.0f);
      Glow(assets::BITMAP_LIGHT, e, 2.0f, 2.0f, c, 0.0f);
      return;
    }
    case 32146:
      if (s != 0) return;
      Scaled(c, e.Light, g);
      Glow(32146, e, e.Scale, e.Scale, c);
      return;
    case 32240:
      gfx::EnableAlphaTest(true);
      // For this type StartPosition holds the width and depth of the glow, not a place.
      Glow(e.Type, e, e.StartPosition[0], e.StartPosition[1], e.Light, 0.0f);
      return;
    case 32271:
      Glow(e.Type, e, e.StartPosition[0], e.StartPosition[1], e.Light, 0.0f);
      return;
    case 32279:
      if (IsRuzoruWorld() && s != 6) {
        // Depth writes are off only around the decal and must come back on, or later draws would
        // leave no depth.
        gfx::DisableDepthMask();
        RuzoruSurfaceDecal(e.Type, e.Position[0], e.Position[1], e.Scale, e.Scale, e.Light, -e.Angle[2]);
        gfx::EnableDepthMask();
      } else {
        Glow(e.Type, e, e.Scale, e.Scale, e.Light);
      }
      return;
    case 32280:
      if (s == 0 || s == 1) Glow(e.Type, e, e.Scale, e.Scale, e.Light);
      return;
    case 32378: {
      // A subtype past the last one glows as the last one does.
      const float k = s == 0 ? 2.0f * e.Alpha : s == 1 ? e.Alpha / 2.5f : e.Alpha;
      Scaled(c, e.Light, k);
      Glow(e.Type, e, e.Scale, e.Scale, c, e.AuxVector[1]);
      return;
    }
    case 32381: case 32382: case 32433:
      if (s == 0) Glow(e.Type, e, e.Scale, e.Scale, e.Light, 0.0f);
      return;
    case 32395:
      if (s != 0) return;
      Grey(c, g);
      Glow(32066, e, 2.0f, 2.0f, c);
      return;
    case 32404:
      Glow(e.Type, e, e.Scale, e.Scale, e.Light);
      return;
    default:
      return;
  }
}

}  // namespace

// Registering an empty function switches the decal off again.
void SetRuzoruSurfaceDecal(SurfaceDecal decal) { Surface() = std::move(decal); }

void DrawEffectGroundLights() {
  // With effects off the fading, growing and follow-ups made in this pass stand still too.
  if (!fx::EffectsOn()) return;
  for (int i = 0; i < kEffectDrawSlots; ++i) {
    OBJECT& e = EffectDrawSlot(i);
    if (e.Live == 0) continue;
    // Refreshed for each live slot on every pass. An effect out of view is skipped whole, so the
    // changes its draw case makes pause until it is seen again.
    e.Targetable = TestFrustum(e.Position, 10.0f, 0.25f) ? 1 : 0;
    if (e.Targetable == 0) continue;
    // One of 0.8, 0.9, 1.0 or 1.1, rolled anew for each visible effect.
    const float g = static_cast<float>(client::Rand() % 4 + 8) * 0.1f;
    // Set inside the loop because some cases leave another blend mode behind.
    gfx::EnableBlendAdditive();
    DrawGlowOf(e, g);
  }
}

}  // namespace qx::world::effects
