/*
 * Sizes, fades and moves flat marks drawn from a single texture each. A set-up chooses life and
 * size by SubType, and the matching step then changes scale, light and alpha according to the life
 * that remains. The two halves share fields of the effect, some used for other things than their
 * names say: StartPosition holds the crater's size, Spin keeps a wave's first colour,
 * CharacterIndex counts its brightness and Phase is the direction of a pulse. A change to a life
 * in a set-up therefore also shifts the thresholds its step tests.
 */
#include "world/effects/ShockMarkEffects.h"

#include <algorithm>

#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/TextureFamilyKit.h"

namespace qx::world::effects {

namespace shock_marks {


void SetUpCrater(OBJECT& e, const EffectSpawnArgs&) {
  std::fill(e.Light, e.Light + 3, 1.0f);
  // A subtype no caller makes takes the smallest mark, so its life and its
  // darkened radius are set like the others'.
  double life = 30.0;
  float size = 2.5f;
  if (e.SubType == 0) life = 60.0, size = 4.5f;
  if (e.SubType == 2) life = 40.0, size = 3.0f;
  SetEffectLife(e, life);
  // StartPosition holds the width and height of the mark here, not a place; the step derives the
  // darkened radius from it.
  e.StartPosition[0] = e.StartPosition[1] = size;
}

bool StepCrater(OBJECT& e, int, EffectFrame&) {
  // In the last ten ticks light and alpha are set straight from the life, not multiplied down, so
  // the fade is the same at each frame rate: life 4 gives 0.4.
  if (e.LifeTime.current < 10.0) {
    const float v = static_cast<float>(e.LifeTime.current / 10.0);
    std::fill(e.Light, e.Light + 3, v);
    e.Alpha = v;
  }
  // The negative light darkens the ground, at constant strength until the mark ends. The radius is
  // the size less one, cut to a whole number: 4.5 gives 3, 3.0 gives 2 and 2.5 gives 1.
  AddEffectLight(e, -0.5f, -0.5f, -0.5f, static_cast<int>(e.StartPosition[0] - 1.0f));
  return true;
}

void SetUpChromeGlow(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetEffectLife(e, 30.0);
  e.StartPosition[0] = e.StartPosition[1] = 1.5f;
}

bool StepChromeGlow(OBJECT& e, int, EffectFrame&) {
  if (e.LifeTime.current < 10.0) DampChannels(e.Light, 0.8);
  return true;
}

// A subtype outside the list returns early and keeps its life and scale. Random sizes come from a
// whole number that is shifted and divided: for SubType 1, 10 to 20 over 10 gives 1.0 to 2.0.
// SubType 12 takes its size from the spawn arguments, and 14 keeps the one it was made with.
void SetUpShockWave(OBJECT& e, const EffectSpawnArgs& a) {
  double life = 0.0;
  float scale = e.Scale;
  switch (e.SubType) {
    case 0: life = 30.0, scale = 20.0f; break;
    case 1: case 2: case 11: life = 20.0, scale = (RandomOf(10) + 10.0f) / 10.0f; break;
    case 3: life = 15.0, scale = 1.0f; break;
    case 4: life = 10.0, scale = (RandomOf(6) + 6.0f) / 10.0f; break;
    case 5: life = 20.0, scale = 9.0f; break;
    case 6: life = 50.0, scale = 9.0f; break;
    case 7: life = 10.0, scale = 1.0f; break;
    case 8: life = 10.0, scale = (RandomOf(10) + 10.0f) / 5.0f; break;
    case 9: life = 5.0, scale = 5.0f; break;
    case 10:
      life = 1.0, scale = 2.0f;
      for (float& c : e.Light) c *= 2.3f;
      break;
    case 12: life = 10.0, scale = a.scale; break;
    case 13: life = 40.0, scale = (RandomOf(10) + 20.0f) / 7.0f; break;
    case 14:
      life = 30.0;
      e.Alpha = 0.0f;
      e.CharacterIndex = 0;
      // Spin saves the colour at creation, because SwellStep rewrites Light from it; without the
      // copy the colour would be lost at the first step, when the counter is still near 0.
      std::copy(e.Light, e.Light + 3, e.Spin);
      break;
    default:
      return;
  }
  SetEffectLife(e, life);
  e.Scale = scale;
}

// Without an owner the wave stays where it is.
void FollowOwner(OBJECT& e) {
  if (const OBJECT* owner = OwnerObject(e)) std::copy(owner->Position, owner->Position + 3, e.Position);
}

// A counter that climbs on ticking frames sets the light as a share of the
// light at creation; the alpha follows per tick.
void SwellStep(OBJECT& e) {
  // With a life of 30 the counter climbs for about ten ticks, holds from 20 to 10 and then falls
  // again. At a counter of 5 a channel that began at 0.9 shows 0.45. In the middle part nothing
  // changes, hence the early return.
  const double life = e.LifeTime.current;
  if (life >= 20.0) {
    e.Alpha += TickScaled(0.1);
    if (TickingFrame()) ++e.CharacterIndex;
  } else if (life <= 10.0) {
    if (TickingFrame()) --e.CharacterIndex;
    e.Alpha -= TickScaled(0.1);
  } else {
    return;
  }
  for (int i = 0; i < 3; ++i) e.Light[i] = static_cast<float>(e.CharacterIndex) * 0.1f * e.Spin[i];
}

// The divisor sets how fast the wave grows, at most 0.5 per tick for 10 and 0.125 for 40. The
// drift is centred on zero, so the wave trembles around its place.
void Jitter(OBJECT& e, float divisor) {
  e.Scale += TickScaled(RandomOf(5) / divisor);
  e.Position[0] += TickScaled(RandomOf(8) - 4.0f);
  e.Position[1] += TickScaled(RandomOf(8) - 4.0f);
}

bool StepShockWave(OBJECT& e, int, EffectFrame&) {
  switch (e.SubType) {
    case 0: e.Scale -= TickScaled(1.0); break;
    case 1: case 11: Jitter(e, 10.0f); break;
    case 2: Jitter(e, 40.0f); break;
    case 3: e.Scale += TickScaled(2.0); break;
    case 4: e.Scale += TickScaled(0.3); break;
    case 5: e.Scale -= TickScaled(0.4); break;
    // Only a source of other waves: every eighth tick it makes one of SubType 5, which shrinks
    // from 9.0 by 0.4 per tick. It returns before the fading below, so its own light, which it
    // hands on, stays unchanged.
    case 6:
      // TickCount moves on ticking frames only: one wave per such tick.
      if (TickingFrame() && e.TickCount % 8 == 0) SpawnPlainChild(assets::BITMAP_SHOCK_WAVE, e.Position, e.Angle, e.Light, 5);
      return true;
    case 7: e.Scale += TickScaled(2.5); break;
    case 8: e.Scale += TickScaled(1.0); break;
    case 9:
      e.Scale += TickScaled(0.8);
      FollowOwner(e);
      break;
    case 10:
      e.Scale -= TickScaled(0.02);
      FollowOwner(e);
      break;
    case 12:
      // Growth slows as the life runs down: 1.5 per tick at life 10, 0.5 at life 6 and none from 4
      // on.
      if (e.LifeTime.current > 4.0) e.Scale += TickScaled((e.LifeTime.current - 4.0) * 0.25);
      break;
    case 13: e.Scale += TickScaled(0.08); break;
    case 14:
      FollowOwner(e);
      e.Scale -= TickScaled(0.15);
      SwellStep(e);
      // Returns here because SwellStep has set the light already; the fade below would change it
      // again.
      return true;
    default: break;
  }
  // SubType 0 needs this limit: it shrinks from 20 by 1.0 per tick but lives 30 ticks, so it would
  // turn negative after twenty.
  if (e.Scale < 0.0f) e.Scale = 0.0f;
  const double life = e.LifeTime.current;
  if (e.SubType >= 0 && e.SubType <= 3) {
    // Brightness peaks at life 20: 30 gives 0.5, 20 gives 1.0 and 10 gives 0.5 again. It fills the
    // three channels alike, so these waves turn grey-white whatever colour they were given. The
    // other subtypes keep their colour and dim in the last six ticks.
    const float v = static_cast<float>(life <= 20.0 ? life / 20.0 : (40.0 - life) / 20.0);
    std::fill(e.Light, e.Light + 3, v);
  } else if (life < 6.0) {
    DivideChannels(e.Light, 1.3);
  }
  return true;
}

void SetUpImpactFlash(OBJECT& e, const EffectSpawnArgs& a) {
  if (e.SubType == 0) {
    SetEffectLife(e, 20.0);
    e.Scale = a.scale;
  } else if (e.SubType == 1) {
    SetEffectLife(e, 10.0);
    e.Scale = 0.1f;
    e.Alpha = 1.0f;
  }
}

bool StepImpactFlash(OBJECT& e, int, EffectFrame&) {
  if (e.SubType == 0) {
    e.Scale += TickScaled(5.0);
  } else if (e.SubType == 1) {
    e.Scale += TickScaled(0.5);
    // From 0.1 at 0.5 per tick the scale passes 3.5 after seven ticks, which leaves about three of
    // the ten for the light to be halved per tick.
    if (e.Scale > 3.5f) DampChannels(e.Light, 0.5);
  }
  return true;
}

// In the last ten ticks the alpha falls and the light follows it.
void FadeMarker(OBJECT& e) {
  if (e.LifeTime.current > 10.0) return;
  e.Alpha -= TickScaled(0.05);
  // The light is multiplied by the falling alpha again and again, so it fades faster than the
  // alpha: after factors of 0.95 and 0.90 it stands at 0.855.
  DampChannels(e.Light, e.Alpha);
}

void SetUpShrinkingMarker(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetEffectLife(e, 20.0);
  e.Scale = 1.2f;
}

bool StepShrinkingMarker(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0) return true;
  // Twenty ticks take the scale from 1.2 to 0.4. A scale of 0.2 or less ends the marker regardless
  // of the life left.
  e.Scale -= TickScaled(0.04);
  if (e.Scale <= 0.2f) e.Live = 0;
  FadeMarker(e);
  return true;
}

void SetUpPulsingMarker(OBJECT& e, const EffectSpawnArgs&) {
  if (e.SubType != 0) return;
  SetEffectLife(e, 30.0);
  e.Scale = 1.8f;
}

bool StepPulsingMarker(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0) return true;
  // Phase 0 shrinks and 1 grows; between the two limits it keeps its value, so the pulse turns
  // only at the ends. The set-up starts at the upper limit, so the first step chooses shrinking.
  // One way takes about seven ticks at 0.15.
  if (e.Scale >= 1.8f)
    e.Phase = 0;
  else if (e.Scale <= 0.8f)
    e.Phase = 1;
  e.Scale += TickScaled(e.Phase == 0 ? -0.15 : 0.15);
  FadeMarker(e);
  return true;
}

}  // namespace shock_marks

