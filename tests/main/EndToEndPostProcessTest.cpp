// The post-processed world, end to end: the README's run in the sample folder
// (whose PostProcess.ini asks for preset 2 at half size) with the modern
// render path chosen (the registry's RenderState 1) reads its settings file,
// opens the post-processed frame in the world and still shows the hero on
// screen; the world's picture goes beside the road's pictures. The same
// folder with PostProcessEnable=0 draws the classic frame, and with every
// pass llvmpipe can draw switched on (sun shadows, ambient occlusion, the
// outline, depth of field, bloom and the atmosphere) the world still shows,
// with no pass switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tools/writers/PostProcessIniWriter.h"

namespace end_to_end_post_process_test {

class EndToEndPostProcess : public qx::test::EndToEndRun {
 protected:
  EndToEndPostProcess() : EndToEndRun("postprocess-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { ModernRenderPath(folder); };
  }
  static void ModernRenderPath(qx::test::TempGameFolder& folder) {
    folder.WriteText("registry.ini", "[Config]\r\nRenderState=dword:1\r\n");
  }
  std::string PostProcessLog() const {
    return folder_.Exists("Data/Engine/PostProcess.log") ? folder_.ReadText("Data/Engine/PostProcess.log") : "";
  }
};

TEST_F(EndToEndPostProcess, TheWorldIsDrawnThroughThePostProcessedFrame) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  // The passes report the map once each has drawn a frame of it, which on a
  // loaded machine may come a few frames after the hero stands on screen.
  RepeatUntil([] {}, [this] {
    const std::string log = PostProcessLog();
    for (const char* line : {"[Duvadiru325] map=1 ", "[Vizevovu327] map=1 effects=", "[Vizevovu326] map=1 character=",
                             "[Ostrel318] map=1 "})
      if (log.find(line) == std::string::npos) return false;
    return true;
  });
  const std::string source = LastLineWith("[PostProcess] Config source:");
  EXPECT_NE(source.find("PostProcess.ini exists=1"), std::string::npos) << Log();
  EXPECT_NE(Log().find("[PostProcess] Render target format: "), std::string::npos) << Log();
  EXPECT_NE(PostProcessLog().find("BeginScene active: viewport="), std::string::npos) << PostProcessLog();
  EXPECT_EQ(Log().find("shader failed; pass disabled."), std::string::npos) << "every pass program builds\n" << Log();
  EXPECT_NE(Log().find("[PostProcess] Bloom render target format: RGBA16F HDR"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("shadows disabled"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("shadow pass GL error"), std::string::npos) << Log();
  EXPECT_NE(PostProcessLog().find("[Duvadiru325] map=1 "), std::string::npos) << "the atmosphere ran\n" << PostProcessLog();
  EXPECT_EQ(PostProcessLog().find("injected shader rejected"), std::string::npos) << PostProcessLog();
  EXPECT_NE(PostProcessLog().find("[Vizevovu327] map=1 effects="), std::string::npos) << "the effect pass ran\n"
                                                                                      << PostProcessLog();
  EXPECT_EQ(PostProcessLog().find("efeitos vizevovuizados desligados"), std::string::npos) << PostProcessLog();
  // The sample's character quality gives the characters their look, and the
  // material lines report the frame.
  EXPECT_NE(PostProcessLog().find("[Vizevovu326] map=1 character=3 "), std::string::npos) << PostProcessLog();
  EXPECT_NE(PostProcessLog().find("[Ostrel318] map=1 enabled=0 "), std::string::npos) << PostProcessLog();
  EXPECT_EQ(hero.live, 1);
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndPostProcess, PostProcessEnableZeroGivesTheClassicFrame) {
  prepareFolder_ = [](qx::test::TempGameFolder& folder) {
    ModernRenderPath(folder);
    qx::test::WritePostProcessIni(folder.Path(), {{"EffectPreset", "2"}, {"PostProcessEnable", "0"}});
  };
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  EXPECT_NE(Log().find("[PostProcess] Config source:"), std::string::npos) << Log();
  EXPECT_NE(Log().find("modernRender=enabled"), std::string::npos) << Log();
  EXPECT_EQ(PostProcessLog().find("BeginScene active"), std::string::npos) << PostProcessLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The outline's orange-red (1.0, 0.32, 0.08) laid over the valley: bright
// red with some green and hardly any blue (the health bar's red has no
// green, the texts' yellow too much).
int MonsterOutlinePixels(const qx::test::ScreenPicture& p) {
  int count = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    const int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
    if (r >= 200 && g >= 70 && g <= 170 && b <= 80 && r - g >= 80) ++count;
  }
  return count;
}
// The blue a player's outline would have (0.35, 0.7, 1.0): blue well above
// red and above green, so the valley's teal bats flying past do not count.
int PlayerOutlinePixels(const qx::test::ScreenPicture& p) {
  int count = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    const int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
    if (b >= 150 && b > r * 3 / 2 + 20 && g > r && b >= g + 40) ++count;
  }
  return count;
}

TEST_F(EndToEndPostProcess, TheMonsterUnderThePointerGetsAnOrangeRedOutline) {
  // A quiet world: in setup.sh's the javelin thrower steps in soon after the
  // entry and the hero's blows at it sweep his blue trail into the picture
  // round the monster.
  quietWorld_ = true;
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  // The monster nearest the hero below him and above the HUD, where no
  // window or bar covers the picture round it. The chat log's lines fill the
  // lower left and take the pointer over them, so the picture round the
  // monster starts right of the chat log's column.
  const int chatRight = windowWidth_ * 35 / 100;
  qx::test::ScreenSpot monster;
  double nearest = 1e9;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log())) {
    const double d = std::hypot(spot.x - hero.x, spot.y - hero.y);
    if (spot.kind == 2 && spot.y > hero.y + unit && spot.y < windowHeight_ * 3 / 4 && spot.x - 2 * unit > chatRight &&
        spot.x < windowWidth_ - 3 * unit && d < nearest) {
      nearest = d;
      monster = spot;
    }
  }
  ASSERT_NE(monster.key, 0u) << "no monster below the hero\n" << Log();
  // Round the monster's feet, two steps each way and three up.
  const int left = windowX_ + monster.x - 2 * unit, top = windowY_ + monster.y - 3 * unit;
  const int width = 4 * unit, height = 4 * unit;
  const qx::test::ScreenPicture plain = world.Region(left, top, width, height);
  const int plainRed = MonsterOutlinePixels(plain);
  const int plainBlue = PlayerOutlinePixels(plain);
  // The pointer rests on the monster's body, a step above its feet.
  driver_->MoveTo(windowX_ + monster.x, windowY_ + monster.y - unit);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("5-monster-outline", [&](const qx::test::ScreenPicture& p) {
    return MonsterOutlinePixels(p.Region(left, top, width, height)) > plainRed + 100;
  }));
  const qx::test::ScreenPicture outlined = last_.Region(left, top, width, height);
  EXPECT_LE(PlayerOutlinePixels(outlined), plainBlue + 10) << "the monster's outline is not a player's blue";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

class EndToEndEveryPostProcessPass : public qx::test::EndToEndRun {
 protected:
  EndToEndEveryPostProcessPass() : EndToEndRun("postprocess-every-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      folder.WriteText("registry.ini", "[Config]\r\nRenderState=dword:1\r\n");
      qx::test::PostProcessIniKeys keys = qx::test::SamplePostProcessKeys();
      keys.insert(keys.end(), {{"DOFEnable", "1"}, {"OutlineEnable", "1"}, {"SSAOEnable", "1"}});
      qx::test::WritePostProcessIni(folder.Path(), keys);
    };
  }
};

TEST_F(EndToEndEveryPostProcessPass, TheWorldShowsWithEveryPassOn) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  EXPECT_NE(Log().find("[PostProcess] QX Varnel passes: SSAO=1 FXAA=1 DOF=1"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("pass disabled"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("shadows disabled"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("bloom disabled"), std::string::npos) << Log();
  EXPECT_EQ(hero.live, 1);
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_post_process_test
