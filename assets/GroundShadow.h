// The flat black ground shadow of a model, thrown away from a fixed light
// offset onto the terrain: captured as one shadow draw per mesh when the model
// is resident on the GPU path, projected from the skinned vertices otherwise.
#pragma once

#include <cstdint>

#include "assets/BMD.h"

namespace qx::assets {

// The world without ground shadows in the main scene.
inline constexpr int kWorldWithoutGroundShadows = 132;

// Draws the shadow of meshes [firstMesh, endMesh) (-1: 0 and NumMeshs),
// leaving out hiddenMesh; on the projected path the meshes of texture slot
// blendMesh cast none.
void RenderBodyShadow(BMD& model, int32_t blendMesh, int32_t hiddenMesh, int32_t firstMesh, int32_t endMesh);

}  // namespace qx::assets
