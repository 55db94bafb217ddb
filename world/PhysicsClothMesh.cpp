// The mesh cloth: vertices and springs taken from a model mesh (or a grid
// written into one), simulated like the grid and written back into the
// model's transformed vertex table for the model renderer to draw.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/ConfigCache.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogWrite.h"
#include "world/PhysicsCloth.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

// The most vertices a mesh cloth takes: the transformed tables' rows and the
// 16-bit spring ends.
constexpr int kMeshClothMaxVertices = assets::kMaxMeshVertices < 32768 ? assets::kMaxMeshVertices : 32768;

// Packs a directed edge, so order matters: (1, 2) gives 65538 and (2, 1) gives 131073. Both ends
// must fit in 16 bits, which the vertex limit ensures.
uint32_t MeshClothEdgeKey(int a, int b) { return (static_cast<uint32_t>(a) << 16) | static_cast<uint32_t>(b & 0xFFFF); }

float MeshClothDistance(const float a[3], const float b[3]) {
  const float d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// The mesh of a model that a cloth may read and write: inside the transformed
// tables, its counts matching its arrays.
assets::ModelMesh* MeshClothTarget(assets::BMD* model, int meshIndex) {
  // The mesh index is checked against the model's own count and also against the size of the
  // shared transformed tables, because callers index both with it.
  if (model == nullptr || meshIndex < 0 || meshIndex >= model->NumMeshs || meshIndex >= assets::kMaxModelMeshes)
    return nullptr;
  return model->GetMesh(meshIndex);
}

// Every triangle's first three corners name vertices of the mesh.
bool MeshClothTrianglesValid(const assets::ModelMesh& mesh, int vertexCount) {
  // A count larger than the array would make the loop below read past its end, so it is refused
  // first.
  if (mesh.NumTriangles < 0 || static_cast<size_t>(mesh.NumTriangles) > mesh.Triangles.size()) return false;
  for (int t = 0; t < mesh.NumTriangles; ++t)
    for (int k = 0; k < 3; ++k) {
      const int v = mesh.Triangles[static_cast<size_t>(t)].VertexIndex[static_cast<size_t>(k)];
      if (v < 0 || v >= vertexCount) return false;
    }
  return true;
}

}  // namespace

CPhysicsClothMesh::~CPhysicsClothMesh() = default;

// The base class releases its part first, then the mesh and model numbers return to 0.
void CPhysicsClothMesh::Release() {
  CPhysicsCloth::Release();
  meshIndex_ = 0;
  modelNumber_ = 0;
}

