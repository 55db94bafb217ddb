// The skinned-model GPU path end to end: programs, uploads, capture inside a
// model batch and the flushed image against the immediate path.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawing.h"
#include "assets/ModelManager.h"
#include "graphics/GL.h"
#include "renderer/LegacyModelMetrics.h"
#include "graphics/ModelColor.h"
#include "renderer/ModelEffectsOption.h"
#include "renderer/ModelGpuBuffers.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/ProjectionState.h"
#include "renderer/SkinnedModelShader.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/renderer/SkinnedModelScene.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::client::graphics {
namespace model_flush_test {
namespace {

namespace RenderFlag = assets::RenderFlag;

// SetUp loads a one-pixel texture under each number, so the colour of a pixel read back tells
// which model painted it.
constexpr int32_t kFlushRed = 7001;
constexpr int32_t kFlushGreen = 7002;

// A one-bone model of one mesh: a square covering the middle of the view.
struct FlushSquareModel {
  // The bone count has to agree with the bone array below, whose 12 floats are the model's whole
  // pose. They are three rows of four, so dx is bone[3] and dy is bone[7].
  explicit FlushSquareModel(int32_t texture = kFlushRed) {
    m.AddMesh(0, texture);
    m.AddSquare(0, -0.5f, -0.5f, 0.5f, 0.5f, 0.0f);
    m.model.NumBones = 1;
    m.model.Bones.resize(1);
  }
  test::MeshTestModel m;
  // Identity bone moved by (dx, dy).
  std::array<float, 12> bone{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
};

// Adds the two textures and a batched draw to the skinned-model scene. The backend, the texture
// folder and the log come from the base class.
class ModelGpuScene : public test::SkinnedModelScene {
 protected:
  void SetUp() override {
    SkinnedModelScene::SetUp();
    // The return leaves only this SetUp, so the check has to be repeated in each derived SetUp
    // that goes on to load textures.
    if (Unusable()) return;
    ASSERT_TRUE(test::LoadTestTexture(folder_, kFlushRed, 1, 1, 3, {200, 30, 30}));
    ASSERT_TRUE(test::LoadTestTexture(folder_, kFlushGreen, 1, 1, 3, {30, 200, 30}));
  }

