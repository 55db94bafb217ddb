// The jewel mixer, end to end: in the small world of a demo server whose
// monsters stay on their cells, a press on the jewel mixer walks the hero up
// to talk, the server's answer raises the choice box; combine, the second
// jewel kind and the bundle of twenty lead to the confirmation, whose Enter
// sends the combine request for the hero's twenty loose jewels of that kind
// (the kind's jewel index 2 halved, the size 20 / 10 - 1: bytes 1 and 1);
// the server takes the jewels and their zen and puts the bundle into the
// bag, and its good result shows the result box. The confirmation names the
// chosen jewel alone with the count, and the bag and money the screen shows
// are the server's afterwards. A second bundle the money left does not cover
// is refused and changes neither.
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

TEST_F(EndToEndJewelMixer, CombiningTwentyJewelsMakesTheBundleForItsZenAndTooLittleMoneyIsRefused) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // Money for the bundle of twenty (1,000,000 zen) and 125,000 over: too little for the next bundle of ten.
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--hero-money", "1125000", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  std::string client, server;
  const auto bagsAgree = [&](const std::string& part) {
    return qx::test::WaitForBagsToAgree([this] { return Log(); }, [this] { return ServerLog(); }, part, kStepLimit,
                                        client, server);
  };
  ASSERT_TRUE(bagsAgree("zen 1125000; life ")) << "client: " << client << "\nserver: " << server;

  const std::string choice = "[GEM] choice box open; combine at";
  const std::string combineBox = "[GEM] combine box open; first kind at";
  const std::string confirmation = "[GEM] combine confirmation open";
  // Talks to the jewel mixer, takes combine, the kind (0 or 1) and the size
  // of ten or twenty, up to the confirmation.
  const auto combineUpToTheConfirmation = [&](int kind, const std::string& step) {
    const size_t choices = Count(choice), boxes = Count(combineBox), confirmations = Count(confirmation);
    ASSERT_TRUE(TalkToNpc(qx::demo::kJewelMixer.key, choice, choices)) << "the choice box never opened\n" << Log();
    int combine[8] = {};
    ASSERT_TRUE(Points(choice, " %d,%d", combine, 2)) << Log();
    RepeatUntil([&] { ClickAt(combine[0], combine[1]); }, [&] { return Count(combineBox) > boxes; });
    int places[8] = {};
    ASSERT_TRUE(Points(combineBox, " %d,%d; first size at %d,%d; second kind at %d,%d; second size at %d,%d", places, 8))
        << Log();
    if (!step.empty()) CaptureStep(step + "-kinds");
    // The kind, until the box shows the sizes in its place (a click on that
    // place afterwards would take the first size), then the size of the same row.
    const std::string kindChosen = "[GEM] combine box: kind " + std::to_string(kind) + " chosen";
    const size_t kinds = Count(kindChosen);
    RepeatUntil([&] { ClickAt(places[4 * kind], places[4 * kind + 1]); }, [&] { return Count(kindChosen) > kinds; });
    ASSERT_GT(Count(kindChosen), kinds) << Log();
    RepeatUntil([&] { ClickAt(places[4 * kind + 2], places[4 * kind + 3]); },
                [&] { return Count(confirmation) > confirmations; });
    ASSERT_GT(Count(confirmation), confirmations) << Log();
  };
  // Enter sends; it is pressed again only while the server has seen no request.
  const auto send = [&](const std::string& request) {
    const size_t before = ServerLogCount(request);
    RepeatUntil([&] { driver_->PressKey(qx::test::XDisplayDriver::kReturn); },
                [&] { return ServerLogCount(request) > before; });
    ASSERT_GT(ServerLogCount(request), before) << ServerLog() << Log();
  };

  CaptureStep("7-choice");
  ASSERT_NO_FATAL_FAILURE(combineUpToTheConfirmation(1, "8"));
  CaptureStep("9-confirmation");
  // The second kind is the soul jewel, named once with the bundle's count.
  EXPECT_EQ(LastLineWith("[GEM] combine confirmation reads: "),
            "[GEM] combine confirmation reads: J\xC3\xB3ia da Alma (20)")
      << Log();
  // The confirmation's face at the middle of the window, where the result box stands too.
  int combine[8] = {};
  ASSERT_TRUE(Points(choice, " %d,%d", combine, 2)) << Log();
  const int faceX = windowX_ + windowWidth_ / 2 - 60, faceY = windowY_ + combine[1] + 40;
  const qx::test::ScreenPicture face = last_.Region(faceX, faceY, 120, 50);

  // The twenty soul jewels (the first extension grid's 87 to 106) and
  // 1,000,000 zen become the bundle of twenty (12/31 at level 1) in the
  // first free place of the bag, where the screen shows it too.
  const size_t results = Count("[GEM] combine result box");
  ASSERT_NO_FATAL_FAILURE(
      send("jewel combine request: kind 1, 20 jewels: the bundle into position 24 for 1000000 zen, result 1"));
  ASSERT_TRUE(WaitForMore("[GEM] combine result box", results)) << Log();
  CaptureStep("10-result", [&](const qx::test::ScreenPicture& p) {
    return p.Region(faceX, faceY, 120, 50).ChangedShare(face, 24) < 0.5;
  });
  EXPECT_TRUE(bagsAgree(" 24:6175+1/1")) << "client: " << client << "\nserver: " << server;
  EXPECT_NE(client.find("zen 125000; life "), std::string::npos) << client;
  EXPECT_EQ(client.find(" 87:"), std::string::npos) << "the soul jewels stayed in the bag: " << client;
  EXPECT_EQ(client.find(" 106:"), std::string::npos) << client;

  // The result box's OK (Enter) ends the talk; the next bundle of ten of the
  // first kind costs 500,000 zen, more than the 125,000 left: the server
  // refuses it and the bag and money stay as both sides hold them.
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  driver_->WaitForNextFrames(2);
  ASSERT_NO_FATAL_FAILURE(combineUpToTheConfirmation(0, ""));
  EXPECT_EQ(LastLineWith("[GEM] combine confirmation reads: "),
            "[GEM] combine confirmation reads: J\xC3\xB3ia da B\xC3\xAAn\xC3\xA7\xC3\xA3o (10)")
      << Log();
  ASSERT_NO_FATAL_FAILURE(
      send("jewel combine request: kind 0, 10 jewels: costs 500000 zen, the hero holds 125000, result 5"));
  driver_->WaitForNextFrames(2);
  CaptureStep("11-refused");
  EXPECT_TRUE(bagsAgree("zen 125000; life ")) << "client: " << client << "\nserver: " << server;
  EXPECT_NE(client.find(" 76:7181+0/1"), std::string::npos) << "the loose jewels stay: " << client;
  EXPECT_NE(client.find(" 24:6175+1/1"), std::string::npos) << client;

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_jewel_mixer_test
