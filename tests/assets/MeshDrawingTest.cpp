/*
 * Draws small test models with RenderMesh and RenderBody and checks them along two paths. While a
 * RecordingModelBackend is registered, a draw ends as captured arguments, so the rules on models,
 * meshes and glow can be tested without a GL context. The GL fixture registers no such backend:
 * its draws go straight to OpenGL on a 16 by 16 viewport, and the tests read back pixels, corner
 * counts, vertex arrays or the last bound texture. Normals, light levels, the batch colour and the
 * GL state cache live outside the tests, so a test has to fill the ones its draw depends on first.
 */
#include "assets/MeshDrawing.h"

#include <gtest/gtest.h>

#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/ModelManager.h"
#include "assets/TextureNameFlags.h"
#include "assets/WaterTextureFrame.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/assets/RecordingAdminInspector.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

namespace gfx = client::graphics;

// Numbers in the process-wide texture table. The GL fixture loads an image under each of them,
// while the capture tests use kRed only as a number and load nothing.
constexpr int32_t kRed = 32500;
constexpr int32_t kAmber = 32501;
constexpr int32_t kRedBlue = 32502;
constexpr int32_t kRgba = 32503;
constexpr int32_t kWhiteTexel = 32504;

// ---- Capture path: the per-model and glow-list rules, seen without GL -------

// A resident model whose meshes 0..2 use slots 0..2.
void AddThreeMeshes(test::MeshTestModel& m) {
  for (int i = 0; i < 3; ++i) {
    const int mesh = m.AddMesh(i, kRed);
    m.AddSquare(mesh, -1, -1, 1, 1, 0);
  }
  // Only the capture tests set this state; MakeSquare leaves GpuState as MeshTestModel made it.
  m.model.GpuState = 4;
}

struct RuleCase {
  const char* name;
  int modelIndex;
  int mesh;
  int32_t flags;
  int32_t texture;
  bool glowListed;  // slot of the mesh is on the model's glow list
  bool drawn;
  // This and the next field are compared only when drawn is true; rows that expect no draw fill
  // them with 0.
  int32_t flagsAfter;
  int32_t blendMeshAfter;
};

class MeshDrawingRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(MeshDrawingRuleTest, CapturedDrawCarriesTheAdjustedParameters) {
  const RuleCase& c = GetParam();
  test::MeshTestModel m(c.modelIndex);
  AddThreeMeshes(m);
  CGMModelManager& manager = CGMModelManager::GetInstance();
  // The mask has one bit per texture slot, and AddThreeMeshes gives a mesh the slot of its own
  // number, so mesh 1 sets the value 2. A row with mesh -1 must keep glowListed false, because a
  // shift by -1 is undefined.
  manager.SetAdditiveTextureMask(c.modelIndex, c.glowListed ? 1u << c.mesh : 0u, 0u);
  test::RecordingModelBackend backend;
  RenderMesh(m.model, c.mesh, c.flags, 1.0f, -1, 0.5f, 0.0f, 0.0f, c.texture);
  // The manager is a singleton and several rows share model index 100, so the mask is cleared
  // again. This happens before the checks, since the early return and a failing ASSERT would both
  // skip a later reset.
  manager.SetAdditiveTextureMask(c.modelIndex, 0u, 0u);

  if (!c.drawn) {
    EXPECT_TRUE(backend.draws.empty());
    return;
  }
  ASSERT_EQ(backend.draws.size(), 1u);
  const gfx::render3d::MeshDrawArgs& args = backend.draws[0].args;
  EXPECT_EQ(backend.draws[0].model, &m.model);
  EXPECT_EQ(args.meshIndex, c.mesh);
  EXPECT_EQ(args.renderFlags, c.flagsAfter);
  EXPECT_EQ(args.blendMesh, c.blendMeshAfter);
  // The call passes a light of 0.5. It survives when no blend mesh is chosen, but a mesh that a
  // rule turns into its own glow is drawn at full light 1.0.
  EXPECT_FLOAT_EQ(args.blendMeshLight, c.blendMeshAfter == -1 ? 0.5f : 1.0f);
  EXPECT_EQ(args.texture, c.texture);
}

