// Followers and both flyer passes drawn on a real context: generated skinned
// squares of one colour each, seen straight down; every creature's colour is
// read back where it stands, and no GL error is left.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/ProjectionState.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/creatures/CreatureScene.h"

namespace qx::world {
namespace creature_pixels_test {

namespace gfx = client::graphics;

// The view is 64 pixels over 1600 world units, so one pixel covers 25 units. A square of 400 units
// drawn at scale 0.8 is 320 units wide, about 13 pixels, which leaves room for a small rounding
// error when its middle is read back.
constexpr int kSize = 64;
constexpr float kSpan = 1600.0f;  // world units across the view
// The hero of the base fixture stands at 12850, 12850, so a view from 12000 to 13600 on both axes
// has him and the creatures placed around him inside it.
constexpr float kLeft = 12000.0f, kBottom = 12000.0f;

// A flat square of 400 units on one bone, eight one-key actions.
test::ModelSpec Square(const std::string& texture) {
  test::ModelSpec spec;
  spec.name = "Square";
  test::ModelSpecMesh mesh;
  mesh.textureName = texture;
  const float h = 200.0f;
  for (const auto& [x, y] : {std::pair{-h, -h}, std::pair{h, -h}, std::pair{h, h}, std::pair{-h, h}}) {
    mesh.vertices.push_back({0, {x, y, 0.0f}});
    mesh.normals.push_back({0, {0.0f, 0.0f, 1.0f}, {}});
    // All four corners sample the middle of the texture, so the whole square takes a single
    // texel's colour and no edge of the image can bleed in.
    mesh.texCoords.push_back({0.5f, 0.5f});
  }
  mesh.triangles.push_back({3, {0, 1, 2, 0}, {0, 1, 2, 0}, {0, 1, 2, 0}, {}});
  mesh.triangles.push_back({3, {0, 2, 3, 0}, {0, 2, 3, 0}, {0, 2, 3, 0}, {}});
  // And the other side, so the square shows whichever way the faces are culled.
  mesh.triangles.push_back({3, {0, 2, 1, 0}, {0, 2, 1, 0}, {0, 2, 1, 0}, {}});
  mesh.triangles.push_back({3, {0, 3, 2, 0}, {0, 3, 2, 0}, {0, 3, 2, 0}, {}});
  spec.meshes.push_back(mesh);
  test::ModelSpecBone bone;
  bone.name = "Root";
  // Actions and bone keys grow together: the bone needs one position list and one rotation list
  // for each action, here a single zero key apiece, so that the square lies flat and still
  // whichever action a creature picks.
  for (int a = 0; a < 8; ++a) {
    spec.actions.push_back({1, false, {}});
    bone.positions.push_back({{0.0f, 0.0f, 0.0f}});
    bone.rotations.push_back({{0.0f, 0.0f, 0.0f}});
  }
  spec.bones.push_back(bone);
  return spec;
}

// Ties a model slot to its texture file and to the colour the texture is filled with, in red,
// green, blue order.
struct Look {
  int model;
  const char* texture;
  std::array<uint8_t, 3> colour;
};
// Any two of these colours differ by 190 in at least one channel, so a tolerance of 40 still tells
// them apart. The test body repeats the numbers as its expected values, so both have to change
// together.
constexpr Look kLooks[] = {
    {7960, "Guardian.jpg", {230, 40, 40}},  // a follower
    {295, "Bat.jpg", {40, 230, 40}},        // the flyers' first pass
    {311, "Tornado.jpg", {40, 40, 230}},    // the flyers' after pass
    {296, "Rat.jpg", {230, 230, 40}},       // a ground creature
};

class CreaturePixelsTest : public testing::CreatureScene {
 protected:
  void SetUp() override {
    // The failure leaves SetUp at once, but the framework still runs TearDown, which therefore
    // makes the same check before it pops or resets anything.
    if (!context_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    // The base constructor installed a check that answers false. It is taken out before the models
    // and textures are loaded here, because this fixture does have a context.
    assets::CGMModelManager::SetGLContextCheck(nullptr);
    for (const Look& look : kLooks) {
      const std::string base = std::string("Look") + std::to_string(look.model);
      // The model number becomes part of the file name: slot 295 gives the base "Look295", and
      // with the number 1 passed to OpenModel the file is "Look29501.bmd".
      folder_.WriteFile("Data/Test/" + base + "01.bmd", test::WritePlainModelFile(Square(look.texture)));
      folder_.WriteFile(test::WrappedTexturePath(std::string("Data/Test/") + look.texture),
                        test::WrapImage(test::EncodeJpeg(8, 8, 3, test::SolidPixels(8, 8, {look.colour[0], look.colour[1], look.colour[2]})),
                                        test::kOzjPrefix));
      client::data::ClearPathCache();
      // The base constructor has already opened its shared sample model in each of these slots, so
      // the slot is released before the square is opened in it.
      assets::CGMModelManager::GetInstance().TableRecord(look.model)->Release();
      assets::CGMModelManager::GetInstance().OpenModel(look.model, "Data\\Test\\", base, 1);
      assets::CGMModelManager::GetInstance().LoadModelTextures(look.model, "Test\\", GL_CLAMP_TO_EDGE, GL_NEAREST,
                                                               true);
    }
    // Full white light in both terrain light grids keeps the ground's lighting from tinting the
    // squares.
    for (auto& light : Terrain().TerrainLitLight) light = {1.0f, 1.0f, 1.0f};
    for (auto& light : Terrain().TerrainFrameLight) light = {1.0f, 1.0f, 1.0f};
    gfx::ProjectionState state;
    gfx::MakeOrthoProjectionState(state, 0, 0, kSize, kSize, kLeft, kLeft + kSpan, kBottom, kBottom + kSpan, -10000.0f,
                                  10000.0f);
    gfx::PushProjectionState(state);
    glViewport(0, 0, kSize, kSize);
    // The same matrices go to the projection stack and to the fixed-function matrix stacks, so
    // code that reads either one sees the same straight-down view.
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(state.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(state.view);
    // Fog would shift the colours. Without the depth test, what is drawn later covers what was
    // drawn before, whatever its height.
    glDisable(GL_FOG);
    glDisable(GL_DEPTH_TEST);
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
    gfx::ForcePerspectivePassState();
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);  // grey: the flat shadows show as darker
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Each glGetError call hands back one recorded error, so the loop runs until none is left.
    // Otherwise an error raised during setup would be blamed on the draws by the check that ends
    // the test.
    while (glGetError() != GL_NO_ERROR) {
    }
  }
  void TearDown() override {
    if (!context_.Ready()) return;
    gfx::PopProjectionState();
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    services_.reset();
  }
  // The view pixel over a world point.
  static std::array<int, 4> PixelAt(float x, float y) {
    // For example, the bat at 13200, 12400 gives 1200 / 1600 * 64 = 48 and 400 / 1600 * 64 = 16.
    return test::ReadPixel(static_cast<int>((x - kLeft) / kSpan * kSize), static_cast<int>((y - kBottom) / kSpan * kSize));
  }
  // Fills in by hand what drawing needs, without a movement step. For the guardian this replaces
  // what spawning chose, above all the alpha of 0 from which a follower fades in. Alpha equals its
  // target, so no fade is pending.
  static void Ready(CreatureRecord& r, int type, float x, float y) {
    r.Live = 1;
    r.Type = type;
    r.Alpha = r.AlphaTarget = 1.0f;
    r.Scale = 0.8f;
    r.BlendMesh = -1;
    r.HiddenMesh = -1;
    r.LightEnable = 1;
    for (float& l : r.Light) l = 1.0f;
    r.Position[0] = x;
    r.Position[1] = y;
    r.Position[2] = testing::kGround + 300.0f;
  }

  test::GLTestContext context_{kSize, kSize};
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

TEST_F(CreaturePixelsTest, FollowersFlyersAndGroundCreaturesShowWhereTheyStand) {
  // The guardian beside the hero, a bat and a tornado, and a rat.
  GetGoboidManager()->SpawnForOwner(7960, hero_.Object.Position, &hero_.Object, 0, 0);
  CreatureRecord& guardian = GetGoboidManager()->Record(0, 0);
  Ready(guardian, 7960, kLeft + 400.0f, kBottom + 400.0f);
  Ready(BoidPool()[0], 295, kLeft + 1200.0f, kBottom + 400.0f);
  Ready(BoidPool()[1], 311, kLeft + 400.0f, kBottom + 1200.0f);
  // This flag moves the tornado from the first flyer pass to the second; the grey reading after
  // the first pass proves that it was held back.
  BoidPool()[1].DrawAfter = 1;
  Ready(CritterPool()[0], 296, kLeft + 1200.0f, kBottom + 1200.0f);

  RenderBoids(0);
  EXPECT_TRUE(test::PixelNear(PixelAt(kLeft + 1200.0f, kBottom + 400.0f), 40, 230, 40, 40)) << "the bat";
  EXPECT_TRUE(test::PixelNear(PixelAt(kLeft + 400.0f, kBottom + 1200.0f), 128, 128, 128, 8)) << "not in the first pass";
  RenderBoids(1);
  EXPECT_TRUE(test::PixelNear(PixelAt(kLeft + 400.0f, kBottom + 1200.0f), 40, 40, 230, 40)) << "the tornado";
  GetGoboidManager()->RenderFollowers();
  EXPECT_TRUE(test::PixelNear(PixelAt(kLeft + 400.0f, kBottom + 400.0f), 230, 40, 40, 40)) << "the guardian";
  RenderCritters();
  EXPECT_TRUE(test::PixelNear(PixelAt(kLeft + 1200.0f, kBottom + 1200.0f), 230, 230, 40, 40)) << "the rat";
  // The middle of the view lies 400 units from each centre on both axes, and a square reaches 160,
  // so the clear colour of 128 must still be there.
  EXPECT_TRUE(test::PixelNear(PixelAt(kLeft + 800.0f, kBottom + 800.0f), 128, 128, 128, 8)) << "between them nothing";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace creature_pixels_test
}  // namespace qx::world
