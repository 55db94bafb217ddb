// Multi-draw-indirect crowds: the shared buffers and their lifecycle, meshes
// copied into them on the GPU, and crowd runs of several meshes drawn by one
// call to the image of the single draws.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "assets/MeshDrawing.h"
#include "renderer/CrowdExpandedDraw.h"
#include "renderer/CrowdMDI.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/CrowdTable.h"
#include "graphics/GL.h"
#include "renderer/LegacyModelMetrics.h"
#include "renderer/ModelEffectsOption.h"
#include "renderer/ModelGpuBuffers.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "renderer/PoseBankBuffer.h"
#include "renderer/PoseBankRuntime.h"
#include "renderer/SkinnedModelShader.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/renderer/SkinnedModelScene.h"

namespace qx::client::graphics {
namespace crowd_mdi_test {
namespace {

namespace RenderFlag = assets::RenderFlag;
using render3d::ModelDrawCommand;

// The two textures differ only in which channel is 200, so red and green squares are easy to tell
// apart in the image, and a run using one cannot share a draw call with a run using the other.
constexpr int32_t kRed = 7101;
constexpr int32_t kGreen = 7102;
// Both log lines are matched whole, line ending included, so a change of wording or of the shared
// buffer limits shows up in the counts of the InitCrowdMDI tests.
constexpr const char* kUnavailableLine = "[CrowdMDI] indisponivel (OpenGL sem multi-draw indirect)\r\n";
constexpr const char* kOnLine = "[CrowdMDI] ligado vertices=1048576 indices=3145728\r\n";

// Counts matches that do not overlap, because each search resumes after the whole previous match.
// The part must not be empty: the position would then stop advancing and the loop would not end.
size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A one-bone model with one square mesh of half size half around the origin.
struct SquareModel {
  // The bone count and the bone array are set together and match the single 12-float matrix that
  // Capture passes as the pose.
  SquareModel(int32_t texture, float half) {
    m.AddMesh(0, texture);
    m.AddSquare(0, -half, -half, half, half, 0.0f);
    m.model.NumBones = 1;
    m.model.Bones.resize(1);
  }
  // Releases only what the registry still holds, since a test may never upload the model or may
  // release it itself, as the buffer release test does with its second model. Models are locals of
  // the test body, so this runs before TearDown, while the GL context still exists.
  ~SquareModel() {
    if (GetModelGpuRegistry().Find(&m.model) != nullptr) ReleaseModelBuffers(&m.model);
  }
  // The registry looks models up by address, so a copy would be an unregistered model with
  // different buffers from the one that was uploaded.
  SquareModel(const SquareModel&) = delete;
  SquareModel& operator=(const SquareModel&) = delete;
  // Meant to be read after Upload. Its vertexBuffer and indexBuffer are the model's own, not the
  // shared crowd buffers.
  const ModelGpuPart* Part() const { return GetModelMeshParts(&m.model, 0); }
  test::MeshTestModel m;
};

// Identity bone moved by (dx, dy).
std::array<float, 12> Moved(float dx, float dy) { return {1, 0, 0, dx, 0, 1, 0, dy, 0, 0, 1, 0}; }

// Offset and size are in bytes. The copy-read target keeps the readback away from the vertex and
// index bindings that draws use. The read returns the result of GL commands issued earlier, so a
// GPU copy made just before needs no explicit wait.
std::vector<uint8_t> ReadBuffer(GLuint buffer, size_t offset, size_t bytes) {
  std::vector<uint8_t> data(bytes);
  gl::BindBuffer(GL_COPY_READ_BUFFER, buffer);
  glGetBufferSubData(GL_COPY_READ_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data.data());
  gl::BindBuffer(GL_COPY_READ_BUFFER, 0);
  return data;
}

// Asks GL for the allocated size instead of trusting the state's own capacity fields, so the tests
// compare against what the driver really holds.
GLint BufferSize(GLuint buffer) {
  GLint size = 0;
  gl::BindBuffer(GL_COPY_READ_BUFFER, buffer);
  glGetBufferParameteriv(GL_COPY_READ_BUFFER, GL_BUFFER_SIZE, &size);
  gl::BindBuffer(GL_COPY_READ_BUFFER, 0);
  return size;
}

class CrowdMDIScene : public test::SkinnedModelScene {
 protected:
  void SetUp() override {
    SkinnedModelScene::SetUp();
    // Without a usable context the GL calls below cannot run, so setup stops here.
    if (Unusable()) return;
    ASSERT_TRUE(test::LoadTestTexture(folder_, kRed, 1, 1, 3, {200, 30, 30}));
    ASSERT_TRUE(test::LoadTestTexture(folder_, kGreen, 1, 1, 3, {30, 200, 30}));
    // The keys are handed over by address, which lets a test change keys_ after SetUp and have the
    // next InitCrowdMDI see it.
    SetCrowdSwitchKeysForTests(&keys_);
    // These hold the indirect and base-instance calls; the small meshes'
    // copies are switched on where a test looks at them.
    SetCrowdExpandMeshLimitForTests(0);
    // Checked before the switches are worked out, because they depend on the shader as well as on
    // the keys.
    ASSERT_TRUE(GetSkinnedModelShader().HasPoseRecord()) << "the main program reads the record attribute";
    SetCurrentCrowdSwitches(EffectiveCrowdSwitches(keys_, GetSkinnedModelShader()));
  }
  void TearDown() override {
    // The limit lives outside the fixture, so the 0 from SetUp would carry over into later tests.
    // The copy tests set the same -1 themselves to let small meshes be copied.
    SetCrowdExpandMeshLimitForTests(-1);
    SkinnedModelScene::TearDown();
  }