// Builds the cloth from an existing mesh: vertices start at their transformed positions, those on
// pinBone are pinned, and the triangles supply the springs. Returns 1 on success and 0 when the
// mesh cannot be used. The owner, bone, flags and numbers are stored before the checks, so they
// stay set after a failure.
int CPhysicsClothMesh::CreateOnMesh(const OBJECT* owner, int meshIndex, int pinBone, uint32_t flags, int modelNumber) {
  bone_ = pinBone;
  flags_ |= flags;
  owner_ = owner;
  meshIndex_ = meshIndex;
  // A negative model number means the owner's own type; with no owner it stays negative.
  modelNumber_ = modelNumber < 0 && owner != nullptr ? owner->Type : modelNumber;
  assets::ModelMesh* mesh = MeshClothTarget(assets::GetModel(modelNumber_), meshIndex);
  if (mesh == nullptr) return 0;
  const int count = mesh->NumVertices;
  if (count < 1 || count > kMeshClothMaxVertices || static_cast<size_t>(count) > mesh->Vertices.size() ||
      !MeshClothTrianglesValid(*mesh, count)) {
    ClientLogWrite("[Cloth] model %d mesh %d: %d vertices, %d triangles do not fit a cloth\r\n", modelNumber_,
                           meshIndex, count, mesh->NumTriangles);
    return 0;
  }

  // Arrays from an earlier creation go only after the new mesh has passed its checks.
  FreeArrays();
  serial_ = NextSerial();
  random_.Seed(static_cast<uint32_t>(client::Rand()));
  vertexCount_ = count;
  vertices_ = std::make_unique<CPhysicsVertex[]>(static_cast<size_t>(count));
  const int triangles = mesh->NumTriangles;
  // Six per triangle is the upper bound: each of the three edges adds one edge spring and at most
  // one bending spring. Raising the number of add calls below means raising this too.
  springs_ = std::make_unique<ClothSpring[]>(static_cast<size_t>(triangles) * 6);
  // The starting shape is whatever the transformed table holds for this mesh now, so the model
  // must have been transformed in the owner's pose beforehand.
  const auto& skinned = assets::SkinnedPositions[meshIndex];
  for (int i = 0; i < count; ++i) {
    CPhysicsVertex& v = vertices_[static_cast<size_t>(i)];
    for (int k = 0; k < 3; ++k) v.Position[k] = skinned[i][k];
    if (mesh->Vertices[static_cast<size_t>(i)].BoneIndex == bone_) v.Flags |= kClothVertexPinned;
  }

  // The triangles holding each directed edge, in triangle order, for the
  // bending springs' search.
  auto corner = [&](int t, int k) { return static_cast<int>(mesh->Triangles[static_cast<size_t>(t)].VertexIndex[static_cast<size_t>(k % 3)]); };
  std::unordered_map<uint32_t, std::vector<int>> edges;
  // Each entry packs triangle and corner as t * 3 + k, so entry 7 is triangle 2, corner 1.
  for (int t = 0; t < triangles; ++t)
    for (int k = 0; k < 3; ++k) edges[MeshClothEdgeKey(corner(t, k), corner(t, k + 1))].push_back(t * 3 + k);

  std::unordered_set<uint32_t> made;
  int n = 0;
  // Appends one spring and records its directed pair in the set. The caller must keep n below the
  // allocated count, as nothing is checked here.
  auto add = [&](int a, int b, float rest, uint8_t springFlags) {
    ClothSpring& s = springs_[static_cast<size_t>(n++)];
    s.A = static_cast<int16_t>(a);
    s.B = static_cast<int16_t>(b);
    s.RestLength = rest;
    s.MinLength = 0.5f * rest;
    s.Flags = springFlags;
    made.insert(MeshClothEdgeKey(a, b));
  };
  // Edge springs are added without consulting the set, so an edge shared by two triangles gets one
  // spring from each.
  for (int t = 0; t < triangles; ++t) {
    for (int k = 0; k < 3; ++k) {
      const int a = corner(t, k);
      const int b = corner(t, k + 1);
      const int c = corner(t, k + 2);
      const float* pa = vertices_[static_cast<size_t>(a)].Position;
      const float* pb = vertices_[static_cast<size_t>(b)].Position;
      const float length = MeshClothDistance(pa, pb);
      // The kind of spring depends on the x difference alone: ends more than 10 units apart in x
      // get the distance and stretch flags, the others stretch and limit. A bending spring takes
      // over the flags of the edge it crosses.
      const uint8_t springFlags =
          std::fabs(pa[0] - pb[0]) > 10.0f ? (kSpringDistance | kSpringStretch) : (kSpringStretch | kSpringLimit);
      add(a, b, length, springFlags);
      int other = -1;
      // A neighbour wound the same way runs the shared edge in the opposite direction, hence the
      // lookup of (b, a) rather than (a, b).
      const auto found = edges.find(MeshClothEdgeKey(b, a));
      if (found != edges.end()) {
        for (int entry : found->second) {
          // Two corners on from the edge's start is the corner facing it. For entry 7 that is
          // corner 1 + 2 = 3, which the modulo in the lambda wraps to 0.
          const int o = corner(entry / 3, entry % 3 + 2);
          if (o != c) {
            other = o;
            break;
          }
        }
      }
      if (other < 1) continue;
      const float bend = MeshClothDistance(vertices_[static_cast<size_t>(c)].Position,
                                           vertices_[static_cast<size_t>(other)].Position);
      // A bending spring joins the two corners facing a shared edge, if they are closer than 1.2
      // times that edge. In a flat square of side 10 the shared diagonal is 14.1 and so is the
      // other one, below 17, so it is added. Two flat equilateral triangles have facing corners
      // 1.73 edges apart and get none.
      if (bend < 1.2f * length && made.count(MeshClothEdgeKey(c, other)) == 0) add(c, other, bend, springFlags);
    }
  }
  springCount_ = n;
  return 1;
}

