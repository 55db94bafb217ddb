// The photo viewer under Xvfb: a posed character of generated models draws
// inside the viewer's rectangle and nowhere else on the screen, turned or not.
// QX_PHOTO_SNAPSHOT_DIR names a folder for a PNG of the frame.
#include "ui/social/PhotoViewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "graphics/RenderPasses.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/ScopedPixelWindow.h"
#include "tests/world/character/CharacterDrawTestSupport.h"
#include "tools/writers/ModelFileWriter.h"
#include "world/maps/MapManager.h"

namespace qx::ui::social {
namespace photo_viewer_pixels_test {

constexpr int kSize = 256;
constexpr int32_t kBodyTexture = 32610;
// The viewer's rectangle, in UI units (one pixel each here).
constexpr int kLeft = 60;
constexpr int kTop = 50;
constexpr int kWidth = 100;
constexpr int kHeight = 120;
// The armour the character wears: an item of the armour group.
constexpr int kArmourItem = 8 * 512 + 1;
constexpr int kArmourModel = assets::MODEL_ITEM + kArmourItem;
// The first class's own armour, worn when the armour slot is empty.
constexpr int kClassArmourModel = 9744;

class PhotoViewerPixelsTest : public test::FreshPool {
 protected:
  void SetUp() override {
    test::FreshPool::SetUp();
    window_ = std::make_unique<pixeltest::ScopedPixelWindow>(kSize, kSize);
    if (!window_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    gl_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, kBodyTexture, 1, 1, 3, {230, 200, 40}));
    world::GetMapManager().WorldActive = 0;
    Put(assets::MODEL_PLAYER, 10.0f);
    // Larger than the rectangle: only the scissor keeps it inside.
    Put(kArmourModel, 150.0f);
    Put(kClassArmourModel, 40.0f);
  }
  void Put(int n, float half) {
    assets::BMD& m = *assets::CGMModelManager::GetInstance().TableRecord(n);
    m.Release();
    const std::vector<uint8_t> body = test::WriteModelBody(test::CrossSquaresModelSpec(half));
    ASSERT_TRUE(m.ReadBody(body.data(), 0, body.size()));
    m.Loaded = true;
    m.GpuState = 1;
    m.ModelIndex = n;
    m.TextureIds.assign(m.Textures.size(), kBodyTexture);
    m.SkinKind.assign(m.Textures.size(), 0);
  }
  void TearDown() override {
    if (window_ && window_->Ready())
      for (const int n : {assets::MODEL_PLAYER, kArmourModel, kClassArmourModel}) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    world::GetMapManager().WorldActive = -1;
    gl_.reset();
    window_.reset();
    test::FreshPool::TearDown();
  }
  // One frame of the viewer over a black screen.
  static std::vector<uint8_t> Draw(CUIPhotoViewer& viewer) {
    test::ResetMeshScene(0.0f);
    glViewport(0, 0, kSize, kSize);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    client::graphics::BeginOrtho2D();
    viewer.Render();
    client::graphics::EndOrtho2D();
    glFinish();
    return test::ReadWindowPixels(kSize);
  }
  // Lit pixels inside and outside the rectangle (rows read bottom up).
  static std::pair<int, int> LitInsideAndOutside(const std::vector<uint8_t>& frame) {
    int inside = 0;
    int outside = 0;
    for (int row = 0; row < kSize; ++row) {
      const int y = kSize - 1 - row;
      for (int x = 0; x < kSize; ++x) {
        const size_t i = (static_cast<size_t>(row) * kSize + static_cast<size_t>(x)) * 4;
        if (frame[i] + frame[i + 1] + frame[i + 2] < 24) continue;
        const bool in = x >= kLeft && x < kLeft + kWidth && y >= kTop && y < kTop + kHeight;
        ++(in ? inside : outside);
      }
    }
    return {inside, outside};
  }

  test::TempGameFolder folder_;
  test::FakeClockSource clock_{5000.0};
  test::RecordingNeighbours neighbours_;
  test::RecordingGround ground_;
  test::RecordingDrawServices services_;
  test::RecordingEffectSpawner effects_;
  std::unique_ptr<pixeltest::ScopedPixelWindow> window_;
  std::unique_ptr<test::ActiveOpenGLServices> gl_;
};

TEST_F(PhotoViewerPixelsTest, APosedCharacterDrawsOnlyInsideTheViewer) {
  CUIPhotoViewer viewer;
  viewer.Init(0);
  viewer.SetPosition(kLeft, kTop);
  viewer.SetSize(kWidth, kHeight);
  viewer.SetZoom(1.1f);
  std::vector<int> items(13, -1);
  items[3] = kArmourItem;
  viewer.SetEquipmentItems(items);
  ASSERT_EQ(viewer.GetCharacter().BodyPart[2].Type, kArmourModel);
  viewer.SetPose(122);
  while (glGetError() != GL_NO_ERROR) {
  }
  for (const float angle : {0.0f, 45.0f, 90.0f}) {
    SCOPED_TRACE(angle);
    viewer.SetAngle(angle);
    Draw(viewer);
    const std::vector<uint8_t> frame = Draw(viewer);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const auto [inside, outside] = LitInsideAndOutside(frame);
    EXPECT_GT(inside, 200) << "the character shows in the rectangle";
    EXPECT_EQ(outside, 0) << "and nowhere else";
    if (angle == 45.0f) test::WriteSnapshotPng("QX_PHOTO_SNAPSHOT_DIR", "photo_viewer.png", frame, kSize);
  }
  EXPECT_EQ(client::graphics::UIModelViewDepth(), 0u) << "the model view is closed again";
}

// A preview whose armour slots are all empty (a class alone, or item types
// of -1 only) shows the class's own body, as the world dresses such a player.
TEST_F(PhotoViewerPixelsTest, EmptyArmourSlotsShowTheClassBody) {
  const std::vector<int> empty(13, -1);
  for (const bool items : {false, true}) {
    SCOPED_TRACE(items ? "item types" : "class only");
    CUIPhotoViewer viewer;
    viewer.Init(0);
    viewer.SetPosition(kLeft, kTop);
    viewer.SetSize(kWidth, kHeight);
    viewer.SetAngle(90.0f);
    viewer.SetClass(0);
    if (items) viewer.SetEquipmentItems(empty);
    ASSERT_EQ(viewer.GetCharacter().BodyPart[2].Type, kClassArmourModel);
    EXPECT_EQ(viewer.GetCharacter().BodyPart[1].Type, -1) << "a class part without a model is left off";
    Draw(viewer);
    const auto [inside, outside] = LitInsideAndOutside(Draw(viewer));
    EXPECT_GT(inside, 200) << "the class's body shows";
    EXPECT_EQ(outside, 0);
  }
}

}  // namespace photo_viewer_pixels_test
}  // namespace qx::ui::social
