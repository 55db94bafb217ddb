/*
 * Draws the effects of one monster model and hands other models to RenderMonsterGlows. The
 * animation frame picks what appears: red sprites and a pulsing flare accompany the actions other
 * than 6, while actions 3, 4 and 5 add strikes, ripples or camera shake. AuxTimer serves as a
 * stage marker from 100 upwards, rearmed early in an action and moved on as each one-shot effect
 * fires. EffectParamA and EffectParamB carry the flare's growth from call to call, so other code
 * must leave them alone on this object during the roar.
 */
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "renderer/WaterSurface.h"
#include "platform/Random.h"
#include "world/CameraShake.h"
#include "world/EffectSpawner.h"
#include "world/RuzoruWorlds.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world::RuzoruMap {

namespace {

using client::graphics::FastSin;
using reravor::Fx;

// The offset is never positive: for a span of 8 the remainder 0..7 becomes -8..-1, and a step of
// 0.2 makes that -1.6..-0.2.
void Shake(int span, float step) { SetCameraShake(static_cast<float>(client::Rand() % span - span) * step); }

void Ripple(const CHARACTER& c) {
  if (IsRuzoruWorld()) AddWaveRipple(c.PositionX, c.PositionY, 2, 2000.0f);
}

// The flare at bone 100 swells with the roar; its size.
float RoarFlareSize(OBJECT& o) {
  // Leaving the roar clears the growth counter alone; the burst counter is cleared by any roar
  // frame outside the two bursts.
  if (o.CurrentAction != 5) {
    o.EffectParamA = 0;
    return 1.0f;
  }
  int a = o.EffectParamA;
  int b = o.EffectParamB;
  const float f = o.AnimationFrame;
  // Up to frame 4 the counter is held at 10, then it gains 1 a call until frame 10 and sinks back
  // towards 10 afterwards.
  if (f > 10.0f && a > 10) --a;
  else if (f > 4.0f) ++a;
  else a = 10;
  float size = 0.15f * static_cast<float>(a);
  const bool first = f > 4.0f && f < 6.0f;
  const bool second = f > 8.0f && f < 10.0f;
  if (first || second) {
    if (f < (first ? 5.0f : 9.0f)) b += 3;
    else if (b > 3) b -= 3;
    // Three calls between frames 4 and 5 bring a from 10 to 13 and b from 0 to 9, so the size is
    // 1.35 + 1.95 = 3.3.
    size = 0.15f * static_cast<float>(b) + 0.15f * static_cast<float>(a);
  } else {
    b = 0;
  }
  o.EffectParamA = static_cast<int16_t>(a);
  o.EffectParamB = static_cast<int16_t>(b);
  return size;
}

void VoradoVisual(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  const float v = FastSin(t * 0.003f) * 0.2f + 0.8f;
  const float red[3] = {v, 0.0f, 0.0f};
  for (int bone : {8, 9}) {
    float p[3];
    if (reravor::PosePoint(m, o, bone, 0, 0, 0, p)) Fx().SpawnSprite(32054, p, 0.4f, red, &o, 0.0f, 0);
  }
  const float size = RoarFlareSize(o);
  float flare[3];
  if (reravor::PosePoint(m, o, 100, 0, 0, 0, flare)) {
    static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
    const float pulse = std::sin(t * 0.001f) * 0.3f + 1.2f;
    Fx().SpawnSprite(32229, flare, pulse, kWhite, &o, 0.0f, 0);
    if (o.CurrentAction == 5) Fx().SpawnSprite(32231, flare, pulse * size, kWhite, &o, 0.0f, 0);
    if (reravor::OneIn(2)) Fx().SpawnParticlePaced(32101, flare, o.Angle, kWhite, 13, size);
  }
  const float f = o.AnimationFrame;
  switch (o.CurrentAction) {
    case 5: {
      // The sound plays at the moment of arming, and the Passes test keeps later calls before
      // frame 2 from starting it again.
      if (f < 2.0f && !o.AuxTimer.Passes(100)) {
        o.AuxTimer = {100.0, 100.0};
        reravor::PlaySound(475, &o);
      }
      if (o.AuxTimer.Passes(100) && f > 4.0f) {
        o.AuxTimer = {101.0, 101.0};
        Ripple(c);
      }
      if (f > 3.0f) Shake(8, 0.2f);
      if (IsRuzoruWorld() && f > 3.0f && f < 14.0f) {
        static constexpr float kZero[3] = {0.0f, 0.0f, 0.0f};
        static constexpr float kStone[3] = {0.3f, 0.8f, 1.0f};
        for (int i = 0; i < 2; ++i) {
          const float a = static_cast<float>(client::Rand() % 360);
          const float r = static_cast<float>(client::Rand() % 600 + 200);
          const float p[3] = {o.Position[0] + std::sin(a) * r, o.Position[1] + std::cos(a) * r, o.Position[2] + 800.0f};
          Fx().SpawnEffectPaced(9, p, kZero, kStone, 0, nullptr);
        }
      }
      break;
    }
    case 3:
      if (f < 2.0f) o.AuxTimer = {100.0, 100.0};
      if (o.AuxTimer.Passes(100) && f > 3.0f) {
        // The stage moves on before the bone is posed, so a failed pose skips the effect for this
        // swing instead of trying again.
        o.AuxTimer = {101.0, 101.0};
        float p[3];
        if (reravor::PosePoint(m, o, 49, 0, 0, 0, p)) {
          const float at[3] = {o.Position[0], o.Position[1], p[2]};
          Fx().SpawnEffect(465, at, o.Angle, o.Light, 0, nullptr);
        }
      }
      break;
    case 4: {
      if (f < 2.0f) o.AuxTimer = {100.0, 100.0};
      float p[3];
      if (!reravor::PosePoint(m, o, 49, 0, 0, 0, p)) break;
      p[2] = 400.0f;
      // At most one stage runs per call: after a jump past frame 9 the three still fire in order
      // over successive calls.
      if (o.AuxTimer.Passes(100) && f > 5.0f) {
        o.AuxTimer = {101.0, 101.0};
        Fx().SpawnEffect(465, p, o.Angle, o.Light, 1, nullptr);
      } else if (o.AuxTimer.Passes(101) && f > 6.0f) {
        o.AuxTimer = {102.0, 102.0};
        for (int k = 0; k < 24; ++k) {
          // Steps of 30 degrees go round twice in 24 joints, so k = 0 and k = 12 share a direction
          // and each of the twelve directions gets two.
          const float angle[3] = {0.0f, 0.0f, 30.0f * static_cast<float>(k)};
          Fx().SpawnJoint(32285, p, p, angle, 14, nullptr, 100.0f);
        }
        Ripple(c);
      } else if (o.AuxTimer.Passes(102) && f > 9.0f) {
        o.AuxTimer = {103.0, 103.0};
        Ripple(c);
      }
      if (f > 6.0f) Shake(16, 0.1f);
      break;
    }
    default: break;
  }
}

}  // namespace

bool RenderMonsterVisual(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  switch (o.Type) {
    case kVoradoModel:
      if (o.CurrentAction == 6) {
        c.Weapon[1].Type = -1;
        c.Weapon[1].Level = 255;
      } else {
        VoradoVisual(c, o, m);
      }
      return true;
    default: return RenderMonsterGlows(c, o, m);
  }
}

}  // namespace qx::world::RuzoruMap
