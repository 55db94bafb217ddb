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
