/*
 * Draws the ruin monsters as a stack of mesh passes picked by o.Type, with glow and chrome layers
 * laid over meshes drawn before them. Pulsing light and moving textures are computed from
 * WorldTime, so they need no stored state. Some branches change the model's body light or stream
 * mesh just before the draws that use it, which makes the order of calls matter.
 */
#include <algorithm>
#include <cmath>

#include "assets/BMD.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/MeshDrawTarget.h"
#include "world/maps/event/Reravor1stMap.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::Reravor1stMap {

namespace {

using reravor::Mesh;
using reravor::ObjectBody;
using reravor::ObjectMesh;


// sin(0.002t) + 1, the glow most ruin bodies pulse with.
float Pulse() { return std::sin(0.002f * reravor::WorldTime()) + 1.0f; }

// The mesh number goes in twice, as the mesh to draw and as the blend mesh, so the given light
// applies to the mesh being drawn.
void GlowMesh(const OBJECT& o, assets::BMD& m, int mesh, int flags, float light, int texture) {
  Mesh(m, mesh, flags, o.Alpha, mesh, light, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, texture);
}

}  // namespace

bool RenderMonsterBody(OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  switch (o.Type) {
    case 883:
    case 974:
      ObjectBody(o, m, 2);
      if (o.CurrentAction != 6) {
        GlowMesh(o, m, 0, 66, Pulse(), 32296);
        GlowMesh(o, m, 1, 66, Pulse(), 32297);
      }
      return true;
    case 884:
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      for (int mesh : {0, 1}) Mesh(m, mesh, 2, 1.0f, -1, 1.0f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      // Pulse spans 0 to 2, so half of it keeps this glow between 0 and 1.
      for (int mesh : {2, 3}) GlowMesh(o, m, mesh, 66, Pulse() * 0.5f, -1);
      Mesh(m, 4, 2, 1.0f, -1, 1.0f, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV);
      return true;
    case 885:
    case 890:
    case 977:
      ObjectBody(o, m, 2);
      return true;
    case 886: {
      reravor::BeginPass(1.0f);
      ObjectBody(o, m, 2);
      m.StreamMesh = 1;
      Mesh(m, 1, 66, 1.0f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, 0.0005f * t);
      Mesh(m, 3, 68, 1.0f, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, 0.001f * t, assets::BITMAP_CHROME);
      // The sine part runs from 0 to 1 and scales the red body light, which must be read before
      // SetBodyLight replaces it: a red of 0.8 at sine 0 gives 0.4 on all three channels.
      const float k = (std::sin(0.001f * t) * 0.5f + 0.5f) * m.BodyLight[0];
      m.SetBodyLight(k, k, k);
      Mesh(m, 4, 66, 1.0f, 2, o.BlendMeshLight, 0.0001f * t, -0.0005f * t);
      reravor::EndPass();
      return true;
    }
    case 887:
      if (o.CurrentAction == 6) {
        // An Alpha below zero is held at 0 before it reaches the draw calls. Above 0.8 the normal
        // body pass runs; from 0.8 down the body is drawn with flags 66 instead.
        o.Alpha = std::max(o.Alpha, 0.0f);
        o.CastShadow = 0;
        if (o.Alpha > 0.8f) {
          ObjectBody(o, m, 2);
        } else {
          assets::GetMeshDrawTarget().DrawBody(m, 66, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                               o.BlendMeshTexCoordV, -1, -1);
        }
        ObjectMesh(o, m, 0, 68, assets::BITMAP_CHROME);
      } else {
        ObjectBody(o, m, 2);
        GlowMesh(o, m, 0, 66, Pulse(), 32306);
      }
      return true;
    case 888:
    case 975:
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      ObjectBody(o, m, 2);
      Mesh(m, 1, 66, o.Alpha, 1, Pulse() * 0.5f, 0.0f, 0.0f);
      ObjectMesh(o, m, 1, 576);
      return true;
    case 889:
    case 976:
      ObjectMesh(o, m, 0, 2);
      if (o.CurrentAction != 6) ObjectMesh(o, m, 1, 66);
      ObjectMesh(o, m, 2, 2);
      return true;
    default:
      return false;
  }
}

}  // namespace qx::world::Reravor1stMap
