// The classic looks 0 to 5 on a real GL context, with the fixture art of
// each look loaded from a game folder through the frame's own loads: the
// read-back shows the frame, the gauges or orbs filled to the hero's values
// at the look's places, and the experience bar's fill. With QX_UI_SNAPSHOT
// set, each look's picture is written beside that path ("_look<n>.png").
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "platform/GamePathResolver.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/ClassicHudPictureWriter.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/KitSnapshot.h"
#include "ui/NewUIManager.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/UI3DRenderMng.h"
#include "tests/graphics/Cleared2DFrame.h"

namespace qx::ui::hud {
namespace hud_classic_pixels_test {

namespace gfx = client::graphics;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
using Rgb = std::array<int, 3>;

Rgb Of(const uint8_t (&c)[3]) { return {c[0], c[1], c[2]}; }

struct Probe {
  const char* what;
  int x, y;  // from the top; the frame sits at x 0 on a 640-unit screen
  Rgb color;
};

struct LookCase {
  std::string name;
  int look;
  std::vector<Probe> probes;
};

// Life 30 of 100, mana 100 of 100, SD 50 of 100, AG 100 of 100, experience
// half way: the empty part of a gauge shows the frame (or black where the
// frame is open), the filled part the gauge's colour.
const Rgb kBlack = {0, 0, 0};
const Rgb kExp = {158, 61, 217};
const Rgb kFrame = Of(test::kClassicFrameColor);
const Rgb kLife = Of(test::kClassicLifeColor), kMana = Of(test::kClassicManaColor);
const Rgb kSd = Of(test::kClassicSdColor), kAg = Of(test::kClassicAgColor);

std::vector<LookCase> Cases() {
  const int h = kHeight;
  return {
      {"Look0", 0,
       {{"bar", 300, h - 30, kFrame},
        {"life gauge, filled lower part", 180, h - 12, kLife},
        {"life gauge, empty upper part", 180, h - 40, kFrame},
        {"mana gauge, near its top", 460, h - 46, kMana},
        {"SD gauge, lower half", 212, h - 14, kSd},
        {"SD gauge, upper half", 212, h - 44, kFrame},
        {"AG gauge, near its top", 428, h - 47, kAg},
        {"experience, first half", 150, h - 5, kExp},
        {"experience, second half", 500, h - 5, kFrame},
        {"above the bar", 300, h - 60, kBlack}}},
      {"Look1", 1,
       {{"bar", 300, h - 20, kFrame},
        {"life gauge, filled lower part", 120, h - 5, kLife},
        {"life gauge, empty upper part", 120, h - 45, kFrame},
        {"mana gauge, near its top", 515, h - 46, kMana},
        {"AG gauge, near its top", 558, h - 40, kAg},
        {"experience, first half", 260, h - 39, kExp},
        {"experience, second half", 400, h - 39, kFrame}}},
      {"Look2", 2,
       {{"life gauge, filled lower part", 120, h - 5, kLife},
        {"SD gauge, lower half", 80, h - 10, kSd},
        {"SD gauge, upper half", 80, h - 38, kFrame},
        {"experience, first half", 260, h - 39, kExp}}},
      {"Look3", 3,
       {{"bar", 300, h - 40, kFrame},
        {"life orb, lower part", 138, h - 20, kLife},
        {"life orb, upper part", 138, h - 64, kBlack},
        {"mana orb, near its top", 495, h - 66, kMana},
        {"SD bar, left half", 190, h - 49, kSd},
        {"SD bar, right half", 240, h - 49, kFrame},
        {"AG bar, full", 430, h - 49, kAg},
        {"experience, first half", 200, h - 5, kExp},
        {"experience, second half", 450, h - 5, kFrame}}},
      {"Look4", 4,
       {{"life orb, lower part", 138, h - 20, kLife},
        {"life orb, upper part", 138, h - 64, kBlack},
        {"mana orb, near its top", 495, h - 66, kMana},
        {"SD bar, left half", 190, h - 49, kSd},
        {"experience, first half", 200, h - 5, kExp}}},
      {"Look5", 5,
       {{"frame between the orbs", 320, h - 70, kFrame},
        {"life orb, lower part", 165, h - 25, kLife},
        {"life orb, upper part", 165, h - 70, kBlack},
        {"mana orb, near its top", 476, h - 74, kMana},
        {"AG bar, full", 420, h - 43, kAg},
        {"SD bar, left half", 215, h - 43, kSd},
        {"SD bar, right half", 280, h - 43, kFrame}}},
  };
}

class HudClassicPixelsTest : public hudtest::HudSizedFixture, public ::testing::WithParamInterface<LookCase> {
 protected:
  HudClassicPixelsTest() : HudSizedFixture(kWidth, kHeight) {}

