/*
 * Checks how binary model files are loaded into the BMD record. Most tests build a ModelSpec in
 * memory, let a writer turn it into file bytes, load those through the fixture's OpenBytes and
 * compare the record with the spec. Parameterised suites cover the stored forms, the limits on
 * counts and the length field of protected files, while other tests cut or alter the input to see
 * it refused or repaired. A digest over the loaded numbers detects changes that no single
 * comparison would name.
 */
#include "assets/BMD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/ModelCipherKeys.h"
#include "assets/TextureNameFlags.h"
#include "tests/assets/BMDTestFixture.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

// Built on first use and then shared: five meshes, nine bones, four actions and six keys. It is
// const, so a test that needs a variant builds its own spec.
const test::ModelSpec& SampleSpec() {
  static const test::ModelSpec spec = test::SampleModelSpec(5, 9, 4, 6);
  return spec;
}

// ---- Every form of the format ----------------------------------------------

struct FormCase {
  std::string name;
  std::vector<uint8_t> (*write)(const test::ModelSpec&, int);
  // Passed to write, which takes it as the version for plain and scrambled files but as the cipher
  // index for ciphered ones.
  int argument;
};

// Narrows the int to the byte the writer takes, so that this and the two functions below share the
// signature FormCase stores.
std::vector<uint8_t> WritePlain(const test::ModelSpec& spec, int version) {
  return test::WritePlainModelFile(spec, static_cast<uint8_t>(version));
}
std::vector<uint8_t> WriteScrambled(const test::ModelSpec& spec, int version) {
  return test::WriteScrambledModelFile(spec, static_cast<uint8_t>(version));
}
// Payload cipher i with segment cipher 7 - i, so every index meets both layers.
std::vector<uint8_t> WriteCiphered(const test::ModelSpec& spec, int index) {
  // The index must lie in 0 to 7: payload cipher 2 goes with segment cipher 5, while 8 would give
  // -1 and wrap to 255 in the cast.
  return test::WriteCipheredModelFile(spec, static_cast<uint8_t>(index), static_cast<uint8_t>(7 - index));
}

std::vector<FormCase> AllForms() {
  std::vector<FormCase> cases;
  // These versions have an unprotected body. Versions 12 and 16 are scrambled and 14 is ciphered,
  // so they are added separately below.
  for (int version : {0, 10, 11, 13, 15, 17})
    cases.push_back({"PlainVersion" + std::to_string(version), WritePlain, version});
  cases.push_back({"ScrambleAVersion12", WriteScrambled, 12});
  cases.push_back({"ScrambleBVersion16", WriteScrambled, 16});
  for (int index = 0; index < 8; ++index)
    cases.push_back({"CipherVersion14Index" + std::to_string(index), WriteCiphered, index});
  return cases;
}

// BMDTest is already a googletest fixture, so only the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class ModelFormTest : public BMDTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ModelFormTest, ReadsBackTheGeneratedModel) {
  const FormCase& c = GetParam();
  const std::vector<uint8_t> bytes = c.write(SampleSpec(), c.argument);
  BMD model;
  ASSERT_TRUE(OpenBytes(model, bytes));
  EXPECT_TRUE(model.Loaded);
  // GpuState goes from 0 to 1 with a load, and Release puts it back to 0.
  EXPECT_EQ(model.GpuState, 1);
  // Byte 3, right behind the three magic bytes, holds the version.
  EXPECT_EQ(model.Version, bytes[3]);
  EXPECT_STREQ(model.FileName, kFile);
  ExpectModelEquals(model, SampleSpec());
}

INSTANTIATE_TEST_SUITE_P(AllForms, ModelFormTest, ::testing::ValuesIn(AllForms()), test::CaseName());

TEST_F(BMDTest, LargeCipheredModelTakesAllThreeSegments) {
  const test::ModelSpec spec = test::SampleModelSpec(12, 40, 8, 20);
  BMD model;
  ASSERT_TRUE(OpenBytes(model, test::WriteCipheredModelFile(spec, 3, 1)));
  ExpectModelEquals(model, spec);
}

