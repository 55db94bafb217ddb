// The pose bank: which runs it takes, the palettes it lays out, its texture
// buffer on unit 1 and the bindings it puts back, and the rules the
// instanced draws share with it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "assets/BMD.h"
#include "renderer/BonePalette.h"
#include "graphics/GL.h"
#include "renderer/PoseBankBuffer.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/ProjectionState.h"
#include "renderer/ShadowCasterCapture.h"
#include "platform/CurrentGLContext.h"
#include "tests/graphics/GLTestContext.h"

namespace qx::client::graphics {
namespace pose_bank_buffer_test {
namespace {

using render3d::ModelDrawCommand;
using render3d::ModelRenderStateKind;
using CommandList = std::vector<ModelDrawCommand>;

// Three bones whose translations tell the command apart.
std::vector<float> Bones(float tag) {
  std::vector<float> b;
  for (int bone = 0; bone < 3; ++bone) {
    // Three rows of four floats, with the translation in the last column. Bone 2 of tag 1
    // therefore has translation (3, 1, -1), and the diagonal 1, 2, 3 makes swapped axes visible.
    const float m[12] = {1, 0, 0, tag + static_cast<float>(bone), 0, 2, 0, tag, 0, 0, 3, -tag};
    b.insert(b.end(), m, m + 12);
  }
  return b;
}

// A run of n commands that can be built into a bank as it stands. Tests change one thing in list
// or palette before calling Build to reach a particular rule.
struct BankRun {
  explicit BankRun(size_t n) {
    for (size_t i = 0; i < n; ++i) {
      ModelDrawCommand c;
      c.boneSnapshot = std::make_shared<std::vector<float>>(Bones(static_cast<float>(i)));
      // Points into the shared snapshot. Copying the command into the list copies the shared
      // pointer too, so the matrices stay at the same address and alive.
      c.boneMatrices = c.boneSnapshot->data();
      c.boneCount = 3;
      // The origin differs per instance, so instance 1 has x = 10 and a bank that mixed up origins
      // would show it.
      c.bodyOrigin[0] = 10.0f * static_cast<float>(i);
      c.bodyOrigin[1] = 1.0f;
      c.bodyOrigin[2] = -1.0f;
      c.modelScale = 2.0f;
      c.vertexScale = 1.0f;
      list.push_back(c);
    }
  }
  // Builds over the whole list. Without a lookup every palette is converted from the command's
  // bones, and translate decides whether the body origin is added to the translations.
  bool Build(uint8_t translate = 0, PreparedLookup lookup = nullptr) {
    return BuildPoseBank(bank, list, 0, list.size(), palette, translate, nullptr, lookup, nullptr);
  }
  CommandList list;
  // Deliberately neither sorted nor starting at 0, so using the palette position in place of the
  // bone number gives wrong matrices.
  std::vector<uint16_t> palette{2, 0};
  PoseBankBuffer bank;
};

// Two palette bones of 16 floats give a stride of 32, and three instances give 96 floats. Instance
// k fills floats k * 32 to k * 32 + 31.
TEST(PoseBankBuild, EachInstanceGetsItsOwnPaletteSlice) {
  BankRun run(3);
  ASSERT_TRUE(run.Build());
  EXPECT_EQ(run.bank.instances, 3u);
  EXPECT_EQ(run.bank.stride, 32u) << "16 floats per palette bone";
  ASSERT_EQ(run.bank.floats.size(), 96u);
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    float expected[32];
    const ModelDrawCommand& c = run.list[k];
    // The expected slice comes from the single-palette conversion with translate 0, matching
    // Build's default, so the bank must agree with it float by float.
    ASSERT_TRUE(FillPaletteMatrices(c.boneMatrices, run.palette.data(), 2, 3, c.useBodyOrigin, c.bodyOrigin,
                                    c.modelScale, 0, 0.0f, 0, expected));
    for (int f = 0; f < 32; ++f) EXPECT_FLOAT_EQ(run.bank.floats[k * 32 + f], expected[f]) << f;
  }
  // Palette entry 0 is bone 2 of instance 1: translation x = 2 * (1 + 2), no origin.
  EXPECT_FLOAT_EQ(run.bank.floats[32 + 12], 6.0f);
}

TEST(PoseBankBuild, TranslatedBankCarriesEachBodyOrigin) {
  BankRun run(2);
  ASSERT_TRUE(run.Build(1));
  // Instance 1, palette entry 1 (bone 0): 2 * 1 + origin x 10.
  EXPECT_FLOAT_EQ(run.bank.floats[32 + 16 + 12], 12.0f);
  // The second matrix of instance 1 starts at 32 + 16 = 48. Bone 0 has y translation 1, so scale 2
  // gives 2 and origin y of 1 makes it 3.
  EXPECT_FLOAT_EQ(run.bank.floats[32 + 16 + 13], 2.0f * 1.0f + 1.0f);
  // Bone 0 has z translation -1, so scaling gives -2 and origin z of -1 makes it -3.
  EXPECT_FLOAT_EQ(run.bank.floats[32 + 16 + 14], 2.0f * -1.0f - 1.0f);
}

// Test lookup with results for odd indices only; null tells the builder to convert the bones
// itself. The returned pointer refers to a static buffer that the next odd index overwrites, so
// the caller has to copy the floats at once. Index 1 with two palette bones yields 32 floats of
// 101.
const float* PreparedForOddIndices(const BonePrepHolder*, size_t index, const PaletteEntry& entry,
                                   const assets::ModelGpuMesh*) {
  static std::vector<float> prepared;
  if (index % 2 == 0) return nullptr;
  prepared.assign(16u * entry.paletteSize, 100.0f + static_cast<float>(index));
  return prepared.data();
}

TEST(PoseBankBuild, PreparedMatricesAreCopiedWhereTheLookupHasThem) {
  BankRun run(3);
  ASSERT_TRUE(run.Build(0, PreparedForOddIndices));
  // Floats 32 and 63 are the first and last of instance 1's slice, so together they show that the
  // copy covers its ends.
  EXPECT_FLOAT_EQ(run.bank.floats[32], 101.0f) << "instance 1 from the lookup";
  EXPECT_FLOAT_EQ(run.bank.floats[63], 101.0f);
  // Element 15 of a converted matrix is 1, a value the lookup never produces.
  EXPECT_FLOAT_EQ(run.bank.floats[15], 1.0f) << "instance 0 converted on the spot";
}

// One way to make a run unusable. A null spoil means that the number of commands alone is the
// reason.
struct Refusal {
  const char* name;
  size_t commands;
  void (*spoil)(BankRun&);
};

class PoseBankRefusal : public ::testing::TestWithParam<Refusal> {};

// Besides returning false, a refused build must leave instances and stride at 0, so nothing
// reading the bank takes it for a filled one.
TEST_P(PoseBankRefusal, BuildsNothing) {
  BankRun run(GetParam().commands);
  if (GetParam().spoil != nullptr) GetParam().spoil(run);
  EXPECT_FALSE(run.Build());
  EXPECT_EQ(run.bank.instances, 0u);
  EXPECT_EQ(run.bank.stride, 0u);
}

// The count rows sit one above the limits of 256 instances and 200 palette bones. Each snapshot
// holds 3 bones, or 36 floats, so a bone count of 4 asks for 48, and palette index 3 is the first
// one outside. Several rows spoil just one of the two commands, which shows that a single bad
// command refuses the whole run.
INSTANTIATE_TEST_SUITE_P(
    Runs, PoseBankRefusal,
    ::testing::Values(
        Refusal{"EmptyRun", 0, nullptr},
        Refusal{"MoreThan256Instances", 257, nullptr},
        Refusal{"EmptyPalette", 2, [](BankRun& r) { r.palette.clear(); }},
        Refusal{"PaletteOf201Bones", 2, [](BankRun& r) { r.palette.assign(201, 0); }},
        Refusal{"SnapshotShorterThanItsBoneCount", 2, [](BankRun& r) { r.list[1].boneCount = 4; }},
        Refusal{"PaletteIndexOutsideTheBones", 2, [](BankRun& r) { r.palette[0] = 3; }},
        Refusal{"InfiniteModelScale", 2,
                [](BankRun& r) { r.list[1].modelScale = std::numeric_limits<float>::infinity(); }},
        Refusal{"NaNVertexScale", 2,
                [](BankRun& r) { r.list[0].vertexScale = std::numeric_limits<float>::quiet_NaN(); }}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

TEST(PoseBankBuild, TwoHundredFiftySixInstancesAndTwoHundredBonesStillFit) {
  BankRun run(256);
  // Repeats bone 1 two hundred times: a palette may name the same bone more than once.
  run.palette.assign(200, 1);
  ASSERT_TRUE(run.Build());
  EXPECT_EQ(run.bank.instances, 256u);
  // That is 819200 floats, the bank size with both limits reached at once.
  EXPECT_EQ(run.bank.floats.size(), 256u * 200u * 16u);
}

TEST(PoseBankRules, BlendMeshIsTheWholeModelOrTheMeshTexture) {
  assets::ModelGpuMesh mesh;
  // Texture 3 is what a non-negative blendMesh is compared with, so 3 matches and 4 does not.
  mesh.Texture = 3;
  struct Case {
    const char* name;
    int32_t blendMesh;
    bool expected;
  };
  const Case cases[] = {
      {"-2 blends every mesh", -2, true},
      {"-1 blends none", -1, false},
      {"the mesh's own texture", 3, true},
      {"another mesh's texture", 4, false},
  };
  for (const Case& c : cases) {
    ModelDrawCommand command;
    command.blendMesh = c.blendMesh;
    EXPECT_EQ(IsBlendMeshOf(command, mesh), c.expected) << c.name;
  }
}

TEST(PoseBankRules, ShadowCastersAreOpaqueDepthWritingTexturedDraws) {
  // Capture is a process-wide switch and a precondition for every candidate, so it is turned on
  // here and off again at the end.
  SetSkinCaptureActive(true);
  ASSERT_TRUE(IsShadowCaptureActive());
  ModelDrawCommand base;
  base.bodyLight[3] = 1.0f;
  base.renderState.kind = ModelRenderStateKind::Texture;
  base.hasMatrices = 1;
  // A candidate must use the current view, so the base copies it, and the first case below shifts
  // one element of it.
  std::memcpy(base.view, GetProjectionState().view, sizeof(base.view));
  // The base has to pass first; otherwise the refusals below would not show which property caused
  // them.
  EXPECT_TRUE(IsShadowCasterCandidate(base, base.renderState, false));

  // Each case breaks one property of a fresh copy of the base. The blend mesh has no spoil
  // function because it reaches the check as an argument, not through the command.
  struct Case {
    const char* name;
    void (*spoil)(ModelDrawCommand&);
    bool blendMesh;
  };
  const Case cases[] = {
      {"a view other than the current one", [](ModelDrawCommand& c) { c.view[12] += 1.0f; }, false},
      {"kind Bright", [](ModelDrawCommand& c) { c.renderState.kind = ModelRenderStateKind::Bright; }, false},
      {"additive", [](ModelDrawCommand& c) { c.renderState.additive = 1; }, false},
      {"no depth writes", [](ModelDrawCommand& c) { c.renderState.depthWrite = 0; }, false},
      {"depth test off", [](ModelDrawCommand& c) { c.renderState.depthTestOff = 1; }, false},
      {"a blend class", [](ModelDrawCommand& c) { c.renderState.blendClass = 1; }, false},
      {"faded to alpha 0.9", [](ModelDrawCommand& c) { c.bodyLight[3] = 0.9f; }, false},
      {"a blend mesh", nullptr, true},
  };
  for (const Case& c : cases) {
    ModelDrawCommand command = base;
    if (c.spoil != nullptr) c.spoil(command);
    EXPECT_FALSE(IsShadowCasterCandidate(command, command.renderState, c.blendMesh)) << c.name;
  }
  SetSkinCaptureActive(false);
  // The unchanged base passed earlier, so the stopped capture alone makes the difference here.
  EXPECT_FALSE(IsShadowCasterCandidate(base, base.renderState, false)) << "no capture running";
}

// ---- GL ----------------------------------------------------------------------

class PoseBankGL : public ::testing::Test {
 protected:
  // The bank is shared by the whole process, so state left by an earlier test and its context is
  // dropped once the new context is ready.
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>();
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    ResetPoseBankForTests();
  }
  void TearDown() override {
    // TearDown also runs after SetUp has failed, so the context is checked again before the bank
    // is reset.
    if (context_->Ready()) ResetPoseBankForTests();
  }
  // Created in SetUp and destroyed with the fixture, so it is still there when TearDown resets the
  // bank.
  std::unique_ptr<test::GLTestContext> context_;
};

// Reads a single-valued GL state. OpenGL leaves the output untouched on an error, so a failed
// query returns 0.
GLint Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

TEST_F(PoseBankGL, UploadBindsTheBankOnUnitOneAndRestorePutsTheCallersBindingsBack) {
  GLuint callerTexture = 0;
  GLuint callerBuffer = 0;
  glGenTextures(1, &callerTexture);
  glGenBuffers(1, &callerBuffer);
  // The caller's objects go on unit 1, the unit the bank uses, and then unit 3 is made active.
  // Upload and restore must therefore switch units and come back, and any slip shows in the
  // queries.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_BUFFER, callerTexture);
  glBindBuffer(GL_TEXTURE_BUFFER, callerBuffer);
  glActiveTexture(GL_TEXTURE3);

  PoseBankBuffer& bank = GetPoseBankBuffer();
  const std::vector<float> data = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(UploadPoseBank(bank, data.data(), data.size()));
  EXPECT_EQ(bank.bound, 1);
  EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GL_TEXTURE3) << "the caller's unit stays active";
  // Texture bindings belong to a unit, so unit 1 has to be active for the query, and unit 3 is
  // selected again afterwards.
  glActiveTexture(GL_TEXTURE1);
  EXPECT_EQ(static_cast<GLuint>(Integer(GL_TEXTURE_BINDING_BUFFER)), bank.texture);
  glActiveTexture(GL_TEXTURE3);
  std::vector<float> stored(8, 0.0f);
  // glGetBufferSubData reads from the buffer bound to the target, so the bank's buffer is bound
  // for the readback of 8 floats, or 32 bytes.
  glBindBuffer(GL_TEXTURE_BUFFER, bank.buffer);
  glGetBufferSubData(GL_TEXTURE_BUFFER, 0, 32, stored.data());
  glBindBuffer(GL_TEXTURE_BUFFER, callerBuffer);
  EXPECT_EQ(stored, data);

  // While bound is 1 the bank still holds the caller's bindings to put back, so a restore has to
  // come between two uploads.
  EXPECT_FALSE(UploadPoseBank(bank, data.data(), data.size())) << "a second bank while one is bound";

  RestorePoseBankBinding(bank);
  EXPECT_EQ(bank.bound, 0);
  EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GL_TEXTURE3);
  EXPECT_EQ(static_cast<GLuint>(Integer(GL_TEXTURE_BUFFER_BINDING)), callerBuffer);
  glActiveTexture(GL_TEXTURE1);
  EXPECT_EQ(static_cast<GLuint>(Integer(GL_TEXTURE_BINDING_BUFFER)), callerTexture);