// A plain 0x2 draw of a glowing mesh gains 0x40 and arrives as 0x42 with the mesh as its own blend
// mesh. A draw that is already 0x42 passes with blend mesh -1. Indices -1 and 3 lie just outside
// the valid range 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshDrawingRuleTest,
    ::testing::Values(
        RuleCase{"PlainDrawOfAnyModelPassesUnchanged", 100, 1, 0x2, -1, false, true, 0x2, -1},
        RuleCase{"Model1348Mesh1IsNotDrawnPlain", 1348, 1, 0x2, -1, false, false, 0, 0},
        RuleCase{"Model1348Mesh1IsDrawnAsGlow", 1348, 1, 0x42, -1, false, true, 0x42, -1},
        RuleCase{"Model1348Mesh1WithATextureIsDrawn", 1348, 1, 0x2, kRed, false, true, 0x2, -1},
        RuleCase{"Model1348Mesh2BecomesItsOwnGlow", 1348, 2, 0x2, -1, false, true, 0x42, 2},
        RuleCase{"Model3905Mesh1BecomesItsOwnGlow", 3905, 1, 0x2, -1, false, true, 0x42, 1},
        RuleCase{"GlowListedMeshDrawnPlainGlows", 100, 1, 0x2, -1, true, true, 0x42, 1},
        RuleCase{"GlowListedMeshKeepsABrightDraw", 100, 1, 0x42, -1, true, true, 0x42, -1},
        RuleCase{"GlowListedMeshRefusesAChromeBrightDraw", 100, 1, 0x44, -1, true, false, 0, 0},
        RuleCase{"GlowListedMeshRefusesAShadowDraw", 100, 1, 0x20, -1, true, false, 0, 0},
        RuleCase{"MeshIndexMinusOneDrawsNothing", 100, -1, 0x2, -1, false, false, 0, 0},
        RuleCase{"MeshIndexPastTheLastDrawsNothing", 100, 3, 0x2, -1, false, false, 0, 0}),
    test::CaseName());

TEST(MeshDrawingTest, RenderBodyCapturesOneDrawPerMeshWithTheBodyColour) {
  test::MeshTestModel m;
  AddThreeMeshes(m);
  m.model.SetBodyLight(0.5f, 0.25f, 1.0f);
  test::RecordingModelBackend backend;
  // The last two arguments are the hidden mesh, here 1, and the texture override, where -1 means
  // none. The body light supplies the red, green and blue of the batch colour and the alpha
  // argument 0.5 its fourth channel.
  RenderBody(m.model, RenderFlag::Texture, 0.5f, -1, 1.0f, 0.0f, 0.0f, 1, -1);
  ASSERT_EQ(backend.draws.size(), 2u);  // mesh 1 is the hidden mesh
  EXPECT_EQ(backend.draws[0].args.meshIndex, 0);
  EXPECT_EQ(backend.draws[1].args.meshIndex, 2);
  EXPECT_FLOAT_EQ(backend.draws[0].batchColor[0], 0.5f);
  EXPECT_FLOAT_EQ(backend.draws[0].batchColor[2], 1.0f);
  EXPECT_FLOAT_EQ(backend.draws[0].batchColor[3], 0.5f);
}

TEST(MeshDrawingTest, RenderBodyFollowsTheMeshSwitches) {
  test::MeshTestModel m;
  AddThreeMeshes(m);
  // Each call installs a fresh TextureFlags object, so a second call for the same mesh would throw
  // away the switch set by the first.
  auto flagsOf = [&](int mesh) -> TextureFlags& {
    m.model.Meshs[static_cast<size_t>(mesh)].TextureFlags = std::make_unique<TextureFlags>();
    return *m.model.Meshs[static_cast<size_t>(mesh)].TextureFlags;
  };
  flagsOf(0).Hidden = 1;
  flagsOf(1).SelfBlend = 1;
  flagsOf(2).DropShadow = 2;
  test::RecordingModelBackend backend;
  RenderBody(m.model, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1, -1);
  // Mesh 0 is hidden and adds nothing, mesh 1 adds one draw, and mesh 2 adds two: its normal draw,
  // then its shadow.
  ASSERT_EQ(backend.draws.size(), 3u);
  EXPECT_EQ(backend.draws[0].args.meshIndex, 1);
  EXPECT_EQ(backend.draws[0].args.blendMesh, 1) << "a self-blending mesh is its own glow slot";
  EXPECT_EQ(backend.draws[1].args.meshIndex, 2);
  EXPECT_EQ(backend.draws[1].args.renderFlags, RenderFlag::Texture);
  EXPECT_EQ(backend.draws[2].args.meshIndex, 2);
  EXPECT_EQ(backend.draws[2].args.renderFlags, 0x22) << "drop shadow 2 is the textured shadow";
  EXPECT_EQ(backend.draws[2].args.texture, -1);
  EXPECT_FLOAT_EQ(backend.draws[2].batchColor[0], 0.0f);
  float after[4] = {};
  ASSERT_TRUE(gfx::GetModelBatchColor(after));
  EXPECT_FLOAT_EQ(after[0], 1.0f) << "the shadow pass restores white";
}

