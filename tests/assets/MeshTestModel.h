// Builds small models in memory for the mesh drawing and effect tests: meshes
// of independent polygons whose skinned positions and normals are written
// straight into the shared skinning buffers, as a CPU transform would leave them.
#pragma once

#include <array>
#include <cstring>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"

namespace qx::test {

struct MeshCorner {
  std::array<float, 3> position{};
  std::array<float, 2> uv{};
  std::array<float, 3> normal{0.0f, 0.0f, 1.0f};
};

class MeshTestModel {
 public:
  explicit MeshTestModel(int modelIndex = 100) {
    model.ModelIndex = modelIndex;
    model.Loaded = true;
    model.GpuState = 1;
    model.SetBodyLight(1.0f, 1.0f, 1.0f);
  }

  // A new mesh drawing texture slot textureSlot, whose TextureIds entry is texture.
  int AddMesh(int textureSlot, int32_t texture) {
    const int index = model.NumMeshs;
    assets::ModelMesh mesh;
    mesh.Texture = static_cast<int16_t>(textureSlot);
    model.Meshs.push_back(std::move(mesh));
    model.NumMeshs = static_cast<int16_t>(index + 1);
    const size_t slots = static_cast<size_t>(textureSlot) + 1;
    if (model.TextureIds.size() < slots) {
      model.TextureIds.resize(slots, -1);
      model.SkinKind.resize(slots, 0);
      model.Textures.resize(slots);
    }
    model.TextureIds[static_cast<size_t>(textureSlot)] = texture;
    return index;
  }

  // Appends a polygon of 3 or 4 corners with vertices, normals and texture
  // coordinates of its own; returns its index.
  template <size_t N>
  int AddPolygon(int meshIndex, const std::array<MeshCorner, N>& corners) {
    static_assert(N == 3 || N == 4);
    assets::ModelMesh& mesh = model.Meshs[static_cast<size_t>(meshIndex)];
    assets::ModelTriangle triangle;
    triangle.CornerCount = static_cast<uint8_t>(N);
    for (size_t c = 0; c < N; ++c) {
      const int16_t v = mesh.NumVertices;
      mesh.Vertices.push_back({0, {corners[c].position[0], corners[c].position[1], corners[c].position[2]}});
      mesh.Normals.push_back({0, {corners[c].normal[0], corners[c].normal[1], corners[c].normal[2]}, {}});
      mesh.TexCoords.push_back({corners[c].uv[0], corners[c].uv[1]});
      std::memcpy(assets::SkinnedPositions[meshIndex][v], corners[c].position.data(), sizeof(float) * 3);
      std::memcpy(assets::SkinnedNormals[meshIndex][v], corners[c].normal.data(), sizeof(float) * 3);
      triangle.VertexIndex[c] = v;
      triangle.NormalIndex[c] = v;
      triangle.TexCoordIndex[c] = v;
      ++mesh.NumVertices;
      ++mesh.NumNormals;
      ++mesh.NumTexCoords;
    }
    mesh.Triangles.push_back(triangle);
    return mesh.NumTriangles++;
  }

  // Two triangles covering the square (x0, y0)..(x1, y1) at height z with
  // texture coordinates 0..1; normals along +z.
  void AddSquare(int meshIndex, float x0, float y0, float x1, float y1, float z) {
    AddPolygon<3>(meshIndex, {{{{x0, y0, z}, {0, 0}}, {{x1, y0, z}, {1, 0}}, {{x1, y1, z}, {1, 1}}}});
    AddPolygon<3>(meshIndex, {{{{x0, y0, z}, {0, 0}}, {{x1, y1, z}, {1, 1}}, {{x0, y1, z}, {0, 1}}}});
  }

  assets::BMD model;
};

}  // namespace qx::test
