/*
 * Lights, draws and decorates the fortress's objects by model number, and joins this half with the
 * monster half into one set of hooks. The object entries return false outside the fortress world
 * and do nothing there. Drawing object 73 raises a flag that the front pass later takes down to
 * draw the cloud overlay once, so the two communicate through file-wide state. The event's variant
 * and bar percentage decide which smoke appears and how the gate is tinted.
 */
#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/fx/ParticlePool.h"
#include "world/maps/CustomMapDrawing.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/BalgasModule.h"
#include "world/maps/special/RirUrazModule.h"
#include "world/maps/special/RirUrazParts.h"

namespace qx::world {

namespace {

constexpr float kRirUrazSceneryWhite[3] = {1.0f, 1.0f, 1.0f};
// Written to HiddenMesh for objects 82 to 84. Object 84 still gives off smoke in
// RenderRirUrazObjectVisual.
constexpr int kRirUrazHidden = -2;

// A request, not a count: several objects 73 in one frame still lead to a single overlay.
bool g_overlayRequested = false;
float g_flareTurn = 0.0f;

bool InFortress() { return reravor::CurrentWorld() == kRirUrazWorld; }

void Flicker(const OBJECT& o, int radius) {
  // One roll gives a factor of 3 to 6 for all three channels, so the brightness flickers while the
  // hue stays. Red, for example, moves between 0.3 and 0.6.
  const float k = static_cast<float>(3 + client::Rand() % 4);
  reravor::GroundLight(o, 0.1f * k, 0.06f * k, 0.02f * k, radius);
}

// True for every object in the fortress, including those the switch does not change.
bool UpdateRirUrazObject(OBJECT& o) {
  if (!InFortress()) return false;
  switch (o.Type) {
    case 41: reravor::GroundLight(o, 0.2f, 0.7f, 0.5f, 2); break;
    case 57:
    case 71: Flicker(o, 3); break;
    case 81: o.Alpha = 0.2f; break;
    case 82:
    case 83:
    case 84: o.HiddenMesh = kRirUrazHidden; break;
    default: break;
  }
  return true;
}

void Smoke(OBJECT& o, const float at[3], const float light[3], int sub) {
  GetEffectSpawner().SpawnParticlePaced(32101, at, o.Angle, light, sub, o.Scale);
}

// A cloud of the object's while none of its clouds lives.
void OwnedCloud(OBJECT& o, const float light[3]) {
  if (o.CloudMarker != 0) return;
  // The marker is set only after a spawn that reports success, so a failed one is tried again on a
  // later call.
  if (fx::SpawnParticlePaced(32146, o.Position, o.Angle, light, 9, o.Scale, &o) > 0) o.CloudMarker = 1;
}

// Every mesh drawn plainly and then again in the render mode with the
// texture, in one pass.
void ChromePass(const OBJECT& o, assets::BMD& model, int mode, int texture) {
  // Takes the smaller of the stated count and the meshes really held, so the loop cannot index
  // past the end of the vector.
  const int meshes = std::min<int>(model.NumMeshs, static_cast<int>(model.Meshs.size()));
  reravor::BeginPass(o.Alpha);
  for (int mesh = 0; mesh < meshes; ++mesh) {
    reravor::ObjectMesh(o, model, mesh, 2);
    reravor::ObjectMesh(o, model, mesh, mode, texture);
  }
  reravor::EndPass();
}

// The fortress's monster bodies by model; the flag is the monster type the
// character drawing passes for its chrome-drawn kinds (0 for the others).
bool RenderRirUrazModelMesh(OBJECT& o, assets::BMD& model, int flag) {
  switch (o.Type) {
    case 808:
    case 819:
    case 820:
    case 821:
      model.SetBodyLight(0.6f, 0.8f, 0.6f);
      if (model.NumMeshs > 0) ChromePass(o, model, 68, assets::BITMAP_CHROME);
      return true;
    case 866:
      model.SetBodyLight(1.0f, 1.0f, 1.0f);
      ChromePass(o, model, 576, assets::BITMAP_CHROME3);
      return true;
    case 872:
    case 875:
      // Without a flag, control leaves the switch for the last return, which draws the body as
      // model 868.
      if (flag == 0) break;
      if (o.Type == 872)
        model.SetBodyLight(0.5f, 0.5f, 0.8f);
      else
        model.SetBodyLight(0.5f, 0.5f, 0.6f);
      ChromePass(o, model, 68, assets::BITMAP_CHROME);
      return true;
    case 868:
    case 870:
    case 871: return RenderBalgasMonsterBody(o, model, o.Type);
    default: return false;
  }
  // The plain kinds of models 872 and 875 draw as model 868.
  return RenderBalgasMonsterBody(o, model, 868);
}

// True means the object has been dealt with, not that a mesh was drawn: 57, 71, 72, 74, 77 and 78
// merely give off effects here, and 73 just asks for the overlay. Unlisted models go on to the
// monster bodies.
bool RenderRirUrazObjectMesh(OBJECT& o, assets::BMD& model, int flag) {
  if (!InFortress()) return false;
  const RirUrazValues& event = RirUrazState();
  IEffectSpawner& fx = GetEffectSpawner();
  switch (o.Type) {
    case 36:
      model.SetBodyLight(0.4f, 0.4f, 0.4f);
      reravor::ObjectBody(o, model, 2);
      return true;
    case 41: reravor::ObjectBody(o, model, 2); return true;
    case 56:
      reravor::ObjectBody(o, model, 2);
      if (event.Variant == 0 && reravor::OneIn(3)) {
        // A random grey from 0 up to just under 1, with equal channels so that no tint appears.
        const float v = static_cast<float>(client::Rand() % 10000) * 0.0001f;
        const float grey[3] = {v, v, v};
        fx.SpawnEffectPaced(32140, o.Position, o.Angle, grey, 3, &o);
      }
      return true;
    case 57:
      if (reravor::OneIn(3)) {
        fx.SpawnParticlePaced(32283, o.Position, o.Angle, kRirUrazSceneryWhite, 5, o.Scale);
        Smoke(o, o.Position, kRirUrazSceneryWhite, 21);
      }
      return true;
    case 71:
      if (reravor::OneIn(3)) fx.SpawnParticlePaced(32283, o.Position, o.Angle, kRirUrazSceneryWhite, 5, o.Scale);
      return true;
    case 72:
      if (reravor::OneIn(10)) {
        const float k = static_cast<float>(3 + client::Rand() % 4);
        const float light[3] = {0.1f * k, 0.06f * k, 0.02f * k};
        const float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 50.0f};
        Smoke(o, above, light, 33);
      }
      return true;
    case 73:
      if (RirUrazWeather() == 0) g_overlayRequested = true;
      return true;
    case 74:
      if (event.Variant == 1 && reravor::OneIn(3)) Smoke(o, o.Position, kRirUrazSceneryWhite, 21);
      return true;
    case 77:
    case 78: {
      static constexpr float kMoss[3] = {0.02f, 0.03f, 0.02f};
      static constexpr float kTeal[3] = {0.03f, 0.06f, 0.05f};
      if (reravor::OneIn(6)) OwnedCloud(o, o.Type == 77 ? kMoss : kTeal);
      return true;
    }
    case 81:
      if (event.Variant == 2) {
        o.Scale = 1.03f;
        float light[3];
        GateTint(event.BarPercent, client::WorldTimeMs, light);
        model.SetBodyLight(light);
        // Mesh 0 is drawn twice in different modes, with StreamMesh changed between them. That
        // field belongs to the model, not the object, so 255 is written afterwards to keep these
        // values out of later draws.
        model.StreamMesh = 0;
        reravor::ObjectMesh(o, model, 0, 68);
        model.StreamMesh = 1;
        reravor::ObjectMesh(o, model, 0, 576);
        model.StreamMesh = 255;
      }
      return true;
    case 419:
      model.SetBodyLight(0.0f, 0.0f, 0.9f);
      reravor::ObjectBody(o, model, 2);
      return true;
    default: return RenderRirUrazModelMesh(o, model, flag);
  }
}

bool RenderRirUrazObjectVisual(OBJECT& o, assets::BMD&) {
  if (!InFortress()) return false;
  if (o.Type == 41) {
    // The angle is shared by all objects 41 and advances once per object drawn, so two of them in
    // view turn it by 2 degrees per frame.
    g_flareTurn += 1.0f;
    if (g_flareTurn >= 360.0f) g_flareTurn = 0.0f;
    const int c = o.Counter;
    // Turns the counter into a rise and fall: 5 gives 5, 20 gives 20 and 30 gives 10, back to 0 at
    // 40.
    const float bob = static_cast<float>(c <= 20 ? c : 40 - c);
    const float at[3] = {o.Position[0], o.Position[1], o.Position[2] + 350.0f + bob};
    GetEffectSpawner().SpawnSprite(32131, at, 1.3f, kRirUrazSceneryWhite, &o, 0.0f, 0);
    // The same sprite lies over the still one at the same point, this time turned, so the flare
    // seems to rotate against a fixed base.
    GetEffectSpawner().SpawnSprite(32131, at, 1.3f, kRirUrazSceneryWhite, &o, g_flareTurn, 0);
  } else if (o.Type == 84 && reravor::OneIn(3) && RirUrazState().Variant == 1) {
    Smoke(o, o.Position, kRirUrazSceneryWhite, 21);
  }
  return true;
}

}  // namespace

