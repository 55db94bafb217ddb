// The look-6 orbs on a real GL context: at life 50 of 100 the read-back
// shows the orb sheet's fill in the lower half of the life orb and the
// tinted empty part above it; a full mana orb is filled to its top.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "app/ClientWindowContext.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/HudPictureWriter.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/KitSnapshot.h"
#include "ui/NewUIManager.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/UI3DRenderMng.h"
#include "tests/graphics/Cleared2DFrame.h"

namespace qx::ui::hud {
namespace hud_pixels_test {

namespace gfx = client::graphics;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

using Rgb = std::array<int, 3>;

bool LoadSheet(int32_t index, int width, int height, const std::vector<uint8_t>& rgba) {
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  table.UnloadImage(index, true);
  const std::vector<uint8_t> png = test::EncodePng(width, height, 4, rgba);
  return table.LoadImageFromMemory(index, png.data(), png.size(), "hud_test_" + std::to_string(index) + ".png",
                                   0x2600, 0x812F);
}

class HudPixelsTest : public hudtest::HudSizedFixture {
 protected:
  HudPixelsTest() : HudSizedFixture(kWidth, kHeight) {
    client::UiPanelWidthRatio = (kWidth - 8) / 1224.0f;
    RefreshHudMetrics();
  }
  ~HudPixelsTest() override {
    for (int32_t index : {31291, 31292, 31296, 31298, 31299, 31300})
      assets::CGlobalBitmap::GetInstance().UnloadImage(index, true);
  }

  // The GL context the frame is drawn on, for the test's body: it goes at
  // the body's end, before the sheets are unloaded.
  void OpenContext() {
    context_.emplace(kWidth, kHeight);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
  }
  void TearDown() override { context_.reset(); }
  // The hero at `life` of 100 and at full mana of 40.
  void SetOrbs(int life) {
    attr.life = life, attr.life_max = 100;
    attr.mana = attr.mana_max = 40;
  }

