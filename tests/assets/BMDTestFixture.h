// The model loader's test fixture and the checks its test files share: a
// game folder with the test deployment keys and a client log, the loaded
// model against what was written, and key quaternions against the library's.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelCipherKeys.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::assets {

// OpenBytes writes to kDiskPath but opens through kFolder and kFile, so the three have to name the
// same file. kFolder keeps its trailing separator because folder and name are passed to Open as
// two parts.
inline constexpr const char* kFolder = "Data\\Monster\\";
inline constexpr const char* kFile = "Sample.bmd";
inline constexpr const char* kDiskPath = "Data/Monster/Sample.bmd";

// A game folder with the test deployment keys applied and a client log.
class BMDTest : public ::testing::Test {
 protected:
  // The ini has to be on disk before the keys are loaded from the game folder. If loading fails,
  // the assertion leaves SetUp, the test body is skipped and the log is not opened, yet TearDown
  // still runs.
  void SetUp() override {
    folder_.WriteText("Data/Custom/deployment.ini", test::DeploymentIniText());
    ASSERT_TRUE(LoadModelCipherKeys());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  void TearDown() override { ClientLogClose(); }

  bool OpenBytes(BMD& model, const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(kDiskPath, bytes);
    return model.Open(kFolder, kFile, true);
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
};

// Stops at the first zero byte or at size, so a field filled to its last byte needs no terminator:
// four bytes "ABCD" give "ABCD", while 'A', 0, 'C', 'D' gives "A".
inline std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Copies the run into a vector so that it can be compared with the written keys by ==. An empty
// run gives an empty vector.
inline std::vector<Vector3> KeysOf(KeyRun<Vector3> run) { return {run.begin(), run.end()}; }

// Counts, names, vertices, triangles, actions and bone keys equal what was written.
inline void ExpectModelEquals(const BMD& model, const test::ModelSpec& spec) {
  // The counts are fatal checks because the loops below index the model by the sizes in the spec.
  // A failure leaves only this helper, so the calling test goes on unless it checks for fatal
  // failures.
  ASSERT_EQ(model.NumMeshs, static_cast<int>(spec.meshes.size()));
  ASSERT_EQ(model.NumBones, static_cast<int>(spec.bones.size()));
  ASSERT_EQ(model.NumActions, static_cast<int>(spec.actions.size()));
  EXPECT_EQ(FieldText(model.Name, sizeof(model.Name)), spec.name);
  for (size_t m = 0; m < spec.meshes.size(); ++m) {
    const ModelMesh& mesh = model.Meshs[m];
    const test::ModelSpecMesh& want = spec.meshes[m];
    ASSERT_EQ(mesh.NumVertices, static_cast<int>(want.vertices.size())) << m;
    ASSERT_EQ(mesh.NumNormals, static_cast<int>(want.normals.size())) << m;
    ASSERT_EQ(mesh.NumTexCoords, static_cast<int>(want.texCoords.size())) << m;
    ASSERT_EQ(mesh.NumTriangles, static_cast<int>(want.triangles.size())) << m;
    EXPECT_EQ(mesh.Texture, want.texture) << m;
    EXPECT_EQ(std::string(model.Textures[m].data()), want.textureName) << m;
    for (size_t v = 0; v < want.vertices.size(); ++v) {
      EXPECT_EQ(mesh.Vertices[v].BoneIndex, want.vertices[v].bone);
      // Compared exactly, with no tolerance: these values are expected back just as they were
      // written.
      EXPECT_EQ(mesh.Vertices[v].Position, want.vertices[v].position);
    }
    for (size_t n = 0; n < want.normals.size(); ++n) {
      EXPECT_EQ(mesh.Normals[n].BoneIndex, want.normals[n].bone);
      EXPECT_EQ(mesh.Normals[n].Normal, want.normals[n].normal);
      EXPECT_EQ(mesh.Normals[n].Extra, want.normals[n].extra);
    }
    for (size_t t = 0; t < want.texCoords.size(); ++t) {
      EXPECT_EQ(mesh.TexCoords[t].U, want.texCoords[t][0]);
      EXPECT_EQ(mesh.TexCoords[t].V, want.texCoords[t][1]);
    }
    for (size_t t = 0; t < want.triangles.size(); ++t) {
      EXPECT_EQ(mesh.Triangles[t].CornerCount, want.triangles[t].corners);
      // The index fields are compared whole and not only up to CornerCount, so any entries past
      // the corner count must match too.
      EXPECT_EQ(mesh.Triangles[t].VertexIndex, want.triangles[t].vertex);
      EXPECT_EQ(mesh.Triangles[t].NormalIndex, want.triangles[t].normal);
      EXPECT_EQ(mesh.Triangles[t].TexCoordIndex, want.triangles[t].texCoord);
      EXPECT_EQ(mesh.Triangles[t].Extra, want.triangles[t].extra);
    }
  }
  for (size_t a = 0; a < spec.actions.size(); ++a) {
    EXPECT_EQ(model.Actions[a].NumKeys, spec.actions[a].numKeys);
    // Only zero or nonzero matters for the flag. Positions are compared even when the flag is off,
    // so the spec must then hold what the model holds.
    EXPECT_EQ(model.Actions[a].HasRootPositions != 0, spec.actions[a].hasRootPositions);
    EXPECT_EQ(model.Actions[a].Positions, spec.actions[a].rootPositions);
  }
  for (size_t b = 0; b < spec.bones.size(); ++b) {
    const ModelBone& bone = model.Bones[b];
    const test::ModelSpecBone& want = spec.bones[b];
    ASSERT_EQ(bone.EmptyBone != 0, want.dummy) << b;
    if (want.dummy) continue;
    EXPECT_EQ(FieldText(bone.Name, sizeof(bone.Name)), want.name);
    EXPECT_EQ(bone.Parent, want.parent);
    // A bone has one key set for each action but at least one: no actions still give 1, three
    // actions give 3. The loop below follows want.positions, so want.rotations needs at least as
    // many entries.
    ASSERT_EQ(bone.BoneKeys.size(), std::max<size_t>(spec.actions.size(), 1));
    for (size_t a = 0; a < want.positions.size(); ++a) {
      EXPECT_EQ(KeysOf(bone.BoneKeys[a].Positions), want.positions[a]) << b << "/" << a;
      EXPECT_EQ(KeysOf(bone.BoneKeys[a].Rotations), want.rotations[a]) << b << "/" << a;
      // Only the number of quaternions is checked here, not their values.
      ASSERT_EQ(bone.BoneKeys[a].Quaternions.size(), want.rotations[a].size());
    }
  }
}

// The quaternion of one key from the library's sines and cosines of its half
// angles, in the loader's order of operations.
inline Vector4 LibraryQuaternion(const Vector3& angles) {
  float s[3], c[3];
  for (int i = 0; i < 3; ++i) {
    // The halving is done in float and only then widened; sine and cosine run in double and are
    // rounded back to float. Doing any step in another precision could change the last bit, which
    // SameBits would report.
    const double half = static_cast<double>(angles[static_cast<size_t>(i)] * 0.5f);
    s[i] = static_cast<float>(std::sin(half));
    c[i] = static_cast<float>(std::cos(half));
  }
  // The order is x, y, z, w. Three zero angles give sines of 0 and cosines of 1, hence {0, 0, 0,
  // 1}.
  return {s[0] * c[1] * c[2] - c[0] * s[1] * s[2], c[0] * s[1] * c[2] + s[0] * c[1] * s[2],
          c[0] * c[1] * s[2] - s[0] * s[1] * c[2], c[0] * c[1] * c[2] + s[0] * s[1] * s[2]};
}

// Bit for bit, any NaN matching any NaN.
inline bool SameBits(const Vector4& a, const Vector4& b) {
  // Comparing bytes tells 0.0 from -0.0, which == would treat as equal. NaNs are handled first,
  // since their bits may differ.
  for (size_t i = 0; i < a.size(); ++i)
    if (!(std::isnan(a[i]) && std::isnan(b[i])) && std::memcmp(&a[i], &b[i], sizeof(float)) != 0) return false;
  return true;
}

}  // namespace qx::assets
