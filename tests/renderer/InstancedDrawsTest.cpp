// Instanced runs of skinned models through the runtime: one GPU call per run,
// the image the single draws give, the pose bank for different poses and the
// GL state left as found after every refusal.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "assets/MeshRenderFlags.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/CrowdTable.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "renderer/LegacyModelMetrics.h"
#include "renderer/ModelEffectsOption.h"
#include "renderer/ModelGpuBuffers.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "renderer/PoseBankBuffer.h"
#include "renderer/PoseBankRuntime.h"
#include "renderer/ShadowCasterCapture.h"
#include "renderer/SkinnedModelShader.h"
#include "platform/CurrentGLContext.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/renderer/SkinnedModelScene.h"

namespace qx::client::graphics {
namespace instanced_draws_test {
namespace {

namespace RenderFlag = assets::RenderFlag;
using render3d::ModelDrawCommand;
using CommandList = std::vector<ModelDrawCommand>;

constexpr int32_t kRed = 7101;
// Side of the square view in pixels. The viewport, the read-back and the pixel coordinates in
// failure messages all depend on it.
constexpr int kView = 64;
// Grey level of the cleared view as a byte. ClearView divides it by 255 for GL and PaintedPixels
// compares against it, so both must use this constant.
constexpr int kBackground = 128;

// A two-bone model of one mesh: a small square on each bone. The pose moves
// the second square; the body origin moves both.
struct TwoBoneModel {
  TwoBoneModel() {
    m.AddMesh(0, kRed);
    // Both squares get the same corners, so at rest they cover each other and only the pose of
    // bone 1 pulls them apart.
    m.AddSquare(0, -0.08f, -0.08f, 0.08f, 0.08f, 0.0f);
    m.AddSquare(0, -0.08f, -0.08f, 0.08f, 0.08f, 0.0f);
    assets::ModelMesh& mesh = m.model.Meshs[0];
    for (size_t v = 3; v < mesh.Vertices.size(); ++v) mesh.Vertices[v].BoneIndex = 1;
    m.model.NumBones = 2;
    m.model.Bones.resize(2);
  }
  test::MeshTestModel m;
};

// Bone 0 at rest, bone 1 moved up by dy and right by dx.
std::array<float, 24> Pose(float dx, float dy) {
  // Two 3x4 matrices stored row by row, 12 floats per bone, with the translation in the last
  // column. For bone 1 that puts dx at index 15 and dy at index 19.
  return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, dx, 0, 1, 0, dy, 0, 0, 1, 0};
}

using Image = std::vector<uint8_t>;

Image ReadInstancedView() {
  Image pixels(static_cast<size_t>(kView) * kView * 4);
  // Alignment 1 makes GL write the rows without padding, which the size computed above (64 * 64 *
  // 4 = 16384 bytes) relies on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kView, kView, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Pixels that are not the background: something was drawn there.
int PaintedPixels(const Image& image) {
  int painted = 0;
  for (size_t i = 0; i < image.size(); i += 4) {
    // Only red and green are compared. The bytes are promoted to int before the subtraction, so a
    // darker pixel gives a negative difference instead of wrapping round.
    if (std::abs(image[i] - kBackground) > 8 || std::abs(image[i + 1] - kBackground) > 8) ++painted;
  }
  return painted;
}

::testing::AssertionResult SameImage(const Image& a, const Image& b) {
  // Walks the length of a, so b must be at least as long; the images compared here all come from
  // ReadInstancedView and have one size.
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i] - b[i]) > 6) {
      const size_t pixel = i / 4;
      // Turns the byte index back into a position: byte 1000 is pixel 250, which is x 58, y 3,
      // channel 0. Row 0 is the bottom one, as glReadPixels delivers it.
      return ::testing::AssertionFailure() << "pixel " << pixel % kView << "," << pixel / kView << " channel "
                                           << i % 4 << ": " << int(a[i]) << " vs " << int(b[i]);
    }
  }
  return ::testing::AssertionSuccess();
}

// Asks the vertex array bound at the moment, as does AttributeDivisor, so the caller must bind the
// mesh's own array first.
bool AttributeEnabled(GLuint index) {
  GLint enabled = 0;
  glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
  return enabled != 0;
}

GLint AttributeDivisor(GLuint index) {
  GLint divisor = 0;
  glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &divisor);
  return divisor;
}