  // One frame of the look-6 HUD with the sample folder's orb and base art over a
  // window cleared to `behind` (what the world shows there), read back.
  std::vector<uint8_t> RenderHud(const std::array<float, 3>& behind) {
    test::FakeClockSource clock(1000.0);
    SetKitDrawLayer(nullptr);
    SetKitTextRenderer(nullptr);
    gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
    CNewUIObjManager manager;
    CNewUI3DRenderMng renderMng;
    renderMng.Create(&manager);
    CNewUIMainFrameWindow frame;
    EXPECT_TRUE(frame.Create(&manager, &renderMng));
    // After the frame's own loads, which find no files here.
    EXPECT_TRUE(LoadSheet(31298, 912, 1520, test::HudOrbSheetPixels(test::kHudLifeColor)));
    EXPECT_TRUE(LoadSheet(31296, 912, 1520, test::HudOrbSheetPixels(test::kHudManaColor)));
    EXPECT_TRUE(LoadSheet(31291, 1224, 180, test::HudBasePixels()));

    qx::test::BeginCleared2DFrame();
    glClearColor(behind[0], behind[1], behind[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    frame.Render();
    gfx::EndOrtho2D();
    glFinish();
    std::vector<uint8_t> frameBytes(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frameBytes.data());
    kittest::WriteFrameSnapshot(frameBytes, kWidth, kHeight);
    return frameBytes;
  }

  std::optional<test::GLTestContext> context_;
};

TEST_F(HudPixelsTest, HalfLifeFillsTheLowerHalfOfTheOrbAndTintsTheRest) {
  ASSERT_NO_FATAL_FAILURE(OpenContext());
  SetOrbs(50);
  const std::vector<uint8_t> frameBytes = RenderHud({0.0f, 0.0f, 0.0f});

  const HudMetrics& m = CurrentHudMetrics();
  const float d = 158 * m.scale;
  const int lifeX = static_cast<int>(m.ArtX(204.5f));
  const int manaX = static_cast<int>(m.ArtX(1020.5f));
  const int centreY = static_cast<int>(m.ArtY(90.5f));
  const int quarter = static_cast<int>(d / 4);
  const Rgb red = {test::kHudLifeColor[0], test::kHudLifeColor[1], test::kHudLifeColor[2]};
  // The empty part: the texel tinted by (62, 60, 70) at alpha 153 over black.
  const Rgb tinted = {red[0] * 62 / 255 * 153 / 255, red[1] * 60 / 255 * 153 / 255, red[2] * 70 / 255 * 153 / 255};
  const Rgb blue = {test::kHudManaColor[0], test::kHudManaColor[1], test::kHudManaColor[2]};
  const Rgb base = {test::kHudBaseColor[0], test::kHudBaseColor[1], test::kHudBaseColor[2]};
  struct Probe {
    const char* what;
    int x, y;
    Rgb color;
  };
  const Probe probes[] = {
      {"life orb, lower half", lifeX, centreY + quarter, red},
      {"life orb, upper half", lifeX, centreY - quarter, tinted},
      {"mana orb, near its top", manaX, centreY - quarter, blue},
      {"mana orb, lower half", manaX - quarter, centreY + 8, blue},
      {"the base between the orbs", kWidth / 2, static_cast<int>(m.ArtY(40)), base},
      {"above the HUD", kWidth / 2, static_cast<int>(m.top) - 20, {0, 0, 0}},
  };
  for (const Probe& p : probes) {
    const Rgb got = PixelAt(frameBytes, p.x, p.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[static_cast<size_t>(c)], p.color[static_cast<size_t>(c)], 6)
          << p.what << " at (" << p.x << ", " << p.y << ") channel " << c;
  }
}

// A bright world behind the HUD at low life: the orb's empty part is its
// texture tinted at alpha 153, so the world shows through it dimmed to 40 %
// under the tint, never at full strength; the fill at the bottom hides it.
TEST_F(HudPixelsTest, ABrightWorldShowsOnlyDimmedThroughALowLifeOrbsEmptyPart) {
  ASSERT_NO_FATAL_FAILURE(OpenContext());
  SetOrbs(10);
  const std::array<float, 3> behind = {1.0f, 0.0f, 1.0f};
  const std::vector<uint8_t> frameBytes = RenderHud(behind);

  const HudMetrics& m = CurrentHudMetrics();
  const float d = 158 * m.scale;
  const int lifeX = static_cast<int>(m.ArtX(204.5f));
  const int centreY = static_cast<int>(m.ArtY(90.5f));
  const int tint[3] = {62, 60, 70};
  Rgb dimmed{};
  for (size_t c = 0; c < 3; ++c)
    dimmed[c] = static_cast<int>(test::kHudLifeColor[c] * tint[c] / 255.0 * 0.6 + 255 * behind[c] * 0.4 + 0.5);
  const Rgb red = {test::kHudLifeColor[0], test::kHudLifeColor[1], test::kHudLifeColor[2]};
  struct Probe {
    const char* what;
    int x, y;
    Rgb color;
  };
  const Probe probes[] = {
      {"the empty part near the orb's top", lifeX, centreY - static_cast<int>(d * 0.3f), dimmed},
      {"the empty part above the fill", lifeX, centreY + static_cast<int>(d * 0.2f), dimmed},
      {"the fill at the bottom", lifeX, centreY + static_cast<int>(d * 0.46f), red},
  };
  for (const Probe& p : probes) {
    const Rgb got = PixelAt(frameBytes, p.x, p.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[static_cast<size_t>(c)], p.color[static_cast<size_t>(c)], 6)
          << p.what << " at (" << p.x << ", " << p.y << ") channel " << c;
  }
}

// A bright world behind the HUD: inside every empty slot the frame shows the slot's
// own dark well, not the world.
TEST_F(HudPixelsTest, EmptySlotsHideTheWorldBehindThem) {
  ASSERT_NO_FATAL_FAILURE(OpenContext());
  SetOrbs(100);
  const std::vector<uint8_t> frameBytes = RenderHud({1.0f, 0.0f, 1.0f});

  const HudMetrics& m = CurrentHudMetrics();
  const Rgb well = {test::kHudSlotColor[0], test::kHudSlotColor[1], test::kHudSlotColor[2]};
  struct Probe {
    const char* what;
    float artX, artY;
  };
  const Probe probes[] = {
      {"the first item slot", 291 + 29, 127},
      {"the last item slot", 291 + 65 * 4 + 29, 127},
      {"the current skill slot", 617 + 29, 127},
      {"the first skill slot", 681 + 23, 135},
      {"the last skill slot", 681 + 51.25f * 4 + 23, 135},
  };
  for (const Probe& p : probes) {
    const int x = static_cast<int>(m.ArtX(p.artX)), y = static_cast<int>(m.ArtY(p.artY));
    const Rgb got = PixelAt(frameBytes, x, y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[static_cast<size_t>(c)], well[static_cast<size_t>(c)], 6)
          << p.what << " at (" << x << ", " << y << ") channel " << c;
  }
  // The world still shows above the HUD.
  const Rgb above = PixelAt(frameBytes, kWidth / 2, static_cast<int>(m.top) - 20);
  EXPECT_EQ(above, (Rgb{255, 0, 255}));
}

// The buff icons stand above the left bar, under the HUD's art, which lets
// them and the world round them through: a notch of the HUD's top edge that
// the world above runs into, never a closed box of world inside the HUD.
TEST_F(HudPixelsTest, TheOpeningOfTheBuffIconsIsANotchOfTheTopEdgeAndNoClosedBox) {
  ASSERT_NO_FATAL_FAILURE(OpenContext());
  SetOrbs(100);
  const std::vector<uint8_t> frameBytes = RenderHud({1.0f, 0.0f, 1.0f});
  const HudMetrics& m = CurrentHudMetrics();
  const Rgb world = {255, 0, 255};
  const struct {
    const char* what;
    float artX, artY;
    bool open;
  } kProbes[] = {
      {"the middle of the opening", 296 + 147, 41, true},
      {"the opening's top edge, where a box's frame would run", 296 + 147, 4, true},
      {"the opening's top left corner", 300, 2, true},
      {"the HUD's top edge right of the opening", 620, 2, false},
      {"the HUD's base right of the opening", 620, 41, false},
  };
  for (const auto& p : kProbes) {
    const int x = static_cast<int>(m.ArtX(p.artX)), y = static_cast<int>(m.ArtY(p.artY));
    const Rgb got = PixelAt(frameBytes, x, y);
    if (p.open)
      EXPECT_EQ(got, world) << p.what << " at (" << x << ", " << y << ")";
    else
      EXPECT_NE(got, world) << p.what << " at (" << x << ", " << y << ")";
  }
}

}  // namespace hud_pixels_test
}  // namespace qx::ui::hud