TEST_F(BMDTest, MagicBytesAreNotTested) {
  // Only bytes 0 to 2 are overwritten below. Byte 3 must stay, since the version decides how the
  // rest is read.
  std::vector<uint8_t> bytes = test::WritePlainModelFile(SampleSpec(), 10);
  bytes[0] = 'X';
  bytes[1] = 'Y';
  bytes[2] = 'Z';
  BMD model;
  EXPECT_TRUE(OpenBytes(model, bytes));
}

// ---- Limits: counts beyond what the loader and the drawing buffers hold ----

struct LimitCase {
  std::string name;
  test::ModelSpec spec;
  bool loads;
  // Null for the cases that load, where the test returns before it would use the text.
  const char* logText;  // expected in the log when refused
};

// The four helpers below each raise one count and keep the others small, so that a refusal comes
// from the count being tested.
test::ModelSpec WithMeshes(int count) { return test::SampleModelSpec(count, 2, 1, 1); }
test::ModelSpec WithBones(int count) { return test::SampleModelSpec(1, count, 1, 1); }
test::ModelSpec WithActions(int count) { return test::SampleModelSpec(1, 2, count, 0); }
test::ModelSpec WithKeys(int count) { return test::SampleModelSpec(1, 2, 1, count); }

// Sets the array lengths of a single mesh. All corner indexes are zero, so they stay valid as long
// as each array has at least one element. The sample's own triangles are replaced.
test::ModelSpec WithMeshCounts(int vertices, int normals, int texCoords, int triangles, uint8_t corners = 3) {
  test::ModelSpec spec = test::SampleModelSpec(1, 2, 1, 1);
  test::ModelSpecMesh& mesh = spec.meshes[0];
  mesh.vertices.resize(static_cast<size_t>(vertices));
  mesh.normals.resize(static_cast<size_t>(normals));
  mesh.texCoords.resize(static_cast<size_t>(texCoords));
  mesh.triangles.assign(static_cast<size_t>(triangles), test::ModelSpecTriangle{corners, {}, {}, {}, {}});
  return spec;
}

// Pairs a count at its limit with the next one above it. Polygons have two limits: 15000 in number
// and 45000 corners in total. With quads the second is met first, as 11250 * 4 = 45000 loads and
// 11251 * 4 = 45004 is refused although 11251 polygons are allowed.
std::vector<LimitCase> LimitCases() {
  return {
      {"Meshes50Load", WithMeshes(50), true, nullptr},
      {"Meshes51Refused", WithMeshes(51), false, "51 meshes"},
      {"Bones200Load", WithBones(200), true, nullptr},
      {"Bones201Refused", WithBones(201), false, "201 bones"},
      {"Actions1024Load", WithActions(kMaxModelActions), true, nullptr},
      {"Actions1025Refused", WithActions(kMaxModelActions + 1), false, "1025 actions"},
      {"Keys4096Load", WithKeys(kMaxActionKeys), true, nullptr},
      {"Keys4097Refused", WithKeys(kMaxActionKeys + 1), false, "4097 keys"},
      {"Vertices15000Load", WithMeshCounts(15000, 4, 4, 1), true, nullptr},
      {"Vertices15001Refused", WithMeshCounts(15001, 4, 4, 1), false, "15001 vertices"},
      {"Normals15001OverrunLightBuffersRefused", WithMeshCounts(4, 15001, 4, 1), false, "15001 normals"},
      {"TexCoords15001Refused", WithMeshCounts(4, 4, 15001, 1), false, "15001 texture coordinates"},
      {"Triangles15000Load", WithMeshCounts(4, 4, 4, 15000), true, nullptr},
      {"Triangles15001Refused", WithMeshCounts(4, 4, 4, 15001), false, "15001 polygons"},
      {"Quads11250Fill45000CornersLoad", WithMeshCounts(4, 4, 4, 11250, 4), true, nullptr},
      {"Quads11251OverrunCornerBuffersRefused", WithMeshCounts(4, 4, 4, 11251, 4), false, "45004 corners"},
  };
}

