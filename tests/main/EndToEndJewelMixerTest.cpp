// The jewel mixer, end to end: in the small world of a demo server whose
// monsters stay on their cells, a press on the jewel mixer walks the hero up
// to talk, the server's answer raises the choice box; combine, the second
// jewel kind and the bundle of twenty lead to the confirmation, whose Enter
// sends the combine request for the hero's twenty loose jewels of that kind
// (the kind's jewel index 2 halved, the size 20 / 10 - 1: bytes 1 and 1),
// and the server's good result shows the result box. The confirmation names
// the chosen jewel alone with the count, and the bag and money the screen
// shows are the server's afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_jewel_mixer_test {

using namespace std::chrono_literals;

class EndToEndJewelMixer : public qx::test::EndToEndRun {
 protected:
  EndToEndJewelMixer() : EndToEndRun("jewel-") {
    // The client's bag and money lines, which the run holds against the server's.
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::test::SwitchOnItemStateLog(folder); };
  }

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
  // The points after the prefix on the newest line holding it, read by the
  // format (count values).
  bool Points(const std::string& prefix, const char* format, int* values, int count) const {
    const std::string log = Log();
    const size_t at = log.rfind(prefix);
    if (at == std::string::npos) return false;
    const char* p = log.c_str() + at + prefix.size();
    return std::sscanf(p, format, &values[0], &values[1], &values[2], &values[3], &values[4], &values[5], &values[6],
                       &values[7]) == count;
  }
  void ClickAt(int x, int y) {
    driver_->MoveTo(windowX_ + x, windowY_ + y);
    driver_->Click(windowX_ + x, windowY_ + y);
    driver_->WaitForNextFrames(2);
  }
};

TEST_F(EndToEndJewelMixer, CombiningTwentyJewelsOfTheSecondKindEndsInTheResultBox) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  const std::string choice = "[GEM] choice box open; combine at";
  ASSERT_TRUE(TalkToNpc(qx::demo::kJewelMixer.key, choice)) << "the choice box never opened\n" << Log();
  EXPECT_TRUE(WaitForServerLog("talk to the jewel mixer")) << ServerLog();
  int combine[8] = {};
  ASSERT_TRUE(Points(choice, " %d,%d", combine, 2)) << Log();
  CaptureStep("7-choice");

  // Combine, until the combine box is up.
  const std::string combineBox = "[GEM] combine box open; first kind at";
  RepeatUntil([&] { ClickAt(combine[0], combine[1]); }, [&] { return Count(combineBox) > 0; });
  int places[8] = {};
  ASSERT_TRUE(Points(combineBox, " %d,%d; first size at %d,%d; second kind at %d,%d; second size at %d,%d", places, 8))
      << Log();
  CaptureStep("8-kinds");

  // The second kind, until the box shows the sizes in its place (a click on
  // that place afterwards would take the first size), then the bundle of
  // twenty.
  const std::string kindChosen = "[GEM] combine box: kind 1 chosen";
  RepeatUntil([&] { ClickAt(places[4], places[5]); }, [&] { return Count(kindChosen) > 0; });
  ASSERT_GT(Count(kindChosen), 0u) << Log();
  const std::string confirmation = "[GEM] combine confirmation open";
  RepeatUntil([&] { ClickAt(places[6], places[7]); }, [&] { return Count(confirmation) > 0; });
  ASSERT_GT(Count(confirmation), 0u) << Log();
  CaptureStep("9-confirmation");
  // The second kind is the soul jewel, named once with the bundle's count.
  EXPECT_EQ(LastLineWith("[GEM] combine confirmation reads: "),
            "[GEM] combine confirmation reads: J\xC3\xB3ia da Alma (20)")
      << Log();
  // The confirmation's face at the middle of the window, where the result box stands too.
  const int faceX = windowX_ + windowWidth_ / 2 - 60, faceY = windowY_ + combine[1] + 40;
  const qx::test::ScreenPicture face = last_.Region(faceX, faceY, 120, 50);

  // Enter sends; it is pressed again only while the server has seen no request.
  const std::string request = "jewel combine request: kind 1, 20 jewels: result 1";
  RepeatUntil([&] { driver_->PressKey(qx::test::XDisplayDriver::kReturn); },
              [&] { return ServerLog().find(request) != std::string::npos; });
  ASSERT_NE(ServerLog().find(request), std::string::npos) << ServerLog() << Log();
  ASSERT_TRUE(WaitForLog("[GEM] combine result box", kStepLimit)) << Log();
  CaptureStep("10-result", [&](const qx::test::ScreenPicture& p) {
    return p.Region(faceX, faceY, 120, 50).ChangedShare(face, 24) < 0.5;
  });
  std::string client, server;
  EXPECT_TRUE(qx::test::WaitForBagsToAgree([this] { return Log(); }, [this] { return ServerLog(); }, "; bag",
                                           kStepLimit, client, server))
      << "client: " << client << "\nserver: " << server;

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_jewel_mixer_test
