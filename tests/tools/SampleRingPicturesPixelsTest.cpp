// The sample folder's ring pictures under the texture-numbered marks,
// through OpenGL and seen from above: the walk marker's pulsing ring stands
// as a band around its point with the middle open, the magic circle covers
// its ground with a glowing core, and the beam lays its glows along its
// heading and nowhere behind it. With QX_PICTURE_DIR set the frames are
// kept there as PNG files to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/RendererCamera.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "tools/sample/SampleParticlePictures.h"
#include "tools/sample/SampleRingPictures.h"
#include "world/effects/EffectDrawing.h"
#include "world/effects/EffectGroundGlows.h"
#include "world/effects/TextureEffectFamilies.h"
#include "world/fx/PoolEffectSpawner.h"
#include "world/fx/SpritePool.h"

namespace qx::world::effects {
namespace texture_effect_pixels_test {

constexpr int kSize = 120;
constexpr float kCentre = 1000.0f;

class TextureEffectPixels : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    sample::WriteSampleRingPictures(folder_.Path());
    const std::pair<int, const char*> textures[] = {
        {32381, "Data\\Effect\\cursorpin01.jpg"}, {32382, "Data\\Effect\\cursorpin02.jpg"},
        {32140, "Data\\Effect\\Magic_Ground1.jpg"}, {32373, "Data\\Effect\\empact01.jpg"}};
    for (const auto& [id, file] : textures)
      ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImage(id, file, GL_LINEAR, GL_CLAMP_TO_EDGE)) << file;
    RegisterTextureEffectFamilies();
    for (int i = 0; i < 400; ++i) Frame(40.0);
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      fx::ClearSprites();
      services_.reset();
      context_.reset();
    }
    for (int type = 32040; type < 32500; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    test::EffectTest::TearDown();
  }
  template <typename Draw>
  std::vector<uint8_t> Picture(const std::string& name, Draw draw) {
    test::ResetMeshScene();
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(kCentre - halfView_, kCentre + halfView_, kCentre - halfView_, kCentre + halfView_, -2000, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    client::graphics::CompatFlush();
    client::graphics::DisableAlphaBlend();
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kSize) * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    if (const char* dir = std::getenv("QX_PICTURE_DIR")) {
      const std::vector<uint8_t> png = test::EncodePng(kSize, kSize, 4, frame);
      std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    return frame;
  }
  int Brightness(const std::vector<uint8_t>& frame, float x, float y) {
    const int px = static_cast<int>((x - (kCentre - halfView_)) / (2.0f * halfView_ / kSize));
    const int py = static_cast<int>((y - (kCentre - halfView_)) / (2.0f * halfView_ / kSize));
    const uint8_t* c = &frame[(static_cast<size_t>(py) * kSize + px) * 4];
    return std::max({c[0], c[1], c[2]});
  }
  static OBJECT* Make(int type, int subType, const float light[3]) {
    const float at[3] = {kCentre, kCentre, 0.0f};
    const float none[3] = {0.0f, 0.0f, 0.0f};
    SpawnEffect(type, at, none, light, subType, nullptr);
    return LastSpawnedEffect();
  }

  test::TempGameFolder folder_;
  float halfView_ = 360.0f;  // 6 world units a pixel
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

TEST_F(TextureEffectPixels, TheMarkerRingsAreBandsAroundThePointWithTheMiddleOpen) {
  const float warm[3] = {1.0f, 0.7f, 0.3f};
  OBJECT* pulse = Make(32382, 0, warm);
  ASSERT_NE(pulse, nullptr);
  for (int i = 0; i < 3; ++i) {
    Frame(40.0);
    UpdateEffects();
  }
  const std::vector<uint8_t> frame = Picture("marker-rings", [] { DrawEffectGroundLights(); });
  // Lit pixels away from the middle in each quarter around the point.
  int quarters[4] = {};
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const float x = kCentre - halfView_ + 6.0f * (static_cast<float>(px) + 0.5f) - kCentre;
      const float y = kCentre - halfView_ + 6.0f * (static_cast<float>(py) + 0.5f) - kCentre;
      if (Brightness(frame, kCentre + x, kCentre + y) > 40 && std::hypot(x, y) > 20.0f)
        ++quarters[(x >= 0.0f ? 0 : 1) + (y >= 0.0f ? 0 : 2)];
    }
  for (int q = 0; q < 4; ++q) EXPECT_GT(quarters[q], 3) << "the band goes round, quarter " << q;
  EXPECT_LT(Brightness(frame, kCentre, kCentre), 30) << "the middle is open";
  EXPECT_LT(Brightness(frame, kCentre + 340.0f, kCentre + 340.0f), 10) << "nothing far out";
}