TEST(MeshDrawingTest, TheInspectorSeesEveryValidDrawBeforeTheModelRules) {
  test::MeshTestModel m(1348);
  AddThreeMeshes(m);
  test::RecordingModelBackend backend;
  {
    test::RecordingAdminInspector inspector;
    RenderMesh(m.model, 1, RenderFlag::Texture, 1.0f, -1, 0.5f, 0.0f, 0.0f, -1);
    RenderMesh(m.model, 3, RenderFlag::Texture, 1.0f, -1, 0.5f, 0.0f, 0.0f, -1);
    ASSERT_EQ(inspector.draws.size(), 1u) << "mesh 3 does not exist";
    EXPECT_EQ(inspector.draws[0].mesh, 1);
    EXPECT_EQ(inspector.draws[0].a, RenderFlag::Texture);
    EXPECT_TRUE(backend.draws.empty()) << "model 1348 mesh 1 is reported, then left out";
  }
  test::RecordingAdminInspector idle(false);
  RenderMesh(m.model, 0, RenderFlag::Texture, 1.0f, -1, 0.5f, 0.0f, 0.0f, -1);
  EXPECT_TRUE(idle.draws.empty());
  // The backend has been recording since before the inspector block, so a total of one means that
  // neither mesh 1 nor mesh 3 ever reached it. It also shows that a draw goes through when the
  // inspector is idle.
  EXPECT_EQ(backend.draws.size(), 1u);
}

// ---- Immediate path under GL --------------------------------------------------

class MeshDrawingGLTest : public ::testing::Test {
 protected:
  // The order matters: uploading a texture needs a current context and registered backend
  // services. If a fatal check fails here, GoogleTest skips the test body but still calls
  // TearDown, where resetting an empty pointer does nothing.
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>();
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, kRed, 1, 1, 3, {200, 30, 30}));
    ASSERT_TRUE(test::LoadTestTexture(folder_, kAmber, 1, 1, 3, {128, 64, 0}));
    // Two different texels side by side, red on the left and blue on the right, need the lossless
    // four-component path, because JPEG compression could mix neighbouring colours.
    ASSERT_TRUE(test::LoadTestTexture(folder_, kRedBlue, 2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 255}));
    ASSERT_TRUE(test::LoadTestTexture(folder_, kRgba, 1, 1, 4, {90, 90, 90, 255}));
    ASSERT_TRUE(test::LoadTestTexture(folder_, kWhiteTexel, 1, 1, 3, {255, 255, 255}));
    test::ResetMeshScene();
  }
  void TearDown() override {
    // The destructor of the services unloads the textures, so it has to run while the GL context
    // still exists.
    services_.reset();
    context_.reset();
  }

  // A model with one mesh covering the viewport that draws texture.
  void MakeSquare(int32_t texture, float normalZ = 1.0f) {
    model_ = std::make_unique<test::MeshTestModel>();
    const int mesh = model_->AddMesh(0, texture);
    model_->AddSquare(mesh, -1, -1, 1, 1, 0);
    // Six normals match the corners of the square's two triangles. They are written directly into
    // the shared array for mesh 0, and only the chrome test varies z.
    for (int v = 0; v < 6; ++v) {
      SkinnedNormals[0][v][0] = 0.0f;
      SkinnedNormals[0][v][1] = 0.5f;
      SkinnedNormals[0][v][2] = normalZ;
    }
  }
  BMD& Model() { return model_->model; }
  // Reads the number kept by the state cache, so a test can check the choice of a texture that
  // SetUp never loaded, such as BITMAP_CHROME2.
  int32_t LastBound() const { return gfx::GetGLStateCache().lastBoundTexture; }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  std::unique_ptr<test::MeshTestModel> model_;
};

