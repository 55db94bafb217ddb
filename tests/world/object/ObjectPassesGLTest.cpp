// A generated world of a few hundred objects in blocks, some taking the after
// pass, and a row of dropped items drawn for several frames through the real
// mesh drawing: nothing reports a GL error, and the picture shows the objects
// of the visible blocks. QX_OBJECT_SNAPSHOT_DIR names a folder for a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "world/DroppedItems.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainFrustum.h"
#include "world/object/ObjectDefaults.h"
#include "world/object/ObjectPasses.h"

namespace qx::world {
namespace object_passes_gl_test {

// The world is 25600 units wide, so one pixel covers 100 units. At() divides by that same 100 and
// would read the wrong pixels if this size changed alone.
constexpr int kSize = 256;
constexpr int kMapType = 200;
constexpr int kAfterType = 201;
constexpr int kItemType = 1400;
constexpr int32_t kObjectTexture = 32500;
constexpr int32_t kItemTexture = 32501;

// SetUp builds in the order context, services, textures, models, because the later steps need the
// earlier ones. TearDown releases the models while the context still exists and drops the context
// last.
class ObjectPassesGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    // GTEST_FAIL returns from SetUp, so nothing below runs without a display. TearDown is still
    // called then, which is why it tests the context first.
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    // The two colours let the picture tell the kinds apart: objects have less red than blue, items
    // far more red than blue.
    ASSERT_TRUE(test::LoadTestTexture(folder_, kObjectTexture, 1, 1, 3, {60, 200, 90}));
    ASSERT_TRUE(test::LoadTestTexture(folder_, kItemTexture, 1, 1, 3, {230, 200, 40}));
    ClearObjectBlocks();
    testing::ResetTerrainState(5);
    GetMapManager().WorldActive = 37;
    Put(kMapType, 350.0f, kObjectTexture);
    Put(kAfterType, 350.0f, kObjectTexture);
    Put(kItemType, 450.0f, kItemTexture);
  }
  void TearDown() override {
    if (!context_ || !context_->Ready()) return;
    ClearObjectBlocks();
    ClearDroppedItems();
    // The model table is a singleton that outlives the test, so its records have to be emptied by
    // hand.
    for (int n : {kMapType, kAfterType, kItemType}) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    testing::ResetTerrainState(0);
    GetMapManager().WorldActive = -1;
    services_.reset();
    context_.reset();
  }
  // Builds a flat square model in memory, reads it into the table's record and marks it loaded by
  // hand, so no model file is needed. The texture list is sized from m.Textures, which is filled
  // by ReadBody and must be read after it.
  static void Put(int n, float half, int32_t texture) {
    assets::BMD& m = *assets::CGMModelManager::GetInstance().TableRecord(n);
    const std::vector<uint8_t> body = test::WriteModelBody(test::FlatSquareModelSpec(half));
    ASSERT_TRUE(m.ReadBody(body.data(), 0, body.size()));
    m.Loaded = true;
    m.GpuState = 1;
    m.ModelIndex = n;
    m.TextureIds.assign(m.Textures.size(), texture);
    m.SkinKind.assign(m.Textures.size(), 0);
  }
  // The whole 25600-unit world seen from above.
  static void WorldView() {
    // The scene reset comes first, since the viewport and matrices set below replace whatever it
    // leaves.
    test::ResetMeshScene(0.1f);
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 25600.0, 0.0, 25600.0, -10000.0, 10000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT);
  }
  static std::vector<uint8_t> Frame() { return test::ReadWindowPixels(kSize); }
  static void WriteSnapshot(const std::vector<uint8_t>& frame) {
    test::WriteSnapshotPng("QX_OBJECT_SNAPSHOT_DIR", "object_passes.png", frame, kSize);
  }

  // Returns the red, green and blue of the pixel over a world point. Rows are not flipped: row 0
  // is world Y 0. The point (700, 700) is pixel (7, 7), byte 7196. Coordinates must lie from 0 to
  // below 25600, as nothing is clamped.
  static std::array<int, 3> At(const std::vector<uint8_t>& frame, float worldX, float worldY) {
    const int x = static_cast<int>(worldX / 100.0f);
    const int y = static_cast<int>(worldY / 100.0f);
    const size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  test::TempGameFolder folder_;
  // Members are destroyed in reverse order, so the services go before the context here too.
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  test::RecordingEffectSpawner effects_;
};

TEST_F(ObjectPassesGLTest, AGeneratedWorldAndARowOfDroppedItemsDrawWithoutGLErrors) {
  // 18 × 18 objects over the whole world, every seventh one taking the after pass.
  int made = 0;
  for (int i = 0; i < 18; ++i) {
    for (int j = 0; j < 18; ++j) {
      // Number 0 is an after object, so the one at (700, 700) checked below takes the after pass.
      const bool after = (i * 18 + j) % 7 == 0;
      const float at[3] = {700.0f + 1400.0f * static_cast<float>(i), 700.0f + 1400.0f * static_cast<float>(j), 0.0f};
      OBJECT* o = CreateObject(after ? kAfterType : kMapType, at, nullptr, 1.0f);
      ASSERT_NE(o, nullptr);
      o->Alpha = 1.0f;
      o->HiddenMesh = -1;
      o->DrawAfter = after ? 1 : 0;
      ++made;
    }
  }
  ASSERT_GT(made, 300);
  for (int k = 0; k < 20; ++k) {
    DroppedItem* item = GetDroppedItem(k);
    item->Object.Live = 1;
    item->Object.Type = kItemType;
    // The setup chooses its values by Type, so the type has to be set before this call.
    SetupObjectDefaults(item->Object);
    item->Object.Position[0] = 1000.0f + 1200.0f * static_cast<float>(k);
    item->Object.Position[1] = 24000.0f;
  }
  // The camera sees the lower-left half of the ground (cells 0..128 square).
  auto& f = GetTerrainFrustumState();
  f.hasGroundPolygon = true;
  // 128 cells are 12800 units. The object at 21700 in both directions and the item row at Y 24000
  // both lie outside.
  f.groundX = {0, 0, 128, 128};
  f.groundY = {0, 128, 128, 0};
  DrawAllObjects = 0;
  // Errors left by the setup are drained, so that the check in the loop blames only the frame just
  // drawn.
  while (glGetError() != GL_NO_ERROR) {
  }
  std::vector<uint8_t> frame;
  for (int n = 0; n < 4; ++n) {
    client::WorldTimeMs = 40.0 * n;
    WorldView();
    // RenderObjects has to run before RenderObjectsAfter, which uses the block visibility and the
    // after list it leaves behind.
    RenderObjects();
    RenderDroppedItems();
    RenderObjectsAfter();
    glFinish();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "frame " << n;
    frame = Frame();
  }
  WriteSnapshot(frame);
  const auto inside = At(frame, 700.0f, 700.0f);
  EXPECT_GT(inside[1], 120) << "an object of a visible block is drawn";
  // Object number 15 * 18 + 15 = 285 is not a multiple of 7, so this is a plain one.
  const auto outside = At(frame, 700.0f + 1400.0f * 15, 700.0f + 1400.0f * 15);
  EXPECT_LT(outside[1], 60) << "an object of a hidden block is not";
  const auto dropped = At(frame, 1000.0f + 1200.0f * 3, 24000.0f);
  EXPECT_GT(dropped[0], 50) << "dropped items are drawn whatever the blocks";
  // Pixel (46, 240). A map object drawn here by mistake would fail this, having less red than
  // blue.
  EXPECT_GT(dropped[0], dropped[2] + 20) << "in their own colour";
}

}  // namespace object_passes_gl_test
}  // namespace qx::world
