// The mesh passes of the worlds 33/54 module: the streaming and glowing
// meshes of monster models 878, 879 and 882 (and the variants drawn as
// them) in any world, and the scrolling meshes of the two worlds' objects.
#include "assets/BMD.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/Worlds33And54Parts.h"

namespace qx::world {

namespace {

constexpr int kTwinWorldsTextured = 2;
constexpr int kTwinWorldsGlow = 70;
constexpr uint8_t kTwinWorldsNoStream = 255;

// A mesh with the object's alpha and blend values and the given offsets.
void Mesh(const OBJECT& o, assets::BMD& m, int mesh, int flags, float u, float v) {
  reravor::Mesh(m, mesh, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight, u, v);
}

// A mesh with the object's own values.
void Own(const OBJECT& o, assets::BMD& m, int mesh, int flags) { reravor::ObjectMesh(o, m, mesh, flags); }

}  // namespace

bool RenderWorld33MonsterMesh(OBJECT& o, assets::BMD& m) {
  const int model = Worlds33BaseModel(o.Type);
  if (model != 878 && model != 879 && model != 882) return false;
  reravor::BeginPass(1.0f);
  switch (model) {
    case 878: {
      const float s = -reravor::TimeMod(10000) * 0.0003f;
      m.SetBodyLight(0.9f, 0.9f, 0.9f);
      m.StreamMesh = 0;
      Mesh(o, m, 0, kTwinWorldsTextured, s, s);
      Own(o, m, 0, kTwinWorldsGlow);
      m.StreamMesh = kTwinWorldsNoStream;
      Own(o, m, 1, kTwinWorldsTextured);
      break;
    }
    case 879: {
      const float s = -reravor::TimeMod(10000) * 0.0006f;
      m.SetBodyLight(0.9f, 0.9f, 0.9f);
      for (int mesh : {0, 1, 2}) Own(o, m, mesh, kTwinWorldsTextured);
      m.StreamMesh = 0;
      Mesh(o, m, 3, kTwinWorldsTextured, s, s);
      Own(o, m, 3, kTwinWorldsGlow);
      break;
    }
    default:  // 882
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      m.StreamMesh = 0;
      Own(o, m, 0, kTwinWorldsTextured);
      m.SetBodyLight(1.0f, 0.0f, 0.0f);
      Own(o, m, 0, kTwinWorldsGlow);
      m.StreamMesh = kTwinWorldsNoStream;
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      Own(o, m, 1, kTwinWorldsTextured);
      m.StreamMesh = 1;
      Own(o, m, 2, kTwinWorldsTextured);
      m.SetBodyLight(0.5f, 0.0f, 0.0f);
      Own(o, m, 2, kTwinWorldsGlow);
      break;
  }
  m.StreamMesh = kTwinWorldsNoStream;
  reravor::EndPass();
  return true;
}

bool RenderWorld33ObjectMesh(OBJECT& o, assets::BMD& m) {
  switch (o.Type) {
    case 41:
      reravor::BeginPass(1.0f);
      m.SetBodyLight(0.52f, 0.52f, 0.52f);
      m.StreamMesh = 0;
      Own(o, m, 0, 66);
      m.StreamMesh = kTwinWorldsNoStream;
      reravor::EndPass();
      return true;
    case 65:
    case 66: reravor::StreamedMesh(o, m, kTwinWorldsTextured, -reravor::TimeMod(100000) * 0.00005f); return true;
    case 77:
    case 78: reravor::StreamedMesh(o, m, kTwinWorldsTextured, reravor::TimeMod(100000) * 0.0002f); return true;
    default: return false;
  }
}

}  // namespace qx::world
