/*
 * Sets how a map object looks in the current frame: mesh blending, texture scroll, hidden meshes,
 * alpha, and the movement of objects that react to the hero. ApplyObjectAmbienceVisuals picks one
 * rule from a table by world and type, while ApplySceneAmbienceVisuals handles a few types in
 * scenes 2 and 4. SetObjectAlphaByHeroTile only chooses a target alpha, and StepObjectFade moves
 * the real alpha towards it over repeated calls. The results are written straight into the OBJECT,
 * so values that a rule does not set stay from earlier frames.
 */
#include "world/MapObjectLook.h"

#include <cmath>
#include <initializer_list>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "world/MapObjectRuleHelpers.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

using rules::Lists;
using client::ScaleByFrameTime;
using rules::ClockSine;

namespace {

// The remainder is taken on the integer tick before the change to float, so a long-running clock
// costs no precision. Tick 2345 with n 1000 gives 345, which a factor of 0.001 turns into a scroll
// of 0.345.
float Mod(double worldTime, int n) { return static_cast<float>(rules::ClockTick(worldTime) % n); }

float Random01(int n, int base) { return static_cast<float>(client::Rand() % n + base) * 0.1f; }

void SetLight(OBJECT& o, float r, float g, float b) {
  o.Light[0] = r;
  o.Light[1] = g;
  o.Light[2] = b;
}

using Change = void (*)(OBJECT& o, const ObjectAmbienceContext& c);

// Unlike an ambience recipe, a rule may cover several worlds; it applies when both lists contain
// the object's values.
struct AmbienceRule {
  std::initializer_list<int> Worlds;
  std::initializer_list<int> Types;
  Change Apply;
};


// Only the first matching rule runs, so everything a type needs must be in one row.
const AmbienceRule kAmbienceRules[] = {
    {{0}, {52}, [](OBJECT& o, const ObjectAmbienceContext&) { o.BlendMeshLight = Random01(6, 4); }},
    {{0}, {105}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMeshLight = 1.0f;
       o.BlendMeshTexCoordV = -Mod(c.WorldTime, 1000) * 0.001f;
     }},
    {{0}, {117, 122}, [](OBJECT& o, const ObjectAmbienceContext&) { o.BlendMeshLight = Random01(4, 4); }},
    {{0}, {118, 119}, [](OBJECT& o, const ObjectAmbienceContext& c) { o.BlendMeshTexCoordV = -Mod(c.WorldTime, 1000) * 0.001f; }},
    {{1}, {22, 23, 24}, [](OBJECT& o, const ObjectAmbienceContext& c) { o.BlendMeshTexCoordV = -Mod(c.WorldTime, 1000) * 0.001f; }},
    {{2}, {20, 65, 86, 88}, [](OBJECT& o, const ObjectAmbienceContext& c) { UpdateProximityObject(o, c); }},
    {{2}, {78}, [](OBJECT& o, const ObjectAmbienceContext&) { o.BlendMeshLight = Random01(4, 4); }},
    {{3}, {18}, [](OBJECT& o, const ObjectAmbienceContext& c) { o.BlendMeshTexCoordV = Mod(c.WorldTime, 1000) * 0.001f; }},
    {{3}, {39}, [](OBJECT& o, const ObjectAmbienceContext&) { o.BlendMesh = 1; }},
    {{3}, {41}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 0;
       // 2000 ticks times 0.0005 is again one texture length, at half the speed of the 1000-tick
       // rows.
       o.BlendMeshTexCoordV = Mod(c.WorldTime, 2000) * 0.0005f;
     }},
    {{3}, {42}, [](OBJECT& o, const ObjectAmbienceContext& c) { o.BlendMeshTexCoordU = -Mod(c.WorldTime, 500) * 0.002f; }},
    {{3}, {43}, [](OBJECT& o, const ObjectAmbienceContext& c) { o.BlendMeshTexCoordU = Mod(c.WorldTime, 500) * 0.002f; }},
    {{4}, {3, 4}, [](OBJECT& o, const ObjectAmbienceContext& c) { o.BlendMeshTexCoordU = -Mod(c.WorldTime, 1000) * 0.001f; }},
    {{4}, {18, 23}, [](OBJECT& o, const ObjectAmbienceContext&) { o.BlendMesh = 1; }},
    {{4}, {19, 20}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 4;
       o.BlendMeshTexCoordU = -Mod(c.WorldTime, 1000) * 0.001f;
     }},
    {{4}, {24, 25}, [](OBJECT& o, const ObjectAmbienceContext&) { o.HiddenMesh = -2; }},
    {{5}, {2}, [](OBJECT& o, const ObjectAmbienceContext&) { o.BlendMesh = 0; }},
    {{5}, {3}, [](OBJECT& o, const ObjectAmbienceContext&) {
       o.BlendMesh = 0;
       o.BlendMeshLight = Random01(4, 6);
     }},
    {{6}, {21}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 3;
       o.BlendMeshTexCoordV = -Mod(c.WorldTime, 1000) * 0.001f;
     }},
    {{6}, {38}, [](OBJECT& o, const ObjectAmbienceContext&) { o.HiddenMesh = -2; }},
    {{7}, {22}, [](OBJECT& o, const ObjectAmbienceContext&) {
       o.HiddenMesh = -2;
       // Scaled by frame time so the cycle does not depend on the frame rate. The bubble recipe in
       // MapObjectAmbience.cpp reads this Timer and emits above 5, so the two limits belong
       // together.
       o.Timer += ScaleByFrameTime(0.1f);
       if (o.Timer > 10.0f) o.Timer = 0.0f;
     }},
    {{7}, {23}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 0;
       o.BlendMeshLight = ClockSine(static_cast<float>(c.WorldTime) * 0.002f) * 0.3f + 0.5f;
     }},
    {{7}, {32, 34}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 1;
       // Swings over the full range from 0 to 1, where type 23 above stays between 0.2 and 0.8.
       o.BlendMeshLight = ClockSine(static_cast<float>(c.WorldTime) * 0.004f) * 0.5f + 0.5f;
     }},
    {{7}, {38}, [](OBJECT& o, const ObjectAmbienceContext&) { o.BlendMesh = 0; }},
    {{7}, {40}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 0;
       o.AnimationSpeed = 0.05f;
       o.BlendMeshLight = ClockSine(static_cast<float>(c.WorldTime) * 0.004f) * 0.3f + 0.5f;
     }},
    {{8}, {2}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 0;
       o.BlendMeshTexCoordU = -Mod(c.WorldTime, 1000) * 0.001f;
     }},
    {{8}, {4}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMeshLight = ClockSine(static_cast<float>(c.WorldTime) * 0.002f) * 0.35f + 0.65f;
       o.BlendMesh = 0;
       o.BlendMeshTexCoordV = -Mod(c.WorldTime, 10000) * 0.0001f;
     }},
    {{8}, {7}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 0;
       o.BlendMeshLight = ClockSine((o.Angle[2] * 100.0f + static_cast<float>(c.WorldTime)) * 0.002f) * 0.35f + 0.65f;
     }},
    {{8}, {11, 13, 73, 75, 79}, [](OBJECT& o, const ObjectAmbienceContext& c) { o.BlendMeshTexCoordV = -Mod(c.WorldTime, 10000) * 0.0002f; }},
    {{8}, {12}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMeshTexCoordU = o.BlendMeshTexCoordV = -Mod(c.WorldTime, 50000) * 0.00005f;
     }},
    {{8}, {60, 63, 64, 70, 76, 83}, [](OBJECT& o, const ObjectAmbienceContext&) { o.HiddenMesh = -2; }},
    {{8}, {61, 65, 66}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 1;
       o.BlendMeshTexCoordV = -Mod(c.WorldTime, 1000) * 0.001f;
     }},
    {{8}, {72}, [](OBJECT& o, const ObjectAmbienceContext& c) {
       o.BlendMesh = 0;
       // Scrolls by two texture lengths in 10000 ticks; being a whole number, the restart shows no
       // jump on a repeating texture.
       o.BlendMeshTexCoordV = -Mod(c.WorldTime, 10000) * 0.0002f;
     }},
    {{8}, {82}, [](OBJECT& o, const ObjectAmbienceContext&) {
       o.BlendMesh = 0;
       SetLight(o, 1, 1, 1);
     }},
    {{11, 12, 13, 14, 15, 16, 17, 52}, {9, 10}, [](OBJECT& o, const ObjectAmbienceContext&) {
       if (o.ExtState != 4) o.HiddenMesh = -2;
     }},
    {{55}, {84, 85, 87, 89}, [](OBJECT& o, const ObjectAmbienceContext&) { o.HiddenMesh = -2; }},
    {{55}, {86}, [](OBJECT& o, const ObjectAmbienceContext&) {
       o.Alpha = 0.2f;
       o.Angle[2] -= ScaleByFrameTime(0.6f);
       o.BlendMesh = -2;
       SetLight(o, 1, 0, 0);
     }},
    {{55}, {90}, [](OBJECT& o, const ObjectAmbienceContext&) {
       o.Alpha = 1.0f;
       o.Angle[2] -= ScaleByFrameTime(0.23f);
       o.BlendMesh = -2;
       SetLight(o, 1, 1, 1);
     }},
};

}  // namespace

