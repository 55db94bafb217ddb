// A large model body, read on two lanes: also built under ThreadSanitizer
// (tests/tsan) to check the lanes' sharing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "tests/assets/BMDTestFixture.h"

namespace qx::assets {
namespace {

// Above the size from which meshes and bone keys are read on two lanes: six
// meshes of 3 000 vertices and 30 keyed bones of 24 actions of 40 keys. The
// vertices of bone 39 lie on zeros of either sign, so its box keeps the
// first of equal bounds only when every mesh's vertices come in the file's
// order.
test::ModelSpec LargeBodySpec() {
  test::ModelSpec spec = test::SampleModelSpec(6, 40, 24, 40);
  for (size_t m = 0; m < spec.meshes.size(); ++m) {
    std::vector<test::ModelSpecVertex>& vertices = spec.meshes[m].vertices;
    vertices.clear();
    for (int v = 0; v < 3000; ++v) {
      const int16_t bone = static_cast<int16_t>((v * 7 + static_cast<int>(m)) % 40);
      const float zero = (m + static_cast<size_t>(v / 40)) % 2 == 0 ? 0.0f : -0.0f;
      vertices.push_back({bone, bone == 39 ? test::Float3{zero, -zero, float(v % 5)}
                                           : test::Float3{float(v) * 0.5f - float(m),
                                                          float(static_cast<int>(m) * 3000 + v) * 0.01f,
                                                          -float(v % 97)}});
    }
  }
  return spec;
}

TEST_F(BMDTest, ALargeBodyLoadsAsWrittenWithTheLibrarysQuaternionsAndItsBonesBoxes) {
  const test::ModelSpec spec = LargeBodySpec();
  BMD model;
  ASSERT_TRUE(OpenBytes(model, test::WritePlainModelFile(spec, 10)));
  ExpectModelEquals(model, spec);
  size_t keys = 0;
  for (const ModelBone& bone : model.Bones)
    for (size_t a = 0; a < bone.BoneKeys.size(); ++a)
      for (size_t k = 0; k < bone.BoneKeys[a].Rotations.size(); ++k, ++keys)
        ASSERT_TRUE(SameBits(bone.BoneKeys[a].Quaternions[k], LibraryQuaternion(bone.BoneKeys[a].Rotations[k])))
            << "key " << k << " of action " << a;
  EXPECT_EQ(keys, 30u * 24u * 40u);
  // Each bound moves only to a position beyond it, as the vertices come.
  for (int b = 0; b < 40; ++b) {
    Vector3 lo{9999.0f, 9999.0f, 9999.0f}, hi{-9999.0f, -9999.0f, -9999.0f};
    for (const test::ModelSpecMesh& mesh : spec.meshes)
      for (const test::ModelSpecVertex& v : mesh.vertices)
        for (size_t c = 0; v.bone == b && c < 3; ++c) {
          if (v.position[c] < lo[c]) lo[c] = v.position[c];
          if (v.position[c] > hi[c]) hi[c] = v.position[c];
        }
    const ModelBone& bone = model.Bones[static_cast<size_t>(b)];
    EXPECT_EQ(bone.HasBounds, 1) << b;
    EXPECT_EQ(std::memcmp(bone.BoundCorners[0].data(), hi.data(), sizeof(hi)), 0) << b;
    EXPECT_EQ(std::memcmp(bone.BoundCorners[7].data(), lo.data(), sizeof(lo)), 0) << b;
  }
}

// Faults of a large body are reported as the file's order meets them, once:
// a fault among the keys behind a mesh's fault goes unsaid, as when the body
// is read in order.
TEST_F(BMDTest, ALargeBodysFaultsAreReportedOnceInTheFilesOrder) {
  struct Case {
    const char* name;
    bool cornersBeyondInMeshTwo;
    bool keysBeyondInActionFive;
    const char* logged;
    const char* unsaid;
  };
  const Case cases[] = {
      {"corners", true, false, "mesh 2 draws 45004 corners", "keys"},
      {"keys", false, true, "action 5 holds 4097 keys", "corners"},
      {"both", true, true, "mesh 2 draws 45004 corners", "keys"},
  };
  for (const Case& c : cases) {
    test::ModelSpec spec = LargeBodySpec();
    if (c.cornersBeyondInMeshTwo) spec.meshes[2].triangles.assign(11251, test::ModelSpecTriangle{4, {}, {}, {}, {}});
    if (c.keysBeyondInActionFive) spec.actions[5].numKeys = kMaxActionKeys + 1;
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    BMD model;
    EXPECT_FALSE(OpenBytes(model, test::WritePlainModelFile(spec, 10))) << c.name;
    EXPECT_EQ(model.NumMeshs, 0) << c.name;
    EXPECT_EQ(model.NumBones, 0) << c.name;
    ClientLogClose();
    const std::string log = Log();
    const size_t at = log.find(c.logged);
    EXPECT_NE(at, std::string::npos) << c.name << ": " << log;
    EXPECT_EQ(log.find("[BMD]", log.find("[BMD]") + 1), std::string::npos) << c.name << ": " << log;
    EXPECT_EQ(log.find(c.unsaid), std::string::npos) << c.name << ": " << log;
    std::filesystem::remove(folder_.PathOf("QxError.log"));
  }
}

}  // namespace
}  // namespace qx::assets
