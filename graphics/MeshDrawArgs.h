// The parameters of one model mesh draw as the mesh drawing hands them to the
// model draw capture.
#pragma once

#include <cstdint>

namespace qx::client::graphics::render3d {

struct MeshDrawArgs {
  int32_t meshIndex = 0;
  int32_t renderFlags = 0;
  float alpha = 1.0f;
  int32_t blendMesh = -1;  // below -1: every mesh glows
  float blendMeshLight = 1.0f;
  float blendMeshTexCoordU = 0.0f;
  float blendMeshTexCoordV = 0.0f;
  int32_t texture = -1;  // -1 keeps the mesh's own
};

}  // namespace qx::client::graphics::render3d
