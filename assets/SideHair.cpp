/*
 * Finds the silhouette of one mesh as seen from the camera and draws it as blended strips. Build
 * sets the direction, empties the old edge list and passes the mesh to FindSilhouette, which marks
 * the triangles and collects the edges; Draw then makes one quad of each edge. The marks are
 * written into the model's own triangles, so Build changes the model. Edges hold indices, not
 * positions, so Draw needs the vertex buffer again and uses the direction left by the last Build.
 */
#include "assets/SideHair.h"

#include <algorithm>
#include <cmath>

#include "app/Math3D.h"
#include "assets/BitmapEntry.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "graphics/RendererCamera.h"
#include "graphics/WorldReadServices.h"
#include "platform/Random.h"

namespace qx::assets {

namespace gfx = client::graphics;

namespace {

// Byte layout of the polygon's uninterpreted bytes: four little-endian
// neighbour indices, then the facing byte.
constexpr size_t kFacesLightByte = 8;

// True when the mesh is hidden or is the blend mesh or, if asked for, when its texture has four
// components. A missing mesh or a texture slot out of range gives false, so Build tests for the
// mesh itself.
bool SkipsMeshOne(const BMD& model, const ShadowVolumeObject& object, bool skipAlphaTextures) {
  if (object.HiddenMesh == kSideHairMesh || object.BlendMesh == kSideHairMesh) return true;
  if (!skipAlphaTextures || model.NumMeshs <= kSideHairMesh ||
      model.Meshs.size() <= static_cast<size_t>(kSideHairMesh)) {
    return false;
  }
  const int slot = model.Meshs[kSideHairMesh].Texture;
  if (slot < 0 || static_cast<size_t>(slot) >= model.TextureIds.size()) return false;
  return GetTextureRecord(model.TextureIds[static_cast<size_t>(slot)])->Components == 4;
}

bool IsValidVertex(int index) { return index >= 0 && index < kMaxMeshVertices; }

}  // namespace

int16_t NeighbourTriangle(const ModelTriangle& triangle, int edge) {
  // Each neighbour takes two bytes, low byte first: edge 1 reads bytes 2 and 3, and FF FF there
  // gives -1, an open edge.
  const size_t at = static_cast<size_t>(edge) * 2;
  return static_cast<int16_t>(static_cast<uint16_t>(triangle.Extra[at]) |
                              static_cast<uint16_t>(triangle.Extra[at + 1] << 8));
}

uint8_t FacesLight(const ModelTriangle& triangle) { return triangle.Extra[kFacesLightByte]; }

void SetFacesLight(ModelTriangle& triangle, bool facing) { triangle.Extra[kFacesLightByte] = facing ? 1 : 0; }

CShadowVolume::~CShadowVolume() = default;

void CShadowVolume::Release() {
  // clear alone keeps the capacity; shrink_to_fit asks for the memory back.
  edges_.clear();
  edges_.shrink_to_fit();
  edgeCount_ = 0;
  hasEdgeList_ = false;
}

CSideHair::~CSideHair() { Release(); }

void CSideHair::Release() { CShadowVolume::Release(); }

void CSideHair::Build(SkinnedVertexBuffer vertices, BMD& model, const ShadowVolumeObject& object,
                      bool skipAlphaTextures) {
  float hero[3] = {0.0f, 0.0f, 0.0f};
  int cellX = 0;
  int cellY = 0;
  gfx::WorldReadServices().HeroPlace(cellX, cellY, hero);
  // Set before the early returns below, so the direction is renewed even for an object that gets
  // no list.
  for (int i = 0; i < 3; ++i) lightDirection_[i] = hero[i] - gfx::CameraPosition[i];
  client::NormalizeVector(lightDirection_);

  Release();
  if (object.Alpha < 0.01f || object.HiddenMesh == -2 || object.BlendMesh == -2) return;
  // Set before the mesh is checked, so a skipped or absent mesh still counts as having a list, an
  // empty one.
  hasEdgeList_ = true;
  const bool skip = SkipsMeshOne(model, object, skipAlphaTextures);
  if (skip || model.NumMeshs <= kSideHairMesh || model.Meshs.size() <= static_cast<size_t>(kSideHairMesh)) return;
  ModelMesh& mesh = model.Meshs[kSideHairMesh];
  // Three edges per triangle is the upper limit, so collecting never reallocates. The max keeps a
  // negative count from turning into a huge size.
  edges_.reserve(3 * static_cast<size_t>(std::max<int>(mesh.NumTriangles, 0)));
  FindSilhouette(vertices, mesh, kSideHairMesh);
}

void CSideHair::FindSilhouette(SkinnedVertexBuffer vertices, ModelMesh& mesh, int meshIndex) {
  // The smaller of the stated count and the stored triangles bounds both loops and the neighbour
  // indices.
  const int triangles = std::min<int>(mesh.NumTriangles, static_cast<int>(mesh.Triangles.size()));
  // All triangles are marked before any edge is judged, because a neighbour may come later in the
  // list and would otherwise still carry the mark of an earlier build.
  for (int t = 0; t < triangles; ++t) {
    ModelTriangle& triangle = mesh.Triangles[static_cast<size_t>(t)];
    float normal[3] = {0.0f, 0.0f, 0.0f};
    const int16_t* v = triangle.VertexIndex.data();
    if (IsValidVertex(v[0]) && IsValidVertex(v[1]) && IsValidVertex(v[2])) {
      client::ComputeTriangleNormal(vertices[meshIndex][v[0]], vertices[meshIndex][v[1]], vertices[meshIndex][v[2]],
                                    normal);
    }
    const float dot = normal[0] * lightDirection_[0] + normal[1] * lightDirection_[1] + normal[2] * lightDirection_[2];
    // A normal pointing against the direction faces the light: (0, -1, 0) with direction (0, 1, 0)
    // gives -1. A triangle with an invalid vertex keeps a zero normal, gives 0 and so counts as
    // facing.
    SetFacesLight(triangle, dot <= 0.0f);
  }
  for (int t = 0; t < triangles; ++t) {
    const ModelTriangle& triangle = mesh.Triangles[static_cast<size_t>(t)];
    if (FacesLight(triangle) == 0) continue;
    for (int edge = 0; edge < 3; ++edge) {
      const int16_t neighbour = NeighbourTriangle(triangle, edge);
      const bool open = neighbour < 0 || neighbour >= triangles;
      // An edge between two facing triangles lies inside the shape. One between a facing and an
      // averted triangle is added once, from the facing side, as averted triangles are skipped
      // above.
      if (!open && FacesLight(mesh.Triangles[static_cast<size_t>(neighbour)]) != 0) continue;
      // The modulo closes the triangle: after corner 2 comes corner 0.
      const int next = (edge + 1) % 3;
      edges_.push_back({static_cast<uint16_t>(triangle.VertexIndex[static_cast<size_t>(edge)]),
                        static_cast<uint16_t>(triangle.VertexIndex[static_cast<size_t>(next)]),
                        static_cast<uint16_t>(meshIndex),
                        static_cast<uint16_t>(triangle.NormalIndex[static_cast<size_t>(edge)]),
                        static_cast<uint16_t>(triangle.NormalIndex[static_cast<size_t>(next)])});
      ++edgeCount_;
    }
  }
}

void CSideHair::Draw(SkinnedVertexBuffer vertices) {
  for (const ShadowVolumeEdge& edge : edges_) {
    // FindSilhouette stores indices unchecked, so they are tested here before they reach the
    // buffer. They are unsigned, so an upper limit is enough.
    if (edge.Mesh >= kMaxModelMeshes || edge.FirstVertex >= kMaxMeshVertices ||
        edge.SecondVertex >= kMaxMeshVertices) {
      continue;
    }
    const float* s = vertices[edge.Mesh][edge.FirstVertex];
    const float* r = vertices[edge.Mesh][edge.SecondVertex];
    float d[3];
    for (int i = 0; i < 3; ++i) d[i] = r[i] - s[i];
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Centres the texture on the edge in proportion to its length: 30 units give k = 0.2, so the
    // strip shows 0.2 to 0.8. Beyond 50 units k turns negative and the strip spans more than one
    // texture length.
    const float k = (kSideHairReferenceLength - length) * 0.5f / kSideHairReferenceLength;
    float a[3];
    float b[3];
    for (int i = 0; i < 3; ++i) {
      // Lengthens the strip by a tenth at both ends, so an edge of 30 units is drawn 36 long.
      d[i] *= kSideHairExtension;
      a[i] = s[i] - d[i];
      b[i] = r[i] + d[i];
    }
    // A random shift of 0 to 0.99 along the strip, drawn anew for each edge on each call, so the
    // texture moves between frames.
    const float j = static_cast<float>(client::Rand() % 100) * 0.01f;
    gfx::CompatColor3f(1.0f, 1.0f, 1.0f);
    gfx::BindTexture(kSideHairTexture);
    gfx::EnableBlendSubtract();
    float side[3];
    // The side vector is perpendicular to both the view direction and the edge, which turns the
    // strip's flat side to the viewer. Scaled by the half width, it makes the strip 20 units wide.
    client::CrossProduct(lightDirection_, d, side);
    client::NormalizeVector(side);
    for (float& c : side) c *= kSideHairHalfWidth;
    const float corners[4][3] = {{a[0] - side[0], a[1] - side[1], a[2] - side[2]},
                                 {b[0] - side[0], b[1] - side[1], b[2] - side[2]},
                                 {b[0] + side[0], b[1] + side[1], b[2] + side[2]},
                                 {a[0] + side[0], a[1] + side[1], a[2] + side[2]}};
    // Listed in the same order round the quad as the corners; reordering one without the other
    // twists the texture.
    const float uv[4][2] = {{0.0f, k + j}, {0.0f, 1.0f - k + j}, {1.0f, 1.0f - k + j}, {1.0f, k + j}};
    gfx::CompatBegin(gfx::kCompatQuads);
    for (int c = 0; c < 4; ++c) {
      gfx::CompatTexCoord2f(uv[c][0], uv[c][1]);
      gfx::CompatVertex3fv(corners[c]);
    }
    gfx::CompatEnd();
  }
}

}  // namespace qx::assets
