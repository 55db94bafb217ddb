/*
 * Prepares, animates and draws map objects, choosing the treatment by the object's type number.
 * Setup and update turn away null and types above 269. UpdateObject moves the V offset on the
 * object itself, and RenderObjectMesh reads it later, so the flow stops if updates stop.
 * RenderObjectMesh answers true only for types it has drawn itself.
 */
#include "world/maps/KorvathMountainMap.h"

#include <algorithm>

#include "app/FrameClock.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/CustomMapDrawing.h"

namespace qx::world {

using namespace custom_maps;

namespace {

constexpr int kLastMapType = 269;

// Caps the top only; the pulses passed in stay above 0 by their own formulas.
float Clamped(float light) { return std::min(light, 1.0f); }

// Meshes with the object's alpha, blend mesh and light, offsets 0.
void Still(assets::BMD& m, const OBJECT& o, std::initializer_list<int> meshes) {
  for (int mesh : meshes) Mesh(m, mesh, kTextured, o.Alpha, o.BlendMesh, o.BlendMeshLight, 0.0f, 0.0f);
}

// The texture scroll of a type per tick, or 0.
double ScrollPerTick(int type) {
  // The sign sets the direction of the flow, and 0 tells UpdateObject to leave the offset alone.
  switch (type) {
    case 16: return -0.015;
    case 44: return -0.0035;
    case 72: return 0.007;
    case 73: return -0.02;
    case 84:
    case 85:
    case 86: return -0.017;
    default: return 0.0;
  }
}

}  // namespace

bool CGMKorvathMountain::SetupObject(OBJECT* object) {
  if (object == nullptr || object->Type > kLastMapType) return false;
  OBJECT& o = *object;
  o.ExtState = 0;
  if (IsOneOf(o.Type, {20, 29, 33, 34, 35, 39, 54, 55, 56, 96, 97})) o.CullRadius = -400.0f;
  if (IsOneOf(o.Type, {27, 99, 100, 105, 106, 108, 109}) || InRange(o.Type, 87, 94)) o.HiddenMesh = -2;
  return true;
}

bool CGMKorvathMountain::UpdateObject(OBJECT* object) {
  if (object == nullptr || object->Type > kLastMapType) return false;
  OBJECT& o = *object;
  if (o.Type == 27) {
    // A new draw on each update makes the light flicker. A draw of 2 gives c = 0.5 and the colour
    // (0.5, 0.3, 0.1), so the tint keeps its ratio while the brightness changes.
    const float c = static_cast<float>(3 + RandomBelow(4)) * 0.1f;
    TerrainLight(o, c, 0.6f * c, 0.2f * c, 3);
  }
  // The flowing objects scroll the offset their drawing reads.
  if (const double rate = ScrollPerTick(o.Type); rate != 0.0)
    o.BlendMeshTexCoordV += static_cast<float>(client::ScaleByFrameTime(rate));
  return true;
}

bool CGMKorvathMountain::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object == nullptr || model == nullptr) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  const float u = o.BlendMeshTexCoordU;
  const float v = o.BlendMeshTexCoordV;
  switch (o.Type) {
    case 16: {
      {
        // The inner block ends this scope before the next begins, so the second one saves the
        // model's own stream mesh and not 0.
        const StreamMeshScope stream(m, 0);
        ObjectMesh(m, o, 0);
      }
      const StreamMeshScope stream(m, 1);
      Mesh(m, 1, kTextured, o.Alpha, o.BlendMesh, o.BlendMeshLight, u, v - 0.005f);
      return true;
    }
    case 44: {
      o.HiddenMesh = 2;
      // Mesh 0 is drawn with offsets 0 so that it stays still while mesh 1 flows over it.
      Still(m, o, {0});
      {
        const StreamMeshScope stream(m, 1);
        ObjectMesh(m, o, 1);
        ObjectMesh(m, o, 1, kAdditive);
      }
      o.HiddenMesh = -1;
      return true;
    }
    case 49: {
      const float s = WorldSine(0.001);
      const HiddenMeshScope hidden(o, 1);
      ObjectBody(m, o, 1);
      // The light runs from 0.2 up to 1.4 before the cap, so it rests at full brightness for part
      // of each swing.
      Body(m, kTextured, o.Alpha, 0, Clamped((s + 1.0f) * 0.6f + 0.2f), u, v, 0);
      return true;
    }
    case 57:
    case 58:
      // Swings between 0.2 and 0.6, one cycle taking about 6.3 seconds.
      Body(m, kTextured, o.Alpha, 0, Clamped((WorldSine(0.001) + 1.0f) * 0.2f + 0.2f), u, v, o.HiddenMesh);
      return true;
    case 70:
    case 71: {
      const float s = WorldSine(0.005);
      const HiddenMeshScope hidden(o, 4);
      ObjectBody(m, o, 4);
      // Swings between 0.6 and 1.0, five times as fast as the glow of types 57 and 58.
      Body(m, kTextured, o.Alpha, 4, Clamped((s + 1.0f) * 0.2f + 0.6f), u, v, 0);
      return true;
    }
    case 72: {
      o.HiddenMesh = 4;
      Still(m, o, {0, 1});
      {
        const StreamMeshScope stream(m, 2);
        ObjectMesh(m, o, 2);
        ObjectMesh(m, o, 2, kAdditive);
        Still(m, o, {3});
      }
      o.HiddenMesh = -1;
      return true;
    }
    case 73: {
      o.HiddenMesh = 1;
      Still(m, o, {0, 1});
      {
        // Falls from 0 towards -1 over 2000 ms, for example -0.25 at 500 ms. The jump back is one
        // whole texture length, which does not show on a repeating texture. Being taken from the
        // world clock, it keeps all objects of this type in step.
        const float flow = -(WorldMod(2000) * 0.0005f);
        const StreamMeshScope stream(m, 2);
        Mesh(m, 2, kTextured, o.Alpha, o.BlendMesh, o.BlendMeshLight, u, flow);
        // Three additive passes over the same mesh and offset add up to a stronger glow.
        for (int pass = 0; pass < 3; ++pass) Mesh(m, 2, kAdditive, o.Alpha, o.BlendMesh, o.BlendMeshLight, u, flow);
      }
      o.HiddenMesh = -1;
      return true;
    }
    case 84:
    case 85:
    // The whole body is drawn with the object's offsets, which carries the scroll added in
    // UpdateObject.
    case 86: ObjectBody(m, o, -1); return true;
    default: return false;
  }
}

}  // namespace qx::world
