// The sample's hero panel, end to end: Ctrl+H shows "Herói" over the world
// with the hero's name, class, level and zen from the player module and its
// labels from the numbered texts; "/nivel" in the chat has the demo server
// level the hero up, and the panel's level text follows.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_hero_panel_test {

using namespace std::chrono_literals;

constexpr unsigned long kLetterH = 0x0068;
// In the panel's units (x, y, w, h): the name and the level text.
constexpr int kNameLabel[4] = {16, 34, 208, 22};
constexpr int kLevelText[4] = {80, 88, 80, 20};

// The name's text colour (0xFFF0C0) and the level's (0xFFE080): light, warm.
bool WarmTextPixel(const uint8_t* rgba) { return rgba[0] > 200 && rgba[1] > 170 && rgba[2] < 210; }

class EndToEndHeroPanel : public qx::test::EndToEndRun {
 protected:
  EndToEndHeroPanel() : EndToEndRun("hero-panel-") {}
};

TEST_F(EndToEndHeroPanel, CtrlHShowsTheHeroAndItsLevelFollowsALevelUp) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  EXPECT_NE(Log().find("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\heroi.lua"), std::string::npos) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ScriptWindowRect rect;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterH, "heroi", rect)) << "Ctrl+H never opened the hero panel\n" << Log();
  const int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
  const qx::client::UiScaleResult scale = HudLookSixScale();
  const auto sx = [&](int units) { return static_cast<int>(units * scale.scaleX); };
  const auto sy = [&](int units) { return static_cast<int>(units * scale.scaleY); };
  const auto region = [&](const qx::test::ScreenPicture& p, const int (&r)[4]) {
    return p.Region(windowX_ + sx(x + r[0]), windowY_ + sy(y + r[1]), sx(r[2]), sy(r[3]));
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-hero-panel", WindowShownAt(sx(x), sy(y), sx(w), sy(h))));
  // The name and the level are written out, not left empty.
  EXPECT_GT(qx::test::CountPixels(region(last_, kNameLabel), WarmTextPixel), 10);
  EXPECT_GT(qx::test::CountPixels(region(last_, kLevelText), WarmTextPixel), 4);

  const qx::test::ScreenPicture levelBefore = region(last_, kLevelText);
  ASSERT_TRUE(SayInChat("/nivel")) << Log();
  ASSERT_TRUE(WaitForServerLog("chat command /nivel: the hero reaches level", 30s)) << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7a-level-up", [&](const qx::test::ScreenPicture& p) {
    return region(p, kLevelText).ChangedShare(levelBefore, 24) > 0.01;
  }));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_hero_panel_test
