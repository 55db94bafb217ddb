// A friend request, end to end: the road of EndToEndRun into the world with
// the friend's greeting; a while after it a second player asks to be the
// hero's friend, the old-style question window shows over the world, and its
// OK sends the accepting answer the demo server logs. Escape closes what lies
// on top: the question first (as its Cancel), the friend window under it on
// the next press.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_friend_question_test {

using namespace std::chrono_literals;

class EndToEndFriendQuestion : public qx::test::EndToEndRun {
 protected:
  EndToEndFriendQuestion() : EndToEndRun("friend-question-") {}
};

TEST_F(EndToEndFriendQuestion, TheQuestionShowsAndOkAcceptsTheRequest) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--greet-after-ms", "3000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  ASSERT_TRUE(WaitForServerLog("Corvo asks Halvard to be friends")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  int x = 0, y = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend request of Corvo asked at").c_str(),
                        "[FRIEND] friend request of Corvo asked at %d,%d", &x, &y),
            2)
      << Log();

  // The question is 150 x 100 at the logged place; OK is 50 x 20 at (18, 40) of its content.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  // The question may already stand there when the world's picture is taken,
  // so its light panel (the sample's frame picture) is what shows it.
  const int left = windowX_ + px(static_cast<float>(x)), top = windowY_ + py(static_cast<float>(y + 21));
  const int width = px(150), height = py(100 - 21);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-friend-question", [&](const qx::test::ScreenPicture& p) {
    double mean[3] = {0, 0, 0};
    p.MeanColour(left, top, width, height, mean);
    return mean[0] > 150 && mean[1] > 150 && mean[2] > 150;
  }));

  const int okX = windowX_ + px(static_cast<float>(x + 1 + 18 + 25)), okY = windowY_ + py(static_cast<float>(y + 21 + 40 + 10));
  // A click the client took is answered in its log first; only a click it
  // missed is made again.
  ClickUntil(okX, okY, [&] {
    return Count("[FRIEND] friend request of Corvo answered") > 0 ||
           ServerLogCount("friend request of Corvo accepted") > 0;
  });
  WaitForServerLog("friend request of Corvo accepted");
  ASSERT_GT(ServerLogCount("friend request of Corvo accepted"), 0u) << "OK sent no answer\n" << ServerLog() << Log();
  EXPECT_EQ(ServerLogCount("friend request of Corvo"), 1u) << "one answer only\n" << ServerLog();
  EXPECT_GT(Count("[FRIEND] friend request of Corvo answered 1"), 0u) << Log();
  {
    const std::string log = Log();
    const size_t asked = log.find("[FRIEND] friend request of Corvo asked at");
    const size_t answered = log.find("[FRIEND] friend request of Corvo answered");
    ASSERT_LT(asked, answered);
    EXPECT_EQ(log.substr(asked, answered - asked).find("[HERO] walk to"), std::string::npos)
        << "the click on OK fell through to the ground\n" << log;
  }
  // Answered, the question leaves the world there again.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-friend-accepted", WindowShownAt(px(static_cast<float>(x)), py(static_cast<float>(y + 21)), width, height)));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndFriendQuestion, EscapeClosesTheQuestionAndThenTheFriendWindowUnderIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--greet-after-ms", "3000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[FRIEND] friend window open at", kStepLimit)) << "the question brings the friend window up\n" << Log();
  int x = 0, y = 0, fx = 0, fy = 0, fw = 0, fh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend request of Corvo asked at").c_str(),
                        "[FRIEND] friend request of Corvo asked at %d,%d", &x, &y),
            2);
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(),
                        "[FRIEND] friend window open at %d,%d size %d,%d", &fx, &fy, &fw, &fh),
            4);
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  // The question's light panel stands over the world beside the friend window.
  const int left = windowX_ + px(static_cast<float>(x)), top = windowY_ + py(static_cast<float>(y + 21));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-question-over-friends", [&](const qx::test::ScreenPicture& p) {
    double mean[3] = {0, 0, 0};
    p.MeanColour(left, top, px(150), py(79), mean);
    return mean[0] > 150 && mean[1] > 150 && mean[2] > 150;
  }));

  // The first Escape: the question answers as its Cancel, the friend window stays.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "closed by Escape")) << Log();
  ASSERT_TRUE(WaitForServerLog("friend request of Corvo refused")) << ServerLog();
  EXPECT_EQ(Count("[FRIEND] social windows hidden"), 0u) << "one Escape closed the friend window as well\n" << Log();
  // The question's place shows the world again; the friend window's title bar still stands.
  ASSERT_NO_FATAL_FAILURE(
      CaptureStep("8-question-closed", WindowShownAt(px(static_cast<float>(x)), py(static_cast<float>(y + 21)), px(150), py(79))));

  // The second Escape closes the friend window.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[FRIEND] social windows hidden"))
      << Log();
  EXPECT_EQ(ServerLogCount("friend request of Corvo"), 1u) << "one answer only\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-friends-closed", WindowShownAt(px(static_cast<float>(fx)), py(static_cast<float>(fy)),
                                                                        px(static_cast<float>(fw)), py(static_cast<float>(fh)))));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_friend_question_test