TEST_F(MeshDrawingGLTest, TexturedDrawShowsTheTextureColour) {
  MakeSquare(kRed);
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 6);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(8, 8), 200, 30, 30));
}

TEST_F(MeshDrawingGLTest, GlowMeshAddsItsTextureToTheFrame) {
  test::ResetMeshScene(0.2f);
  MakeSquare(kAmber);
  // The blend mesh argument 0 matches the slot of the mesh, which makes it glow. The clear grey of
  // 0.2 is 51 of 255, so adding (128, 64, 0) gives (179, 115, 51).
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, 0, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(gfx::GetGLStateCache().blendMode, gfx::kBlendAdditive);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(8, 8), 51 + 128, 51 + 64, 51));
}

TEST_F(MeshDrawingGLTest, ChromeCoordinatesComeFromTheTransformedNormals) {
  // u = 0.5 z at world time 0: z 0.25 samples the left (red) texel, z 1.5 the right (blue) one.
  MakeSquare(kRed, 0.25f);
  // The last argument replaces the mesh's own red texture. A z of 0.25 gives u 0.125, inside the
  // left texel that ends at 0.5, and 1.5 gives 0.75 in the right one. Nearest filtering keeps the
  // two colours unmixed.
  RenderMesh(Model(), 0, RenderFlag::Chrome, 1.0f, -1, 1.0f, 0.0f, 0.0f, kRedBlue);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(8, 8), 255, 0, 0));
  MakeSquare(kRed, 1.5f);
  RenderMesh(Model(), 0, RenderFlag::Chrome, 1.0f, -1, 1.0f, 0.0f, 0.0f, kRedBlue);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(8, 8), 0, 0, 255));
}

TEST_F(MeshDrawingGLTest, PerVertexLightTintsTheTexture) {
  MakeSquare(kWhiteTexel);
  Model().PerVertexLight = 1;
  Model().SetBodyLight(1.0f, 0.5f, 1.0f);
  // The white texel is multiplied by level 0.5 and by the body light (1, 0.5, 1), which gives
  // about 128, 64 and 128.
  for (int v = 0; v < 6; ++v) VertexLightLevels[0][v] = 0.5f;
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(8, 8), 128, 64, 128));
}

TEST_F(MeshDrawingGLTest, StreamMeshScrollsItsCoordinatesUnlit) {
  // Coordinates 0..1 shifted by 0.5 sample the right half of the red/blue
  // texture over the left half of the square, and clamp to it on the right.
  MakeSquare(kRedBlue);
  Model().StreamMesh = 0;
  Model().PerVertexLight = 1;
  // Level 0 would turn a lit mesh black, so a blue pixel proves that the light was skipped. The
  // centre of pixel 2 lies at u 0.16, and the shift of 0.5 moves it to 0.66, in the blue half.
  for (int v = 0; v < 6; ++v) VertexLightLevels[0][v] = 0.0f;
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.5f, 0.0f, -1);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(2, 8), 0, 0, 255)) << "the stream mesh is drawn unlit";
  float colour[4] = {};
  ASSERT_TRUE(gfx::GetModelBatchColor(colour));
  EXPECT_FLOAT_EQ(colour[3], 1.0f);
  // 255 matches no mesh here, so the same call now ignores the shift and applies the light level
  // of 0.
  Model().StreamMesh = 255;
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.5f, 0.0f, -1);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(2, 8), 0, 0, 0)) << "without scrolling, lit at level 0";
}

TEST_F(MeshDrawingGLTest, ShadowFlagDrawsBlackVerticesOnTheGround) {
  test::ResetMeshScene(0.5f);
  MakeSquare(kRed);
  // Light offset 0 at the origin: points at height 0 stay where they are.
  RenderMesh(Model(), 0, RenderFlag::Color | RenderFlag::Shadow, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 6);
  glColor4f(1, 1, 1, 1);
  // No pixel is read in this test; it inspects the vertex arrays that the draw leaves behind. The
  // square lies at height 0, so the height of each corner is the lift alone.
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(MeshDrawPositions[i][2], kMeshShadowLift);
  EXPECT_FLOAT_EQ(MeshDrawColors[0][0], 0.0f);
}