// Ties each texture to its set-up and step. The two must stay paired, since the step reads fields
// that its own set-up filled.
void RegisterShockMarkEffects() {
  namespace m = shock_marks;
  SetEffectSetup(assets::BITMAP_CRATER, m::SetUpCrater);
  SetEffectStep(assets::BITMAP_CRATER, m::StepCrater);
  SetEffectSetup(assets::BITMAP_CHROME_ENERGY2, m::SetUpChromeGlow);
  SetEffectStep(assets::BITMAP_CHROME_ENERGY2, m::StepChromeGlow);
  SetEffectSetup(assets::BITMAP_SHOCK_WAVE, m::SetUpShockWave);
  SetEffectStep(assets::BITMAP_SHOCK_WAVE, m::StepShockWave);
  SetEffectSetup(assets::BITMAP_DAMAGE_01_MONO, m::SetUpImpactFlash);
  SetEffectStep(assets::BITMAP_DAMAGE_01_MONO, m::StepImpactFlash);
  SetEffectSetup(assets::BITMAP_TARGET_POSITION_EFFECT1, m::SetUpShrinkingMarker);
  SetEffectStep(assets::BITMAP_TARGET_POSITION_EFFECT1, m::StepShrinkingMarker);
  SetEffectSetup(assets::BITMAP_TARGET_POSITION_EFFECT2, m::SetUpPulsingMarker);
  SetEffectStep(assets::BITMAP_TARGET_POSITION_EFFECT2, m::StepPulsingMarker);
}

}  // namespace qx::world::effects