// Lays a regular grid and overwrites the mesh's vertices, triangles and texture coordinates with
// it. The mesh belongs to the model, so whatever else uses that model sees the change. Returns 0
// before any mesh write if the grid does not fit.
int CPhysicsClothMesh::CreateGridOnMesh(const OBJECT* owner, int meshIndex, int bone, float x, float y, float z,
                                        int columns, int rows, float width, float height, int frontTexture,
                                        int backTexture, uint32_t flags, int modelNumber) {
  modelNumber_ = modelNumber < 0 && owner != nullptr ? owner->Type : modelNumber;
  flags_ |= kClothGridOnMesh;
  meshIndex_ = meshIndex;
  assets::BMD* model = assets::GetModel(modelNumber_);
  assets::ModelMesh* mesh = MeshClothTarget(model, meshIndex);
  if (mesh == nullptr) return 0;
  // Every write below must land inside the mesh's arrays and the tables.
  const int64_t vertices = static_cast<int64_t>(columns) * rows;
  // Computed in 64 bits so that large arguments cannot overflow before the comparison. A 5 x 4
  // grid needs 20 vertices and 2 * 4 * 3 = 24 triangles.
  const int64_t triangles = columns > 1 && rows > 1 ? 2 * static_cast<int64_t>(columns - 1) * (rows - 1) : 0;
  // Normals and texture coordinates are tested against the vertex count as well, because the
  // triangles below use one index for all three.
  if (columns < 2 || rows < 2 || vertices > kMeshClothMaxVertices ||
      vertices > static_cast<int64_t>(mesh->Vertices.size()) || vertices > static_cast<int64_t>(mesh->Normals.size()) ||
      vertices > static_cast<int64_t>(mesh->TexCoords.size()) ||
      triangles > static_cast<int64_t>(mesh->Triangles.size())) {
    ClientLogWrite("[Cloth] model %d mesh %d: a %d x %d grid does not fit the mesh\r\n", modelNumber_,
                           meshIndex, columns, rows);
    return 0;
  }
  // OnVertexPlaced writes into the mesh only while this pointer is set, so it is set just around
  // the creation and cleared straight after.
  layoutModel_ = model;
  const ClothPose pose = ReadClothPose(owner, bone, modelNumber_);
  CreateWithPose(owner, pose, bone, x, y, z, columns, rows, width, height, frontTexture, backTexture, flags);
  layoutModel_ = nullptr;
  // Two triangles fill each cell, even t first. With 4 columns, t = 5 is the odd half of cell 2
  // (column 2, row 0), whose corners (3,0), (3,1) and (2,1) become indices 3, 7 and 6.
  for (int t = 0; t < static_cast<int>(triangles); ++t) {
    static constexpr int kEvenColumns[3] = {0, 1, 0};
    static constexpr int kEvenRows[3] = {0, 0, 1};
    static constexpr int kOddColumns[3] = {1, 1, 0};
    static constexpr int kOddRows[3] = {0, 1, 1};
    const int cell = t / 2;
    const int column = cell % (columns - 1);
    const int row = cell / (columns - 1);
    const bool odd = (t & 1) != 0;
    assets::ModelTriangle& tri = mesh->Triangles[static_cast<size_t>(t)];
    tri.CornerCount = 3;
    for (int k = 0; k < 3; ++k) {
      const int c = column + (odd ? kOddColumns[k] : kEvenColumns[k]);
      const int r = row + (odd ? kOddRows[k] : kEvenRows[k]);
      const int index = c + columns * r;
      tri.VertexIndex[static_cast<size_t>(k)] = static_cast<int16_t>(index);
      tri.NormalIndex[static_cast<size_t>(k)] = static_cast<int16_t>(index);
      tri.TexCoordIndex[static_cast<size_t>(k)] = static_cast<int16_t>(index);
      // U and V run from 0 to 1 across the grid. Neighbouring triangles write a shared vertex
      // again with the same values.
      mesh->TexCoords[static_cast<size_t>(index)].U = static_cast<float>(c) / static_cast<float>(columns - 1);
      mesh->TexCoords[static_cast<size_t>(index)].V = static_cast<float>(r) / static_cast<float>(rows - 1);
    }
  }
  return 1;
}

