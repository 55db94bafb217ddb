// Particles drawn through OpenGL and read back: a texture without an alpha
// channel adds its colour to what lies under it, one with an alpha channel
// is cut by the alpha test, each at the pixels its position projects to;
// the passes keep to their heights and the effect option turns it all off.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "graphics/RendererCamera.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "world/fx/ParticleDrawing.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::fx {
namespace particle_drawing_pixels_test {

constexpr int kSize = 100;
constexpr int kRgbTexture = 32000;   // 4 x 4, red, no alpha channel
constexpr int kRgbaTexture = 32001;  // 4 x 4, green, left half transparent
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr float kNone[3] = {0.0f, 0.0f, 0.0f};

class ParticleDrawingPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, kRgbTexture, 4, 4, 3, test::SolidPixels(4, 4, {200, 0, 0})));
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) rgba.insert(rgba.end(), {0, 220, 0, static_cast<uint8_t>(x < 2 ? 0 : 255)});
    ASSERT_TRUE(test::LoadTestTexture(folder_, kRgbaTexture, 4, 4, 4, rgba));
    std::memcpy(saved_, client::graphics::CameraMatrix, sizeof saved_);
    std::memset(client::graphics::CameraMatrix, 0, sizeof(client::Matrix34));
    for (int i = 0; i < 3; ++i) client::graphics::CameraMatrix[i][i] = 1.0f;
    ClearParticles();
  }
  void TearDown() override {
    if (!context_ || !context_->Ready()) return;
    ClearParticles();
    ObjectGlowQueue() = GlowQueue{};
    SetEffectOptionQuery(nullptr);
    std::memcpy(client::graphics::CameraMatrix, saved_, sizeof saved_);
    services_.reset();
    context_.reset();
  }
  // Camera space is world space: one unit a pixel, y up, (0, 0) in the
  // middle; the z of a position is its depth and its height for the passes.
  std::vector<uint8_t> Draw(int pass) {
    test::UseWindowPixelProjection(kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kSize / 2.0, kSize / 2.0, -kSize / 2.0, kSize / 2.0, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawParticles(pass);
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kSize) * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  }
  // Window pixel of world (x, y).
  static const uint8_t* At(const std::vector<uint8_t>& frame, int x, int y) {
    return &frame[(static_cast<size_t>(y + kSize / 2) * kSize + (x + kSize / 2)) * 4];
  }
  static void Copy(float out[3], const float in[3]) {
    for (int k = 0; k < 3; ++k) out[k] = in[k];
  }
  static void Place(int texture, float x, float y, float z) {
    const float at[3] = {x, y, z};
    SpawnParticle(texture, at, kNone, kWhite, 0, 5.0f, nullptr);
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  client::Matrix34 saved_ = {};
};

TEST_F(ParticleDrawingPixelsTest, RgbTexturesAddAndRgbaTexturesAreCutByTheAlphaTest) {
  Place(kRgbTexture, -25.0f, 0.0f, 100.0f);
  Place(kRgbaTexture, 25.0f, 0.0f, 100.0f);
  const std::vector<uint8_t> frame = Draw(0);
  // The red quad, 20 pixels wide round (-25, 0), lies over the grey.
  const uint8_t* red = At(frame, -25, 0);
  EXPECT_GT(red[0], 230) << "200 added to the grey's 51";
  EXPECT_NEAR(red[1], 51, 6) << "the grey shows through";
  EXPECT_NEAR(At(frame, -25, 14)[0], 51, 6) << "outside the quad";
  // The green quad round (25, 0): its right half is drawn, its left half cut.
  const uint8_t* drawn = At(frame, 30, 0);
  EXPECT_GT(drawn[1], 200);
  EXPECT_LT(drawn[0], 20) << "no grey: the alpha test draws the texel as it is";
  EXPECT_NEAR(At(frame, 20, 0)[1], 51, 6) << "the transparent half leaves the grey";
}

struct PassCase {
  int pass;
  bool low, middle, high;  // heights 200, 320, 400
};

class ParticlePasses : public ParticleDrawingPixelsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ParticlePasses, KeepToTheirHeights) {
  const PassCase& c = GetParam();
  Place(kRgbTexture, -30.0f, 0.0f, 200.0f);
  Place(kRgbTexture, 0.0f, 0.0f, 320.0f);
  Place(kRgbTexture, 30.0f, 0.0f, 400.0f);
  const std::vector<uint8_t> frame = Draw(c.pass);
  EXPECT_EQ(At(frame, -30, 0)[0] > 200, c.low);
  EXPECT_EQ(At(frame, 0, 0)[0] > 200, c.middle);
  EXPECT_EQ(At(frame, 30, 0)[0] > 200, c.high);
}