// Moves Alpha one step per call and returns the pointer it was given, null included. The linear
// fade takes about twenty calls from 0 to 1. The other closes a tenth of the gap each time: from 0
// towards 1 it passes 0.1, 0.19 and 0.271, slowing as it nears the target.
OBJECT* StepObjectFade(OBJECT* object) {
  if (object == nullptr) return object;
  OBJECT& o = *object;
  if (o.FadeLinear) {
    if (o.AlphaTarget > o.Alpha) {
      o.Alpha = std::fmin(o.Alpha + 0.05f, 1.0f);
    } else if (o.AlphaTarget < o.Alpha) {
      o.Alpha = std::fmax(o.Alpha - 0.05f, 0.0f);
    }
  } else {
    o.Alpha += (o.AlphaTarget - o.Alpha) * 0.1f;
  }
  // Keeps the blended mesh from shining brighter than the object that is fading out.
  if (o.BlendMeshLight > o.Alpha) o.BlendMeshLight = o.Alpha;
  return object;
}

// Writes only AlphaTarget; the change becomes visible through StepObjectFade. Other worlds and
// types keep the target they have.
void SetObjectAlphaByHeroTile(OBJECT& object, int world, int tile) {
  if (world == 0 && (object.Type == 125 || object.Type == 126)) {
    object.AlphaTarget = tile == 4 ? 0.0f : 1.0f;
  } else if (world == 2 && Lists({81, 82, 96, 98, 99}, object.Type)) {
    object.AlphaTarget = (tile == 3 || tile >= 10) ? 0.0f : 1.0f;
  }
}

