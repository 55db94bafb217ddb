/*
 * Draws the placed objects and monster bodies of world 39 and runs the sounds and flickering
 * lights of its scenery. Drawing has two passes: RenderObjectMesh either draws a type at once or
 * marks it with DrawAfter and leaves the meshes to RenderObjectAfter. Types it does not know go to
 * RenderMonsterBody, whose false result means that nothing was drawn. HiddenMesh is shared with
 * the scenery visuals, which use it to pass lightning strikes to UpdateObject. Body light stays
 * set on the model between draws, so the order of the light and mesh calls matters.
 */
#include <cmath>

#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/MeshDrawTarget.h"
#include "app/FrameClock.h"
#include "platform/Random.h"
#include "world/maps/event/Reravor2ndMap.h"
#include "world/maps/event/Reravor3rdMap.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::Reravor3rdMap {

namespace {

using reravor::Mesh;
using reravor::ObjectBody;
using reravor::ObjectMesh;
using reravor::OneIn;
using reravor::TimeMod;

constexpr float kBossWorldWhite[3] = {1.0f, 1.0f, 1.0f};

void FlickerLight(const OBJECT& o, float c, int radius) { reravor::GroundLight(o, c, c, c, radius); }

// Maya's body: it darkens and hides while she dies.
void MayaBody(OBJECT& o, assets::BMD& m) {
  // Read once, so the light, the glow and the mesh passes of one frame agree on whether she is
  // dying.
  const bool dying = IsMayaDying();
  float fade[3] = {1.0f, 1.0f, 1.0f};
  if (dying) {
    // The divisor is 1.02 adjusted to the tick time of the frame, so the fade does not depend on
    // the frame rate. From 1.0 it takes about 152 full steps to reach 0.05.
    const float k = static_cast<float>(client::PowTickFactor(1.02));
    for (float& c : o.Light) c /= k;
    // Testing one channel is enough because the living branch sets all three to 1.0 and they are
    // divided alike. At the floor the body is hidden.
    if (o.Light[0] <= 0.05f) {
      for (float& c : o.Light) c = 0.05f;
      o.HiddenMesh = -2;
    }
    for (int i = 0; i < 3; ++i) fade[i] = o.Light[i];
  } else {
    // Restored on each living frame, so that a death starts its fade from full light.
    for (float& c : o.Light) c = 1.0f;
  }
  m.SetBodyLight(fade);
  // Mesh 1 is left out because it gets its own layers below: chrome, then the tinted glow, then
  // the plain pass.
  for (int mesh : {0, 2, 3, 4, 5, 6, 7, 8}) ObjectMesh(o, m, mesh, 2);
  m.SetBodyLight(dying ? fade : kBossWorldWhite);
  ObjectMesh(o, m, 1, 6, assets::BITMAP_CHROME);
  // The glow colour is kept in StrikePoint so that it lasts between frames: the death fade divides
  // the last living colour. The Nightmare's effects use the same field as a position, so its
  // meaning depends on the object.
  float* glow = o.StrikePoint;
  if (dying) {
    const float k = static_cast<float>(client::PowTickFactor(1.02));
    for (int i = 0; i < 3; ++i) glow[i] /= k;
  } else {
    // s runs from -0.12 to 0.12, which moves green between 0.18 and 0.42 and blue between 0.09 and
    // 0.33.
    const float s = std::sin(0.001f * reravor::WorldTime()) * 0.12f;
    reravor::Set(glow, s + 0.05f, s + 0.3f, s + 0.21f);
  }
  m.SetBodyLight(glow);
  ObjectMesh(o, m, 1, 66, 32357);
  m.SetBodyLight(dying ? fade : kBossWorldWhite);
  ObjectMesh(o, m, 1, 2);
}

}  // namespace

bool InWorld() { return reravor::CurrentWorld() == kWorld; }

// True means the object is in this world, also for types without a case; those still reach the
// shared sound at the end.
bool UpdateObject(OBJECT& o) {
  if (!InWorld()) return false;
  switch (o.Type) {
    case 25: reravor::PlaySound(711, &o); break;
    case 40: case 41: case 42: reravor::PlaySound(707, &o); break;
    case 71: reravor::PlaySound(710, &o); break;
    case 73: reravor::PlaySound(709, &o); break;
    case 45:
      if (OneIn(3)) {
        o.HiddenMesh = -2;
        // The brightness is one of 0.9, 1.2, 1.5 or 1.8. The radius grows with half the scale and
        // is cut to a whole number: scale 3 gives 2.
        FlickerLight(o, static_cast<float>(client::Rand() % 4 + 3) * 0.3f, static_cast<int>(o.Scale * 0.5f + 1.0f));
      }
      break;
    case 54:
      // RenderSceneryVisual sets -1 when it spawns lightning for this type. Hiding the object
      // again here uses up that signal, so one strike gives one flash of ground light.
      if (o.HiddenMesh == -1) {
        o.HiddenMesh = -2;
        FlickerLight(o, static_cast<float>(client::Rand() % 4 + 3) * 0.3f, static_cast<int>(o.Scale * 0.5f + 1.0f));
      }
      break;
    case 48: o.HiddenMesh = -2; break;
    case 50:
      if (OneIn(3)) FlickerLight(o, static_cast<float>(client::Rand() % 10) * 0.2f, static_cast<int>(o.Scale + 1.0f));
      break;
    default: break;
  }
  reravor::PlaySound(712, &o);
  return true;
}

