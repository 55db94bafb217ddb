// The one-frame sprites: their pool and hint, the passes of the sprite
// stage, the fade and what the effect option changes. The stage draws, so
// the tests run with an OpenGL context and read a quad back.
#include "world/fx/SpritePool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "graphics/RendererCamera.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::fx {
namespace sprite_pool_test {

// Spawns one-frame sprites into the shared pool, runs a sprite stage on a real OpenGL context and
// reads the centre pixel back to see what was drawn. Glow takes a slot; Stage then marks, draws
// and, depending on the pass, frees. The pool, its hint, the option query and the camera matrix
// are global, so the fixture clears or restores them around each test.
constexpr int kSize = 64;
constexpr int kGlow = 32002;  // 4 x 4, red, no alpha channel
// White light leaves the texture's colour unscaled; the red that Stage reads comes from the
// texture's 200, 0, 0.
constexpr float kRed[3] = {1.0f, 1.0f, 1.0f};

class SpritePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, kGlow, 4, 4, 3, test::SolidPixels(4, 4, {200, 0, 0})));
    std::memcpy(saved_, client::graphics::CameraMatrix, sizeof saved_);
    // Zeros with ones on the diagonal give a camera without turn or shift, so a sprite at x 0, y 0
    // stays in the middle of the view.
    std::memset(client::graphics::CameraMatrix, 0, sizeof(client::Matrix34));
    for (int i = 0; i < 3; ++i) client::graphics::CameraMatrix[i][i] = 1.0f;
    ClearSprites();
  }
  void TearDown() override {
    // Without a context SetUp stopped before it saved the matrix, and saved_ would put zeros over
    // the camera.
    if (!context_ || !context_->Ready()) return;
    ClearSprites();
    SetEffectOptionQuery(nullptr);
    std::memcpy(client::graphics::CameraMatrix, saved_, sizeof saved_);
    services_.reset();
    context_.reset();
  }
  // One sprite stage; the red at the middle of the window.
  int Stage(int pass) {
    test::UseWindowPixelProjection(kSize, kSize);
    // Puts the origin at the window's middle with 32 units to each side, so world 0, 0 lands on
    // the pixel read at 32, 32. The depth range of 1000 either way takes in the heights 100 to 400
    // used here.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kSize / 2.0, kSize / 2.0, -kSize / 2.0, kSize / 2.0, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // A spawned sprite starts with Visible false, so the marking has to come before the draw.
    MarkSpritesVisible();
    DrawSprites(pass);
    glFinish();
    uint8_t pixel[4] = {};
    glReadPixels(kSize / 2, kSize / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0];
  }
  // Returns the slot index. A full pool also answers 0, so the result alone does not tell a
  // dropped sprite from one in slot 0.
  static int Glow(float z = 100.0f, int subType = 0) {
    const float at[3] = {0.0f, 0.0f, z};
    return SpawnSprite(kGlow, at, 2.0f, kRed, nullptr, 0.0f, subType);
  }
  static int LiveCount() {
    int live = 0;
    for (int i = 0; i < kMaxSprites; ++i) live += Sprite(i).Live ? 1 : 0;
    return live;
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  client::Matrix34 saved_ = {};
};

TEST_F(SpritePoolTest, AFullPoolDropsTheRestUntilTheStageDrawsAndFreesThem) {
  for (int i = 0; i < kMaxSprites; ++i) ASSERT_EQ(Glow(), i);
  EXPECT_EQ(Glow(), 0) << "the 1001st";
  EXPECT_EQ(SpriteHint(), kMaxSprites);
  // A thousand additive quads overlap at the centre and saturate the red, so only a lower bound is
  // asked; the exact 200 is checked later with a single sprite.
  EXPECT_GT(Stage(0), 150) << "drawn once";
  EXPECT_EQ(LiveCount(), 0);
  EXPECT_EQ(SpriteHint(), 0);
  EXPECT_EQ(Glow(), 0);
  EXPECT_EQ(Stage(0), 200) << "an additive red of 200 over black";
  EXPECT_EQ(Stage(0), 0) << "a sprite lives one frame";
}

TEST_F(SpritePoolTest, WithTheEffectOptionOffNothingIsDrawnButTheSpritesStillGo) {
  SetEffectOptionQuery([] { return false; });
  Glow();
  EXPECT_EQ(Stage(0), 0);
  EXPECT_EQ(LiveCount(), 0);
  // 1800 spawns meet 1000 slots with no stage between them, so the pool runs full and a single
  // stage has to empty it with the option off.
  for (int frame = 0; frame < 3; ++frame)
    for (int i = 0; i < 600; ++i) Glow();
  EXPECT_EQ(Stage(0), 0);
  EXPECT_EQ(Glow(), 0) << "the pool does not fill up while nothing is drawn";
  EXPECT_TRUE(Sprite(0).Live);
}

struct PassCase {
  int pass;
  bool lowDrawn, highDrawn, lowLeft, highLeft;
};

class SpritePasses : public SpritePoolTest, public ::testing::WithParamInterface<PassCase> {};

// A low sprite at z 200 and a high one at z 400, one at a time at the
// middle of the window.
TEST_P(SpritePasses, KeepOrFreeByHeight) {
  const PassCase& c = GetParam();
  const int low = Glow(200.0f);
  EXPECT_EQ(Stage(c.pass) > 0, c.lowDrawn);
  EXPECT_EQ(Sprite(low).Live, c.lowLeft);
  // Pass 1 leaves the low sprite live, and it would be drawn again together with the high one.
  ClearSprites();
  const int high = Glow(400.0f);
  EXPECT_EQ(Stage(c.pass) > 0, c.highDrawn);
  EXPECT_EQ(Sprite(high).Live, c.highLeft);
}

// Pass 1 draws the low sprite and keeps both; pass 2 draws the high one and frees both, even the
// low one it did not draw. Pass 0 draws and frees both heights in one go.
INSTANTIATE_TEST_SUITE_P(Table, SpritePasses,
                         ::testing::Values(PassCase{0, true, true, false, false},
                                           PassCase{1, true, false, true, true},
                                           PassCase{2, false, true, false, false}));

TEST_F(SpritePoolTest, ASlotTakenAgainStartsFreshWithoutAPositionOrLight) {
  const int slot = Glow(100.0f, 2);
  Sprite(slot).Fade = 0.4f;
  Stage(0);
  // The assertion stops the test if another slot comes back, as the checks below only mean
  // something on a reused one. Its old values (height 100, light 1, fade 0.4, sub type 2) differ
  // from what is expected now.
  ASSERT_EQ(SpawnSprite(kGlow, nullptr, 3.0f, nullptr, nullptr, 30.0f, 1), slot);
  const SpriteRecord& s = Sprite(slot);
  EXPECT_FLOAT_EQ(s.Position[2], 0.0f);
  EXPECT_FLOAT_EQ(s.Light[0], 0.0f);
  EXPECT_FLOAT_EQ(s.Fade, 1.0f);
  EXPECT_FALSE(s.Visible);
  EXPECT_EQ(s.SubType, 1);
  EXPECT_FLOAT_EQ(s.Angle, 30.0f);
}

}  // namespace sprite_pool_test
}  // namespace qx::world::fx