  // Draws the model's mesh 0 inside a model batch through the backend.
  void DrawBatched(FlushSquareModel& s, int32_t flags = RenderFlag::Texture) {
    // The backend is registered just for this batch. Resetting the holder at the end keeps later
    // RenderMesh calls of the same test from reaching it.
    GetRender3DBackendHolder().SetBackend(&backend_);
    BeginModelBatch();
    backend_.TransformOnGpu(&s.m.model, s.bone.data(), false);
    assets::RenderMesh(s.m.model, 0, flags, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
    // Read before EndModelBatch, which does the drawing, so that a test can tell draws made during
    // capture from those of the flush.
    drawsWhileCapturing_ = gl::Counters().drawCalls;
    EndModelBatch();
    GetRender3DBackendHolder().SetBackend(nullptr);
  }

  // A reading of a running total, not a count for this batch: compare it with a reading taken just
  // before DrawBatched.
  uint64_t drawsWhileCapturing_ = 0;
};

TEST_F(ModelGpuScene, BothProgramsLinkWithThePoseBankAndTheLogSaysSo) {
  SkinnedModelShader& shader = GetSkinnedModelShader();
  EXPECT_NE(shader.MainProgram(), 0u);
  EXPECT_NE(shader.ShadowProgram(), 0u);
  EXPECT_TRUE(shader.HasPoseBank());
  EXPECT_TRUE(shader.HasPoseTable());
  EXPECT_TRUE(shader.HasPoseRecord());
  EXPECT_TRUE(shader.HasShadowPoseBank());
  EXPECT_TRUE(shader.HasInstanceLight());
  EXPECT_TRUE(backend_.IsReady()) << "enabled and linked";
  // GL reports -1 for a uniform the linked program does not have, so 0 is a valid location.
  EXPECT_GE(shader.MainLocations().uBones, 0);
  EXPECT_GE(shader.ShadowLocations().uBones, 0);
  const std::string log = Log();
  EXPECT_NE(log.find("[PoseBankInit] glew330=1 variantBytes="), std::string::npos) << log;
  EXPECT_EQ(log.find("variantBytes=0 "), std::string::npos) << log;
  EXPECT_NE(log.find("[PoseBankShadowInit] program="), std::string::npos) << log;
  EXPECT_EQ(log.find("mode=-1"), std::string::npos) << "every pose-bank uniform found: " << log;
}

TEST_F(ModelGpuScene, PoseBankSwitchesReportWhatTheProgramAllows) {
  SkinnedModelShader& shader = GetSkinnedModelShader();
  // 0 selects the main program, 1 the shadow program and -1 none. The switches answer for the
  // program in use at the moment of the call.
  shader.UseProgram(0);
  EXPECT_FALSE(shader.SetPoseBank(1, 0, -1)) << "enabling needs a stride";
  EXPECT_TRUE(shader.SetPoseBank(1, 8, -1));
  EXPECT_TRUE(shader.SetPoseBank(0, 0, 5)) << "disabling always works";
  EXPECT_TRUE(shader.SetUseRecord(1));
  EXPECT_TRUE(shader.SetUseRecord(0));
  shader.UseProgram(1);
  EXPECT_FALSE(shader.SetUseRecord(1)) << "the shadow program has no record input";
  // Switching off succeeds even where the input does not exist, so a caller can reset the switch
  // for either program without asking first.
  EXPECT_TRUE(shader.SetUseRecord(0));
  EXPECT_FALSE(shader.SetUseInstanceLight(1)) << "main program only";
  shader.UseProgram(-1);
  EXPECT_FALSE(shader.SetPoseBank(0, 0, -1)) << "no program in use";
}

TEST_F(ModelGpuScene, UploadMakesTheModelResidentWithOnePartPerMesh) {
  FlushSquareModel s;
  GetSkinnedModelShader().UploadModel(&s.m.model);
  // The states these tests meet are 0 after a release, 1 for loaded but not resident, 3 for
  // waiting in the upload queue and 4 for resident.
  EXPECT_EQ(s.m.model.GpuState, 4);
  const ModelGpuPart* part = GetModelMeshParts(&s.m.model, 0);
  // An ASSERT, because the next lines dereference the pointer.
  ASSERT_NE(part, nullptr);
  EXPECT_NE(part->vertexArray, 0u);
  // A square is two triangles of three corners each.
  EXPECT_EQ(part->indexCount, 6);
  EXPECT_TRUE(s.m.model.GpuMeshes[0].Vertices.empty()) << "CPU copy freed after upload";
  EXPECT_EQ(s.m.model.GpuMeshes[0].Bones.size(), 1u) << "the palette stays";
  // The model has mesh 0 only, so 1 is the first index past the end. Indices out of range on
  // either side give null.
  EXPECT_EQ(GetModelMeshParts(&s.m.model, 1), nullptr);
  EXPECT_EQ(GetModelMeshParts(&s.m.model, -1), nullptr);

  // The generation belongs to no single model, so it is compared with a reading taken right before
  // the release. The part pointer from above must not be used after that release, since looking up
  // the same mesh then gives null.
  const uint32_t generation = GpuBufferGeneration();
  EXPECT_EQ(ReleaseModelBuffers(&s.m.model), 1);
  EXPECT_EQ(GpuBufferGeneration(), generation + 1);
  EXPECT_EQ(GetModelMeshParts(&s.m.model, 0), nullptr);
}

TEST_F(ModelGpuScene, FailedUploadLeavesTheModelOnTheImmediatePath) {
  FlushSquareModel s;
  // The square has vertices 0 to 5. Only the last corner of its second triangle is spoilt, which
  // shows that one bad index is enough to refuse the whole model.
  s.m.model.Meshs[0].Triangles[1].VertexIndex[2] = 40;  // names no vertex
  GetSkinnedModelShader().UploadModel(&s.m.model);
  EXPECT_EQ(s.m.model.GpuState, 1) << "not resident";
  EXPECT_EQ(GetModelMeshParts(&s.m.model, 0), nullptr);
  EXPECT_EQ(GetModelGpuRegistry().Find(&s.m.model), nullptr);
  EXPECT_NE(Log().find("[UploadModel] upload failed"), std::string::npos);

  // Mesh drawing now takes the immediate path: nothing is captured.
  GetRender3DBackendHolder().SetBackend(&backend_);
  // With the backend registered and the batch open, the model's state is the one thing left that
  // keeps this draw out of the capture. The list is checked before EndModelBatch, because a flush
  // empties it.
  BeginModelBatch();
  assets::RenderMesh(s.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_TRUE(GetPoseBankRuntime().Commands().empty());
  EndModelBatch();
  GetRender3DBackendHolder().SetBackend(nullptr);
}

// What a driver out of memory leaves behind: a buffer without a store.
void FailingAllocation(GLenum target, GLsizeiptr, const void*, GLenum usage) {
  // A store of size 0 raises no GL error, so the failure shows only in the size of the buffer.
  glBufferData(target, 0, nullptr, usage);
}

// Installs the failing allocator for one scope. The destructor puts the normal one back by passing
// nullptr, also when a failed ASSERT leaves the test early, so later uploads are not affected.
struct FailingAllocationScope {
  FailingAllocationScope() { SetModelBufferAllocatorForTests(FailingAllocation); }
  ~FailingAllocationScope() { SetModelBufferAllocatorForTests(nullptr); }
};

// Counts overlapping matches too, because the search goes on one character after each hit: "aa" is
// found twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// A buffer the driver could not allocate once left the model marked resident,
// so its draws went to empty buffers and the model vanished.
TEST_F(ModelGpuScene, BufferTheDriverCannotAllocateLeavesTheModelOnTheImmediatePath) {
  FlushSquareModel immediate;
  assets::RenderMesh(immediate.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  const auto expected = ReadView();
  // Without the reset the first image could still be in the view, and a second draw that painted
  // nothing would pass the comparison.
  test::ResetMeshScene();

  FlushSquareModel s;
  {
    // The block ends before the draw and the second upload, so that the first upload alone meets
    // the failing allocator.
    FailingAllocationScope failing;
    GetSkinnedModelShader().UploadModel(&s.m.model);
  }
  EXPECT_EQ(s.m.model.GpuState, 1) << "not resident";
  EXPECT_EQ(GetModelGpuRegistry().Find(&s.m.model), nullptr) << "no half-made record";
  // One line per failed upload, however many buffers the upload asks for.
  EXPECT_EQ(Occurrences(Log(), "[UploadModel] upload failed"), 1u) << Log();

  DrawBatched(s);
  EXPECT_TRUE(GetPoseBankRuntime().Commands().empty());
  EXPECT_TRUE(SameView(ReadView(), expected)) << "drawn by the immediate path";

  // With memory back, the next upload makes it resident.
  GetSkinnedModelShader().UploadModel(&s.m.model);
  EXPECT_EQ(s.m.model.GpuState, 4);
  ReleaseModelBuffers(&s.m.model);
}

TEST_F(ModelGpuScene, MainSceneQueuesUploadsAndDrainsTwoPerCall) {
  // The upload queue takes model numbers, so these models have to live in the manager's table
  // instead of on the stack as in the other tests.
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  const int numbers[3] = {11001, 11002, 11003};
  std::vector<test::MeshTestModel> sources(3);
  for (int i = 0; i < 3; ++i) {
    assets::BMD* model = manager.TableRecord(numbers[i]);
    ASSERT_NE(model, nullptr);
    // The record may hold data from earlier use, so it is emptied before the test mesh goes in.
    model->Release();
    model->Meshs.clear();
    sources[static_cast<size_t>(i)].AddMesh(0, kFlushRed);
    sources[static_cast<size_t>(i)].AddSquare(0, 0, 0, 1, 1, 0);
    // Only the meshes move into the table record. The counts, the loaded mark and the GPU state do
    // not come with them and are set by hand below.
    model->Meshs = std::move(sources[static_cast<size_t>(i)].model.Meshs);
    model->NumMeshs = 1;
    model->NumBones = 1;
    model->Loaded = true;
    // State 1 is the starting point for queueing; QueueModelUpload takes the model from here to 3.
    model->GpuState = 1;
  }
  CurrentSceneId = kSceneMainGame;
  SkinnedModelShader& shader = GetSkinnedModelShader();
  for (int n : numbers) shader.QueueModelUpload(n);
  shader.QueueModelUpload(numbers[0]);  // already queued: state 3
  EXPECT_EQ(shader.QueuedModels(), 3u);
  EXPECT_EQ(manager.TableRecord(numbers[0])->GpuState, 3);

  // The state changes while the number stays in the queue, so the drain has to look at the model's
  // state again when it reaches the entry.
  manager.TableRecord(numbers[1])->GpuState = 0;  // released while queued
  // The first call uploads 11001 and drops 11002, which uses up its two entries. 11003 therefore
  // stays at state 3 until the second call.
  shader.ProcessUploadQueue();
  EXPECT_EQ(manager.TableRecord(numbers[0])->GpuState, 4);
  EXPECT_EQ(manager.TableRecord(numbers[1])->GpuState, 0) << "dropped, but counted towards the two";
  EXPECT_EQ(manager.TableRecord(numbers[2])->GpuState, 3);
  shader.ProcessUploadQueue();
  EXPECT_EQ(manager.TableRecord(numbers[2])->GpuState, 4);
  shader.QueueModelUpload(numbers[2]);
  EXPECT_EQ(shader.QueuedModels(), 0u) << "a resident model is not queued again";

  // The table outlives this test, so both the GPU buffers and the records are given up here. The
  // buffers go first, while the record they belong to is still filled.
  for (int n : numbers) {
    ReleaseModelBuffers(manager.TableRecord(n));
    manager.TableRecord(n)->Release();
  }
}

TEST_F(ModelGpuScene, BatchedDrawIsCapturedAndFlushedToTheImmediateImage) {
  FlushSquareModel immediate;
  assets::RenderMesh(immediate.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  const auto expected = ReadView();
  // If the reference were empty, a flush that drew nothing would match it, so the red pixel at
  // column 8, row 8 is asserted before anything is compared.
  ASSERT_TRUE(test::PixelNear(expected[8 * test::kViewSize + 8], 200, 30, 30)) << "the immediate path drew";

  test::ResetMeshScene();
  FlushSquareModel s;
  GetSkinnedModelShader().UploadModel(&s.m.model);
  ASSERT_EQ(s.m.model.GpuState, 4);
  // Taken after the immediate draw and the upload, because the counter keeps running and only the
  // difference belongs to the batch.
  const uint64_t before = gl::Counters().drawCalls;
  DrawBatched(s);
  EXPECT_EQ(drawsWhileCapturing_, before) << "no GL draw while the batch is open";
  EXPECT_EQ(gl::Counters().drawCalls, before + 1) << "one draw at the end of the batch";
  EXPECT_TRUE(SameView(ReadView(), expected));
  ReleaseModelBuffers(&s.m.model);
}

// ---- The flushed image against the immediate one ---------------------------

constexpr int32_t kFlushPattern = 7003;
// Side of the square view in pixels, shared by viewport, projection and readback, which must
// agree. The view has 64 * 64 = 4096 pixels.
constexpr int kPosedView = 64;

// Two squares on two posed bones and a strip whose corners hang on both, so
// the skinning of either path shows in the image; a 4x4 patterned texture, so
// texture coordinates show too.
struct TwoBoneModel {
  TwoBoneModel() {
    m.AddMesh(0, kFlushPattern);
    m.AddSquare(0, -0.6f, -0.6f, 0.6f, 0.6f, 0.0f);   // bone 0
    m.AddSquare(0, -0.5f, -0.5f, 0.5f, 0.5f, 0.0f);   // bone 1
    m.AddSquare(0, 0.55f, -0.1f, 0.95f, 0.3f, 0.0f);  // right edge on bone 0, left edge on bone 1
    assets::ModelMesh& mesh = m.model.Meshs[0];
    // Each AddSquare appends six vertices, so the squares own 0 to 5, 6 to 11 and 12 to 17. The
    // left edge of the strip takes three of its six, since a corner shared by both triangles is
    // stored once for each.
    for (size_t v = 6; v < 12; ++v) mesh.Vertices[v].BoneIndex = 1;
    for (size_t v : {12u, 15u, 17u}) mesh.Vertices[v].BoneIndex = 1;  // the corners at x = 0.55
    m.model.NumBones = 2;
    m.model.Bones.resize(2);
  }
  test::MeshTestModel m;
};

// Bone 0 turned about z and moved left; bone 1 tilted about x (so its square
// recedes in depth) and moved right and back.
void PoseTwoBones(client::Matrix34* bones) {
  const float a = 0.35f;
  const float b = 0.6f;
  // Each row here is a 3x4 matrix written row by row, with the translation in every fourth value:
  // (-0.55, 0.15, 0) for bone 0 and (0.7, -0.25, -0.6) for bone 1.
  const float pose[2][12] = {
      {std::cos(a), -std::sin(a), 0.0f, -0.55f, std::sin(a), std::cos(a), 0.0f, 0.15f, 0.0f, 0.0f, 1.0f, 0.0f},
      {1.0f, 0.0f, 0.0f, 0.7f, 0.0f, std::cos(b), -std::sin(b), -0.25f, 0.0f, std::sin(b), std::cos(b), -0.6f},
  };
  // Copies 24 floats, so the caller must pass room for two matrices, and Matrix34 must be 12
  // floats without padding.
  std::memcpy(bones, pose, sizeof(pose));
}

// A perspective camera four units back, turned a little about y, given to
// both the fixed-function stacks (immediate path) and the projection state
// (the skinned programs).
class PerspectiveCamera {
 public:
  PerspectiveCamera() {
    ProjectionState state;
    MakePerspectiveProjectionState(state, 0, 0, kPosedView, kPosedView, 50.0f, 0.5f, 50.0f);
    const float turn = 0.3f;
    // Written column by column, as glLoadMatrixf expects, so the translation is in the last four
    // values. This is the other way round from the bone matrices above.
    const float view[16] = {std::cos(turn), 0.0f, -std::sin(turn), 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                            std::sin(turn), 0.0f, std::cos(turn),  0.0f, 0.0f, 0.0f, -4.0f, 1.0f};
    std::memcpy(state.view, view, sizeof(view));
    // Has to follow the change of the view. Otherwise the product would lack the turn and the
    // distance, and the skinned programs would see another camera than the fixed-function stacks.
    MultiplyMatrix(state.viewProjection, state.projection, state.view);
    PushProjectionState(state);
    glViewport(0, 0, kPosedView, kPosedView);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(state.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(state.view);
  }
  ~PerspectiveCamera() {
    // Takes back the one push of the constructor and sets both matrix stacks to identity instead
    // of to their former contents. The model-view stack is left as the current one.
    PopProjectionState();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  // A copy would pop the projection state a second time.
  PerspectiveCamera(const PerspectiveCamera&) = delete;
  PerspectiveCamera& operator=(const PerspectiveCamera&) = delete;
};

std::vector<std::array<int, 4>> ReadPosedView() {
  std::vector<uint8_t> bytes(static_cast<size_t>(kPosedView) * kPosedView * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL returns the bottom row first, so pixel i is in column i % 64 of row i / 64, counted from
  // below.
  glReadPixels(0, 0, kPosedView, kPosedView, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  std::vector<std::array<int, 4>> pixels(static_cast<size_t>(kPosedView) * kPosedView);
  for (size_t i = 0; i < pixels.size(); ++i) {
    for (size_t c = 0; c < 4; ++c) pixels[i][c] = bytes[i * 4 + c];
  }
  return pixels;
}

struct PosedDrawCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  std::string name;
  int32_t flags;
  float alpha;
  std::array<float, 3> tint;
};

// GoogleTest finds this function by the argument's type. Without it a failure would show the
// parameter as raw bytes.
void PrintTo(const PosedDrawCase& c, std::ostream* os) { *os << c.name; }

// Draws one posed model under the render state of the parameter, on either path and with the same
// camera, so that the two images can be compared directly.
class PosedFlushTest : public ModelGpuScene, public ::testing::WithParamInterface<PosedDrawCase> {
 protected:
  // Grey, because the result of a translucent or additive draw depends on what lies behind it and
  // a black background would hide part of that.
  static constexpr float kBackground = 0.25f;

  void SetUp() override {
    ModelGpuScene::SetUp();
    if (Unusable()) return;
    ASSERT_TRUE(test::LoadTestTexture(folder_, kFlushPattern, 4, 4, 3, test::PatternPixels(4, 4, 3)));
  }

  // Poses, tints and draws the model through Transform and RenderMesh; with
  // the backend registered and the model resident that is the model batch's
  // capture and flush, otherwise the immediate path.
  std::vector<std::array<int, 4>> Draw(TwoBoneModel& s, bool batched) {
    const PosedDrawCase& c = GetParam();
    test::ResetMeshScene(kBackground);
    // Lives until Draw returns. The pixels of the return statement are read before its destructor
    // resets the matrices.
    PerspectiveCamera camera;
    glClear(GL_COLOR_BUFFER_BIT);
    s.m.model.SetBodyLight(c.tint[0], c.tint[1], c.tint[2]);
    client::Matrix34 bones[2];
    PoseTwoBones(bones);
    const float boxMin[3] = {-2, -2, -2};
    const float boxMax[3] = {2, 2, 2};
    assets::OrientedBox box;
    // The batch opens before the colour, the pose and the mesh are handed over, since what is set
    // earlier would go to the immediate path and not into the captured command.
    if (batched) {
      GetRender3DBackendHolder().SetBackend(&backend_);
      BeginModelBatch();
    }
    // As a caller does: the tint and opacity through the model colour call,
    // which is the GL colour on the immediate path and the batch colour while
    // a batch captures.
    ModelColor4f(c.tint[0], c.tint[1], c.tint[2], c.alpha < assets::kOpaqueAlpha ? c.alpha : 1.0f);
    assets::Transform(s.m.model, bones, boxMin, boxMax, box, false, 1.0f);
    assets::RenderMesh(s.m.model, 0, c.flags, c.alpha, -1, 1.0f, 0.0f, 0.0f, -1);
    if (batched) {
      // Counted before EndModelBatch, because the flush empties the list.
      capturedCommands_ = GetPoseBankRuntime().Commands().size();
      EndModelBatch();
      GetRender3DBackendHolder().SetBackend(nullptr);
    }
    return ReadPosedView();
  }

  // Set by batched draws only. It guards against equal images that come from both draws having
  // taken the immediate path.
  size_t capturedCommands_ = 0;
};

TEST_P(PosedFlushTest, FlushedImageEqualsTheImmediateImagePixelByPixel) {
  TwoBoneModel immediate;
  const auto expected = Draw(immediate, false);
  // 0.25 * 255 + 0.5 = 64.25, cut to 64.
  const int background = static_cast<int>(kBackground * 255.0f + 0.5f);
  size_t covered = 0;
  for (const auto& pixel : expected) {
    if (!test::PixelNear(pixel, background, background, background, 2)) ++covered;
  }
  // Two empty images would be equal as well, so the comparison below means something only if the
  // reference covers enough of the view.
  ASSERT_GT(covered, 400u) << "the immediate path drew the posed model large enough to compare";

  TwoBoneModel gpu;
  // Only this second model is uploaded; the first stays off the GPU and serves as the reference.
  GetSkinnedModelShader().UploadModel(&gpu.m.model);
  ASSERT_EQ(gpu.m.model.GpuState, 4);
  const auto got = Draw(gpu, true);
  EXPECT_EQ(capturedCommands_, 1u) << "the draw went through the capture";
  size_t differing = 0;
  std::string first;
  for (size_t i = 0; i < got.size(); ++i) {
    // The two paths compute skinning and colour in different places and may round differently, so
    // each colour channel may be off by 6. Alpha is not compared.
    const ::testing::AssertionResult near = test::PixelNear(got[i], expected[i][0], expected[i][1], expected[i][2], 6);
    if (near) continue;
    // Counts every mismatch but describes only the first, with its column and row: i = 130 gives
    // 2,2, from 130 % 64 and 130 / 64.
    if (differing++ == 0) first = std::string(near.message()) + " at " + std::to_string(i % kPosedView) + "," +
                                  std::to_string(i / kPosedView);
  }
  EXPECT_EQ(differing, 0u) << "of " << covered << " covered pixels; first: " << first;
  ReleaseModelBuffers(&gpu.m.model);
}

// Varies what the captured command must carry over from the immediate state: tint, opacity and the
// Bright flag. The tints have three different channels, so a swapped or lost channel changes the
// image.
INSTANTIATE_TEST_SUITE_P(
    States, PosedFlushTest,
    ::testing::Values(PosedDrawCase{"Opaque", RenderFlag::Texture, 1.0f, {1.0f, 1.0f, 1.0f}},
                      PosedDrawCase{"Tinted", RenderFlag::Texture, 1.0f, {1.0f, 0.55f, 0.25f}},
                      PosedDrawCase{"Translucent", RenderFlag::Texture, 0.5f, {1.0f, 1.0f, 1.0f}},
                      PosedDrawCase{"TintedTranslucent", RenderFlag::Texture, 0.6f, {0.4f, 0.8f, 1.0f}},
                      PosedDrawCase{"Bright", RenderFlag::Texture | RenderFlag::Bright, 1.0f, {0.8f, 0.6f, 1.0f}},
                      PosedDrawCase{"BrightFaded", RenderFlag::Texture | RenderFlag::Bright, 0.5f, {1.0f, 1.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<PosedDrawCase>& param) { return param.param.name; });

TEST_F(ModelGpuScene, BoneMatricesMoveTheMeshOnTheGpu) {
  FlushSquareModel s;
  GetSkinnedModelShader().UploadModel(&s.m.model);
  // Moves the square from x -0.5..0.5 to 0..1. The mesh was uploaded before this change, so the
  // shift can come only from the matrix handed over at the draw.
  s.bone[3] = 0.5f;  // x translation of the only bone
  DrawBatched(s);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(14, 8), 200, 30, 30)) << "moved right";
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(2, 8), 0, 0, 0)) << "left side uncovered";
  ReleaseModelBuffers(&s.m.model);
}

TEST_F(ModelGpuScene, ReducedEffectsDropBrightDrawsAtCapture) {
  ModelEffectsOption option;
  option.windowPresent = true;
  option.renderLevel = 0;
  // Must be set before the first SubmitModel, since the option is applied while capturing and not
  // at the flush.
  SetModelEffectsOption(option);
  FlushSquareModel s;
  GetSkinnedModelShader().UploadModel(&s.m.model);
  PoseBankRuntime& runtime = GetPoseBankRuntime();
  runtime.BeginCapture();
  runtime.TransformOnGpu(&s.m.model, s.bone.data(), 0);
  runtime.SubmitModel(&s.m.model, 0, RenderFlag::Texture | RenderFlag::Bright, 1.0f, -1, 1.0f, 0, 0, -1);
  EXPECT_TRUE(runtime.Commands().empty());
  // A pruned draw leaves no command behind, so this counter is its only trace.
  EXPECT_EQ(GetLegacyModelMetrics().pruned, 1u);
  // The same mesh and pose without Bright is captured, which shows that the flag alone got the
  // first draw dropped.
  runtime.SubmitModel(&s.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
  EXPECT_EQ(runtime.Commands().size(), 1u);
  runtime.Flush();
  runtime.EndCapture();
  ReleaseModelBuffers(&s.m.model);
}

// The flush sorts adjacent opaque candidates together, so the three draws of
// the red model meet: they are either one instanced call or one draw and two
// culled repeats. Either way the red model is painted by one call.
TEST_F(ModelGpuScene, RepeatsOfTheCommandJustDrawnAreNotPaintedAgain) {
  FlushSquareModel a;
  FlushSquareModel b(kFlushGreen);
  b.bone[3] = 4.0f;  // the green square lies outside the view
  GetSkinnedModelShader().UploadModel(&a.m.model);
  GetSkinnedModelShader().UploadModel(&b.m.model);
  PoseBankRuntime& runtime = GetPoseBankRuntime();
  runtime.BeginCapture();
  // The pose handed over here serves both SubmitModel calls that follow, up to the next
  // TransformOnGpu.
  runtime.TransformOnGpu(&a.m.model, a.bone.data(), 0);
  runtime.SubmitModel(&a.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
  runtime.SubmitModel(&a.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
  runtime.TransformOnGpu(&b.m.model, b.bone.data(), 0);
  runtime.SubmitModel(&b.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
  // The red pose is handed over again after the green one, so seeing this draw as a repeat has to
  // rest on equal contents.
  runtime.TransformOnGpu(&a.m.model, a.bone.data(), 0);
  runtime.SubmitModel(&a.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
  ASSERT_EQ(runtime.Commands().size(), 4u);
  const uint64_t before = gl::Counters().drawCalls;
  runtime.Flush();
  runtime.EndCapture();
  // Four commands end in two draws, one for red and one for green. The green square still costs
  // its call although it lies outside the view.
  EXPECT_EQ(gl::Counters().drawCalls - before, 2u) << GetLegacyModelMetrics().drawCalls << " " << GetLegacyModelMetrics().culled;
  EXPECT_TRUE(runtime.Commands().empty());
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(8, 8), 200, 30, 30));
  ReleaseModelBuffers(&a.m.model);
  ReleaseModelBuffers(&b.m.model);
}

TEST_F(ModelGpuScene, PaletteOfMoreThan128BonesIsNotDrawn) {
  // 128 is the largest palette that is drawn and 129 the first that is refused.
  for (int bones : {128, 129}) {
    FlushSquareModel s;
    s.m.model.NumBones = static_cast<int16_t>(bones);
    s.m.model.Bones.resize(static_cast<size_t>(bones));
    // One vertex per bone, so the mesh palette has that many entries.
    assets::ModelMesh& mesh = s.m.model.Meshs[0];
    // These vertices belong to no triangle, so the shape stays as it was. Bone 0 is already used
    // by the square and adds no second entry, which keeps the palette at exactly this many bones.
    for (int i = 0; i < bones; ++i) mesh.Vertices.push_back({static_cast<int16_t>(i), {0, 0, 0}});
    mesh.NumVertices = static_cast<int16_t>(mesh.Vertices.size());
    GetSkinnedModelShader().UploadModel(&s.m.model);
    ASSERT_EQ(s.m.model.GpuMeshes[0].Bones.size(), static_cast<size_t>(bones));
    std::vector<float> matrices(static_cast<size_t>(bones) * 12, 0.0f);
    for (int i = 0; i < bones; ++i) {
      // Floats 0, 5 and 10 of each group of 12 are the diagonal of a 3x4 matrix, so each bone gets
      // the identity.
      matrices[static_cast<size_t>(i) * 12 + 0] = matrices[static_cast<size_t>(i) * 12 + 5] =
          matrices[static_cast<size_t>(i) * 12 + 10] = 1.0f;
    }
    PoseBankRuntime& runtime = GetPoseBankRuntime();
    runtime.BeginCapture();
    runtime.TransformOnGpu(&s.m.model, matrices.data(), 0);
    runtime.SubmitModel(&s.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
    // The capture takes both sizes. The limit is applied afterwards, by the eligibility check.
    ASSERT_EQ(runtime.Commands().size(), 1u);
    const bool eligible = CheckDrawEligibility(runtime, runtime.Commands()[0], runtime.Commands()[0].renderState);
    EXPECT_EQ(eligible, bones == 128) << bones << " bones";
    runtime.Flush();
    runtime.EndCapture();
    ReleaseModelBuffers(&s.m.model);
  }
  // The single drop belongs to the round with 129 bones.
  EXPECT_EQ(GetLegacyModelMetrics().dropped, 1u);
}

TEST_F(ModelGpuScene, MeshesOfOneHandOverShareSnapshotAndHash) {
  FlushSquareModel s;
  s.m.AddMesh(0, kFlushRed);
  s.m.AddSquare(1, 0, 0, 1, 1, 0);
  GetSkinnedModelShader().UploadModel(&s.m.model);
  PoseBankRuntime& runtime = GetPoseBankRuntime();
  runtime.BeginCapture();
  runtime.TransformOnGpu(&s.m.model, s.bone.data(), 0);
  runtime.SubmitModel(&s.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
  runtime.SubmitModel(&s.m.model, 1, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
  // A second hand-over with the bone moved by 0.25, so the third command must not share the
  // snapshot of the first two.
  std::array<float, 12> other = s.bone;
  other[3] = 0.25f;
  runtime.TransformOnGpu(&s.m.model, other.data(), 0);
  runtime.SubmitModel(&s.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
  // A copy, so that the hashes are written into this list and not into the runtime's own commands.
  // The copied commands still point to the same snapshots.
  std::vector<render3d::ModelDrawCommand> list = runtime.Commands();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].boneSnapshot.get(), list[1].boneSnapshot.get());
  EXPECT_NE(list[0].boneSnapshot.get(), list[2].boneSnapshot.get());
  EXPECT_EQ(list[0].boneCount, 1);
  // The pose hashes are compared only after this call, which fills them in for the whole list.
  HashDeferredPoses(list);
  EXPECT_EQ(list[0].poseHash, list[1].poseHash);
  EXPECT_NE(list[0].poseHash, list[2].poseHash);
  // One bone is 12 floats. Equality with a hash of the source array shows that the snapshot holds
  // the pose as it was handed over.
  EXPECT_EQ(list[0].poseHash, HashPose(s.bone.data(), 12));
  // Lets go of the copies' hold on the snapshots before the runtime flushes its own commands.
  list.clear();
  runtime.Flush();
  runtime.EndCapture();
  ReleaseModelBuffers(&s.m.model);
}

}  // namespace
}  // namespace model_flush_test
}  // namespace qx::client::graphics