INSTANTIATE_TEST_SUITE_P(Table, ParticlePasses,
                         ::testing::Values(PassCase{0, true, true, true}, PassCase{1, true, true, false},
                                           PassCase{2, false, true, true}));

TEST_F(ParticleDrawingPixelsTest, TheEffectOptionOffDrawsNothing) {
  Place(kRgbTexture, 0.0f, 0.0f, 100.0f);
  SetEffectOptionQuery([] { return false; });
  EXPECT_NEAR(At(Draw(0), 0, 0)[0], 51, 6);
  SetEffectOptionQuery(nullptr);
  EXPECT_GT(At(Draw(0), 0, 0)[0], 200);
}

// A flame of a strip of four cells draws the cell its Frame picks, a
// quarter of the strip's width.
TEST_F(ParticleDrawingPixelsTest, AStripParticleDrawsTheCellItsFramePicks) {
  constexpr int kStrip = 32071;  // 16 x 4: red, green, blue and white cells of 4 texels
  std::vector<uint8_t> strip;
  const uint8_t cells[4][3] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 200}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 16; ++x) strip.insert(strip.end(), cells[x / 4], cells[x / 4] + 3);
  ASSERT_TRUE(test::LoadTestTexture(folder_, kStrip, 16, 4, 3, strip));
  const float at[3] = {0.0f, 0.0f, 100.0f};
  const int slot = SpawnParticle(kStrip, at, kNone, kWhite, 0, 1.0f, nullptr);
  ASSERT_GE(slot, 0);
  ParticleRecord& p = Particle(slot);
  p.TextureIndex = kStrip;
  p.Scale = 5.0f;  // the strip 80 wide, the quad 20 x 20
  p.Angle[0] = 0.0f;
  Copy(p.Light, kWhite);
  Copy(p.Position, at);  // the creation rule scatters flames
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    p.Frame = frame + 4;  // wraps to the same cell
    const std::vector<uint8_t> picture = Draw(0);
    const uint8_t* middle = At(picture, 0, 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(middle[k] > 200, cells[frame][k] != 0) << "channel " << k;
    EXPECT_NEAR(At(picture, 13, 0)[0], 51, 6) << "the quad is a quarter of the strip wide";
  }
}

// The world objects' glows go after the particles, added to what lies under
// them, only while the queue is active and within the pass's heights; passes
// 0 and 2 empty the queue, pass 1 and a frame with the effect option off keep it.
TEST_F(ParticleDrawingPixelsTest, TheObjectGlowQueueIsDrawnAfterTheParticlesAndEmptiedByPassesZeroAndTwo) {
  auto queue = [](bool active) {
    GlowQueue& q = ObjectGlowQueue();
    q = GlowQueue{};
    q.Active = active;
    for (float x : {-30.0f, 30.0f}) {
      ObjectGlow g;
      g.Position[0] = x;
      g.Position[2] = x < 0 ? 200.0f : 400.0f;
      g.Colour[0] = g.Colour[1] = g.Colour[2] = 1.0f;
      g.Size = 16.0f;
      g.Texture = kRgbTexture;
      q.Entries.push_back(g);
    }
  };
  struct Case {
    const char* why;
    bool active, effects;
    int pass;
    bool low, high;  // drawn at heights 200 and 400
    size_t left;     // entries after the pass
  };
  const Case cases[] = {
      {"pass 0 draws all and empties", true, true, 0, true, true, 0},
      {"pass 1 keeps to its heights and keeps the queue", true, true, 1, true, false, 2},
      {"pass 2 keeps to its heights and empties", true, true, 2, false, true, 0},
      {"an inactive queue is not drawn, still emptied", false, true, 0, false, false, 0},
      {"the effect option off keeps it", true, false, 0, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    queue(c.active);
    SetEffectOptionQuery([e = c.effects] { return e; });
    const std::vector<uint8_t> frame = Draw(c.pass);
    EXPECT_EQ(At(frame, -30, 0)[0] > 200, c.low);
    EXPECT_EQ(At(frame, 30, 0)[0] > 200, c.high);
    EXPECT_NEAR(At(frame, -30, 0)[1], 51, 6) << "added to the grey";
    EXPECT_EQ(ObjectGlowQueue().Entries.size(), c.left);
  }
}

}  // namespace particle_drawing_pixels_test
}  // namespace qx::world::fx
