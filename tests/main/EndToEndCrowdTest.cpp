// The README run with a crowd, end to end: the demo server started with
// --crowd 50 and the frame profiler switched on in the folder's config, the
// road of EndToEndRun into the world; the crowd's monsters enter the
// viewport, and every 10 s in the world the client log gets the frame's pass
// line with its frame rate and the milliseconds of each pass group.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_crowd_test {

using namespace std::chrono_literals;

class EndToEndCrowd : public qx::test::EndToEndRun {
 protected:
  EndToEndCrowd() : EndToEndRun("crowd-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const size_t section = config.find("[FPS]");
      if (section == std::string::npos) {
        config += "\r\n[FPS]\r\nProfiler=1\r\n";
      } else {
        config.insert(section + 5, "\r\nProfiler=1");
      }
      folder.WriteText("Data/Custom/config.ini", config);
    };
  }
};

TEST_F(EndToEndCrowd, TheCrowdEntersAndTheLogShowsTheFramesPasses) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--crowd", "50", "--log-file", ServerLogPath()}));
  EXPECT_TRUE(WaitForServerLog("viewport: 53 monsters")) << ServerLog();

  ASSERT_TRUE(WaitForLog("[FramePasses] seconds=", kStepLimit)) << Log();
  const std::string line = qx::test::ClientLogLineWith(folder_, "[FramePasses] seconds=");
  for (const char* field : {" frames=", " fps=", " groundMs=", " objectsMs=", " charactersMs=", " interfaceMs=",
                            " otherMs="})
    EXPECT_NE(line.find(field), std::string::npos) << field << " in " << line;
  double seconds = 0.0, fps = 0.0, characters = 0.0;
  unsigned frames = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "[FramePasses] seconds=%lf frames=%u fps=%lf", &seconds, &frames, &fps), 3)
      << line;
  EXPECT_GE(seconds, 10.0);
  EXPECT_GT(frames, 0u);
  EXPECT_GT(fps, 0.0);
  const size_t at = line.find(" charactersMs=");
  ASSERT_NE(at, std::string::npos);
  characters = std::stod(line.substr(at + 14));
  EXPECT_GT(characters, 0.0) << "the characters' pass took no time with 50 of them: " << line;
  // The figure a person reads off the run.
  std::printf("%s\n", line.c_str());

  CaptureStep("1-fifty-monsters");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_crowd_test