// Red pulses strongly at 10 percent or less: at 10 it swings between 1.5 and 7.5, with green at
// -0.6 and blue at 0. At 100 it stays within 0.3 of zero, with green 3 and blue 4.5. The results
// are not clamped to 0..1.
void GateTint(int barPercent, double worldTimeMs, float out[3]) {
  const float u = static_cast<float>(barPercent);
  const float a = barPercent <= 10 ? 1.0f : 0.1f;
  out[0] = 5.0f + 3.0f * a * static_cast<float>(std::sin(worldTimeMs * 0.004)) - u / 20.0f;
  out[1] = u / 25.0f - 1.0f;
  out[2] = u / 20.0f - 0.5f;
}

bool RirUrazCloudOverlayRequested() { return g_overlayRequested; }

void RenderRirUrazCloudOverlay() {
  namespace gfx = client::graphics;
  // Wrapping the clock keeps the scroll values small enough for float precision. At the wrap they
  // reach 50 and 20, both whole numbers, so a repeating texture does not jump.
  const double t = std::fmod(std::floor(client::WorldTimeMs), 100000.0);
  gfx::EnableAlphaTest(true);
  custom_maps::ScreenLayer(32045, 0.4f, 0.4f, 0.45f, static_cast<float>(t * 0.0005), 3.0f, 2.0f);
  // The second layer adds light over the first, so the blend mode has to change between the two
  // calls.
  gfx::EnableBlendAdditive();
  custom_maps::ScreenLayer(32044, 1.0f, 1.0f, 1.0f, static_cast<float>(t * 0.0002), 0.3f, 0.3f);
}

void AddRirUrazSceneryHooks(WorldModuleHooks& hooks) {
  // Sets nothing up; it just answers whether the object lies in the fortress.
  hooks.setupObject = [](OBJECT&) { return InFortress(); };
  hooks.updateObject = UpdateRirUrazObject;
  hooks.renderObjectMesh = RenderRirUrazObjectMesh;
  hooks.renderObjectVisual = RenderRirUrazObjectVisual;
  hooks.renderFrontPass = [] {
    if (!g_overlayRequested) return;
    // Lowered on every use, so the overlay stops by itself once no object 73 asks for it.
    g_overlayRequested = false;
    RenderRirUrazCloudOverlay();
  };
}

WorldModuleHooks RirUrazModuleHooks() {
  WorldModuleHooks hooks;
  AddRirUrazMonsterHooks(hooks);
  AddRirUrazSceneryHooks(hooks);
  return hooks;
}

}  // namespace qx::world
