// The blood screen on a real GL context after the options window changes the
// resolution at run time: the flash made with the main frame at one size
// covers the whole window at the other, to its far corner.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/Preferences.h"
#include "app/SceneId.h"
#include "assets/CharacterAttribute.h"
#include "graphics/GL.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/Cleared2DFrame.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TempRegistry.h"
#include "tests/ui/KitTestSupport.h"
#include "tools/writers/ResolutionsXmlWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/ServerHitGame.h"

namespace qx::ui::kittest {
namespace hud_hit_flash_pixels_test {

namespace gfx = client::graphics;

// The GL window holds the larger of the two sizes; a smaller window draws
// into its lower-left part, as the viewport puts it.
constexpr int kTargetWidth = 1024;
constexpr int kTargetHeight = 768;

class HudHitFlashPixelsTest : public KitFixture {
 protected:
  HudHitFlashPixelsTest()
      : savedWidth_(client::WindowPixelWidth),
        savedHeight_(client::WindowPixelHeight),
        savedResolution_(client::g_Preferences.Resolution),
        savedScene_(client::CurrentSceneId),
        savedAttr_(assets::CharacterAttr) {
    test::ResolutionsXmlWriter xml;
    xml.Resolution(0, "1024x768", 14).Resolution(1, "800x600", 13);
    xml.FontSize("12").FontSize("14");
    folder.WriteText("Data/Resolutions.xml", xml.Text());
    folder.WriteText("Data/Custom/config.ini", "");
    // An opaque red picture: wherever the flash is drawn, the window is red.
    const std::vector<uint8_t> red = test::SolidPixels(16, 16, {200, 0, 0, 255});
    folder.WriteFile("Data/Engine/HUD/lol_ingame_hit.OZT",
                     test::WrapImage(test::EncodeTga(16, 16, 4, red), test::kOztPrefix));
    client::GetClientWindowContext().ReloadResolutions();
    assets::CharacterAttr = &attr;
    attr.life = 10, attr.life_max = 100;
    client::CurrentSceneId = client::kSceneMainGame;
  }
  ~HudHitFlashPixelsTest() override {
    hud::ServerHitGame::GetInstance().Reset();
    CNewUISystem::Destroy();
    context_.reset();
    hud::ResetHudNeighbourHooks();
    gfx::SetGraphicsBackendServices(nullptr);
    assets::CharacterAttr = savedAttr_;
    client::CurrentSceneId = savedScene_;
    client::g_Preferences.Resolution = savedResolution_;
    client::GetClientWindowContext().ReloadResolutions();
    client::WindowPixelWidth = savedWidth_;
    client::WindowPixelHeight = savedHeight_;
    client::ComputeUiScale();
  }
  void OpenContext() {
    context_.emplace(kTargetWidth, kTargetHeight);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    SetKitDrawLayer(nullptr);
    gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  }
  // The flash's first frame over a black window, read back.
  std::vector<uint8_t> FlashFrame() {
    hud::GetHudNeighbourHooks().bloodScreenOn = [] { return true; };
    hud::ServerHitGame::GetInstance().Trigger();
    EXPECT_TRUE(hud::ServerHitGame::GetInstance().Active());
    glViewport(0, 0, kTargetWidth, kTargetHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    test::BeginCleared2DFrame();
    hud::ServerHitGame::GetInstance().Render();
    gfx::EndOrtho2D();
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kTargetWidth) * kTargetHeight * 4);
    glReadPixels(0, 0, kTargetWidth, kTargetHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    WriteFrameSnapshot(frame, kTargetWidth, kTargetHeight);
    return frame;
  }
  // The red of a pixel at x and the row from the top of a window `height` tall.
  static int RedAt(const std::vector<uint8_t>& frame, int height, int x, int yFromTop) {
    const size_t row = static_cast<size_t>(height - 1 - yFromTop);
    return frame[(row * kTargetWidth + static_cast<size_t>(x)) * 4];
  }

  test::TempGameFolder folder;
  test::TempRegistry registry;
  assets::CharacterAttribute attr;

 private:
  std::optional<test::GLTestContext> context_;
  unsigned savedWidth_, savedHeight_;
  int savedResolution_;
  int savedScene_;
  assets::CharacterAttribute* savedAttr_;
};

TEST_F(HudHitFlashPixelsTest, AfterTheOptionsChangeTheResolutionTheFlashCoversTheWholeWindow) {
  struct Case {
    const char* name;
    int fromIndex, toIndex;
    int width, height;  // the window after the change
  } cases[] = {
      {"800x600 made larger to 1024x768", 1, 0, 1024, 768},
      {"1024x768 made smaller to 800x600", 0, 1, 800, 600},
  };
  ASSERT_NO_FATAL_FAILURE(OpenContext());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    client::g_Preferences.Resolution = c.fromIndex;
    client::GetClientWindowContext().ApplyResolution(c.fromIndex, true);
    // The main scene's windows, the main frame with its flash among them, at the first size.
    CNewUISystem::Destroy();
    CNewUISystem::Create();
    ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
    CNewUIOptionWindow& options = *CNewUISystem::GetInstance()->GetOptionWindow();
    options.BuildControls();
    ASSERT_TRUE(options.ChoiceBox(0).SelectValue(c.toIndex));
    options.WriteResolution();
    ASSERT_EQ(client::WindowPixelWidth, static_cast<unsigned>(c.width));
    ASSERT_EQ(client::WindowPixelHeight, static_cast<unsigned>(c.height));

    const std::vector<uint8_t> frame = FlashFrame();
    struct Probe {
      const char* what;
      int x, y;
    } probes[] = {
        {"the top-left corner", 4, 4},
        {"the middle", c.width / 2, c.height / 2},
        {"right of an 800-wide flash", c.width - 4, c.height / 2},
        {"below a 600-high flash", c.width / 2, c.height - 4},
        {"the bottom-right corner", c.width - 4, c.height - 4},
    };
    for (const Probe& p : probes)
      EXPECT_GT(RedAt(frame, c.height, p.x, p.y), 150) << p.what << " at (" << p.x << ", " << p.y << ")";
    hud::ServerHitGame::GetInstance().Reset();
  }
}

}  // namespace hud_hit_flash_pixels_test
}  // namespace qx::ui::kittest