class ModelLimitTest : public BMDTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ModelLimitTest, LoadsWithinAndRefusesBeyondWithALogLine) {
  const LimitCase& c = GetParam();
  BMD model;
  // The return value alone decides between the two halves of the test: a full comparison after a
  // load, an empty record and a log line after a refusal.
  EXPECT_EQ(OpenBytes(model, test::WritePlainModelFile(c.spec, 10)), c.loads);
  if (c.loads) {
    ExpectModelEquals(model, c.spec);
    return;
  }
  EXPECT_FALSE(model.Loaded);
  EXPECT_EQ(model.NumMeshs, 0);
  EXPECT_EQ(model.NumBones, 0);
  // A refused file must not leave a partly filled record, so not even the first mesh can be
  // reached.
  EXPECT_EQ(model.GetMesh(0), nullptr);
  // Closed before reading, so that all that was logged is in the file.
  ClientLogClose();
  EXPECT_NE(Log().find(c.logText), std::string::npos) << Log();
  // The log has to name the file as well as the count, or the refusal could not be traced to a
  // model.
  EXPECT_NE(Log().find(kFile), std::string::npos) << Log();
}

INSTANTIATE_TEST_SUITE_P(Limits, ModelLimitTest, ::testing::ValuesIn(LimitCases()), test::CaseName());

TEST_F(BMDTest, NegativeCountsAreRefused) {
  // NumActions = -1 in the header.
  std::vector<uint8_t> bytes = test::WritePlainModelFile(SampleSpec(), 10);
  // The body starts at byte 4, behind the magic and the version, and NumActions is a 16-bit number
  // at offset 36 in it. Setting both bytes to 0xFF makes it -1.
  bytes[4 + 36] = 0xFF;
  bytes[4 + 37] = 0xFF;
  BMD model;
  EXPECT_FALSE(OpenBytes(model, bytes));
  EXPECT_EQ(model.NumActions, 0);
}

// ---- Truncated and damaged files -------------------------------------------