// The walk marker's pieces together (the turning rings of 32140 subtype 11,
// drawn with 32373, and the pulsing pin ring): lit round the point, and the
// corners of the square they are laid on stay the ground's, so the marker
// shows as a ring, never as a lit square.
TEST_F(TextureEffectPixels, TheWalkMarkerIsARingAndNotALitSquare) {
  const float warm[3] = {1.0f, 0.7f, 0.3f};
  ASSERT_NE(Make(32140, 11, warm), nullptr);
  ASSERT_NE(Make(32382, 0, warm), nullptr);
  Frame(40.0);
  UpdateEffects();
  const std::vector<uint8_t> frame = Picture("walk-marker", [] { DrawEffectGroundLights(); });
  int left = kSize, right = -1, bottom = kSize, top = -1;
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const uint8_t* c = &frame[(static_cast<size_t>(py) * kSize + px) * 4];
      if (std::max({c[0], c[1], c[2]}) <= 40) continue;
      left = std::min(left, px), right = std::max(right, px), bottom = std::min(bottom, py), top = std::max(top, py);
    }
  ASSERT_GT(right - left, 10) << "the marker is lit";
  // The lit share of the box's corners, outside the circle the box holds.
  const float cx = (left + right) / 2.0f, cy = (bottom + top) / 2.0f, r = (right - left) / 2.0f;
  int corners = 0, litCorners = 0;
  for (int py = bottom; py <= top; ++py)
    for (int px = left; px <= right; ++px) {
      if (std::hypot(px - cx, py - cy) < 1.1f * r) continue;
      ++corners;
      const uint8_t* c = &frame[(static_cast<size_t>(py) * kSize + px) * 4];
      litCorners += std::max({c[0], c[1], c[2]}) > 40 ? 1 : 0;
    }
  ASSERT_GT(corners, 0);
  EXPECT_LT(litCorners * 10, corners) << litCorners << " of the " << corners << " corner pixels are lit";
  EXPECT_LT(Brightness(frame, kCentre, kCentre), 60) << "the middle is open";
}

TEST_F(TextureEffectPixels, TheMagicCircleGlowsOverItsDisc) {
  const float blue[3] = {0.6f, 0.7f, 1.0f};
  ASSERT_NE(Make(32140, 13, blue), nullptr);
  Frame(40.0);
  UpdateEffects();
  const std::vector<uint8_t> frame = Picture("magic-circle", [] { DrawEffectGroundLights(); });
  int lit = 0;
  for (size_t i = 0; i < frame.size(); i += 4) lit += std::max({frame[i], frame[i + 1], frame[i + 2]}) > 30 ? 1 : 0;
  EXPECT_GT(lit, 40) << "the circle covers its ground";
  EXPECT_GT(Brightness(frame, kCentre, kCentre), 40) << "its glowing core";
}

// The beam's glows (sprites of 32 pixels at scale 16) seen from a wider
// view: lit from its start along its heading, dark far behind it.
TEST_F(TextureEffectPixels, TheBeamLaysItsGlowsAlongItsHeading) {
  sample::WriteSampleParticlePictures(folder_.Path());
  ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImage(32049, "Data\\Effect\\Spark03.jpg", GL_LINEAR,
                                                             GL_CLAMP_TO_EDGE));
  client::Matrix34 held;
  std::copy(&client::graphics::CameraMatrix[0][0], &client::graphics::CameraMatrix[0][0] + 12, &held[0][0]);
  std::fill(&client::graphics::CameraMatrix[0][0], &client::graphics::CameraMatrix[0][0] + 12, 0.0f);
  for (int i = 0; i < 3; ++i) client::graphics::CameraMatrix[i][i] = 1.0f;
  world::SetEffectSpawner(&fx::GetPoolEffectSpawner());
  const float none[3] = {0.0f, 0.0f, 0.0f};
  const float at[3] = {kCentre, kCentre + 1000.0f, 0.0f};
  SpawnEffect(32089, at, none, nullptr, 0, nullptr);
  ASSERT_NE(LastSpawnedEffect(), nullptr);
  halfView_ = 2400.0f;
  const std::vector<uint8_t> frame = Picture("beam", [] {
    DrawEffects(false);
    fx::MarkSpritesVisible();
    fx::DrawSprites(0);
  });
  spawner_.Register();
  std::copy(&held[0][0], &held[0][0] + 12, &client::graphics::CameraMatrix[0][0]);
  EXPECT_GT(Brightness(frame, kCentre, kCentre + 1000.0f), 40) << "at its start";
  EXPECT_GT(Brightness(frame, kCentre, kCentre + 200.0f), 40) << "800 units along (0, -1)";
  EXPECT_LT(Brightness(frame, kCentre, kCentre + 1900.0f), 20) << "nothing far behind it";
  EXPECT_LT(Brightness(frame, kCentre + 1900.0f, kCentre + 500.0f), 20) << "nothing far beside it";
}

}  // namespace texture_effect_pixels_test
}  // namespace qx::world::effects