bool RenderObjectMesh(OBJECT& o, assets::BMD& m, int /*flag*/) {
  // Monster bodies are still tried outside world 39, which is why RenderMonsterBody makes no world
  // test of its own.
  if (!InWorld()) return RenderMonsterBody(o, m);
  const float t = reravor::WorldTime();
  switch (o.Type) {
    case kMayaObject: MayaBody(o, m); return true;
    case 2:
      ObjectMesh(o, m, 0, 4, 32216);
      m.SetBodyLight(0.3f, 0.3f, 0.3f);
      ObjectMesh(o, m, 0, 66);
      return true;
    case 8: case 10: case 19: case 20: case 21: case 24: case 25: case 73:
      // Returning true without drawing keeps the fallback away. A type added to this list also
      // needs a case in RenderObjectAfter, or it will not appear.
      o.DrawAfter = 1;
      return true;
    case 15: case 16: case 17:
      ObjectMesh(o, m, 0, 2);
      // The scroll covers a whole number of texture widths before the time wraps: 10000 * 0.0005
      // is 5, so the jump back to 0 cannot be seen. Change the two numbers together.
      Mesh(m, 1, 2, o.Alpha, 1, o.BlendMeshLight, o.BlendMeshTexCoordU, -TimeMod(10000) * 0.0005f);
      return true;
    case 33:
      ObjectMesh(o, m, 0, 2);
      Mesh(m, 1, 66, o.Alpha, 1, o.BlendMeshLight, o.BlendMeshTexCoordU, -TimeMod(2000) * 0.0005f);
      return true;
    case 40: case 41: case 42:
      m.SetBodyLight(0.6f, 0.7f, 1.0f);
      ObjectMesh(o, m, 1, 4);
      m.SetBodyLight(0.7f, 0.6f, 0.7f);
      Mesh(m, 0, 66, o.Alpha, 0, o.BlendMeshLight, o.BlendMeshTexCoordU, -TimeMod(200000) * 0.00001f);
      return true;
    case 43: {
      ObjectMesh(o, m, 2, 2);
      // The object's own light is saved because the scrolling layer needs white, while the plain
      // pass of mesh 0 after it must be lit as before.
      const float previous[3] = {m.BodyLight[0], m.BodyLight[1], m.BodyLight[2]};
      m.SetBodyLight(kBossWorldWhite);
      // This scroll sweeps from -0.1 to 0.4 and then starts over.
      Mesh(m, 0, 66, o.Alpha, 0, o.BlendMeshLight, o.BlendMeshTexCoordU, TimeMod(5000) * 0.0001f - 0.1f, 32359);
      m.SetBodyLight(previous);
      ObjectMesh(o, m, 0, 2);
      const float g = std::sin(0.0015f * t) * 0.2f + 0.4f;
      m.SetBodyLight(g, g, g);
      ObjectMesh(o, m, 1, 2);
      return true;
    }
    case 525:
      m.SetBodyLight(o.Light);
      ObjectMesh(o, m, 0, 66);
      // Puts white back so that the effect's colour does not carry over to the next draw with this
      // model.
      m.SetBodyLight(kBossWorldWhite);
      return true;
    case 526:
      ObjectMesh(o, m, 1, 2);
      ObjectMesh(o, m, 0, 66);
      return true;
    case 527: case 528: case 529: case 530: case 531:
      ObjectMesh(o, m, 0, 66);
      return true;
    case 1246:
      m.SetBodyLight(kBossWorldWhite);
      ObjectMesh(o, m, 0, 4);
      ObjectMesh(o, m, 0, 66);
      m.SetBodyLight(10.0f, 10.0f, 10.0f);
      for (int mesh : {0, 1, 2}) ObjectMesh(o, m, mesh, 2);
      Mesh(m, 3, 66, o.Alpha, 3, o.BlendMeshLight, o.BlendMeshTexCoordU, TimeMod(2000) * 0.001f);
      return true;
    default:
      return RenderMonsterBody(o, m);
  }
}