TEST_F(BMDTest, EveryTruncationOfEveryFormIsRefusedWithoutACrash) {
  // Kept small because each form is loaded once for every length shorter than the whole file.
  const test::ModelSpec spec = test::SampleModelSpec(2, 3, 2, 2);
  const std::vector<std::vector<uint8_t>> forms = {test::WritePlainModelFile(spec, 10),
                                                   test::WriteScrambledModelFile(spec, 12),
                                                   test::WriteScrambledModelFile(spec, 16)};
  for (const std::vector<uint8_t>& full : forms) {
    for (size_t size = 0; size < full.size(); ++size) {
      std::vector<uint8_t> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
      // The protected forms keep a consistent length field, so the body itself is short.
      if (size >= 8 && full[3] != 10) {
        // The length sits little-endian in bytes 4 to 7 and counts what follows them. A cut to 300
        // bytes stores 292, or 0x124, as 24 01 00 00 in hexadecimal. Without this the stored
        // length would already give the cut away and the body's own checks would not be reached.
        const uint32_t n = static_cast<uint32_t>(size - 8);
        for (int i = 0; i < 4; ++i) bytes[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
      }
      BMD model;
      EXPECT_FALSE(OpenBytes(model, bytes)) << "version " << int(full[3]) << " size " << size;
      EXPECT_FALSE(model.Loaded);
    }
  }
}

TEST_F(BMDTest, CipheredBodyIsBoundedByItsPayloadNotTheContainer) {
  // The body lacks its last 20 bytes; the 34 bytes of the container header
  // left behind the payload must not make up for them.
  std::vector<uint8_t> body = test::WriteModelBody(SampleSpec());
  // Cut before the container is built around it, so the shortage lies in the body and not in the
  // container.
  body.resize(body.size() - 20);
  const std::vector<uint8_t> bytes =
      test::WrapProtectedModel(14, test::MakeCipherContainer(body, 0, 0, test::TestPayloadKey()));
  BMD model;
  EXPECT_FALSE(OpenBytes(model, bytes));
}

struct ProtectedLengthCase {
  const char* name;
  uint8_t version;
  // The value -100000 is a marker for storing a length of 0 and is not used as a difference.
  int delta;  // stored length minus (size - 8)
  bool loads;
};

class ProtectedLengthTest : public BMDTest, public ::testing::WithParamInterface<ProtectedLengthCase> {};

TEST_P(ProtectedLengthTest, LengthMustFitTheFile) {
  const ProtectedLengthCase& c = GetParam();
  // Version 14 takes the ciphered writer and all others the scrambled one, so the table may hold
  // only 12, 14 and 16.
  std::vector<uint8_t> bytes = c.version == 14 ? test::WriteCipheredModelFile(SampleSpec(), 2, 5)
                                               : test::WriteScrambledModelFile(SampleSpec(), c.version);
  // Computed in 64 bits with a sign, so that a negative delta does not wrap before the marker is
  // looked at.
  const int64_t n = static_cast<int64_t>(bytes.size()) - 8 + c.delta;
  const uint32_t stored = c.delta == -100000 ? 0u : static_cast<uint32_t>(n);
  for (int i = 0; i < 4; ++i) bytes[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(stored >> (8 * i));
  BMD model;
  EXPECT_EQ(OpenBytes(model, bytes), c.loads);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ProtectedLengthTest,
                         ::testing::Values(ProtectedLengthCase{"Version12WholeFileAccepted", 12, 0, true},
                                           ProtectedLengthCase{"Version12OneBeyondRefused", 12, 1, false},
                                           ProtectedLengthCase{"Version12ZeroFailsInHeader", 12, -100000, false},
                                           ProtectedLengthCase{"Version16OneBeyondRefused", 16, 1, false},
                                           ProtectedLengthCase{"Version14OneBeyondRefused", 14, 1, false},
                                           ProtectedLengthCase{"Version14ZeroRefused", 14, -100000, false}),
                         test::CaseName());

TEST_F(BMDTest, ShortOrMissingFileIsRefused) {
  BMD model;
  // Seven bytes: the magic, version 10 and three bytes of body, too few for the header's counts.
  EXPECT_FALSE(OpenBytes(model, {'B', 'M', 'D', 10, 0, 0, 0}));
  EXPECT_FALSE(model.Open(kFolder, "Missing.bmd", false));
  EXPECT_FALSE(model.Loaded);
}

// ---- Repairs of index faults ------------------------------------------------

TEST_F(BMDTest, IndexFaultsAreRepairedSilently) {
  test::ModelSpec spec = test::SampleModelSpec(3, 4, 1, 1);
  spec.meshes[0].texture = -1;   // becomes its own index 0
  spec.meshes[1].texture = 3;    // = NumMeshs, becomes 1
  spec.meshes[2].vertices[0].bone = 4;  // = NumBones, becomes 0
  spec.meshes[2].normals[0].bone = -3;
  // A reference into the spec, so the faults set through it end up in the file that is written.
  test::ModelSpecTriangle& t = spec.meshes[2].triangles[0];
  t.corners = 5;  // read as 3 corners
  // One past the last vertex, negative, valid and far too large, in that order.
  t.vertex = {static_cast<int16_t>(spec.meshes[2].vertices.size()), -1, 2, 99};
  t.normal = {-5, 1, 2, static_cast<int16_t>(spec.meshes[2].normals.size())};
  t.texCoord = {1, static_cast<int16_t>(spec.meshes[2].texCoords.size()), 2, 0};
  spec.bones[1].parent = -2;
  spec.bones[2].parent = 4;  // = NumBones
  spec.bones[0].parent = -1;
  BMD model;
  ASSERT_TRUE(OpenBytes(model, test::WritePlainModelFile(spec, 10)));
  EXPECT_EQ(model.Meshs[0].Texture, 0);
  EXPECT_EQ(model.Meshs[1].Texture, 1);
  EXPECT_EQ(model.Meshs[2].Vertices[0].BoneIndex, 0);
  EXPECT_EQ(model.Meshs[2].Normals[0].BoneIndex, 0);
  const ModelTriangle& read = model.Meshs[2].Triangles[0];
  EXPECT_EQ(read.CornerCount, 3);
  // Each slot is repaired on its own: the valid 2 stays and the faulty ones become 0. The fourth
  // slot is repaired too, although the triangle is read with three corners.
  EXPECT_EQ(read.VertexIndex, (std::array<int16_t, 4>{0, 0, 2, 0}));
  EXPECT_EQ(read.NormalIndex, (std::array<int16_t, 4>{0, 1, 2, 0}));
  EXPECT_EQ(read.TexCoordIndex, (std::array<int16_t, 4>{1, 0, 2, 0}));
  EXPECT_EQ(model.Bones[0].Parent, -1);
  // A parent out of range becomes -1, the value of a bone without a parent, and not 0 as a faulty
  // vertex bone does. Pointing at bone 0 would attach the bone to another one.
  EXPECT_EQ(model.Bones[1].Parent, -1);
  EXPECT_EQ(model.Bones[2].Parent, -1);
}

TEST_F(BMDTest, ModelWithoutActionsGivesEveryBoneOneEmptyKeyEntry) {
  const test::ModelSpec spec = test::SampleModelSpec(1, 3, 0, 0);
  BMD model;
  ASSERT_TRUE(OpenBytes(model, test::WritePlainModelFile(spec, 10)));
  EXPECT_EQ(model.GetAction(0), nullptr);
  for (int b = 0; b < 3; ++b) {
    // Code may therefore look at BoneKeys[0] of a bone even when the model has no action, but it
    // must expect to find no keys there.
    ASSERT_EQ(model.Bones[static_cast<size_t>(b)].BoneKeys.size(), 1u);
    EXPECT_TRUE(model.Bones[static_cast<size_t>(b)].BoneKeys[0].Positions.empty());
  }
}

TEST_F(BMDTest, TextureNamesKeep31CharactersAndCarryTheirFlags) {
  test::ModelSpec spec = test::SampleModelSpec(2, 2, 1, 1);
  spec.meshes[0].textureName = "hair_R.jpg";
  // One character more than is kept. The last is dropped so that the loaded name still ends in a
  // zero.
  spec.meshes[1].textureName = std::string(32, 'a');
  BMD model;
  ASSERT_TRUE(OpenBytes(model, test::WritePlainModelFile(spec, 10)));
  ASSERT_NE(model.Meshs[0].TextureFlags, nullptr);
  EXPECT_EQ(model.Meshs[0].TextureFlags->SelfBlend, 1);
  EXPECT_EQ(std::string(model.Textures[1].data()), std::string(31, 'a'));
  // A name without flags has a null pointer here, so TextureFlags must be tested before it is
  // used.
  EXPECT_EQ(model.Meshs[1].TextureFlags, nullptr);
}

// ---- Record life cycle -----------------------------------------------------

TEST_F(BMDTest, SecondOpenWithoutReloadReadsNothing) {
  BMD model;
  ASSERT_TRUE(OpenBytes(model, test::WritePlainModelFile(SampleSpec(), 10)));
  // With the file gone, the next Open can succeed only if it does not read again.
  std::filesystem::remove(folder_.PathOf(kDiskPath));
  EXPECT_TRUE(model.Open(kFolder, kFile, false));
  EXPECT_EQ(model.NumMeshs, 5);
  EXPECT_FALSE(model.Open(kFolder, kFile, true)) << "reload reads again and finds no file";
  // A reload that fails does not bring the old model back: the record is empty afterwards.
  EXPECT_FALSE(model.Loaded);
}

TEST_F(BMDTest, ReleaseEmptiesTheRecordButKeepsItsNames) {
  BMD model;
  ASSERT_TRUE(OpenBytes(model, test::WritePlainModelFile(SampleSpec(), 10)));
  // Set by hand to show that Release leaves the index alone, together with the two names.
  model.ModelIndex = 42;
  model.Release();
  EXPECT_FALSE(model.Loaded);
  EXPECT_EQ(model.GpuState, 0);
  EXPECT_EQ(model.NumMeshs, 0);
  EXPECT_EQ(model.NumBones, 0);
  EXPECT_EQ(model.NumActions, 0);
  EXPECT_EQ(model.GetAction(0), nullptr);
  EXPECT_EQ(model.GetMesh(0), nullptr);
  EXPECT_STREQ(model.FileName, kFile);
  EXPECT_EQ(FieldText(model.Name, sizeof(model.Name)), SampleSpec().name);
  EXPECT_EQ(model.ModelIndex, 42);
}

TEST_F(BMDTest, BoneBoxesSpanTheirVerticesAndUnboundBonesKeepTheSentinel) {
  test::ModelSpec spec = test::SampleModelSpec(1, 3, 1, 1);
  test::ModelSpecMesh& mesh = spec.meshes[0];
  // Bone 0 gets two vertices, bone 1 a single one and bone 2 none. For bone 0 the largest values
  // are 1, 5, 3 and the smallest -4, -2, 0.5.
  mesh.vertices = {{0, {1.0f, -2.0f, 3.0f}}, {0, {-4.0f, 5.0f, 0.5f}}, {1, {7.0f, 7.0f, 7.0f}}};
  BMD model;
  ASSERT_TRUE(OpenBytes(model, test::WritePlainModelFile(spec, 10)));
  const ModelBone& bone0 = model.Bones[0];
  EXPECT_EQ(bone0.HasBounds, 1);
  EXPECT_EQ(bone0.BoundCorners[0], (Vector3{1.0f, 5.0f, 3.0f}));   // max, max, max
  // Corners 0, 3 and 7 fit a numbering by bits, where a set bit picks the minimum: 4 for x, 2 for
  // y and 1 for z. Corner 3 thus has the largest x and the smallest y and z.
  EXPECT_EQ(bone0.BoundCorners[3], (Vector3{1.0f, -2.0f, 0.5f}));  // max, min, min
  EXPECT_EQ(bone0.BoundCorners[7], (Vector3{-4.0f, -2.0f, 0.5f})); // min, min, min
  EXPECT_EQ(model.Bones[1].BoundCorners[0], (Vector3{7.0f, 7.0f, 7.0f}));
  const ModelBone& unbound = model.Bones[2];
  EXPECT_EQ(unbound.HasBounds, 0);
  // Without vertices the box stays inside out, its maximum at -9999 and its minimum at 9999, so
  // HasBounds must be looked at before the corners are used.
  EXPECT_EQ(unbound.BoundCorners[0], (Vector3{-9999.0f, -9999.0f, -9999.0f}));
  EXPECT_EQ(unbound.BoundCorners[7], (Vector3{9999.0f, 9999.0f, 9999.0f}));
  EXPECT_EQ(model.HeadBone, -1);
  EXPECT_EQ(model.StreamMesh, 255);
}

// ---- Every loaded value to the bit -------------------------------------------

// FNV-1a over the loaded fields one by one (never a record's padding).
class FieldDigest {
 public:
  // Hashes the bytes and not the value, so 0.0f and -0.0f give different digests and a NaN can be
  // compared by its bits. The assertion keeps out structs, whose padding would make the result
  // unpredictable.
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_arithmetic_v<T>);
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    // The exclusive or comes before the multiplication, as FNV-1a requires. The product wraps
    // modulo 2^64, which is well defined for unsigned numbers.
    for (const uint8_t b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
  }
  // Being more specialised, this overload is picked for std::array and passes the elements on one
  // by one, so the assertion above sees plain numbers.
  template <class T, size_t N>
  void Add(const std::array<T, N>& values) {
    for (const T& v : values) Add(v);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

// The order of the Add calls is part of the result, so adding, dropping or moving a field here
// changes the digest constant expected further down. Names of models, bones and textures are not
// included, so a change in them goes unnoticed here.
uint64_t DigestOf(const BMD& model) {
  FieldDigest d;
  for (int m = 0; m < model.NumMeshs; ++m) {
    const ModelMesh& mesh = model.Meshs[static_cast<size_t>(m)];
    d.Add(mesh.Texture);
    for (const ModelVertex& v : mesh.Vertices) {
      d.Add(v.BoneIndex);
      d.Add(v.Position);
    }
    for (const ModelNormal& n : mesh.Normals) {
      d.Add(n.BoneIndex);
      d.Add(n.Normal);
      d.Add(n.Extra);
    }
    for (const ModelTexCoord& t : mesh.TexCoords) {
      d.Add(t.U);
      d.Add(t.V);
    }
    for (const ModelTriangle& t : mesh.Triangles) {
      d.Add(t.CornerCount);
      d.Add(t.VertexIndex);
      d.Add(t.NormalIndex);
      d.Add(t.TexCoordIndex);
      d.Add(t.Extra);
    }
  }
  for (int a = 0; a < model.NumActions; ++a)
    for (const Vector3& p : model.Actions[static_cast<size_t>(a)].Positions) d.Add(p);
  for (int b = 0; b < model.NumBones; ++b) {
    const ModelBone& bone = model.Bones[static_cast<size_t>(b)];
    d.Add(bone.Parent);
    d.Add(bone.HasBounds);
    for (const Vector3& corner : bone.BoundCorners) d.Add(corner);
    for (size_t a = 0; a < bone.BoneKeys.size(); ++a) {
      const BoneActionKeys keys = bone.BoneKeys[a];
      for (const Vector3& p : keys.Positions) d.Add(p);
      for (const Vector3& r : keys.Rotations) d.Add(r);
      for (const Vector4& q : keys.Quaternions) d.Add(q);
    }
  }
  return d.Value();
}

// Rotations over the whole range a file may hold: a sweep of ±60 radians,
// zeros of both signs, tiny, huge and non-finite angles, in actions whose key
// counts leave every tail of the batch conversion.
test::ModelSpec VariedKeysSpec() {
  test::ModelSpec spec = test::SampleModelSpec(4, 9, 6, 1);
  const float odd[] = {-0.0f, 0.0f, 1.0e-30f, -3.0e-39f, 3.14159265f, -6.2831853f, 99999.0f, -1.5e5f,
                       3.0e38f, std::numeric_limits<float>::infinity(), std::nanf("")};
  int serial = 0;
  for (size_t a = 0; a < spec.actions.size(); ++a) {
    // Gives 37, 42, 47, 52, 57 and 62 keys. Divided by four they leave 1, 2, 3, 0, 1 and 2, so
    // each possible remainder occurs.
    const int keys = 37 + static_cast<int>(a) * 5;
    spec.actions[a].numKeys = static_cast<int16_t>(keys);
    spec.actions[a].rootPositions.clear();
    // The condition tests hasRootPositions on each pass, so actions without root positions keep an
    // empty list.
    for (int k = 0; spec.actions[a].hasRootPositions && k < keys; ++k)
      spec.actions[a].rootPositions.push_back({float(k) * 0.25f, -float(a), 1.0f / float(k + 1)});
    for (test::ModelSpecBone& bone : spec.bones) {
      // Dummy bones are skipped and get no keys.
      if (bone.dummy) continue;
      bone.positions[a].clear();
      bone.rotations[a].clear();
      // With the three steps in the inner loop, serial moves on by four per key, so the angles of
      // different keys and bones differ.
      for (int k = 0; k < keys; ++k, ++serial) {
        bone.positions[a].push_back({float(serial), -0.5f * float(k), 3.0f});
        test::Float3 r{};
        for (float& angle : r) {
          ++serial;
          // Every 29th serial that falls on an angle takes a value from odd: 29 gives odd[1], 58
          // gives odd[2] and 87 gives odd[3]. Serial 116 falls on the key itself and is passed
          // over. The other angles follow a sine between -60 and 60.
          angle = serial % 29 == 0 ? odd[(serial / 29) % std::size(odd)]
                                   : std::sin(float(serial) * 0.618f) * 60.0f + 1.0e-7f * float(serial % 11);
        }
        bone.rotations[a].push_back(r);
      }
    }
  }
  return spec;
}

TEST_F(BMDTest, EveryLoadedValueKeepsItsBitsAndKeyQuaternionsAreTheLibrarys) {
  const test::ModelSpec spec = VariedKeysSpec();
  BMD model;
  ASSERT_TRUE(OpenBytes(model, test::WritePlainModelFile(spec, 10)));
  ASSERT_EQ(model.NumBones, static_cast<int>(spec.bones.size()));
  size_t keys = 0;
  for (const ModelBone& bone : model.Bones) {
    for (size_t a = 0; a < bone.BoneKeys.size(); ++a) {
      const BoneActionKeys run = bone.BoneKeys[a];
      for (size_t k = 0; k < run.Rotations.size(); ++k, ++keys) {
        const Vector4 want = LibraryQuaternion(run.Rotations[k]);
        const Vector4& got = run.Quaternions[k];
        // Bits are compared and not values, because NaN rotations are among the keys and a NaN
        // never equals itself.
        ASSERT_TRUE(SameBits(got, want)) << "key " << k << " of action " << a << " at " << run.Rotations[k][0]
                                                 << ", " << run.Rotations[k][1] << ", " << run.Rotations[k][2];
      }
    }
  }
  // Makes sure that the loops above did compare keys and did not pass for want of any.
  EXPECT_GT(keys, 1000u);
  // Every field of the loaded model as the loader gave it before its loops
  // were made faster: a change of any bit anywhere changes the digest.
  EXPECT_EQ(DigestOf(model), 0xf8b32c30baf46e1full);
}

// A container is deciphered from the file where it lies, its segment layer
// undone on copies of the blocks under it: every payload cipher, on bodies
// below and above the size where the three segments lie apart, whole blocks
// or not, loads as the plain file does.
TEST_F(BMDTest, ContainersOfEveryCipherAndSizeLoadAsThePlainFile) {
  const std::vector<test::ModelSpec> specs = {test::SampleModelSpec(3, 9, 2, 20), test::SampleModelSpec(3, 9, 2, 37),
                                              test::SampleModelSpec(3, 9, 2, 40), test::SampleModelSpec(3, 9, 2, 47),
                                              test::SampleModelSpec(12, 40, 8, 21)};
  for (const test::ModelSpec& spec : specs) {
    BMD plain;
    ASSERT_TRUE(OpenBytes(plain, test::WritePlainModelFile(spec, 10)));
    // The plain file's digest is the reference, so this test needs no stored constant and holds
    // for whatever spec is added to the list.
    const uint64_t want = DigestOf(plain);
    for (int index = 0; index < 8; ++index) {
      const std::vector<uint8_t> bytes =
          test::WriteCipheredModelFile(spec, static_cast<uint8_t>(index), static_cast<uint8_t>(7 - index));
      BMD model;
      // The size is part of the message because the specs differ mainly in length, which decides
      // how the container is divided.
      ASSERT_TRUE(OpenBytes(model, bytes)) << bytes.size() << " bytes, cipher " << index;
      EXPECT_EQ(DigestOf(model), want) << bytes.size() << " bytes, cipher " << index;
    }
  }
}

TEST_F(BMDTest, FindBoneMatchesANamePrefixIgnoringCase) {
  BMD model;
  EXPECT_EQ(model.FindBone("Bone"), -1) << "no bones yet";
  ASSERT_TRUE(OpenBytes(model, test::WritePlainModelFile(SampleSpec(), 10)));
  EXPECT_EQ(model.FindBone("bone2"), 2);
  // This is a prefix of every named bone, so the lowest index is returned.
  EXPECT_EQ(model.FindBone("BONE"), 0);
  EXPECT_EQ(model.FindBone("Bone5"), 5);
  EXPECT_EQ(model.FindBone("Bone3"), -1) << "bone 3 is a dummy without a name";
  EXPECT_EQ(model.FindBone("Head"), -1);
}

TEST(BMDRecordTest, ConstructedEmptyAndBodyLightSetters) {
  BMD model;
  EXPECT_FALSE(model.Loaded);
  EXPECT_EQ(model.GpuState, 0);
  EXPECT_EQ(model.ModelIndex, -1);
  EXPECT_EQ(model.FileName[0], '\0');
  model.SetBodyLight(0.25f, 0.5f, 0.75f);
  // A null pointer is ignored, so the light set just before stays as it is.
  model.SetBodyLight(nullptr);
  EXPECT_EQ(model.BodyLight[2], 0.75f);
  const float light[3] = {1.0f, 0.0f, 0.5f};
  model.SetBodyLight(light);
  EXPECT_EQ(model.BodyLight[0], 1.0f);
}

}  // namespace
}  // namespace qx::assets