  // Has to run before Part or Capture is used on the model. It returns void because a fatal gtest
  // assertion needs that; a failure leaves this helper and not the calling test.
  void Upload(SquareModel& model) {
    GetSkinnedModelShader().UploadModel(&model.m.model);
    ASSERT_EQ(model.m.model.GpuState, 4);
  }

  // One textured command of the model's mesh with its own pose, captured the
  // way the mesh renderer hands it over.
  void Capture(std::vector<ModelDrawCommand>& list, SquareModel& model, const std::array<float, 12>& bone) {
    // Each call opens and closes its own capture and adds one command to the caller's list, so a
    // list can mix models and poses freely. Consecutive calls with the same model later form one
    // run.
    PoseBankRuntime& runtime = GetPoseBankRuntime();
    runtime.BeginCapture();
    runtime.TransformOnGpu(&model.m.model, bone.data(), 0);
    runtime.SubmitModel(&model.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
    ASSERT_FALSE(runtime.Commands().empty());
    // The command is copied out before the capture ends, so the list does not depend on the
    // runtime keeping it.
    list.push_back(runtime.Commands().back());
    runtime.EndCapture();
  }
  // The model uploaded and captured twice, on opposite corners of the view.
  std::vector<ModelDrawCommand> UploadAndCaptureTwice(SquareModel& model) {
    // With a half size of 0.25 the squares cover -0.75 to -0.25 and 0.25 to 0.75 on both axes.
    // They do not overlap, so the order they are painted in cannot change the image.
    Upload(model);
    std::vector<ModelDrawCommand> list;
    Capture(list, model, Moved(-0.5f, -0.5f));
    Capture(list, model, Moved(0.5f, 0.5f));
    FinishCapture(list);
    return list;
  }
  // Drops the runtime's own copy of the captured commands without drawing.
  void FinishCapture(std::vector<ModelDrawCommand>& list) {
    // Call once, after the last Capture and before the list is drawn or a table is built from it.
    // The hashing works on the caller's list, which is why it can follow the reset of the runtime.
    GetPoseBankRuntime().ResetForTests();
    HashDeferredPoses(list);
  }

  // What the single draws paint for the list, on a cleared view.
  std::vector<std::array<int, 4>> SingleDrawImage(const std::vector<ModelDrawCommand>& list) {
    // Gives the reference image for the crowd draws. Callers clear the scene again afterwards,
    // otherwise these squares would still be in the view and hide a crowd draw that painted
    // nothing. EXPECT is used because the function returns a value.
    test::ResetMeshScene();
    for (const ModelDrawCommand& c : list) EXPECT_TRUE(GetPoseBankRuntime().DrawSingle(c));
    GetPoseBankRuntime().ResetBoundState();
    return ReadView();
  }

  // Builds the crowd table for the list; false when the table is not real yet.
  bool BuildTable(const std::vector<ModelDrawCommand>& list) {
    // The list must already be hashed by FinishCapture. Only the row of command 0 is looked up
    // here; the drawing tests rely on the returned command index to show that the others had
    // theirs.
    GetPoseBankRuntime().BuildCrowdTables(list, nullptr);
    return GetCrowdTableState().valid != 0 && HasCrowdTableRow(list, 0);
  }

  // Its address is registered in SetUp, so it is a fixture member and not a local there.
  CrowdSwitchKeys keys_;
};

// ---------------------------------------------------------------------------
// InitCrowdMDI

TEST_F(CrowdMDIScene, DriverWithoutIndirectEntryPointsIsToldOnceAndStaysOff) {
  SetCrowdMDIEntryPointsMissingForTests(true);
  EXPECT_FALSE(InitCrowdMDI(10));
  EXPECT_EQ(GetCrowdMDIState().unavailable, 1);
  EXPECT_EQ(GetCrowdMDIState().vertexArray, 0u);
  // The entry points are back before the second attempt, so its failure can only come from the
  // remembered unavailable state and not from a new probe.
  SetCrowdMDIEntryPointsMissingForTests(false);
  EXPECT_FALSE(InitCrowdMDI(10)) << "off for the rest of the context";
  const std::string log = Log();
  EXPECT_EQ(CountOf(log, kUnavailableLine), 1u) << log;
  EXPECT_EQ(CountOf(log, "[CrowdMDI] ligado"), 0u) << log;
}

TEST_F(CrowdMDIScene, FirstInitCreatesTheSharedBuffersOnceAndSaysSo) {
  ASSERT_TRUE(InitCrowdMDI(10));
  // This is a reference to the live state, so the checks after the second InitCrowdMDI see
  // whatever that call changed.
  const CrowdMDIState& state = GetCrowdMDIState();
  EXPECT_NE(state.vertexArray, 0u);
  EXPECT_NE(state.indirectBuffer, 0u);
  // 1048576 vertices of 36 bytes make 37748736 bytes, and 3145728 indices of 4 bytes make
  // 12582912. These are the counts named in the log line.
  EXPECT_EQ(BufferSize(state.vertexBuffer), 37748736);
  EXPECT_EQ(BufferSize(state.indexBuffer), 12582912);
  EXPECT_EQ(state.generation, GpuBufferGeneration());
  // Kept by value, because the reference above would follow a newly created vertex array and the
  // comparison would pass regardless.
  const GLuint vertexArray = state.vertexArray;
  ASSERT_TRUE(InitCrowdMDI(10));
  EXPECT_EQ(state.vertexArray, vertexArray) << "created once per context";
  EXPECT_EQ(CountOf(Log(), kOnLine), 1u) << Log();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CrowdMDIScene, SwitchOffMeansNoBuffersAndNoLogLine) {
  // Changed before the first InitCrowdMDI, so there are no buffers from an earlier call that could
  // mask the result.
  keys_.crowdMDI = false;
  EXPECT_FALSE(InitCrowdMDI(10));
  EXPECT_EQ(GetCrowdMDIState().vertexArray, 0u);
  EXPECT_EQ(Log().find("[CrowdMDI]"), std::string::npos) << Log();
}

TEST_F(CrowdMDIScene, RecordBufferGrowsByDoublingFrom8192AndHoldsTheIdentity) {
  struct Case {
    const char* name;
    uint32_t before;  // commands of an earlier flush, 0 for none
    uint32_t commands;
    uint32_t capacity;
  };
  const Case cases[] = {
      {"a small flush starts at 8192", 0, 100, 8192},
      {"exactly 8192 needs no doubling", 0, 8192, 8192},
      {"one more doubles once", 0, 8193, 16384},
      {"20000 commands double twice", 0, 20000, 32768},
      {"growth starts from what is there", 8192, 20000, 32768},
      {"a smaller flush keeps the larger buffer", 20000, 50, 32768},
  };
  for (const Case& c : cases) {
    // Every case starts without a record buffer; otherwise the capacity reached by one case would
    // carry into the next.
    ResetCrowdMDIForTests();
    if (c.before != 0) {
      ASSERT_TRUE(InitCrowdMDI(c.before)) << c.name;
    }
    ASSERT_TRUE(InitCrowdMDI(c.commands)) << c.name;
    const CrowdMDIState& state = GetCrowdMDIState();
    EXPECT_EQ(state.recordCapacity, c.capacity) << c.name;
    // Each entry is a 4-byte unsigned integer, so the first case expects 8192 * 4 = 32768 bytes.
    EXPECT_EQ(BufferSize(state.recordBuffer), static_cast<GLint>(c.capacity * 4)) << c.name;
    // The last entry shows that the identity was written up to the new end and not just over the
    // old part. At capacity 16384 it is entry 16383, at byte 65532, the final four bytes of the
    // buffer.
    const uint32_t last = c.capacity - 1;
    std::vector<uint8_t> words = ReadBuffer(state.recordBuffer, 0, 8);
    uint32_t entry[2] = {};
    std::memcpy(entry, words.data(), sizeof(entry));
    EXPECT_EQ(entry[0], 0u) << c.name;
    EXPECT_EQ(entry[1], 1u) << c.name;
    words = ReadBuffer(state.recordBuffer, static_cast<size_t>(last) * 4, 4);
    std::memcpy(entry, words.data(), 4);
    EXPECT_EQ(entry[0], last) << c.name << ": entry k holds k";
  }
}

TEST_F(CrowdMDIScene, NewContextGivesAFreshState) {
  ASSERT_TRUE(InitCrowdMDI(10));
  // Copied out now, since the state is replaced once another context initialises.
  const uint64_t first = GetCrowdMDIState().context;
  {
    test::GLTestContext other;
    ASSERT_TRUE(other.Ready());
    // A mark that a fresh state cannot contain: if the old state were kept in the new context, the
    // 12 would still be there after InitCrowdMDI.
    GetCrowdMDIState().usedVertices = 12;
    ASSERT_TRUE(InitCrowdMDI(10));
    EXPECT_NE(GetCrowdMDIState().context, first);
    EXPECT_EQ(GetCrowdMDIState().usedVertices, 0u);
    EXPECT_EQ(CountOf(Log(), kOnLine), 2u) << "buffers made again in the new context: " << Log();
  }
  // The fixture's context went away with the other one being current; give
  // the rest of the test a current context again.
  ResetCrowdMDIForTests();
  // The old context is destroyed before the new one is made. A plain assignment would build the
  // new one first and destroy the old one last, which could leave no context current.
  context_.reset();
  context_ = std::make_unique<test::GLTestContext>();
  ASSERT_TRUE(context_->Ready());
}

// ---------------------------------------------------------------------------
// PackMeshForMDI

TEST_F(CrowdMDIScene, MeshesAreCopiedOnceOnTheGpuAndPlacedOneAfterAnother) {
  // Different sizes give the two meshes different vertex bytes, so the comparison of B's range
  // below cannot succeed on A's data.
  SquareModel a(kRed, 0.25f);
  SquareModel b(kRed, 0.15f);
  Upload(a);
  Upload(b);
  ASSERT_TRUE(InitCrowdMDI(4));
  const CrowdMDIState& state = GetCrowdMDIState();
  PackedMesh packedA, packedB, again;
  ASSERT_TRUE(PackMeshForMDI(a.Part(), packedA));
  ASSERT_TRUE(PackMeshForMDI(b.Part(), packedB));
  // Bases and counts are in vertices and indices, not bytes. A square has four vertices and six
  // indices, so B is expected at vertex 4 and index 6.
  EXPECT_EQ(packedA.vertexBase, 0u);
  EXPECT_EQ(packedA.indexBase, 0u);
  EXPECT_EQ(packedA.vertexCount, static_cast<uint32_t>(a.Part()->vertexCount));
  EXPECT_EQ(packedB.vertexBase, packedA.vertexCount);
  EXPECT_EQ(packedB.indexBase, packedA.indexCount);
  const uint32_t used = state.usedVertices;
  EXPECT_EQ(used, packedA.vertexCount + packedB.vertexCount);

  // Packing A after B also shows that a known mesh returns its own place and not the most recent
  // one.
  ASSERT_TRUE(PackMeshForMDI(a.Part(), again));
  EXPECT_EQ(again.vertexBase, packedA.vertexBase);
  EXPECT_EQ(state.usedVertices, used) << "a packed mesh is not copied again";

  // B's own buffers and its place in the shared ones hold the same bytes;
  // indices are copied unchanged (the base vertex rebases them).
  const size_t vertexBytes = static_cast<size_t>(packedB.vertexCount) * 36;
  // B is the mesh to compare because its offset is not zero: its vertices start at byte 4 * 36 =
  // 144 and its indices at byte 6 * 4 = 24. A copy that ignored the base would fail here.
  EXPECT_EQ(ReadBuffer(state.vertexBuffer, static_cast<size_t>(packedB.vertexBase) * 36, vertexBytes),
            ReadBuffer(b.Part()->vertexBuffer, 0, vertexBytes));
  const size_t indexBytes = static_cast<size_t>(packedB.indexCount) * 4;
  EXPECT_EQ(ReadBuffer(state.indexBuffer, static_cast<size_t>(packedB.indexBase) * 4, indexBytes),
            ReadBuffer(b.Part()->indexBuffer, 0, indexBytes));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CrowdMDIScene, MeshThatDoesNotFitSetsFullAndTheNextInitStartsEmpty) {
  SquareModel a(kRed, 0.25f);
  Upload(a);
  // Read from the uploaded part, so the limits in the table follow the mesh. With four vertices
  // and a limit of 1048576, a fill of 1048572 still fits and 1048573 does not.
  const uint32_t vertices = static_cast<uint32_t>(a.Part()->vertexCount);
  const uint32_t indices = static_cast<uint32_t>(a.Part()->indexCount);
  struct Case {
    const char* name;
    uint32_t usedVertices;
    uint32_t usedIndices;
    bool fits;
  };
  const Case cases[] = {
      {"exactly the vertices left", kCrowdMDIMaxVertices - vertices, 0, true},
      {"one vertex short", kCrowdMDIMaxVertices - vertices + 1, 0, false},
      {"exactly the indices left", 0, kCrowdMDIMaxIndices - indices, true},
      {"one index short", 0, kCrowdMDIMaxIndices - indices + 1, false},
  };
  for (const Case& c : cases) {
    ResetCrowdMDIForTests();
    ASSERT_TRUE(InitCrowdMDI(4)) << c.name;
    CrowdMDIState& state = GetCrowdMDIState();
    // Writing the fill level directly reaches the edge of the buffers without packing a very large
    // number of meshes.
    state.usedVertices = c.usedVertices;
    state.usedIndices = c.usedIndices;
    PackedMesh packed;
    EXPECT_EQ(PackMeshForMDI(a.Part(), packed), c.fits) << c.name;
    EXPECT_EQ(state.full, c.fits ? 0 : 1) << c.name;
    // The remaining checks concern recovery, which applies only after a refusal has set full.
    if (c.fits) continue;
    // Emptying waits for the next InitCrowdMDI and is not done inside PackMeshForMDI, so places
    // handed out earlier in the same flush stay valid.
    ASSERT_TRUE(InitCrowdMDI(4)) << c.name;
    EXPECT_EQ(state.full, 0) << c.name;
    EXPECT_EQ(state.usedVertices, 0u) << c.name;
    EXPECT_EQ(state.usedIndices, 0u) << c.name;
    ASSERT_TRUE(PackMeshForMDI(a.Part(), packed)) << c.name;
    EXPECT_EQ(packed.vertexBase, 0u) << c.name << ": copied again at the start";
  }
}

TEST_F(CrowdMDIScene, ReleasingAnyModelBufferEmptiesTheSharedBuffersAtTheNextInit) {
  SquareModel a(kRed, 0.25f);
  SquareModel b(kRed, 0.15f);
  Upload(a);
  Upload(b);
  ASSERT_TRUE(InitCrowdMDI(4));
  PackedMesh packed;
  // B goes in first so that A gets a base other than zero. A moving back to 0 at the end then
  // proves that it was copied again.
  ASSERT_TRUE(PackMeshForMDI(b.Part(), packed));
  ASSERT_TRUE(PackMeshForMDI(a.Part(), packed));
  EXPECT_NE(packed.vertexBase, 0u);
  // B is released although A is the mesh checked afterwards: the generation covers all model
  // buffers, so releasing one drops every packed place.
  ReleaseModelBuffers(&b.m.model);
  ASSERT_TRUE(InitCrowdMDI(4));
  const CrowdMDIState& state = GetCrowdMDIState();
  EXPECT_TRUE(state.meshes.empty());
  EXPECT_EQ(state.generation, GpuBufferGeneration());
  ASSERT_TRUE(PackMeshForMDI(a.Part(), packed));
  EXPECT_EQ(packed.vertexBase, 0u) << "every mesh is copied again";
}

TEST_F(CrowdMDIScene, PartsThatCannotBePackedAreRefused) {
  ASSERT_TRUE(InitCrowdMDI(4));
  PackedMesh packed;
  EXPECT_FALSE(PackMeshForMDI(nullptr, packed));
  ModelGpuPart empty;
  EXPECT_FALSE(PackMeshForMDI(&empty, packed)) << "no buffers";
  // A refused part must not count as a lack of room, because full would make the next InitCrowdMDI
  // throw away every packed mesh.
  EXPECT_EQ(GetCrowdMDIState().full, 0);
  EXPECT_TRUE(GetCrowdMDIState().meshes.empty());
}

// ---------------------------------------------------------------------------
// DrawCrowdMDI

TEST_F(CrowdMDIScene, WithoutACrowdTableNothingIsDrawn) {
  SquareModel a(kRed, 0.25f);
  Upload(a);
  std::vector<ModelDrawCommand> list;
  Capture(list, a, Moved(-0.5f, -0.5f));
  Capture(list, a, Moved(0.5f, -0.5f));
  FinishCapture(list);
  // The buffers are ready and BuildTable is deliberately left out, so the absent table is what
  // stops the draw.
  ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
  const uint64_t before = gl::Counters().drawCalls;
  // The return value is the index of the first command not drawn. Getting the start index back
  // means no progress, and the caller has to draw that command another way.
  EXPECT_EQ(GetPoseBankRuntime().DrawCrowdMDI(list, 0, false), 0u);
  EXPECT_EQ(gl::Counters().drawCalls, before);
}

// The tests below need the real crowd table; they skip while it is not built.

TEST_F(CrowdMDIScene, TwoMeshesRunsAreOneIndirectCallPaintingWhatSingleDrawsPaint) {
  SquareModel a(kRed, 0.25f);
  SquareModel b(kRed, 0.15f);  // smaller: a wrong base vertex would draw A's square
  Upload(a);
  Upload(b);
  std::vector<ModelDrawCommand> list;
  Capture(list, a, Moved(-0.5f, -0.5f));
  Capture(list, a, Moved(0.5f, -0.5f));
  Capture(list, b, Moved(-0.5f, 0.5f));
  Capture(list, b, Moved(0.5f, 0.5f));
  FinishCapture(list);
  const auto expected = SingleDrawImage(list);
  // Guards the comparison at the end: two empty views would also match each other.
  ASSERT_TRUE(test::PixelNear(expected[4 * test::kViewSize + 4], 200, 30, 30)) << "the single draws painted";

  test::ResetMeshScene();
  ASSERT_TRUE(BuildTable(list)) << "the indirect draws need a valid crowd table";
  ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
  // Taken after the table and the buffers are prepared, so the difference covers the crowd call
  // alone.
  const uint64_t before = gl::Counters().drawCalls;
  EXPECT_EQ(GetPoseBankRuntime().DrawCrowdMDI(list, 0, false), 4u);
  EXPECT_EQ(gl::Counters().drawCalls, before + 1) << "both runs in one call";
  // An indexed indirect command is five 32-bit values, 20 bytes, so two runs advance the offset by
  // 40.
  EXPECT_EQ(GetCrowdMDIState().indirectOffset, 40u) << "two indirect commands appended";
  EXPECT_EQ(GetLegacyModelMetrics().instancedDraws, 2u);
  EXPECT_EQ(GetLegacyModelMetrics().instances, 4u);
  EXPECT_TRUE(SameView(ReadView(), expected));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The same two runs as copies: each instance's vertices placed after the
// last one's, each vertex carrying its own record.
TEST_F(CrowdMDIScene, SmallMeshesRunsAreCopiedIntoOnePlainDrawPaintingWhatSingleDrawsPaint) {
  SquareModel a(kRed, 0.25f);
  SquareModel b(kRed, 0.15f);  // smaller: a wrong vertex base would draw A's square
  Upload(a);
  Upload(b);
  std::vector<ModelDrawCommand> list;
  Capture(list, a, Moved(-0.5f, -0.5f));
  Capture(list, a, Moved(0.5f, -0.5f));
  Capture(list, b, Moved(-0.5f, 0.5f));
  Capture(list, b, Moved(0.5f, 0.5f));
  FinishCapture(list);
  // Undoes the limit of 0 from SetUp, which would keep these runs on the indirect path.
  SetCrowdExpandMeshLimitForTests(-1);
  const auto expected = SingleDrawImage(list);

  test::ResetMeshScene();
  ASSERT_TRUE(BuildTable(list)) << "the copies need a valid crowd table";
  ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
  const uint64_t before = gl::Counters().drawCalls;
  const uint64_t copiedBefore = GetCrowdMDIState().expandedCalls;
  // Read after InitCrowdMDI so that creating buffers and filling the record buffer are not counted
  // as bytes of the copies.
  const uint64_t uploadedBefore = gl::Counters().uploadedBytes;
  EXPECT_EQ(GetPoseBankRuntime().DrawCrowdMDI(list, 0, false), 4u);
  EXPECT_EQ(gl::Counters().drawCalls, before + 1) << "both runs in one call";
  EXPECT_EQ(GetCrowdMDIState().expandedCalls, copiedBefore + 1);
  // A square's two triangles share two of their six corners: four vertices
  // of 40 bytes (the model vertex and the record) and six indices each.
  EXPECT_EQ(gl::Counters().uploadedBytes - uploadedBefore, 4u * (4 * 40 + 6 * 4));
  EXPECT_EQ(GetCrowdMDIState().indirectOffset, 0u) << "no indirect command";
  EXPECT_EQ(GetLegacyModelMetrics().instancedDraws, 2u) << "counted as the runs they draw";
  EXPECT_EQ(GetLegacyModelMetrics().instances, 4u);
  EXPECT_TRUE(SameView(ReadView(), expected));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A flush whose call has the runs of the last flush's call in its place
// draws the copies it wrote then, with the poses of its own crowd table; a
// call of other runs writes its copies again.
TEST_F(CrowdMDIScene, CopiesOfTheLastFlushsRunsAreDrawnAgainWithTheNewPoses) {
  SetCrowdExpandMeshLimitForTests(-1);
  SquareModel a(kRed, 0.25f);
  Upload(a);
  struct FlushCase {
    const char* name;
    std::vector<std::array<float, 12>> bones;
    bool writes;
  };
  const FlushCase cases[] = {
      {"first", {Moved(-0.5f, -0.5f), Moved(0.5f, 0.5f)}, true},
      {"same runs, other poses", {Moved(0.5f, -0.5f), Moved(-0.5f, 0.5f)}, false},
      {"a third instance", {Moved(0.5f, -0.5f), Moved(-0.5f, 0.5f), Moved(0.5f, 0.5f)}, true},
  };
  // The cases are consecutive flushes and depend on their order. Nothing resets the crowd state
  // between them, so the second can reuse what the first wrote, while the third has three
  // instances instead of two and must write again.
  for (const FlushCase& c : cases) {
    std::vector<ModelDrawCommand> list;
    for (const std::array<float, 12>& bone : c.bones) Capture(list, a, bone);
    FinishCapture(list);
    const auto expected = SingleDrawImage(list);
    test::ResetMeshScene();
    ASSERT_TRUE(BuildTable(list)) << c.name;
    ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size()))) << c.name;
    const uint64_t writes = GetCrowdMDIState().expandWrites;
    // Taken after BuildTable, because the new poses travel with the table and their upload is not
    // part of what is measured.
    const uint64_t uploaded = gl::Counters().uploadedBytes;
    EXPECT_EQ(GetPoseBankRuntime().DrawCrowdMDI(list, 0, false), list.size()) << c.name;
    EXPECT_EQ(GetCrowdMDIState().expandWrites - writes, c.writes ? 1u : 0u) << c.name;
    if (!c.writes) {
      EXPECT_EQ(gl::Counters().uploadedBytes, uploaded) << c.name << ": nothing uploaded";
    }
    // In the second case this proves that the reused copies take their poses from the new table:
    // with the old poses the squares would sit in the other two corners.
    EXPECT_TRUE(SameView(ReadView(), expected)) << c.name;
  }
}

// A packed mesh whose indices name no vertex of it cannot be copied: told
// once, and the calls after it stay instanced.
TEST_F(CrowdMDIScene, MeshThatCannotBeCopiedIsToldOnceAndLeavesTheCallsInstanced) {
  SetCrowdExpandMeshLimitForTests(-1);
  SquareModel a(kRed, 0.25f);
  const std::vector<ModelDrawCommand> list = UploadAndCaptureTwice(a);
  ASSERT_TRUE(BuildTable(list));
  ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
  PackedMesh packed;
  // Packed ahead of the draw so that the altered index stays in place. The draw finds the mesh
  // already packed and does not copy it over again.
  ASSERT_TRUE(PackMeshForMDI(GetModelMeshParts(&a.m.model, 0), packed));
  // Valid indices run from 0 to vertexCount - 1, so the count itself is the first value outside.
  // For a square that is 4.
  const uint32_t pastTheMesh = packed.vertexCount;
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, GetCrowdMDIState().indexBuffer);
  // Replaces the mesh's first index in the shared buffer; the model's own index buffer keeps its
  // data.
  glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(packed.indexBase) * 4, 4, &pastTheMesh);
  gl::BindBuffer(GL_COPY_WRITE_BUFFER, 0);
  const uint64_t copied = GetCrowdMDIState().expandedCalls;
  // The second flush is what tests "told once": it meets the same mesh again and must add no
  // further log line. No image is compared, since the altered index makes the picture meaningless.
  for (int flush = 0; flush < 2; ++flush) {
    test::ResetMeshScene();
    ASSERT_TRUE(BuildTable(list));
    ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
    EXPECT_EQ(GetPoseBankRuntime().DrawCrowdMDI(list, 0, false), list.size()) << "flush " << flush;
  }
  EXPECT_EQ(GetCrowdMDIState().expandedCalls, copied);
  EXPECT_EQ(CountOf(Log(), "ilegivel nos buffers partilhados; copias desligadas"), 1u) << Log();
}

TEST_F(CrowdMDIScene, SingleRunIsDrawnByTheBaseInstanceCall) {
  SquareModel a(kRed, 0.25f);
  // Both commands use the same model and texture, so they form a single run of two instances.
  const std::vector<ModelDrawCommand> list = UploadAndCaptureTwice(a);
  const auto expected = SingleDrawImage(list);

  test::ResetMeshScene();
  ASSERT_TRUE(BuildTable(list)) << "the indirect draws need a valid crowd table";
  ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
  const uint64_t before = gl::Counters().drawCalls;
  EXPECT_EQ(GetPoseBankRuntime().DrawCrowdMDI(list, 0, false), 2u);
  EXPECT_EQ(gl::Counters().drawCalls, before + 1);
  EXPECT_EQ(GetCrowdMDIState().indirectOffset, 0u) << "the indirect buffer is not used for one run";
  EXPECT_TRUE(SameView(ReadView(), expected));
}

TEST_F(CrowdMDIScene, RunOfAnotherTextureEndsTheCallAndIsDrawnNext) {
  SquareModel red(kRed, 0.25f);
  // Same size as the red square, so texture is the only thing that separates the two runs.
  SquareModel green(kGreen, 0.25f);
  Upload(red);
  Upload(green);
  std::vector<ModelDrawCommand> list;
  Capture(list, red, Moved(-0.5f, -0.5f));
  Capture(list, red, Moved(0.5f, -0.5f));
  Capture(list, green, Moved(-0.5f, 0.5f));
  Capture(list, green, Moved(0.5f, 0.5f));
  FinishCapture(list);
  const auto expected = SingleDrawImage(list);

  test::ResetMeshScene();
  ASSERT_TRUE(BuildTable(list)) << "the indirect draws need a valid crowd table";
  ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
  PoseBankRuntime& runtime = GetPoseBankRuntime();
  EXPECT_EQ(runtime.DrawCrowdMDI(list, 0, false), 2u) << "the green run needs another texture";
  // Continues at the index the first call returned, which is how a caller walks through a list.
  // The view is not cleared in between, so the image holds both runs.
  EXPECT_EQ(runtime.DrawCrowdMDI(list, 2, false), 4u);
  EXPECT_TRUE(SameView(ReadView(), expected));
}

TEST_F(CrowdMDIScene, MeshThatDoesNotFitEndsTheCallAfterTheRunsBeforeIt) {
  SquareModel a(kRed, 0.25f);
  SquareModel b(kRed, 0.15f);
  Upload(a);
  Upload(b);
  std::vector<ModelDrawCommand> list;
  Capture(list, a, Moved(-0.5f, -0.5f));
  Capture(list, a, Moved(0.5f, -0.5f));
  Capture(list, b, Moved(-0.5f, 0.5f));
  FinishCapture(list);
  ASSERT_TRUE(BuildTable(list)) << "the indirect draws need a valid crowd table";
  ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
  PackedMesh packed;
  // A has to be packed while there is still room; once the fill level is raised below, only meshes
  // already in the shared buffers can be drawn.
  ASSERT_TRUE(PackMeshForMDI(a.Part(), packed));
  CrowdMDIState& state = GetCrowdMDIState();
  state.usedVertices = kCrowdMDIMaxVertices - 1;  // A is in, B cannot follow
  // One vertex is left and B needs four, so the call draws A's two commands and returns 2, the
  // index of B's command.
  EXPECT_EQ(GetPoseBankRuntime().DrawCrowdMDI(list, 0, false), 2u);
  EXPECT_EQ(state.full, 1);
  ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
  EXPECT_TRUE(state.meshes.empty()) << "emptied at the next flush";
}

// A grouped flush (64 commands) of two models in a checkerboard: the crowd
// table gives every command a row and both models' runs go into one call.
TEST_F(CrowdMDIScene, GroupedFlushDrawsACrowdOfTwoModelsInOneCall) {
  SquareModel a(kRed, 0.1f);
  SquareModel b(kRed, 0.06f);
  Upload(a);
  Upload(b);
  std::vector<std::array<float, 12>> bones;
  // Centres run from -0.875 to 0.875 in steps of 0.25, and the larger square is 0.2 wide. No two
  // squares overlap, so gathering each model's commands into one run cannot change the image.
  for (int cell = 0; cell < 64; ++cell) bones.push_back(Moved(-0.875f + 0.25f * (cell % 8), -0.875f + 0.25f * (cell / 8)));
  // One capture spans all 64 commands here, unlike the Capture helper, because Flush has to see
  // them together to group them.
  PoseBankRuntime& runtime = GetPoseBankRuntime();
  runtime.BeginCapture();
  for (int cell = 0; cell < 64; ++cell) {
    // Adding the row shifts the pattern by one on each line: cell 0 is A and cell 8, the start of
    // the next row, is B. Each model gets 32 cells, and neighbours in a row never share a model,
    // so runs form only if the flush reorders the commands.
    SquareModel& s = (cell + cell / 8) % 2 == 0 ? a : b;
    runtime.TransformOnGpu(&s.m.model, bones[static_cast<size_t>(cell)].data(), 0);
    runtime.SubmitModel(&s.m.model, 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0, 0, -1);
  }
  ASSERT_EQ(runtime.Commands().size(), 64u);
  const auto expected = SingleDrawImage(runtime.Commands());
  size_t painted = 0;
  // Both models use the red texture, whose red channel is 200, so a value above 100 marks a
  // painted pixel.
  for (const auto& pixel : expected) painted += pixel[0] > 100 ? 1 : 0;
  ASSERT_GE(painted, 32u) << "the single draws painted the board";
  // Clears what the single draws may have counted, so the totals below belong to the flush alone.
  GetLegacyModelMetrics().Reset();

  test::ResetMeshScene();
  const uint64_t before = gl::Counters().drawCalls;
  runtime.Flush();
  runtime.EndCapture();
  // The test never calls InitCrowdMDI itself, so a vertex array here means that Flush did.
  ASSERT_NE(GetCrowdMDIState().vertexArray, 0u) << "the flush turned multi-draw-indirect on";
  EXPECT_EQ(gl::Counters().drawCalls - before, 1u);
  EXPECT_EQ(GetLegacyModelMetrics().instancedDraws, 2u) << "one run per model";
  EXPECT_EQ(GetLegacyModelMetrics().instances, 64u);
  EXPECT_TRUE(SameView(ReadView(), expected));
}

TEST_F(CrowdMDIScene, BoundPoseBankOrCommandWithoutRowDrawsNothing) {
  SquareModel a(kRed, 0.25f);
  Upload(a);
  std::vector<ModelDrawCommand> list;
  Capture(list, a, Moved(-0.5f, -0.5f));
  Capture(list, a, Moved(0.5f, -0.5f));
  FinishCapture(list);
  ASSERT_TRUE(BuildTable(list)) << "the indirect draws need a valid crowd table";
  ASSERT_TRUE(InitCrowdMDI(static_cast<uint32_t>(list.size())));
  const uint64_t before = gl::Counters().drawCalls;
  // Set by hand to imitate a bound pose bank, then cleared, so the next call is refused for its
  // start index and not for this.
  GetPoseBankBuffer().bound = 1;
  EXPECT_EQ(GetPoseBankRuntime().DrawCrowdMDI(list, 0, false), 0u);
  GetPoseBankBuffer().bound = 0;
  // Here too the start index comes back unchanged, so a caller that loops until the end of the
  // list stops cleanly.
  EXPECT_EQ(GetPoseBankRuntime().DrawCrowdMDI(list, list.size(), false), list.size()) << "past the end";
  EXPECT_EQ(gl::Counters().drawCalls, before);
}

}  // namespace
}  // namespace crowd_mdi_test
}  // namespace qx::client::graphics