TEST_F(MeshDrawingGLTest, TenTrianglesDrawThirtyCornersInOneCall) {
  model_ = std::make_unique<test::MeshTestModel>();
  const int mesh = model_->AddMesh(0, kRed);
  for (int i = 0; i < 5; ++i) model_->AddSquare(mesh, -1, -1, 1, 1, 0);
  // The counters keep running across draws, so only differences are compared. Five squares of two
  // triangles make 30 corners, and these must go out in a single draw call.
  const gl::DrawCounters before = gl::Counters();
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 30);
  EXPECT_EQ(gl::Counters().drawCalls - before.drawCalls, 1u);
  EXPECT_EQ(gl::Counters().vertices - before.vertices, 30u);
}

TEST_F(MeshDrawingGLTest, DefaultEffectTexturesAndTheStaleBinding) {
  MakeSquare(kRed);
  RenderMesh(Model(), 0, RenderFlag::Chrome2, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastBound(), BITMAP_CHROME2);
  // Chrome2 has just left its own texture bound. Binding kAmber by hand makes it visible that
  // Chrome5 keeps whatever was bound before, not the mesh's kRed either.
  gfx::BindTexture(kAmber);
  RenderMesh(Model(), 0, RenderFlag::Chrome5, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastBound(), kAmber) << "Chrome5 has no texture of its own";
  EXPECT_EQ(LastMeshCornerCount(), 6);
}

TEST_F(MeshDrawingGLTest, SkinPlaceholdersFollowTheSkinSwitches) {
  MakeSquare(BITMAP_SKIN);
  RenderMesh(Model(), 0, RenderFlag::Texture | RenderFlag::Bright, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 0) << "only the plain textured draw shows skin";
  Model().HideSkin = 1;
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 0);
  Model().HideSkin = 0;
  // The variant is added to the placeholder number, so variant 3 binds BITMAP_SKIN + 3.
  Model().SkinVariant = 3;
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 6);
  EXPECT_EQ(LastBound(), BITMAP_SKIN + 3);
}

TEST_F(MeshDrawingGLTest, HiddenAndWaterPlaceholders) {
  MakeSquare(BITMAP_HIDE);
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 0);
  MakeSquare(BITMAP_WATER);
  WaterTextureFrame = 7;
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  // The frame is a global that other water draws would read, so it goes back to 0 right after the
  // draw, before the check.
  WaterTextureFrame = 0;
  EXPECT_EQ(LastBound(), BITMAP_WATER + 7);
}

TEST_F(MeshDrawingGLTest, BrightAloneOnAnAlphaTextureDrawsNothing) {
  // The alpha of this texel is 255, fully opaque, so it is the four-component format that stops
  // the draw and not any transparency. The three-component kRed is drawn with the same flag.
  MakeSquare(kRgba);
  RenderMesh(Model(), 0, RenderFlag::Bright, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 0);
  MakeSquare(kRed);
  RenderMesh(Model(), 0, RenderFlag::Bright, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 6);
}

// This kind of draw multiplies the model's BodyLight by alpha in place, so the effect builds up:
// 1.0 becomes 0.5, then 0.25. A caller that wants the same brightness again has to set the body
// light before the next draw. The vertex alpha itself stays at 0.5.
TEST_F(MeshDrawingGLTest, TranslucentAdditiveChromeScalesTheBodyLightEachTime) {
  MakeSquare(kRed);
  RenderMesh(Model(), 0, RenderFlag::Chrome | RenderFlag::Bright, 0.5f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_FLOAT_EQ(Model().BodyLight[0], 0.5f);
  RenderMesh(Model(), 0, RenderFlag::Chrome | RenderFlag::Bright, 0.5f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_FLOAT_EQ(Model().BodyLight[0], 0.25f);
  EXPECT_FLOAT_EQ(MeshDrawColors[0][3], 0.5f);
}

TEST_F(MeshDrawingGLTest, NoChromeMeshesRefuseGeneratedCoordinates) {
  MakeSquare(kRed);
  Model().Meshs[0].TextureFlags = std::make_unique<TextureFlags>();
  // The switch blocks only coordinates generated from normals. The plain textured draw below uses
  // the mesh's stored coordinates and still produces its six corners.
  Model().Meshs[0].TextureFlags->NoChrome = 1;
  RenderMesh(Model(), 0, RenderFlag::Chrome, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 0);
  RenderMesh(Model(), 0, RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1);
  EXPECT_EQ(LastMeshCornerCount(), 6);
}

}  // namespace
}  // namespace qx::assets
