// Drawing of a model's meshes: RenderMesh is the one entry point of model
// drawing (per-model and glow-list rules, then either a captured draw command
// or an immediate draw through client-side arrays built from the skinning
// buffers); RenderBody draws every mesh with one set of render settings.
#pragma once

#include <cstdint>

#include "assets/BMD.h"
#include "assets/MeshRenderFlags.h"

namespace qx::assets {

// ---- Scratch buffers of the immediate path (one mesh at a time) -------------

// Per-vertex light level × BodyLight, by mesh and normal.
extern float NormalLightColor[kMaxModelMeshes][kMaxMeshNormals][3];
// Generated texture coordinates of the current mesh, by normal.
extern float GeneratedTexCoords[kMaxMeshNormals][2];
// The corners handed to GL.
extern float MeshDrawPositions[kMaxMeshCorners][3];
extern float MeshDrawColors[kMaxMeshCorners][4];
extern float MeshDrawTexCoords[kMaxMeshCorners][2];

// Shadow vertices: thrown this far from the light (the siege world throws
// further), projected from this height and lifted above the terrain.
inline constexpr float kMeshShadowOffset = 2000.0f;
inline constexpr float kMeshShadowOffsetSiege = 2500.0f;
inline constexpr float kMeshShadowHeight = 4000.0f;
inline constexpr float kMeshShadowLift = 5.0f;
inline constexpr int kSiegeWorld = 30;

// ---- Drawing ---------------------------------------------------------------

// Draws every mesh except hiddenMesh (-1 none) in the current GL matrix.
void RenderBody(BMD& model, int32_t flags, float alpha, int32_t blendMesh, float blendMeshLight,
                float blendMeshTexCoordU, float blendMeshTexCoordV, int32_t hiddenMesh, int32_t texture);

// Draws one mesh: captured when the backend is ready and the model resident,
// otherwise at once from SkinnedPositions, SkinnedNormals and VertexLightLevels.
void RenderMesh(BMD& model, int32_t meshIndex, int32_t flags, float alpha, int32_t blendMesh,
                float blendMeshLight, float blendMeshTexCoordU, float blendMeshTexCoordV, int32_t texture);

// Corners the last immediate RenderMesh handed to GL (0 when it drew nothing).
int LastMeshCornerCount();

}  // namespace qx::assets
