// The Balgas module's mesh and after passes: the scrolling, pulsing and
// deferred objects of worlds 41 and 42, and the bodies of its four monster
// models, which keep their drawing in any world.
#include <algorithm>
#include <cmath>

#include "assets/BMD.h"
#include "assets/MeshDrawTarget.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/BalgasModule.h"

namespace qx::world {

namespace {

constexpr int kBalgasTextured = 2;
constexpr uint8_t kBalgasNoStream = 255;

// The body with the object's values but the given blend mesh, blend light
// and texture offsets.
void Body(const OBJECT& o, assets::BMD& m, int flags, int blendMesh, float light, float u, float v) {
  assets::GetMeshDrawTarget().DrawBody(m, flags, o.Alpha, blendMesh, light, u, v, o.HiddenMesh, -1);
}

// The body without one of its meshes.
void BodyWithout(const OBJECT& o, assets::BMD& m, int hiddenMesh) {
  assets::GetMeshDrawTarget().DrawBody(m, kBalgasTextured, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                       o.BlendMeshTexCoordV, hiddenMesh, -1);
}

}  // namespace

bool RenderBalgasMonsterBody(OBJECT& o, assets::BMD& m, int as) {
  switch (as) {
    case 868: BodyWithout(o, m, 5); return true;
    case 870: {
      // Every mesh scrolls; mesh 2, the caster's veil, is drawn faint in a
      // pass of its own with its texture streaming.
      const float u = reravor::TimeMod(10000) * 0.0005f;
      const int meshes = std::min<int>(m.NumMeshs, static_cast<int>(m.Meshs.size()));
      reravor::BeginPass(o.Alpha);
      for (int mesh = 0; mesh < meshes; ++mesh) {
        int blendMesh = -1;
        if (mesh == 2) {
          o.Alpha = std::min(o.Alpha, 0.3f);
          blendMesh = -2;
          reravor::EndPass();
          reravor::BeginPass(o.Alpha);
          m.StreamMesh = 2;
        }
        reravor::Mesh(m, mesh, kBalgasTextured, o.Alpha, blendMesh, o.BlendMeshLight, u, o.BlendMeshTexCoordV);
      }
      reravor::EndPass();
      o.Alpha = 1.0f;
      return true;
    }
    case 871:
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      reravor::BeginPass(o.Alpha);
      BodyWithout(o, m, 5);
      reravor::EndPass();
      return true;
    case 903:
      for (int flags : {kBalgasTextured, 68, 65600})
        for (int mesh : {0, 1}) reravor::ObjectMesh(o, m, mesh, flags);
      return true;
    default: return false;
  }
}

namespace TALVEN3A {

bool CGM3rdChangeUp::RenderObjectMesh(OBJECT& o, assets::BMD& m, int /*flag*/) {
  if (InBalgasWorlds()) {
    const float t = reravor::WorldTime();
    switch (o.Type) {
      case 57:
      case 78:
      case 84: o.DrawAfter = 1; return true;
      case 79:
        m.StreamMesh = 0;
        Body(o, m, kBalgasTextured, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, -reravor::TimeMod(10000) * 0.0001f);
        m.StreamMesh = kBalgasNoStream;
        return true;
      case 81:
        Body(o, m, kBalgasTextured, 0, (std::sin(t * 0.002f) + 1.0f) / 2.0f + 0.3f, o.BlendMeshTexCoordU,
             o.BlendMeshTexCoordV);
        return true;
      case 82:
      case 83:
        Body(o, m, kBalgasTextured, 1, std::sin(t * 0.0005f) * 10.0f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
        return true;
      default: break;
    }
  }
  return RenderBalgasMonsterBody(o, m, o.Type);
}

void CGM3rdChangeUp::RenderObjectAfter(OBJECT& o, assets::BMD& m, int /*flag*/) {
  if (!InBalgasWorlds()) return;
  switch (o.Type) {
    case 57: reravor::ObjectBody(o, m, kBalgasTextured); break;
    case 78:
      m.SetBodyLight(0.52f, 0.52f, 0.52f);
      reravor::StreamedMesh(o, m, 66, -reravor::TimeMod(100000) * 0.00001f);
      break;
    case 84:
      m.StreamMesh = 0;
      Body(o, m, kBalgasTextured, 0, (std::sin(reravor::WorldTime() * 0.001f) + 1.0f) / 2.0f, reravor::TimeMod(10000) * 0.0001f,
           o.BlendMeshTexCoordV);
      m.StreamMesh = kBalgasNoStream;
      reravor::ObjectBody(o, m, kBalgasTextured);
      break;
    default: break;
  }
}

}  // namespace TALVEN3A

}  // namespace qx::world