void HideObjectModelsByWorld(OBJECT& object, int world) {
  if ((world == 0 && Lists({130, 131, 132}, object.Type)) || (world == 1 && Lists({39, 40, 51, 52}, object.Type)))
    object.HiddenMesh = -2;
}

void ApplySceneAmbienceVisuals(OBJECT* object, const ObjectAmbienceContext& context) {
  if (object == nullptr || (context.Scene != 2 && context.Scene != 4)) return;
  OBJECT& o = *object;
  if (o.Type == 270 || o.Type == 271) {
    o.BlendMeshTexCoordV = -Mod(context.WorldTime, 4000) * 0.00025f;
  } else if (o.Type == 272) {
    // In phase 0 the light grows with the camera ticks: 50 ticks give 1.0 and 75 give 1.5, the
    // value that every other phase uses.
    const float v = context.LoginCameraPhase == 0 ? static_cast<float>(context.LoginCameraTicks) * 0.02f : 1.5f;
    SetLight(o, v, v, v);
    o.BlendMeshLight = v;
  }
}

void ApplyObjectAmbienceVisuals(OBJECT* object, const ObjectAmbienceContext& context) {
  if (object == nullptr) return;
  for (const AmbienceRule& rule : kAmbienceRules) {
    if (Lists(rule.Worlds, context.World) && Lists(rule.Types, object->Type)) {
      rule.Apply(*object, context);
      return;
    }
  }
}