// Stores a placed grid vertex in the model mesh, attached to the cloth's bone. Outside
// CreateGridOnMesh it returns at once, since layoutModel_ is null then.
void CPhysicsClothMesh::OnVertexPlaced(int index, const float local[3]) {
  if ((flags_ & kClothGridOnMesh) == 0 || layoutModel_ == nullptr) return;
  assets::ModelMesh* mesh = MeshClothTarget(layoutModel_, meshIndex_);
  if (mesh == nullptr || index < 0 || static_cast<size_t>(index) >= mesh->Vertices.size()) return;
  assets::ModelVertex& v = mesh->Vertices[static_cast<size_t>(index)];
  v.BoneIndex = static_cast<int16_t>(bone_);
  // The axes are swapped for the mesh: local (1, 2, 3) is stored as (3, -2, 1).
  v.Position = {local[2], -local[1], local[0]};
}

// A grid cloth is pinned by the base class. A mesh cloth instead copies the transformed positions
// of the vertices on its bone, so the table must hold the current pose and not yet this frame's
// result from Render.
void CPhysicsClothMesh::Pin(const ClothPose& pose, const client::Matrix34 bone) {
  if ((flags_ & kClothGridOnMesh) != 0) {
    CPhysicsCloth::Pin(pose, bone);
    return;
  }
  const assets::ModelMesh* mesh = MeshClothTarget(const_cast<assets::BMD*>(pose.Model), meshIndex_);
  // The model is looked up anew for each call, so its vertex array is compared with the cloth's
  // count again.
  if (mesh == nullptr || vertices_ == nullptr || static_cast<size_t>(vertexCount_) > mesh->Vertices.size()) return;
  const auto& skinned = assets::SkinnedPositions[meshIndex_];
  for (int i = 0; i < vertexCount_; ++i) {
    if (mesh->Vertices[static_cast<size_t>(i)].BoneIndex != bone_) continue;
    CPhysicsVertex& v = vertices_[static_cast<size_t>(i)];
    v.Flags |= kClothVertexPinned;
    for (int k = 0; k < 3; ++k) v.Position[k] = skinned[i][k];
  }
}

void CPhysicsClothMesh::ComputeForces() {
  if ((flags_ & kClothGridOnMesh) != 0) {
    CPhysicsCloth::ComputeForces();
    return;
  }
  if (vertexCount_ <= 0) return;
  // One gust weight serves the whole mesh for this call. Taking the absolute value after the
  // remainder keeps the argument within 0 to 9, for example -13 gives 3.
  const float w = GustWeight(std::abs(GustVertex() % 10));
  for (int i = 0; i < vertexCount_; ++i) {
    CPhysicsVertex& v = vertices_[static_cast<size_t>(i)];
    // Pinned vertices follow the model, so their force is cleared rather than left over from
    // before.
    if ((v.Flags & kClothVertexPinned) != 0) {
      v.Force[0] = v.Force[1] = v.Force[2] = 0.0f;
      continue;
    }
    ApplyForce(v, w);
  }
}

