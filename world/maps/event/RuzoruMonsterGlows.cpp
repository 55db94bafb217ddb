// The bone-attached glows, flares, flames and lightning of the gate and the
// sea monsters other than the Vorado; they follow the model, not the world.
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "platform/Random.h"
#include "renderer/WaterSurface.h"
#include "world/EffectSpawner.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world::RuzoruMap {

namespace {

using client::graphics::FastSin;
using reravor::Fx;
using reravor::OneIn;
using reravor::PosePoint;

// The action number taken as dying for the monster models here; the gate does not test it.
constexpr int kGlowDeath = 6;

// Puts one sprite at an offset from a bone, with the object as its owner. When PosePoint fails
// nothing is drawn, so callers need no check of their own.
void Glow(OBJECT& o, const assets::BMD& m, int bone, float x, float y, float z, int sprite, float scale,
          const float light[3], float rotation = 0.0f) {
  float p[3];
  if (PosePoint(m, o, bone, x, y, z, p)) Fx().SpawnSprite(sprite, p, scale, light, &o, rotation, 0);
}

void SetGlowLight(float out[3], float r, float g, float b) {
  out[0] = r;
  out[1] = g;
  out[2] = b;
}

// The gate opening: a hole under bone 8 every five frames of its step counter.
void GateOpening(OBJECT& o, const assets::BMD& m) {
  if (o.AuxTimer.Passes(0)) {
    static constexpr float kRed[3] = {1.0f, 0.1f, 0.1f};
    float p[3];
    if (PosePoint(m, o, 8, 0, 0, 0, p)) Fx().SpawnParticle(32266, p, o.Angle, kRed, 0, 3.0f);
  }
  // The old value moves to previous before the step, so the pair spans one frame for the next
  // Passes test. With steps of 1 the counter runs 0, 1, 2, 3, 4, and at 5 both ends go back to 0
  // for a new round.
  o.AuxTimer.previous = o.AuxTimer.current;
  o.AuxTimer.current += client::ScaleByFrameTime(1.0);
  if (o.AuxTimer.current >= 5.0) o.AuxTimer = {0.0, 0.0};
}

// Tests for death itself, unlike the other monsters, because part of its light outlives it: the
// chains and the three bone flares stop in the death action, while the slow pulse on bones 51 to
// 55 and 29 to 33 goes on.
void GuardianGlows(OBJECT& o, const assets::BMD& m, float t) {
  float light[3];
  if (o.CurrentAction != kGlowDeath) {
    for (int i = 0; i < 5; ++i) {
      // Along both chains the light grows as the sprite shrinks: step 0 has strength 0.25 and size
      // 1.5, step 4 has strength 1.25 and size 0.7.
      const float a = 0.25f * static_cast<float>(i + 1);
      SetGlowLight(light, 0.1f * a, 0.4f * a, a);
      for (int bone : {74 + i, 62 + i}) {
        float p[3];
        if (!PosePoint(m, o, bone, 0, 0, 0, p)) continue;
        for (int k = 0; k < 2; ++k) Fx().SpawnSprite(assets::BITMAP_LIGHT, p, 1.5f - 0.2f * static_cast<float>(i), light, &o, t, 0);
        if (OneIn(2)) Fx().SpawnParticlePaced(32214, p, o.Angle, light, 1, 1.0f);
      }
    }
    const float l = o.BlendMeshLight;
    const float white[3] = {l, l, l};
    const float blue[3] = {0.1f * l, 0.1f * l, l};
    Glow(o, m, 8, 2, 2, 0, assets::BITMAP_ENERGY, 0.2f, white);
    Glow(o, m, 8, 2, 2, 0, assets::BITMAP_SHINY + 1, 1.0f, blue);
    for (int bone : {22, 15}) {
      Glow(o, m, bone, 0, 0, 0, assets::BITMAP_ENERGY, 0.2f, white);
      Glow(o, m, bone, 0, 0, 0, assets::BITMAP_SHINY + 1, 1.0f, blue);
    }
  }
  // Swings between 0.2 and 0.6, and scales all three channels so that the blue tint stays the
  // same.
  const float pulse = std::sin(t * 0.001f) * 0.2f + 0.4f;
  SetGlowLight(light, 0.1f * pulse, 0.4f * pulse, pulse);
  for (int i = 0; i < 5; ++i) {
    Glow(o, m, 51 + i, 0, 0, 0, assets::BITMAP_LIGHT, 2.0f, light, t);
    Glow(o, m, 29 + i, 0, 0, 0, assets::BITMAP_LIGHT, 1.5f, light, t);
  }
}

void ClawGlows(OBJECT& o, const assets::BMD& m, float t) {
  // One pulse from 0.6 to 1.0 drives all the colours below, so the glows brighten and dim
  // together.
  const float v = FastSin(t * 0.003f) * 0.2f + 0.8f;
  const float pale[3] = {v, 0.9f * v, 0.9f * v};
  const float ember[3] = {v, 0.3f * v, 0.1f * v};
  const float amber[3] = {v, 0.5f * v, 0.1f * v};
  for (float z : {-7.0f, 7.0f}) {
    Glow(o, m, 6, 20, 30, z, assets::BITMAP_ENERGY, 0.2f, pale);
    Glow(o, m, 6, 20, 30, z, assets::BITMAP_SHINY + 1, 1.0f, ember);
  }
  Glow(o, m, 13, 0, 0, 7, assets::BITMAP_ENERGY, 0.1f, pale);
  Glow(o, m, 13, 0, 0, 7, assets::BITMAP_SHINY + 1, 0.7f, amber);
  Glow(o, m, 19, 0, 0, -7, assets::BITMAP_ENERGY, 0.1f, pale);
  Glow(o, m, 19, 0, 0, -7, assets::BITMAP_SHINY + 1, 0.7f, amber);
  const float rose[3] = {v, 0.8f * v, 0.8f * v};
  Glow(o, m, 23, 0, 0, 0, assets::BITMAP_LIGHT, 3.0f, rose);
  Glow(o, m, 25, -30, -25, 0, assets::BITMAP_LIGHT, 2.5f, rose);
  Glow(o, m, 31, 0, 0, 0, assets::BITMAP_LIGHT, 3.0f, rose);
  Glow(o, m, 33, 30, 25, 0, assets::BITMAP_LIGHT, 2.5f, rose);
}

void StormGlows(OBJECT& o, const assets::BMD& m, float t) {
  const float v = FastSin(t * 0.005f) * 0.15f + 0.85f;
  const float white[3] = {v, v, v};
  const float blue[3] = {0.3f * v, 0.6f * v, v};
  for (int bone : {9, 10}) {
    Glow(o, m, bone, 4, 0, 5, assets::BITMAP_ENERGY, 0.1f, white);
    Glow(o, m, bone, 4, 0, 5, assets::BITMAP_SHINY + 1, 1.0f, blue);
  }
  static constexpr float kViolet[3] = {0.7f, 0.6f, 1.0f};
  for (int bone : {3, 4}) {
    Glow(o, m, bone, 0, 0, 0, assets::BITMAP_LIGHT, 1.7f, kViolet);
    // A new random angle at each draw makes this flare flicker, while the light under it stays
    // steady.
    Glow(o, m, bone, 0, 0, 0, assets::BITMAP_SHINY + 1, 1.0f, kViolet, static_cast<float>(client::Rand() % 360));
  }
}

// Lightning runs down two bone chains while the storm caster attacks.
void StormLightning(OBJECT& o, const assets::BMD& m) {
  // Six bolts per chain join bones 10 to 16 and 31 to 37, since bolt i ends at bone i + 1. A bolt
  // is left out when either of its ends has no pose point.
  for (int first : {10, 31}) {
    for (int i = first; i < first + 6; ++i) {
      float from[3], to[3];
      if (PosePoint(m, o, i, 0, 0, 0, from) && PosePoint(m, o, i + 1, 0, 0, 0, to))
        Fx().SpawnJointPaced(32134, from, to, o.Angle, 7, nullptr, 30.0f);
    }
  }
}

void WardenGlows(const CHARACTER& c, OBJECT& o, const assets::BMD& m, float t) {
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  float head[3];
  if (PosePoint(m, o, 0, 0, 0, 30, head)) {
    // Tests the monster type, not the model: types such as 175 or 148 share model 844 but take the
    // white branch. Type 145 gets a red flare of size 1.7 to 2.3 with smoke, the others one of 0.9
    // to 1.5.
    if (c.MonsterIndex == 145) {
      static constexpr float kRed[3] = {1.0f, 0.0f, 0.0f};
      Fx().SpawnSprite(assets::BITMAP_FLARE_BLUE, head, std::sin(t * 0.001f) * 0.3f + 2.0f, kRed, &o, 0.0f, 0);
      if (OneIn(2)) Fx().SpawnParticlePaced(assets::BITMAP_SMOKE, head, o.Angle, kRed, 13, 1.0f);
    } else {
      Fx().SpawnSprite(assets::BITMAP_FLARE_BLUE, head, std::sin(t * 0.001f) * 0.3f + 1.2f, kWhite, &o, 0.0f, 0);
    }
  }
  for (int bone : {28, 29}) Glow(o, m, bone, 5, 0, 0, assets::BITMAP_LIGHT, std::sin(t * 0.001f) * 0.2f + 0.3f, kWhite);
}

void SirenGlows(OBJECT& o, const assets::BMD& m, float t) {
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  for (int bone : {9, 10}) Glow(o, m, bone, 5, 0, 0, assets::BITMAP_LIGHT, std::sin(t * 0.001f) * 0.2f + 0.3f, kWhite);
  const float G = FastSin(t * 0.002f) * 0.3f + 0.6f;
  // In action 4, which MonsterActionStart picks for skill 1, red and blue fall to a tenth: with G
  // at 0.6 the light goes from a pale (0.6, 0.6, 0.6) to a strong green (0.06, 0.6, 0.06).
  const float g = o.CurrentAction == 4 ? 0.1f * G : G;
  const float green[3] = {g, G, g};
  float core[3];
  // The result is kept because the bolts further down end at this point; without it core would
  // hold no value.
  const bool hasCore = PosePoint(m, o, 60, 0, 0, 0, core);
  if (hasCore) {
    // Two copies of the sprite turn in opposite directions over the same point.
    Fx().SpawnSprite(assets::BITMAP_ENERGY, core, 0.2f * G + 0.5f, green, &o, 0.1f * t, 0);
    Fx().SpawnSprite(assets::BITMAP_ENERGY, core, 0.2f * G + 0.5f, green, &o, -0.1f * t, 0);
    Fx().SpawnParticlePaced(assets::BITMAP_LIGHT, core, o.Angle, green, 0, 1.1f);
  }
  static constexpr float kSea[3] = {0.1f, 0.4f, 1.0f};
  Glow(o, m, 10, 5, 0, 0, assets::BITMAP_LIGHT, 1.0f, kSea);
  static constexpr float kDeep[3] = {0.1f, 0.3f, 1.0f};
  for (int bone = 63; bone <= 67; ++bone) {
    float p[3];
    if (!PosePoint(m, o, bone, 0, 0, 0, p)) continue;
    Fx().SpawnSprite(assets::BITMAP_LIGHT, p, std::sin(t * 0.001f) * 0.2f + 0.5f, kDeep, &o, 0.0f, 0);
    // Bolts to the core appear in actions 0 and 1 alone, with a separate one in 50 draw for each
    // of the five bones.
    if (hasCore && (o.CurrentAction == 0 || o.CurrentAction == 1) && OneIn(50)) {
      const float angle[3] = {static_cast<float>(client::Rand() % 360), o.Angle[1],
                              static_cast<float>(client::Rand() % 360)};
      Fx().SpawnJointPaced(32132, p, core, angle, 5, nullptr, 20.0f);
    }
  }
}

void KnightGlows(OBJECT& o, const assets::BMD& m, float t) {
  // Subtype 9 is the mark CreateMonster gives the type 161 family, which shares this model with
  // the type 160 family. It picks the red palette and particle 32072 in place of the blue ones and
  // 32074.
  const bool red = o.SubType == 9;
  const float v = FastSin(t * 0.003f) * 0.2f + 0.8f;
  float energy[3], shiny[3], flame[3];
  if (red) {
    SetGlowLight(energy, v, 0.9f * v, 0.9f * v);
    SetGlowLight(shiny, v, 0.3f * v, 0.1f * v);
    SetGlowLight(flame, v, 0.9f * v, 0.9f * v);
  } else {
    SetGlowLight(energy, 0.0f, 0.9f * v, v);
    SetGlowLight(shiny, 0.1f * v, 0.3f * v, v);
    SetGlowLight(flame, 0.9f * v, 0.9f * v, v);
  }
  for (int bone : {33, 34}) {
    Glow(o, m, bone, 0, 0, 0, assets::BITMAP_ENERGY, 0.1f, energy);
    Glow(o, m, bone, 0, 0, 0, assets::BITMAP_SHINY + 1, 0.7f, shiny);
  }
  for (int i = 0; i < 6; ++i) {
    // The integer division makes the six flames shrink in pairs: i / 2 gives 0, 0, 1, 1, 2, 2, so
    // s is 1.2, 1.2, about 1.03 twice, then 0.9 twice. They sit 40 to 160 units along bones 41 and
    // 51, the weapon link bones of model 846.
    const float s = 7.2f / static_cast<float>(i / 2 + 6);
    for (int bone : {41, 51}) {
      float p[3];
      if (!PosePoint(m, o, bone, 0, -40.0f - 24.0f * static_cast<float>(i), 0, p)) continue;
      if (red) Fx().SpawnParticlePaced(32072, p, o.Angle, flame, 1, s);
      else Fx().SpawnParticlePaced(32074, p, o.Angle, flame, 12, 0.5f * s);
    }
  }
}

}  // namespace

// Chooses by model type. True means the model belongs here, even when nothing was drawn this
// frame, as for an idle gate or a dying claw model.
bool RenderMonsterGlows(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  const bool dying = o.CurrentAction == kGlowDeath;
  switch (o.Type) {
    case 350:
      if (o.CurrentAction == 1) GateOpening(o, m);
      return true;
    case 840: GuardianGlows(o, m, t); return true;
    case 842:
      if (!dying) ClawGlows(o, m, t);
      return true;
    case 843:
      if (!dying) StormGlows(o, m, t);
      // MonsterActionStart gives the type 147 family action 3 for any skill but 17, so a skill 17
      // attack shows no lightning.
      if (o.CurrentAction == 3) StormLightning(o, m);
      return true;
    case 844: case 846:
      // Clears both weapon slots on each dying frame; repeating it changes nothing. The glows are
      // skipped because they belong to the living model.
      if (dying) c.Weapon[0].Type = c.Weapon[1].Type = -1;
      else if (o.Type == 844) WardenGlows(c, o, m, t);
      else KnightGlows(o, m, t);
      return true;
    case 845:
      if (!dying) SirenGlows(o, m, t);
      return true;
    default: return false;
  }
}

}  // namespace qx::world::RuzoruMap