// Turns angle a by at most 10 degrees towards r, the shorter way round, and returns r once it is
// closer than that. Both must lie from 0 to below 360. From 350 towards 20, successive calls give
// 0, 10 and 20. An exact half turn goes downwards.
float TurnTowardRestAngle(float a, float r) {
  const float lo = a - 10.0f;
  const float hi = a + 10.0f;
  if (a < 180.0f) {
    if (r >= hi && r < a + 180.0f) return hi;
    if (lo >= 0.0f && (r >= a + 180.0f || r < lo)) return lo;
    // Going down past zero: from 5 towards 300, lo is -5 and the result 355. If r already lies
    // between 355 and 360, it is returned as it is.
    if (lo < 0.0f && r >= a + 180.0f && r < lo + 360.0f) return lo + 360.0f;
    return r;
  }
  if (r < lo && r >= a - 180.0f) return lo;
  if (hi < 360.0f && (r < a - 180.0f || r >= hi)) return hi;
  // Going up past 360: from 355 towards 20, hi is 365 and the result 5.
  if (hi >= 360.0f && r < a - 180.0f && r >= hi - 360.0f) return hi - 360.0f;
  return r;
}

// Opens the object while the hero is within 200 units of its saved place, and eases it back
// otherwise. Inside the range the pose is computed afresh from the distance, so it follows the
// hero with no memory of earlier frames.
void UpdateProximityObject(OBJECT& o, const ObjectAmbienceContext& context) {
  const float d = std::hypot(context.HeroPosition[0] - o.SavedPosition[0], context.HeroPosition[1] - o.SavedPosition[1]);
  const float rest = o.HeadTurn[2];
  if (d < 200.0f) {
    const float g = 200.0f - d;
    if (o.Type == 86) {
      const float z = o.Angle[2];
      // Type 86 slides twice as far as the hero has come inside the limit: at distance 50, g is
      // 150 and the shift 300. The comparisons are exact, so an object at some other angle does
      // not move.
      if (z == 90.0f) o.Position[1] = o.SavedPosition[1] + 2 * g;
      else if (z == 270.0f) o.Position[1] = o.SavedPosition[1] - 2 * g;
      else if (z == 0.0f) o.Position[0] = o.SavedPosition[0] + 2 * g;
      else if (z == 180.0f) o.Position[0] = o.SavedPosition[0] - 2 * g;
    } else {
      // The other types swing instead, by their rest angle. With rest 90 the angle is just under
      // 30 at the edge of the range and -70 at distance 0.
      if (rest == 90.0f) o.Angle[2] = 30.0f - g / 2;
      else if (rest == 270.0f) o.Angle[2] = 330.0f + g / 2;
      else if (rest == 0.0f) o.Angle[2] = 300.0f - g / 2;
      else if (rest == 180.0f) o.Angle[2] = 240.0f + g / 2;
    }
    return;
  }
  // The swing above can leave a negative angle, which TurnTowardRestAngle does not accept: -70
  // becomes 290, and with rest 90 the next step is 300.
  const float a = o.Angle[2] < 0.0f ? o.Angle[2] + 360.0f : o.Angle[2];
  const float r = rest < 0.0f ? rest + 360.0f : rest;
  o.Angle[2] = TurnTowardRestAngle(a, r);
  // Each call removes a fifth of the remaining shift: 300 becomes 240, then 192.
  o.Position[0] += (o.SavedPosition[0] - o.Position[0]) * 0.2f;
  o.Position[1] += (o.SavedPosition[1] - o.Position[1]) * 0.2f;
}

}  // namespace qx::world