void RenderObjectAfter(OBJECT& o, assets::BMD& m, int /*flag*/) {
  if (!InWorld()) return;
  const float t = reravor::WorldTime();
  switch (o.Type) {
    case 8:
      for (int mesh = 1; mesh <= 5; ++mesh) ObjectMesh(o, m, mesh, 2);
      ObjectMesh(o, m, 0, 66);
      break;
    case 10:
      for (int mesh = 1; mesh <= 7; ++mesh) ObjectMesh(o, m, mesh, 2);
      ObjectMesh(o, m, 0, 66);
      break;
    case 19:
    case 20: {
      const int mesh = o.Type == 19 ? 7 : 6;
      // Hiding the scrolling mesh lets the body call draw the rest. The field must return to -1
      // before the mesh is drawn alone with its moving texture, and so that the object does not
      // keep a hidden mesh.
      o.HiddenMesh = mesh;
      ObjectBody(o, m, 2);
      o.HiddenMesh = -1;
      Mesh(m, mesh, 2, o.Alpha, mesh, o.BlendMeshLight, o.BlendMeshTexCoordU, -TimeMod(10000) * 0.0001f);
      break;
    }
    case 21: {
      const float g = std::sin(0.002f * t) * 0.2f + 0.5f;
      m.SetBodyLight(g, g, g);
      ObjectMesh(o, m, 0, 66);
      break;
    }
    case 24:
    case 25:
      for (int mesh : {0, 2, 3}) ObjectMesh(o, m, mesh, 2);
      ObjectMesh(o, m, 1, 66);
      break;
    case 73:
      // Two layers of the same mesh scroll across each other, one in U and one in V. They vanish
      // once the open ground layout is in force.
      if (!GetReravorEventState().OpenTerrain) {
        Mesh(m, 0, 66, o.Alpha, 0, o.BlendMeshLight, o.BlendMeshTexCoordU, TimeMod(10000) * 0.0002f);
        Mesh(m, 0, 66, o.Alpha, 0, o.BlendMeshLight, TimeMod(10000) * 0.0002f, o.BlendMeshTexCoordV);
      }
      break;
    case 524:
      m.SetBodyLight(o.Light);
      ObjectMesh(o, m, 0, 2);
      ObjectMesh(o, m, 1, 66);
      ObjectMesh(o, m, 2, 66);
      m.SetBodyLight(kBossWorldWhite);
      break;
    case 532:
      m.SetBodyLight(o.Light);
      Mesh(m, 0, 66, o.Alpha, 0, o.BlendMeshLight, o.BlendMeshTexCoordU, -TimeMod(2000) * 0.001f);
      Mesh(m, 1, 66, o.Alpha, 1, o.BlendMeshLight, -TimeMod(2000) * 0.001f, o.BlendMeshTexCoordV);
      break;
    default: break;
  }
}

// Draws by model type and returns true when it did; false leaves the body to the caller. Types 891
// to 893 are handed to the second map's code.
bool RenderMonsterBody(OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  switch (o.Type) {
    case 522:
    case 523:
      m.SetBodyLight(o.Light);
      ObjectMesh(o, m, 0, 2);
      ObjectMesh(o, m, 1, 66);
      ObjectMesh(o, m, 2, 66);
      m.SetBodyLight(kBossWorldWhite);
      return true;
    case 891: case 892: case 893:
      return Reravor2ndMap::RenderMonsterBody(o, m);
    case 895:
    case 896: {
      const bool left = o.Type == 895;
      reravor::BeginPass(1.0f);
      // The right hand has meshes 1 and 2 in swapped roles. The order puts the mesh that gets the
      // chrome last in both cases: 2 for the left, 1 for the right.
      for (int mesh : {0, left ? 1 : 2, left ? 2 : 1}) ObjectMesh(o, m, mesh, 2);
      ObjectMesh(o, m, left ? 2 : 1, 68, assets::BITMAP_CHROME);
      reravor::EndPass();
      return true;
    }
    case 898: {
      reravor::BeginPass(1.0f);
      m.SetBodyLight(kBossWorldWhite);
      for (int mesh = 0; mesh <= 3; ++mesh) ObjectMesh(o, m, mesh, 2);
      // Shifting the sine up by 1 keeps the pulse between 0 and 0.7, so the glow layers fade out
      // fully but do not go negative.
      const float g = (std::sin(0.003f * t) + 1.0f) * 0.35f;
      m.SetBodyLight(g, g, g);
      ObjectMesh(o, m, 0, 66, 32248);
      ObjectMesh(o, m, 1, 66, 32247);
      // During these two actions meshes 2 and 3 get an extra bluish layer over the normal pass.
      if (o.CurrentAction == 3 || o.CurrentAction == 4) {
        m.SetBodyLight(0.7f, 0.7f, 1.0f);
        ObjectMesh(o, m, 2, 576);
        ObjectMesh(o, m, 3, 576);
      }
      reravor::EndPass();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace qx::world::Reravor3rdMap
