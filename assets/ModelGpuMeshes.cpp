// Turns the separate position, normal and texture-coordinate arrays of a
// model's meshes into one-index-per-corner GPU vertex lists with per-mesh
// bone palettes.
#include <algorithm>
#include <vector>

#include "assets/BMD.h"
#include "assets/TextureNameFlags.h"

namespace qx::assets {

namespace {

// One GPU vertex while a mesh is built: the model vertex and the texture
// coordinate and normal that claimed it (-1 while unclaimed).
struct CornerKey {
  int16_t vertex;
  int16_t texCoord;
  int16_t normal;
};

}  // namespace

// Rebuilds the list from scratch, one record per mesh in the same order, so GpuMeshes[i] belongs
// to Meshs[i]. The smaller of the declared count and the array's real size wins; a negative count
// yields an empty list.
void BMD::BuildGpuMeshes() {
  GpuMeshes.clear();
  const int meshes = std::min<int>(NumMeshs, static_cast<int>(Meshs.size()));
  GpuMeshes.reserve(static_cast<size_t>(std::max(meshes, 0)));
  for (int i = 0; i < meshes; ++i) {
    const ModelMesh& mesh = Meshs[static_cast<size_t>(i)];
    ModelGpuMesh record;
    record.ChromeOff = mesh.ChromeOff;
    record.Texture = mesh.Texture;
    record.Indices.reserve(static_cast<size_t>(std::max<int>(mesh.NumTriangles, 0)) * 3);
    record.Bones.reserve(static_cast<size_t>(std::max<int>(NumBones, 0)));
    BuildGpuMesh(mesh, record);
    // The record gets its own copy of the flags, so it does not depend on the mesh staying alive.
    if (mesh.TextureFlags) record.TextureFlags = std::make_unique<TextureFlags>(*mesh.TextureFlags);
    GpuMeshes.push_back(std::move(record));
  }
  GpuState = 2;
}

// Works in two passes: the first gives each triangle corner an index into a table of vertex,
// texture coordinate and normal combinations, the second turns each table entry into a GPU vertex
// and collects the bones it uses.
void BMD::BuildGpuMesh(const ModelMesh& mesh, ModelGpuMesh& record) const {
  const int vertices = std::min<int>(mesh.NumVertices, static_cast<int>(mesh.Vertices.size()));
  const int normals = std::min<int>(mesh.NumNormals, static_cast<int>(mesh.Normals.size()));
  const int texCoords = std::min<int>(mesh.NumTexCoords, static_cast<int>(mesh.TexCoords.size()));
  const int triangles = std::min<int>(mesh.NumTriangles, static_cast<int>(mesh.Triangles.size()));

  std::vector<CornerKey> table;
  table.reserve(static_cast<size_t>(std::max(vertices, 0)));
  // Seeding one entry per model vertex keeps GPU index v equal to model vertex v; split corners
  // are appended behind them. A vertex no triangle uses still gets a GPU vertex.
  for (int v = 0; v < vertices; ++v) table.push_back({static_cast<int16_t>(v), -1, -1});

  for (int p = 0; p < triangles; ++p) {
    const ModelTriangle& triangle = mesh.Triangles[static_cast<size_t>(p)];
    for (int c = 0; c < 3; ++c) {
      const int16_t v = triangle.VertexIndex[static_cast<size_t>(c)];
      const int16_t t = triangle.TexCoordIndex[static_cast<size_t>(c)];
      const int16_t n = triangle.NormalIndex[static_cast<size_t>(c)];
      // With 100 vertices, a corner of -1 becomes 65535 through the unsigned cast and is stored as
      // 65635.
      if (v < 0 || v >= vertices) {
        // A corner naming no vertex keeps its index so that the upload sees
        // the broken mesh and refuses it, instead of reading past the list.
        record.Indices.push_back(static_cast<uint32_t>(static_cast<uint16_t>(v)) + static_cast<uint32_t>(vertices));
        continue;
      }
      CornerKey& own = table[static_cast<size_t>(v)];
      // The first corner to use a vertex claims its seeded entry, which needs no extra vertex.
      if (own.texCoord == -1 && own.normal == -1) {
        own.texCoord = t;
        own.normal = n;
        record.Indices.push_back(static_cast<uint32_t>(v));
      } else if (own.texCoord == t && own.normal == n) {
        record.Indices.push_back(static_cast<uint32_t>(v));
      } else {
        // Only the seeded entry is compared, not earlier splits. With 4 vertices, corner (2, 5, 5)
        // claims entry 2, (2, 7, 5) is appended as entry 4, and a second (2, 7, 5) becomes entry
        // 5. The index is taken before the push, and own must not be used after it, since the
        // table may reallocate.
        record.Indices.push_back(static_cast<uint32_t>(table.size()));
        table.push_back({v, t, n});
      }
    }
  }

  record.Vertices.reserve(table.size());
  for (const CornerKey& key : table) {
    const ModelVertex& source = mesh.Vertices[static_cast<size_t>(key.vertex)];
    GpuVertex out{};
    out.Position[0] = source.Position[0];
    out.Position[1] = source.Position[1];
    out.Position[2] = source.Position[2];
    const uint16_t bone = static_cast<uint16_t>(source.BoneIndex);
    // The palette lists bones in order of first use. Vertices on bones 7, 2, 7 give the palette
    // {7, 2} and BoneSlot3 values 0, 3, 0, so the vertex holds three times its palette position,
    // not the model's bone number.
    auto found = std::find(record.Bones.begin(), record.Bones.end(), bone);
    if (found == record.Bones.end()) {
      record.Bones.push_back(bone);
      found = record.Bones.end() - 1;
    }
    out.BoneSlot3 = static_cast<int32_t>(found - record.Bones.begin()) * 3;
    // An index outside the array, including the unclaimed -1, leaves the zeros from the
    // initialisation above; the normal below is handled alike.
    if (key.texCoord >= 0 && key.texCoord < texCoords) {
      out.TexCoord[0] = mesh.TexCoords[static_cast<size_t>(key.texCoord)].U;
      out.TexCoord[1] = mesh.TexCoords[static_cast<size_t>(key.texCoord)].V;
    }
    if (key.normal >= 0 && key.normal < normals) {
      const Vector3& normal = mesh.Normals[static_cast<size_t>(key.normal)].Normal;
      out.Normal[0] = normal[0];
      out.Normal[1] = normal[1];
      out.Normal[2] = normal[2];
    }
    record.Vertices.push_back(out);
  }
}

}  // namespace qx::assets
