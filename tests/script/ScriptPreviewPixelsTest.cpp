// A script window's preview slot on a real GL context, with the photo viewer
// the boot registers as the previews' character view: the hero's model,
// of generated squares larger than the slot, lands inside the slot's
// rectangle and nowhere else on the frame, the window's body around it
// drawn in its own colour. QX_PREVIEW_SNAPSHOT_DIR names a folder for a PNG.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "framework/CharacterViewer.h"
#include "framework/PhotoCharacterViewer.h"
#include "framework/RenderCharacter.h"
#include "graphics/RenderPasses.h"
#include "script/SFLuaWindow.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/ScopedPixelWindow.h"
#include "tests/world/character/CharacterDrawTestSupport.h"
#include "tools/writers/ModelFileWriter.h"
#include "world/character/CharacterCreation.h"
#include "world/maps/MapManager.h"

namespace qx::script::test {
namespace {

constexpr int kSize = 320;
constexpr int32_t kBodyTexture = 32611;
// The window and its slot, in UI units (one pixel each here); the slot's
// place is the window's own.
constexpr int kWindowX = 40, kWindowY = 30, kWindowW = 240, kWindowH = 180;
constexpr int kSlotX = 120, kSlotY = 40, kSlotW = 90, kSlotH = 120;
// The first class's own armour, worn while the hero's armour slot is empty.
constexpr int kClassArmourModel = 9744;

// The body texture's yellow, however dimly lit: red and green well above
// blue. Neither the window's blue body, its grey header nor black is.
bool ModelPixel(const uint8_t* p) { return p[0] >= 20 && p[0] > 2 * p[2] && p[1] > 2 * p[2]; }

class ScriptPreviewPixelsTest : public qx::test::FreshPool {
 protected:
  void SetUp() override {
    qx::test::FreshPool::SetUp();
    window_ = std::make_unique<ui::pixeltest::ScopedPixelWindow>(kSize, kSize);
    if (!window_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    gl_ = std::make_unique<qx::test::ActiveOpenGLServices>();
    ASSERT_TRUE(qx::test::LoadTestTexture(folder_, kBodyTexture, 1, 1, 3, {230, 200, 40}));
    world::GetMapManager().WorldActive = 0;
    Put(assets::MODEL_PLAYER, 10.0f);
    // Far larger than the slot: only the view's scissor keeps it inside.
    Put(kClassArmourModel, 150.0f);
    // The hero of the first class in its own armour, as the world dresses
    // a player whose armour slot is empty.
    world::SetupCharacter(*world::Hero, assets::MODEL_PLAYER, 0, 0, 0.0f);
    world::Hero->Class = 0;
    world::Hero->BodyPart[2].Type = kClassArmourModel;
    framework::RegisterPhotoCharacterViewer();
  }
  void TearDown() override {
    framework::SetCharacterViewerMaker(nullptr);
    if (window_ && window_->Ready())
      for (const int n : {assets::MODEL_PLAYER, kClassArmourModel})
        assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
    world::GetMapManager().WorldActive = -1;
    gl_.reset();
    window_.reset();
    qx::test::FreshPool::TearDown();
  }
  void Put(int n, float half) {
    assets::BMD& m = *assets::CGMModelManager::GetInstance().TableRecord(n);
    m.Release();
    const std::vector<uint8_t> body = qx::test::WriteModelBody(qx::test::CrossSquaresModelSpec(half));
    ASSERT_TRUE(m.ReadBody(body.data(), 0, body.size()));
    m.Loaded = true;
    m.GpuState = 1;
    m.ModelIndex = n;
    m.TextureIds.assign(m.Textures.size(), kBodyTexture);
    m.SkinKind.assign(m.Textures.size(), 0);
  }
  // One frame of the manager's windows over a black screen (rows bottom up).
  std::vector<uint8_t> Draw() {
    qx::test::ResetMeshScene(0.0f);
    glViewport(0, 0, kSize, kSize);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    client::graphics::BeginOrtho2D();
    f.manager.Render();
    client::graphics::EndOrtho2D();
    glFinish();
    return qx::test::ReadWindowPixels(kSize);
  }
  struct Counts {
    int inside = 0, outside = 0, windowBody = 0;
  };
  static Counts Count(const std::vector<uint8_t>& frame) {
    Counts counts;
    const int left = kWindowX + kSlotX, top = kWindowY + kSlotY;
    for (int row = 0; row < kSize; ++row) {
      const int y = kSize - 1 - row;
      for (int x = 0; x < kSize; ++x) {
        const uint8_t* p = &frame[(static_cast<size_t>(row) * kSize + static_cast<size_t>(x)) * 4];
        const bool inSlot = x >= left && x < left + kSlotW && y >= top && y < top + kSlotH;
        const bool inWindow = x >= kWindowX && x < kWindowX + kWindowW && y >= kWindowY && y < kWindowY + kWindowH;
        if (ModelPixel(p))
          ++(inSlot ? counts.inside : counts.outside);
        else if (inWindow && !inSlot && p[2] > 100 && p[2] > p[0] + 40)
          ++counts.windowBody;
      }
    }
    return counts;
  }

  qx::test::TempGameFolder folder_;
  qx::test::FakeClockSource clock_{5000.0};
  qx::test::RecordingNeighbours neighbours_;
  qx::test::RecordingGround ground_;
  qx::test::RecordingDrawServices services_;
  std::unique_ptr<ui::pixeltest::ScopedPixelWindow> window_;
  std::unique_ptr<qx::test::ActiveOpenGLServices> gl_;
  ManagerFixture f;
};

TEST_F(ScriptPreviewPixelsTest, APreviewSlotDrawsTheHeroOnlyInsideItsRectangle) {
  ASSERT_EQ(RunScript(f.manager, R"(
    imports('package.windows')
    local w = windows.create({id = 'retratos', x = 40, y = 30, width = 240, height = 180, title = '',
                              start_open = true, fade_time = 0})
    w:set_background_color(0xFF2050C0)
    assert(w:load_render_slots({heroi = {x = 120, y = 40, w = 90, h = 120, interactive = false, zoom = 1.1}}))
  )"),
            "");
  auto* window = dynamic_cast<SFLuaWindow*>(f.manager.FindScriptWindow("retratos"));
  ASSERT_NE(window, nullptr);
  auto* slot = dynamic_cast<framework::SFRenderCharacter*>(window->FindNamedControl("heroi"));
  ASSERT_NE(slot, nullptr);
  f.manager.Update();
  ASSERT_TRUE(window->IsOpen());
  slot->SyncPreview();
  EXPECT_TRUE(slot->IsShowingHero());
  while (glGetError() != GL_NO_ERROR) {
  }
  Draw();
  const std::vector<uint8_t> frame = Draw();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  qx::test::WriteSnapshotPng("QX_PREVIEW_SNAPSHOT_DIR", "script_preview.png", frame, kSize);
  const Counts counts = Count(frame);
  EXPECT_GT(counts.inside, 400) << "the hero's model shows in the slot";
  EXPECT_EQ(counts.outside, 0) << "and nowhere else";
  EXPECT_GT(counts.windowBody, kWindowW * kWindowH / 2) << "the window's body is drawn around the slot";
  EXPECT_EQ(client::graphics::UIModelViewDepth(), 0u) << "the model view is closed again";
}

}  // namespace
}  // namespace qx::script::test
