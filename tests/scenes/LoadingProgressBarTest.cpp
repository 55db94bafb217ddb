/*
 * Checks when the loading bar is available and which quads it draws, by recording its vertices
 * instead of reading pixels. A test first writes the switch and the textures into a temporary game
 * folder and then asks whether the overlay is enabled. That first question settles the answer
 * until ResetLoadingOverlay, so the files have to be in place before it. Draw then puts a
 * recording layer in place of the GL one and returns the vertices in drawing order.
 */
#include "scenes/LoadingProgressBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "graphics/IGLCompatibility.h"
#include "platform/DataFileSystem.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::scenes {
namespace {

using client::graphics::VertexGPU;

class LoadingProgressBarTest : public ::testing::Test {
 protected:
  // The overlay's remembered answer lives outside the fixture, so without this reset a test would
  // start with the answer of the one before.
  LoadingProgressBarTest() { ResetLoadingOverlay(); }
  ~LoadingProgressBarTest() override {
    // The textures are unloaded while the overlay still knows their ids, before the reset. An
    // unknown id means nothing was loaded, as in the tests with the switch off or the panel
    // missing.
    if (LoadingPanelTexture() != assets::BITMAP_UNKNOWN)
      assets::CGlobalBitmap::GetInstance().UnloadImage(LoadingPanelTexture(), true);
    if (LoadingGlowTexture() != assets::BITMAP_UNKNOWN)
      assets::CGlobalBitmap::GetInstance().UnloadImage(LoadingGlowTexture(), true);
    ResetLoadingOverlay();
    client::graphics::SetGLCompatibility(nullptr);
  }
  void WriteConfig(const char* text) {
    folder_.WriteText("Data/Custom/config.ini", text);
    // Clearing the path cache keeps an earlier lookup from hiding the file just written.
    client::data::ClearPathCache();
  }
  void WriteTextures() {
    folder_.WriteFile("Data/Interface/SolsticeUI/reconnect.OZT",
                      test::WrapImage(test::EncodeTga(512, 256, 4, test::PatternPixels(512, 256, 4)), test::kOztPrefix));
    folder_.WriteFile("Data/Effect/Magic_Ground1.OZJ",
                      test::WrapImage(test::EncodeJpeg(16, 16, 3, test::PatternPixels(16, 16, 3)), test::kOzjPrefix));
    client::data::ClearPathCache();
  }
  // The quads one bar draws, as recorded triangles.
  std::vector<VertexGPU> Draw(float progress, float x, float y, float width, float height) {
    test::RecordingCompatLayer<VertexGPU> layer;
    client::graphics::SetGLCompatibility(&layer);
    DrawLoadingProgressBar(progress, x, y, width, height);
    // Flush comes before the read so that quads still waiting in a batch are recorded too. The
    // layer is a local, so it is unregistered before it goes away.
    layer.Flush();
    client::graphics::SetGLCompatibility(nullptr);
    std::vector<VertexGPU> all;
    for (const auto& batch : layer.recorded) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    return all;
  }

  test::TempGameFolder folder_;
};

TEST_F(LoadingProgressBarTest, SwitchOffLoadsNothing) {
  WriteConfig("[CVLOAD]\r\nEnable=0\r\n");
  // The textures do exist here, so the unchanged bitmap count shows that the switch alone
  // prevented the load.
  WriteTextures();
  const int before = assets::CGlobalBitmap::GetInstance().Count();
  EXPECT_FALSE(IsLoadingOverlayEnabled());
  EXPECT_EQ(LoadingPanelTexture(), assets::BITMAP_UNKNOWN);
  EXPECT_EQ(assets::CGlobalBitmap::GetInstance().Count(), before);
}

TEST_F(LoadingProgressBarTest, MissingPanelTextureKeepsTheBarAway) {
  EXPECT_FALSE(IsLoadingOverlayEnabled()) << "the switch defaults to on, but the panel is missing";
  EXPECT_TRUE(Draw(0.5f, 0, 0, 368, 28).empty());
}

TEST_F(LoadingProgressBarTest, AnswerIsReadOnce) {
  WriteTextures();
  EXPECT_TRUE(IsLoadingOverlayEnabled());
  WriteConfig("[CVLOAD]\r\nEnable=0\r\n");
  EXPECT_TRUE(IsLoadingOverlayEnabled());
  EXPECT_NE(LoadingGlowTexture(), assets::BITMAP_UNKNOWN);
}

TEST_F(LoadingProgressBarTest, ProgressIsClampedAndTinyFillsAreSkipped) {
  QX_REQUIRE_GL(ctx);
  WriteTextures();
  ASSERT_TRUE(IsLoadingOverlayEnabled());

  // Frame only: the fill would be negative.
  std::vector<VertexGPU> v = Draw(-0.5f, 10, 20, 736, 56);
  // One quad is two triangles, six vertices; v[0] and v[2] are opposite corners, so the right edge
  // is 10 + 736 = 746.
  ASSERT_EQ(v.size(), 6u);
  EXPECT_FLOAT_EQ(v[0].x, 10.0f);
  EXPECT_FLOAT_EQ(v[2].x, 746.0f);
  EXPECT_FLOAT_EQ(v[0].v, 132.5f / 256.0f);  // half-texel inset
  EXPECT_FLOAT_EQ(v[2].u, 368.0f / 512.0f);

  // Progress 2 is a full fill at (x + 3 sx, y + 2 sy), 362 sx by 24 sy, sx = sy = 2.
  v = Draw(2.0f, 10, 20, 736, 56);
  // The first six vertices are the frame and the next six the fill, which is why the fill's
  // corners are v[6] and v[8].
  ASSERT_EQ(v.size(), 12u);
  EXPECT_FLOAT_EQ(v[6].x, 16.0f);
  EXPECT_FLOAT_EQ(v[6].y, 24.0f);
  EXPECT_FLOAT_EQ(v[8].x, 16.0f + 724.0f);
  EXPECT_FLOAT_EQ(v[8].y, 24.0f + 48.0f);
  EXPECT_FLOAT_EQ(v[8].u, 362.0f / 512.0f);

  // 368 pixels at 0.001: a fill of 0.36 pixels is not drawn.
  EXPECT_EQ(Draw(0.001f, 0, 0, 368, 28).size(), 6u);
  // A bar with no width draws nothing, not even its frame.
  EXPECT_TRUE(Draw(0.5f, 0, 0, 0, 28).empty());
}

}  // namespace
}  // namespace qx::scenes
