/*
 * Builds small meshes in memory, has BMD turn them into GPU records and checks the vertex, index
 * and bone lists that come out. MakeMesh derives every position, normal and texture coordinate
 * from its index, so a number in a record tells which source entry it was taken from. The tests on
 * one mesh call BuildGpuMesh with a record of their own, while the GpuMeshList tests go through
 * BuildGpuMeshes, which replaces the model's whole record list and moves GpuState to 2.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "assets/BMD.h"
#include "assets/TextureNameFlags.h"

namespace qx::assets {
namespace {

// Written as vertex, texture coordinate, normal: {0, 3, 2} is vertex 0 with texture coordinate 3
// and normal 2. An index of -1 stands for no entry.
struct MeshCorner {
  int16_t v, t, n;
};

// A mesh of vertexCount vertices (vertex i at (i, 0, 0) on bones[i]), as many
// normals and texture coordinates, and the polygons given by corners.
ModelMesh MakeMesh(const std::vector<int16_t>& bones, const std::vector<std::array<MeshCorner, 3>>& polygons) {
  ModelMesh mesh;
  const int count = static_cast<int>(bones.size());
  for (int i = 0; i < count; ++i) {
    mesh.Vertices.push_back({bones[static_cast<size_t>(i)], {static_cast<float>(i), 0.0f, 0.0f}});
    // The z of normal i is i + 1 and so not 0, which means a zero normal in a record can only be
    // one that was not copied. Texture coordinate 0 is (0, 0) and cannot show that, so the checks
    // for a missing one look at later vertices.
    mesh.Normals.push_back({0, {0.0f, 0.0f, static_cast<float>(i + 1)}, {}});
    mesh.TexCoords.push_back({static_cast<float>(i) * 0.1f, static_cast<float>(i) * 0.2f});
  }
  mesh.NumVertices = mesh.NumNormals = mesh.NumTexCoords = static_cast<int16_t>(count);
  for (const auto& polygon : polygons) {
    ModelTriangle triangle;
    for (size_t c = 0; c < 3; ++c) {
      triangle.VertexIndex[c] = polygon[c].v;
      triangle.TexCoordIndex[c] = polygon[c].t;
      triangle.NormalIndex[c] = polygon[c].n;
    }
    mesh.Triangles.push_back(triangle);
  }
  mesh.NumTriangles = static_cast<int16_t>(polygons.size());
  return mesh;
}

struct SharingCase {
  const char* name;
  std::vector<std::array<MeshCorner, 3>> polygons;
  std::vector<uint32_t> indices;
  size_t vertexCount;
};

class GpuMeshSharing : public ::testing::TestWithParam<SharingCase> {};

TEST_P(GpuMeshSharing, IndicesAndVertexCountFollowTheOwnEntryRule) {
  const SharingCase& c = GetParam();
  BMD model;
  ModelMesh mesh = MakeMesh({0, 0, 0, 0}, c.polygons);
  ModelGpuMesh record;
  model.BuildGpuMesh(mesh, record);
  EXPECT_EQ(record.Indices, c.indices);
  EXPECT_EQ(record.Vertices.size(), c.vertexCount);
}

// The mesh has four vertices, so added ones start at index 4. The first corner to use a vertex
// fixes its texture coordinate and normal. In the third case {0, 3, 0} differs from the {0, 0, 0}
// held by vertex 0 and becomes vertex 4. In the last case {0, 3, 0} comes twice and gives 4 and
// then 5, because a corner is compared with its vertex's own entry and not with the added ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, GpuMeshSharing,
    ::testing::Values(
        SharingCase{"OnePolygonClaimsItsOwnVertices", {{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}}, {0, 1, 2}, 4},
        SharingCase{"SameCombinationAgainSharesTheVertex",
                    {{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}, {{{0, 0, 0}, {2, 2, 2}, {3, 3, 3}}}},
                    {0, 1, 2, 0, 2, 3},
                    4},
        SharingCase{"OtherTexCoordAddsVertexAtTheEnd",
                    {{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}, {{{0, 3, 0}, {2, 2, 2}, {3, 3, 3}}}},
                    {0, 1, 2, 4, 2, 3},
                    5},
        SharingCase{"RepeatedAddedCombinationIsNotSearchedAgain",
                    {{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}},
                     {{{0, 3, 0}, {2, 2, 2}, {3, 3, 3}}},
                     {{{0, 3, 0}, {1, 1, 1}, {3, 3, 3}}}},
                    {0, 1, 2, 4, 2, 3, 5, 1, 3},
                    6}),
    [](const ::testing::TestParamInfo<SharingCase>& param) { return std::string(param.param.name); });

TEST(GpuMeshRecord, AddedVertexTakesItsOwnTexCoordAndNormal) {
  BMD model;
  // The second polygon's first corner reuses vertex 0 with other attributes, so vertex 4 is added
  // with position 0, texture coordinate 3 (0.3, 0.6) and normal 2, whose z is 3.
  ModelMesh mesh = MakeMesh({0, 0, 0, 0}, {{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}, {{{0, 3, 2}, {2, 2, 2}, {3, 3, 3}}}});
  ModelGpuMesh record;
  model.BuildGpuMesh(mesh, record);
  ASSERT_EQ(record.Vertices.size(), 5u);
  const GpuVertex& added = record.Vertices[4];
  EXPECT_FLOAT_EQ(added.Position[0], 0.0f);
  EXPECT_FLOAT_EQ(added.TexCoord[0], 0.3f);
  EXPECT_FLOAT_EQ(added.TexCoord[1], 0.6f);
  EXPECT_FLOAT_EQ(added.Normal[2], 3.0f);
}

TEST(GpuMeshRecord, UnusedVertexAndMissingNormalGiveZeros) {
  BMD model;
  // Each of the first two vertices lacks one attribute, and vertex 3 lacks both because no polygon
  // names it. Its position is still copied, so the vertex keeps its place in the list.
  ModelMesh mesh = MakeMesh({0, 0, 0, 0}, {{{{0, 0, -1}, {1, -1, 1}, {2, 2, 2}}}});
  ModelGpuMesh record;
  model.BuildGpuMesh(mesh, record);
  ASSERT_EQ(record.Vertices.size(), 4u);
  EXPECT_FLOAT_EQ(record.Vertices[0].Normal[2], 0.0f) << "normal index -1";
  EXPECT_FLOAT_EQ(record.Vertices[1].TexCoord[0], 0.0f) << "texture coordinate -1";
  EXPECT_FLOAT_EQ(record.Vertices[3].Normal[2], 0.0f) << "vertex 3 is used by no polygon";
  EXPECT_FLOAT_EQ(record.Vertices[3].TexCoord[1], 0.0f);
  EXPECT_FLOAT_EQ(record.Vertices[3].Position[0], 3.0f);
}

struct BoneCase {
  const char* name;
  std::vector<int16_t> bones;
  std::vector<uint16_t> palette;
  std::vector<int32_t> slots;
};

class GpuMeshBones : public ::testing::TestWithParam<BoneCase> {};

TEST_P(GpuMeshBones, PaletteInOrderOfFirstUseAndSlotsTimesThree) {
  const BoneCase& c = GetParam();
  BMD model;
  // No polygons are needed here: the palette and the slots follow from the vertices alone. Bones
  // 4, 1, 9, 1 give the palette {4, 1, 9} and the places 0, 1, 2, 1, stored times three as 0, 3,
  // 6, 3.
  ModelMesh mesh = MakeMesh(c.bones, {});
  ModelGpuMesh record;
  model.BuildGpuMesh(mesh, record);
  EXPECT_EQ(record.Bones, c.palette);
  std::vector<int32_t> slots;
  for (const GpuVertex& v : record.Vertices) slots.push_back(v.BoneSlot3);
  EXPECT_EQ(slots, c.slots);
}

INSTANTIATE_TEST_SUITE_P(Cases, GpuMeshBones,
                         ::testing::Values(BoneCase{"AllOnBoneSeven", {7, 7, 7}, {7}, {0, 0, 0}},
                                           BoneCase{"SevenThenTwo", {7, 2, 7}, {7, 2}, {0, 3, 0}},
                                           BoneCase{"ThreeBones", {4, 1, 9, 1}, {4, 1, 9}, {0, 3, 6, 3}}),
                         [](const ::testing::TestParamInfo<BoneCase>& param) { return std::string(param.param.name); });

TEST(GpuMeshList, RebuildCopiesKindTextureAndFlagsPerMesh) {
  BMD model;
  model.Meshs.push_back(MakeMesh({0, 0, 0}, {{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}}));
  model.Meshs.push_back(MakeMesh({1, 1, 1}, {{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}}));
  model.Meshs[1].Texture = 5;
  model.Meshs[1].ChromeOff = 1;
  model.Meshs[1].TextureFlags = std::make_unique<TextureFlags>();
  model.Meshs[1].TextureFlags->NoChrome = 1;
  model.NumMeshs = 2;
  model.GpuMeshes.emplace_back();  // a stale record from an earlier build
  model.GpuMeshes.emplace_back();
  // Three old records against two meshes show that the list is rebuilt to the mesh count and not
  // appended to.
  model.GpuMeshes.emplace_back();
  model.GpuState = 1;

  model.BuildGpuMeshes();

  ASSERT_EQ(model.GpuMeshes.size(), 2u);
  EXPECT_EQ(model.GpuState, 2);
  EXPECT_EQ(model.GpuMeshes[0].TextureFlags, nullptr);
  EXPECT_EQ(model.GpuMeshes[1].Texture, 5);
  EXPECT_EQ(model.GpuMeshes[1].ChromeOff, 1);
  ASSERT_NE(model.GpuMeshes[1].TextureFlags, nullptr);
  EXPECT_NE(model.GpuMeshes[1].TextureFlags.get(), model.Meshs[1].TextureFlags.get()) << "owned copy";
  EXPECT_EQ(model.GpuMeshes[1].TextureFlags->NoChrome, 1);
}

TEST(GpuMeshList, ModelWithoutMeshesGetsEmptyListAndStateTwo) {
  BMD model;
  model.GpuMeshes.emplace_back();
  model.BuildGpuMeshes();
  EXPECT_TRUE(model.GpuMeshes.empty());
  EXPECT_EQ(model.GpuState, 2);
}

TEST(GpuMeshRecord, CornerNamingNoVertexLeavesAnIndexPastTheVertices) {
  BMD model;
  // Vertex 9 does not exist in a mesh of three. The polygon still yields three indices, so the bad
  // corner can be recognised by an index not below the vertex count.
  ModelMesh mesh = MakeMesh({0, 0, 0}, {{{{0, 0, 0}, {1, 1, 1}, {9, 2, 2}}}});
  ModelGpuMesh record;
  model.BuildGpuMesh(mesh, record);
  ASSERT_EQ(record.Indices.size(), 3u);
  EXPECT_GE(record.Indices[2], record.Vertices.size());
}

}  // namespace
}  // namespace qx::assets
