// The post-processed world, end to end: the README's run in the sample folder
// (whose PostProcess.ini asks for preset 2 at half size) with the modern
// render path chosen (the registry's RenderState 1) reads its settings file,
// opens the post-processed frame in the world and still shows the hero on
// screen; the world's picture goes beside the road's pictures. The same
// folder with PostProcessEnable=0 draws the classic frame.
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
  const std::string source = LastLineWith("[PostProcess] Config source:");
  EXPECT_NE(source.find("PostProcess.ini exists=1"), std::string::npos) << Log();
  EXPECT_NE(Log().find("[PostProcess] Render target format: "), std::string::npos) << Log();
  EXPECT_NE(PostProcessLog().find("BeginScene active: viewport="), std::string::npos) << PostProcessLog();
  EXPECT_EQ(Log().find("shader failed; pass disabled."), std::string::npos) << "every pass program builds\n" << Log();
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

}  // namespace end_to_end_post_process_test