// A bool uniform of a program as GL holds it.
GLint ProgramFlag(GLuint program, const char* name) {
  // Stays -1 when the program has no active uniform of that name, so a test that expects 0 also
  // fails if the uniform disappears.
  GLint value = -1;
  const GLint location = glGetUniformLocation(program, name);
  if (location >= 0) glGetUniformiv(program, location, &value);
  return value;
}

// Reads the mask from GL itself. The shadow tests check the state cache separately, because the
// two could disagree.
bool DepthWritesOn() {
  GLboolean on = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &on);
  return on == GL_TRUE;
}

// Shared ground for the tests: a model on the GPU, commands captured from it, and a reference
// image from drawing those commands singly. A test then draws the same list as a run and compares
// image, counters and leftover GL state.
class InstancedScene : public test::SkinnedModelScene {
 protected:
  void SetUp() override {
    SkinnedModelScene::SetUp();
    // The base class found the scene unusable, so nothing that needs GL may run from here on.
    if (Unusable()) return;
    ASSERT_TRUE(test::LoadTestTexture(folder_, kRed, 1, 1, 3, {200, 30, 30}));
    ASSERT_TRUE(GetSkinnedModelShader().HasPoseBank());
    SetCurrentCrowdSwitches(EffectiveCrowdSwitches(CrowdSwitchKeys{}, GetSkinnedModelShader()));
    GetSkinnedModelShader().UploadModel(&model_.m.model);
    ASSERT_EQ(model_.m.model.GpuState, 4);
    ClearView();
  }
  void TearDown() override {
    // The buffers must go while the context still exists, hence before the base TearDown. The
    // context is tested first because SetUp may have stopped early.
    if (context_ && context_->Ready()) ReleaseModelBuffers(&model_.m.model);
    SkinnedModelScene::TearDown();
  }

