// A friend request, end to end: the road of EndToEndRun into the world with
// the friend's greeting; a while after it a second player asks to be the
// hero's friend, the old-style question window shows over the world, and its
// OK sends the accepting answer the demo server logs.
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
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-friend-question", WindowShownAt(px(x), py(y), px(150), py(100))));

  const int okX = windowX_ + px(static_cast<float>(x + 1 + 18 + 25)), okY = windowY_ + py(static_cast<float>(y + 21 + 40 + 10));
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (ServerLogCount("friend request of Corvo accepted") == 0 && std::chrono::steady_clock::now() < limit) {
    driver_->MoveTo(okX, okY);
    std::this_thread::sleep_for(300ms);
    driver_->Click(okX, okY);
    const auto retry = std::chrono::steady_clock::now() + 2s;
    while (ServerLogCount("friend request of Corvo accepted") == 0 && std::chrono::steady_clock::now() < retry)
      std::this_thread::sleep_for(20ms);
  }
  ASSERT_GT(ServerLogCount("friend request of Corvo accepted"), 0u) << "OK sent no answer\n" << ServerLog() << Log();
  EXPECT_EQ(ServerLogCount("friend request of Corvo"), 1u) << "one answer only\n" << ServerLog();
  EXPECT_GT(Count("[FRIEND] friend request of Corvo answered 1"), 0u) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-friend-accepted"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_friend_question_test