  test::TempGameFolder folder_;

};

// The frame of the look over black, read back (and written beside
// QX_UI_SNAPSHOT with the name's ending); empty without a GL display.
std::vector<uint8_t> DrawLook(int look, int& hudLook, assets::CharacterAttribute& attr,
                              const std::filesystem::path& folder, const std::string& ending) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) return {};
  test::FakeClockSource clock(1000.0);
  SetKitDrawLayer(nullptr);
  SetKitTextRenderer(nullptr);
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  test::WriteClassicHudPictures(folder, look);
  client::data::ClearPathCache();
  hudLook = look;
  attr.life = 30, attr.life_max = 100;
  attr.mana = attr.mana_max = 100;
  attr.shield = 50, attr.shield_max = 100;
  attr.skill_mana = attr.skill_mana_max = 100;
  attr.experience = 1500, attr.base_experience = 1000, attr.next_experience = 2000;
  // The pointer stays clear of the frame, so no tooltip covers it.
  client::PointerX = 5, client::PointerY = 5;

  CNewUIObjManager manager;
  CNewUI3DRenderMng renderMng;
  renderMng.Create(&manager);
  CNewUIMainFrameWindow frame;
  EXPECT_TRUE(frame.Create(&manager, &renderMng));
  EXPECT_EQ(frame.Look(), look);

  qx::test::BeginCleared2DFrame();
  frame.Render();
  gfx::EndOrtho2D();
  glFinish();
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (const char* path = std::getenv("QX_UI_SNAPSHOT")) {
    std::string out = path;
    const size_t dot = out.rfind(".png");
    out = (dot == std::string::npos ? out : out.substr(0, dot)) + ending + ".png";
    kittest::WriteFramePng(pixels, kWidth, kHeight, out);
  }
  frame.Release();
  return pixels;
}

TEST_P(HudClassicPixelsTest, DrawsTheFrameGaugesOrbsAndExperienceBarAtTheLooksPlaces) {
  const LookCase& c = GetParam();
  const std::vector<uint8_t> pixels = DrawLook(c.look, look, attr, folder_.Path(), "_look" + std::to_string(c.look));
  ASSERT_FALSE(pixels.empty()) << "no OpenGL display available";
  for (const Probe& p : c.probes) {
    const Rgb got = PixelAt(pixels, p.x, p.y);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(got[static_cast<size_t>(k)], p.color[static_cast<size_t>(k)], 12)
          << p.what << " at (" << p.x << ", " << p.y << ") channel " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, HudClassicPixelsTest, ::testing::ValuesIn(Cases()), test::CaseName());

class HudClassicHelperPixelsTest : public hudtest::HudSizedFixture {
 protected:
  HudClassicHelperPixelsTest() : HudSizedFixture(kWidth, kHeight), kept_(client::GetClientCustomData().FeatureBlock()) {
    auto block = kept_;
    block[client::ClientCustomData::kFeatureByteOffset + 25] = 1;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  ~HudClassicHelperPixelsTest() override { client::GetClientCustomData().SetFeatureBlock(kept_); }

  test::TempGameFolder folder_;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> kept_;
};

// With the helper feature, looks 1 and 2 show the helper's two buttons at the
// bar's right end: the start face while the helper stands, the settings face below.
TEST_F(HudClassicHelperPixelsTest, TheHelperButtonsShowBesideTheBar) {
  for (const int withLook : {1, 2}) {
    const std::vector<uint8_t> pixels =
        DrawLook(withLook, look, attr, folder_.Path(), "_look" + std::to_string(withLook) + "_helper");
    ASSERT_FALSE(pixels.empty()) << "no OpenGL display available";
    const Rgb start = PixelAt(pixels, 447 + 9, kHeight - 28 + 6);
    const Rgb settings = PixelAt(pixels, 447 + 9, kHeight - 15 + 6);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(start[static_cast<size_t>(k)], test::kClassicHelperStartColor[k], 12) << withLook << " start " << k;
      EXPECT_NEAR(settings[static_cast<size_t>(k)], test::kClassicHelperSettingsColor[k], 12)
          << withLook << " settings " << k;
    }
  }
}

}  // namespace hud_classic_pixels_test
}  // namespace qx::ui::hud