  void ClearView() {
    test::ResetMeshScene(kBackground / 255.0f);
    glViewport(0, 0, kView, kView);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // Captures one command of the model per pose, at origin x = -0.6 + 0.4 k.
  CommandList Capture(const std::vector<std::array<float, 24>>& poses, int32_t flags = RenderFlag::Texture) {
    PoseBankRuntime& runtime = GetPoseBankRuntime();
    runtime.BeginCapture();
    for (size_t k = 0; k < poses.size(); ++k) {
      // Lays the instances out on a grid of 4 columns and 3 rows: k = 5 lands at x -0.2, y 0.0.
      // From k = 12 on the places repeat, so long lists overlap.
      model_.m.model.BodyOrigin[0] = -0.6f + 0.4f * static_cast<float>(k % 4);
      model_.m.model.BodyOrigin[1] = -0.5f + 0.5f * static_cast<float>(k / 4 % 3);
      // The pose has to be handed over before SubmitModel, which takes no pose argument of its
      // own.
      runtime.TransformOnGpu(&model_.m.model, poses[k].data(), 1);
      runtime.SubmitModel(&model_.m.model, 0, flags, 1.0f, -1, 1.0f, 0, 0, -1);
    }
    // The commands are copied out before the capture ends and the runtime is reset, so the list
    // stays valid for the caller.
    CommandList list = runtime.Commands();
    runtime.EndCapture();
    runtime.ResetForTests();
    // Works on the copied list, so every list a test receives has been through the pose hashing
    // before it is drawn.
    HashDeferredPoses(list);
    return list;
  }

  // The image of the commands drawn one by one.
  Image SingleImage(const CommandList& list) {
    ClearView();
    PoseBankRuntime& runtime = GetPoseBankRuntime();
    // Forgets which bones count as bound, so the reference image cannot depend on an earlier draw.
    runtime.ResetBoundState();
    // EXPECT is used because ASSERT would return without a value, which a function that returns an
    // image does not allow.
    for (const ModelDrawCommand& c : list) EXPECT_TRUE(runtime.DrawSingle(c));
    return ReadInstancedView();
  }

  // Attributes 4..6 of the mesh's vertex array are off with divisor 0.
  ::testing::AssertionResult InstanceAttributesOff() {
    const ModelGpuPart* part = GetModelMeshParts(&model_.m.model, 0);
    // Enable flags and divisors belong to the vertex array object, so the queries below mean
    // nothing until the mesh's array is bound. It stays bound afterwards.
    gl::BindVertexArray(part->vertexArray);
    for (GLuint index : {4u, 5u, 6u}) {
      if (AttributeEnabled(index) || AttributeDivisor(index) != 0) {
        return ::testing::AssertionFailure() << "attribute " << index << " left on";
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Makes the next bank upload fail after the instance origins are on.
  static void LimitBankTexels() {
    PoseBankBuffer& bank = GetPoseBankBuffer();
    bank.context = platform::CurrentGLContextId();
    // A texel holds at most four floats, while the palette of one two-bone instance takes 32, so
    // no run of this model fits.
    bank.maxTexels = 1;
  }

  TwoBoneModel model_;
};

TEST_F(InstancedScene, EqualPosesAreOneInstancedCallWithOneBoneUpload) {
  const CommandList list = Capture({Pose(0, 0.3f), Pose(0, 0.3f), Pose(0, 0.3f)});
  ASSERT_EQ(list.size(), 3u);
  // Separate snapshots force the runtime to find the poses equal by content; with a shared pointer
  // the test would prove less.
  ASSERT_NE(list[0].boneSnapshot.get(), list[1].boneSnapshot.get()) << "equal bytes, not a shared snapshot";
  const Image singles = SingleImage(list);
  // Guards against two empty images comparing as equal.
  ASSERT_GT(PaintedPixels(singles), 100);

  ClearView();
  GetLegacyModelMetrics().Reset();
  GetPoseBankRuntime().ResetBoundState();  // the single draws left these bones bound
  // Counters are copied by value and compared as differences, since they keep counting across the
  // single draws and other tests.
  const gl::DrawCounters before = gl::Counters();
  ASSERT_TRUE(GetPoseBankRuntime().DrawInstanced(list, 0, 3));
  EXPECT_EQ(gl::Counters().drawCalls - before.drawCalls, 1u);
  EXPECT_EQ(gl::Counters().instancedDraws - before.instancedDraws, 1u);
  // A reference, so the checks after the second run read the updated totals without fetching the
  // metrics again.
  const GLModelLegacyMetrics& metrics = GetLegacyModelMetrics();
  EXPECT_EQ(metrics.boneUploads, 1u);
  // One upload serves the first instance and the other two reuse it, which accounts for all 3.
  EXPECT_EQ(metrics.boneReuses, 2u);
  EXPECT_EQ(metrics.instancedDraws, 1u);
  EXPECT_EQ(metrics.instances, 3u);
  EXPECT_EQ(GetPoseBankStats().bankDraws, 0u) << "no bank for one pose";
  EXPECT_TRUE(SameImage(ReadInstancedView(), singles));
  EXPECT_TRUE(InstanceAttributesOff());

  // The same run again: the bound bones still match, nothing is uploaded.
  ASSERT_TRUE(GetPoseBankRuntime().DrawInstanced(list, 0, 3));
  EXPECT_EQ(metrics.boneUploads, 1u);
  // The second run adds three reuses and no upload: 2 + 3 = 5.
  EXPECT_EQ(metrics.boneReuses, 5u);
}

TEST_F(InstancedScene, EachInstanceKeepsItsOwnLightInTheSharedCall) {
  CommandList list = Capture({Pose(0, 0.3f), Pose(0, 0.3f), Pose(0, 0.3f)});
  const float lights[3][4] = {{1.0f, 1.0f, 1.0f, 1.0f}, {0.3f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.2f, 1.0f, 1.0f}};
  // The lights are changed after capture, so the poses stay equal and the run can still share one
  // bone upload. Instance 1 loses red and instance 2 loses green, which makes swapped lights
  // visible in the image.
  for (size_t k = 0; k < 3; ++k) std::memcpy(list[k].bodyLight, lights[k], sizeof(lights[k]));
  const Image singles = SingleImage(list);
  ClearView();
  ASSERT_TRUE(GetPoseBankRuntime().DrawInstanced(list, 0, 3));
  EXPECT_TRUE(SameImage(ReadInstancedView(), singles));
  EXPECT_TRUE(InstanceAttributesOff());
  EXPECT_EQ(ProgramFlag(GetSkinnedModelShader().MainProgram(), "u_UseInstanceLight"), 0) << "switched off after";
}

TEST_F(InstancedScene, DifferentPosesGoThroughThePoseBankInOneCall) {
  const CommandList list = Capture({Pose(0, 0.3f), Pose(0.1f, -0.3f), Pose(-0.1f, 0.2f), Pose(0, -0.2f)});
  const Image singles = SingleImage(list);
  ASSERT_GT(PaintedPixels(singles), 150);

  // A texture buffer the caller had on unit 1, and a caller's active unit.
  GLuint callerTexture = 0;
  glGenTextures(1, &callerTexture);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_BUFFER, callerTexture);
  // Unit 2 is neither the texture unit 0 nor the unit 1 checked below, so a draw that merely goes
  // back to a fixed unit is noticed.
  glActiveTexture(GL_TEXTURE2);

  ClearView();
  GetLegacyModelMetrics().Reset();
  const uint64_t draws = gl::Counters().drawCalls;
  ASSERT_TRUE(GetPoseBankRuntime().DrawInstanced(list, 0, 4));
  EXPECT_EQ(gl::Counters().drawCalls - draws, 1u);
  EXPECT_EQ(GetLegacyModelMetrics().boneUploads, 0u) << "the bank replaces u_Bones";
  EXPECT_EQ(GetPoseBankStats().bankDraws, 1u);
  EXPECT_EQ(GetPoseBankStats().instances, 4u);
  EXPECT_TRUE(SameImage(ReadInstancedView(), singles));

  EXPECT_EQ(GetPoseBankBuffer().bound, 0);
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  EXPECT_EQ(unit, GL_TEXTURE2);
  // The active unit was checked first because this call changes it; the binding query only sees
  // the unit that is active.
  glActiveTexture(GL_TEXTURE1);
  GLint onUnit1 = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_BUFFER, &onUnit1);
  EXPECT_EQ(static_cast<GLuint>(onUnit1), callerTexture) << "the caller's binding is back";
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  // Puts the usual unit back, so the changes made for this test do not outlast it.
  glActiveTexture(GL_TEXTURE0);
  glDeleteTextures(1, &callerTexture);
  EXPECT_TRUE(InstanceAttributesOff());
}

TEST_F(InstancedScene, RunsTheBankCannotTakeAreRefusedWithoutDrawing) {
  std::vector<std::array<float, 24>> mixed3 = {Pose(0, 0.1f), Pose(0, 0.2f), Pose(0, 0.3f)};
  std::vector<std::array<float, 24>> mixed300;
  // Steps of 0.001 make all 300 poses different, the last one at 0.299, so no two can share a
  // pose.
  for (int i = 0; i < 300; ++i) mixed300.push_back(Pose(0, 0.001f * static_cast<float>(i)));
  struct Case {
    const char* name;
    std::vector<std::array<float, 24>>* poses;
  };
  const Case cases[] = {
      {"three mixed poses are shorter than CrowdBankMin 4", &mixed3},
      {"three hundred mixed poses exceed the bank's 256 instances", &mixed300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandList list = Capture(*c.poses);
    const uint64_t draws = gl::Counters().drawCalls;
    // Three equal poses do draw as a run in the first test, so it is the mix of poses that brings
    // the lower limit into play here.
    EXPECT_FALSE(GetPoseBankRuntime().DrawInstanced(list, 0, list.size()));
    // An unchanged counter shows that a refusal does not quietly fall back to single draws; the
    // caller is left to draw the commands.
    EXPECT_EQ(gl::Counters().drawCalls, draws);
    EXPECT_EQ(GetPoseBankBuffer().bound, 0);
    EXPECT_TRUE(InstanceAttributesOff());
  }
}

TEST_F(InstancedScene, FailedBankUploadLeavesTheInstanceStateOff) {
  // Four different poses are enough for the bank, so the run gets past the length check and fails
  // only at the upload.
  const CommandList list = Capture({Pose(0, 0.3f), Pose(0.1f, -0.3f), Pose(-0.1f, 0.2f), Pose(0, -0.2f)});
  LimitBankTexels();
  const uint64_t draws = gl::Counters().drawCalls;
  EXPECT_FALSE(GetPoseBankRuntime().DrawInstanced(list, 0, 4));
  EXPECT_EQ(gl::Counters().drawCalls, draws);
  EXPECT_EQ(GetPoseBankBuffer().bound, 0);
  // The record of bound bones must be dropped too, or a later draw could reuse bones that this run
  // never finished setting.
  EXPECT_FALSE(GetPoseBankRuntime().MainBound().valid);
  EXPECT_TRUE(InstanceAttributesOff());
  const GLuint program = GetSkinnedModelShader().MainProgram();
  EXPECT_EQ(ProgramFlag(program, "u_UseInstanceBodyOrigin"), 0) << "the program reads the uniform origin again";
  EXPECT_EQ(ProgramFlag(program, "u_UsePoseBank"), 0);
}

TEST_F(InstancedScene, ABoundBankBlocksASecondBank) {
  const CommandList list = Capture({Pose(0, 0.3f), Pose(0.1f, -0.3f), Pose(-0.1f, 0.2f), Pose(0, -0.2f)});
  // Set by hand to stand for a bank that is still in use; both the main and the shadow path have
  // to respect it.
  GetPoseBankBuffer().bound = 1;
  EXPECT_FALSE(GetPoseBankRuntime().DrawInstanced(list, 0, 4));
  EXPECT_FALSE(GetPoseBankRuntime().DrawShadowInstanced(list, 0, 4));
  // The bank buffer is shared, so the mark must be cleared again. The checks above are EXPECT, not
  // ASSERT, so that this line is reached even when they fail.
  GetPoseBankBuffer().bound = 0;
}

TEST_F(InstancedScene, ShadowRunIsOneCallWithOriginsInThePalettes) {
  const CommandList list = Capture({Pose(0, 0.3f), Pose(0.1f, -0.3f), Pose(-0.1f, 0.2f), Pose(0, -0.2f)},
                                   RenderFlag::Shadow);
  // Makes sure that the capture really produced shadow commands; otherwise the shadow path would
  // be tested with the wrong input.
  ASSERT_EQ(list[0].renderState.kind, render3d::ModelRenderStateKind::Shadow);
  const Image singles = SingleImage(list);
  ASSERT_GT(PaintedPixels(singles), 150);

  ClearView();
  const uint64_t draws = gl::Counters().drawCalls;
  ASSERT_TRUE(GetPoseBankRuntime().DrawShadowInstanced(list, 0, 4));
  EXPECT_EQ(gl::Counters().drawCalls - draws, 1u);
  EXPECT_TRUE(SameImage(ReadInstancedView(), singles));
  EXPECT_TRUE(DepthWritesOn());
  EXPECT_TRUE(GetGLStateCache().depthWrite);

  // Instance 2's bone 1: its pose's translation plus its body origin.
  const PoseBankBuffer& bank = GetPoseBankBuffer();
  ASSERT_EQ(bank.instances, 4u);
  ASSERT_EQ(bank.stride, 32u);
  // Each instance takes 32 floats, two 4x4 matrices, so this points at float 2 * 32 + 16 = 80.
  // Elements 12 and 13 of a matrix are its x and y translation.
  const float* bone1 = bank.floats.data() + 2 * bank.stride + 16;
  // Instance 2 was captured at origin 0.2, -0.5 with a pose shift of -0.1, 0.2, so the stored
  // translation is 0.1, -0.3. The origin is baked into the palette here instead of coming from an
  // instance attribute.
  EXPECT_FLOAT_EQ(bone1[12], -0.1f + list[2].bodyOrigin[0]);
  EXPECT_FLOAT_EQ(bone1[13], 0.2f + list[2].bodyOrigin[1]);
  EXPECT_EQ(bank.bound, 0);
  EXPECT_TRUE(InstanceAttributesOff());
}

TEST_F(InstancedScene, FailedShadowRunTurnsDepthWritesBackOn) {
  const CommandList list = Capture({Pose(0, 0.3f), Pose(0.1f, -0.3f), Pose(-0.1f, 0.2f), Pose(0, -0.2f)},
                                   RenderFlag::Shadow);
  LimitBankTexels();
  const uint64_t draws = gl::Counters().drawCalls;
  EXPECT_FALSE(GetPoseBankRuntime().DrawShadowInstanced(list, 0, 4));
  EXPECT_EQ(gl::Counters().drawCalls, draws);
  // A mask left off would make later draws stop writing depth, and a stale cache could hide that,
  // so both GL and the cache are checked on the failure path as well.
  EXPECT_TRUE(DepthWritesOn());
  EXPECT_TRUE(GetGLStateCache().depthWrite);
  EXPECT_EQ(GetPoseBankBuffer().bound, 0);
  EXPECT_TRUE(InstanceAttributesOff());
  // Shadow runs use a program of their own, so its switches are checked here and not those of the
  // main program.
  const GLuint program = GetSkinnedModelShader().ShadowProgram();
  EXPECT_EQ(ProgramFlag(program, "u_UseInstanceBodyOrigin"), 0);
  EXPECT_EQ(ProgramFlag(program, "u_UsePoseBank"), 0);
}

TEST_F(InstancedScene, BadRunBoundsAndShadowCommandsAreRefused) {
  const CommandList list = Capture({Pose(0, 0.3f), Pose(0, 0.3f)});
  const CommandList shadows = Capture({Pose(0, 0.3f), Pose(0, 0.3f)}, RenderFlag::Shadow);
  PoseBankRuntime& runtime = GetPoseBankRuntime();
  // A run is given as begin and end with the end excluded, so 1, 1 holds no command, and 0, 3
  // reaches one past this list of two.
  EXPECT_FALSE(runtime.DrawInstanced(list, 1, 1)) << "empty run";
  EXPECT_FALSE(runtime.DrawInstanced(list, 0, 3)) << "end past the list";
  EXPECT_FALSE(runtime.DrawInstanced(shadows, 0, 2)) << "Shadow runs have their own draw";
  EXPECT_FALSE(runtime.DrawShadowInstanced(list, 2, 2)) << "empty shadow run";
}

TEST_F(InstancedScene, TableRowsSupplyBonesAndOriginsWithoutUploads) {
  const CommandList list = Capture({Pose(0, 0.3f), Pose(0.1f, -0.3f), Pose(-0.1f, 0.2f)});
  // The reference is drawn before any table exists, so it comes from the commands' own bones and
  // origins.
  const Image singles = SingleImage(list);
  GetPoseBankRuntime().BuildCrowdTables(list, nullptr);
  ASSERT_NE(GetCrowdTableState().valid, 0) << "three commands with rows make a table";

  ClearView();
  GetLegacyModelMetrics().Reset();
  // Taken after the table is built, so the uploads that building needs do not count against the
  // draw.
  const gl::DrawCounters before = gl::Counters();
  ASSERT_TRUE(GetPoseBankRuntime().DrawInstanced(list, 0, 3)) << "three is below CrowdBankMin, but rows make it drawable";
  EXPECT_EQ(gl::Counters().drawCalls - before.drawCalls, 1u);
  EXPECT_EQ(gl::Counters().bufData, before.bufData) << "no origin, light or bank upload";
  EXPECT_EQ(GetLegacyModelMetrics().boneUploads, 0u);
  EXPECT_EQ(GetPoseBankStats().bankDraws, 0u);
  EXPECT_TRUE(SameImage(ReadInstancedView(), singles));
  // The table is closed before the attribute check and must not stay valid for whatever draws
  // next.
  EndCrowdTable();
  EXPECT_TRUE(InstanceAttributesOff());
}

TEST_F(InstancedScene, BankRunHandsEveryInstanceToTheCasterCapture) {
  // Capture is switched on before the commands are made and drawn, so it is active for the whole
  // path.
  SetSkinCaptureActive(true);
  ASSERT_TRUE(IsShadowCaptureActive());
  const CommandList list = Capture({Pose(0, 0.3f), Pose(0.1f, -0.3f), Pose(-0.1f, 0.2f), Pose(0, -0.2f)});
  ASSERT_TRUE(GetPoseBankRuntime().DrawInstanced(list, 0, 4));
  const std::vector<ShadowCasterRecord>& casters = CapturedCasters();
  // The count must match before the loop indexes the records by instance.
  ASSERT_EQ(casters.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // Two palette entries per caster, one for each bone of the model.
    EXPECT_EQ(casters[k].paletteSize, 2);
    EXPECT_GE(casters[k].paletteStart, 0);
    // Compares by index, so the casters must also arrive in the order of the commands.
    EXPECT_FLOAT_EQ(casters[k].origin[0], list[k].bodyOrigin[0]);
    EXPECT_EQ(casters[k].originCount, 0);
    EXPECT_FALSE(casters[k].alphaTest) << "an RGB texture is not alpha-tested";
  }
}

}  // namespace
}  // namespace instanced_draws_test
}  // namespace qx::client::graphics
