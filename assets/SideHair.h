// Silhouette strips: the edges of mesh 1 of a model that bound the part
// facing the light direction (from the camera towards the hero), each drawn
// as a darkening textured strip that gives the mesh a fringe outline.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "assets/BMD.h"

namespace qx::assets {

// The skinned positions a volume is built from and drawn with, by mesh and vertex.
using SkinnedVertexBuffer = const float (*)[kMaxMeshVertices][3];

// What Build reads of the object being drawn.
struct ShadowVolumeObject {
  float Alpha = 1.0f;
  int32_t HiddenMesh = -1;
  int32_t BlendMesh = -1;
};

// One silhouette edge: its two vertices, its mesh and their two normals.
struct ShadowVolumeEdge {
  uint16_t FirstVertex = 0;
  uint16_t SecondVertex = 0;
  uint16_t Mesh = 0;
  uint16_t FirstNormal = 0;
  uint16_t SecondNormal = 0;
};

// The mesh the strips are taken from, and the strip's texture and shape.
inline constexpr int kSideHairMesh = 1;
inline constexpr int32_t kSideHairTexture = 30871;
inline constexpr float kSideHairHalfWidth = 10.0f;
inline constexpr float kSideHairExtension = 0.1f;
inline constexpr float kSideHairReferenceLength = 50.0f;

// The neighbour across edge 0→1, 1→2 or 2→0 (-1 open) and the facing byte of
// a polygon; both live in the polygon's uninterpreted bytes.
int16_t NeighbourTriangle(const ModelTriangle& triangle, int edge);
uint8_t FacesLight(const ModelTriangle& triangle);
void SetFacesLight(ModelTriangle& triangle, bool facing);

class CShadowVolume {
 public:
  CShadowVolume() = default;
  virtual ~CShadowVolume();
  CShadowVolume(const CShadowVolume&) = delete;
  CShadowVolume& operator=(const CShadowVolume&) = delete;

  // Builds the edge list of the model's silhouette.
  virtual void Build(SkinnedVertexBuffer vertices, BMD& model, const ShadowVolumeObject& object,
                     bool skipAlphaTextures) = 0;
  // Frees the edge list.
  virtual void Release();

  const float* LightDirection() const { return lightDirection_; }
  int32_t EdgeCount() const { return edgeCount_; }
  // False until Build made a list (a hidden or transparent object gets none).
  bool HasEdgeList() const { return hasEdgeList_; }
  const std::vector<ShadowVolumeEdge>& Edges() const { return edges_; }

 protected:
  float lightDirection_[3] = {0.0f, 0.0f, 0.0f};
  int32_t edgeCount_ = 0;
  bool hasEdgeList_ = false;
  std::vector<ShadowVolumeEdge> edges_;  // capacity: 3 per triangle of the mesh
};

class CSideHair final : public CShadowVolume {
 public:
  CSideHair() = default;
  ~CSideHair() override;

  void Build(SkinnedVertexBuffer vertices, BMD& model, const ShadowVolumeObject& object,
             bool skipAlphaTextures) override;
  // Draws one strip per edge through the current compatibility layer.
  void Draw(SkinnedVertexBuffer vertices);
  void Release() override;

  // Marks the triangles of mesh facing the light and collects their open or
  // silhouette edges (Build calls it for mesh 1).
  void FindSilhouette(SkinnedVertexBuffer vertices, ModelMesh& mesh, int meshIndex);
};

}  // namespace qx::assets