// Issues no drawing itself: it overwrites the transformed positions, so it has to run after the
// model's transform and before the model is drawn. Both arguments are ignored.
void CPhysicsClothMesh::Render(const float*, int) {
  if (vertices_ == nullptr || meshIndex_ < 0 || meshIndex_ >= assets::kMaxModelMeshes) return;
  auto& positions = assets::SkinnedPositions[meshIndex_];
  for (int i = 0; i < vertexCount_ && i < assets::kMaxMeshVertices; ++i)
    for (int k = 0; k < 3; ++k) positions[i][k] = vertices_[static_cast<size_t>(i)].Position[k];
  // Normals are rebuilt only when this setting is nonzero; by default the ones from the model's
  // transform stay.
  if (clientconfig::ReadConfigIntCached("GRAPHICS", "ClothChrome", 0) == 0) return;

  assets::ModelMesh* mesh = MeshClothTarget(assets::GetModel(modelNumber_), meshIndex_);
  if (mesh == nullptr) return;
  const int normals = std::min<int>({mesh->NumNormals, assets::kMaxMeshNormals, static_cast<int>(mesh->Normals.size())});
  const int triangles = std::min<int>(mesh->NumTriangles, static_cast<int>(mesh->Triangles.size()));
  if (normals < 1 || triangles < 1) return;
  // The buffer is kept between calls to save allocations, and assign clears it, since the loop
  // below only adds.
  static std::vector<std::array<float, 3>> sums;
  sums.assign(static_cast<size_t>(normals), {0.0f, 0.0f, 0.0f});
  for (int t = 0; t < triangles; ++t) {
    const assets::ModelTriangle& tri = mesh->Triangles[static_cast<size_t>(t)];
    const int corners = tri.CornerCount == 4 ? 4 : 3;
    // One bad corner index drops the whole triangle, because the face normal needs its corners and
    // the sum is written through its normal indices.
    bool inside = true;
    for (int k = 0; k < corners; ++k) {
      const int v = tri.VertexIndex[static_cast<size_t>(k)];
      const int nIndex = tri.NormalIndex[static_cast<size_t>(k)];
      if (v < 0 || v >= vertexCount_ || nIndex < 0 || nIndex >= normals) inside = false;
    }
    if (!inside) continue;
    const float* a = positions[tri.VertexIndex[0]];
    const float* b = positions[tri.VertexIndex[1]];
    const float* c = positions[tri.VertexIndex[2]];
    const float ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float ac[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    // The cross product is left unnormalized. Its length is twice the triangle's area, so larger
    // faces weigh more in the sum. A four-cornered face uses its first three corners and gives the
    // result to all four.
    const float face[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0]};
    for (int k = 0; k < corners; ++k)
      for (int a3 = 0; a3 < 3; ++a3) sums[static_cast<size_t>(tri.NormalIndex[static_cast<size_t>(k)])][a3] += face[a3];
  }
  auto& table = assets::SkinnedNormals[meshIndex_];
  for (int i = 0; i < normals; ++i) {
    std::array<float, 3>& s = sums[static_cast<size_t>(i)];
    const float len = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    // A normal with no usable faces, or whose faces cancel out, keeps its table value and avoids a
    // division by almost zero.
    if (len < 0.000001f) continue;
    for (float& v : s) v /= len;
    const float dot = s[0] * table[i][0] + s[1] * table[i][1] + s[2] * table[i][2];
    // The table's old normal decides the side, so the triangles' winding does not matter: a sum of
    // (0, 0, -1) against an old (0, 0, 1) is flipped to (0, 0, 1).
    const float sign = dot < 0.0f ? -1.0f : 1.0f;
    for (int k = 0; k < 3; ++k) table[i][k] = s[k] * sign;
  }
}

}  // namespace qx::world