  // Unit 1 is still active here, so this unbinds the caller's texture from the unit it was bound
  // to.
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  glActiveTexture(GL_TEXTURE0);
  glDeleteTextures(1, &callerTexture);
  glDeleteBuffers(1, &callerBuffer);
}

TEST_F(PoseBankGL, UploadRefusesWhatTheDriverCannotHold) {
  PoseBankBuffer& bank = GetPoseBankBuffer();
  // A texel takes four floats, so 64 floats need 16 texels.
  const std::vector<float> data(64, 1.0f);
  EXPECT_FALSE(UploadPoseBank(bank, nullptr, 64)) << "no data";
  EXPECT_FALSE(UploadPoseBank(bank, data.data(), 0)) << "nothing to upload";
  // Marking the bank as belonging to the current context makes the upload keep the limit set
  // below; for another context it would be read from the driver again.
  bank.context = platform::CurrentGLContextId();
  bank.maxTexels = 15;
  EXPECT_FALSE(UploadPoseBank(bank, data.data(), data.size())) << "16 texels above the limit of 15";
  // None of the refusals may leave the bank bound, so there is nothing to restore yet.
  EXPECT_EQ(bank.bound, 0);
  // 16 texels against a limit of 16 succeed: the limit itself is still allowed.
  bank.maxTexels = 16;
  EXPECT_TRUE(UploadPoseBank(bank, data.data(), data.size()));
  RestorePoseBankBinding(bank);
}

TEST_F(PoseBankGL, ANewContextGetsNewNames) {
  PoseBankBuffer& bank = GetPoseBankBuffer();
  const std::vector<float> data(4, 1.0f);
  // An id that differs from the current one marks the stored names and limit as stale, and the
  // upload has to replace them before using them.
  bank.context = platform::CurrentGLContextId() + 1;  // names of a context that is gone
  bank.buffer = 987654;
  bank.texture = 987655;
  bank.maxTexels = 1;
  ASSERT_TRUE(UploadPoseBank(bank, data.data(), data.size()));
  EXPECT_EQ(bank.context, platform::CurrentGLContextId());
  EXPECT_NE(bank.buffer, 987654u);
  // The stale limit of 1 must give way to the driver's own, which OpenGL guarantees to be far
  // larger.
  EXPECT_GT(bank.maxTexels, 1);
  RestorePoseBankBinding(bank);
}

// The origins feed a per-instance vertex attribute. The test reads its state back from GL, then
// the buffer contents.
TEST_F(PoseBankGL, InstanceOriginsBecomeAttributeFourOnePerInstance) {
  PoseBankRuntime runtime;
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  // Attribute pointers, enable flags and divisors are recorded in the bound vertex array, so one
  // is bound before the upload.
  glBindVertexArray(vao);
  EXPECT_FALSE(UploadInstanceOrigins(runtime, {})) << "no origins";
  // Two instances with three floats each, which gives size 3 and a stride of 12 bytes.
  const std::vector<float> origins = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(UploadInstanceOrigins(runtime, origins));
  EXPECT_NE(runtime.Instances().originBuffer, 0u);
  GLint enabled = 0, size = 0, stride = 0, divisor = 0, buffer = 0;
  glGetVertexAttribiv(4, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
  glGetVertexAttribiv(4, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
  glGetVertexAttribiv(4, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
  glGetVertexAttribiv(4, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &divisor);
  glGetVertexAttribiv(4, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(size, 3);
  EXPECT_EQ(stride, 12);
  // Divisor 1 advances the attribute once per instance; with 0 it would advance with each vertex.
  EXPECT_EQ(divisor, 1);
  EXPECT_EQ(static_cast<GLuint>(buffer), runtime.Instances().originBuffer);
  // With an array buffer still bound, GL would read a client memory pointer as an offset into that
  // buffer.
  EXPECT_EQ(Integer(GL_ARRAY_BUFFER_BINDING), 0) << "client arrays after it see no array buffer";
  std::vector<float> stored(6, 0.0f);
  glBindBuffer(GL_ARRAY_BUFFER, runtime.Instances().originBuffer);
  glGetBufferSubData(GL_ARRAY_BUFFER, 0, 24, stored.data());
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  EXPECT_EQ(stored, origins);
  glBindVertexArray(0);
  glDeleteVertexArrays(1, &vao);
}

}  // namespace
}  // namespace pose_bank_buffer_test
}  // namespace qx::client::graphics
