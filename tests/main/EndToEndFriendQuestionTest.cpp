// A friend request, end to end: the road of EndToEndRun into the world with
// the friend's greeting; a while after it a second player asks to be the
// hero's friend, the old-style question window shows over the world, and its
// OK sends the accepting answer the demo server logs. Escape closes what lies
// on top: the question first (as its Cancel), then a letter opened from the
// friend window (read, or written with "Carta"), the friend window under
// them on the next press.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_friend_question_test {

using namespace std::chrono_literals;

class EndToEndFriendQuestion : public qx::test::EndToEndRun {
 protected:
  EndToEndFriendQuestion() : EndToEndRun("friend-question-") {
    // A quiet world: the road times the entry's greeting and friend question
    // itself, and setup.sh's openings would come between its steps.
    quietWorld_ = true;
  }
};

// The question's frame is the sample's frame picture: its dark brown panel
// (26, 19, 17) shows in the empty band under the buttons, at (left, top) of
// width pixels and height rows.
bool QuestionPanelAt(const qx::test::ScreenPicture& p, int left, int top, int width, int height) {
  double mean[3] = {0, 0, 0};
  p.MeanColour(left, top, width, height, mean);
  const double panel[3] = {26, 19, 17};
  for (int c = 0; c < 3; ++c)
    if (mean[c] < panel[c] - 12 || mean[c] > panel[c] + 12) return false;
  return true;
}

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
  // so its panel (the sample's frame picture) is what shows it.
  const int left = windowX_ + px(static_cast<float>(x)), top = windowY_ + py(static_cast<float>(y + 21));
  const int width = px(150), height = py(100 - 21);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-friend-question", [&](const qx::test::ScreenPicture& p) {
    return QuestionPanelAt(p, left + px(6), top + py(65), px(138), py(8));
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
  // The question's panel stands over the world beside the friend window.
  const int left = windowX_ + px(static_cast<float>(x)), top = windowY_ + py(static_cast<float>(y + 21));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-question-over-friends", [&](const qx::test::ScreenPicture& p) {
    return QuestionPanelAt(p, left + px(6), top + py(65), px(138), py(8));
  }));

  // The first Escape: the question answers as its Cancel, the friend window stays.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "closed by Escape")) << Log();
  ASSERT_TRUE(WaitForServerLog("friend request of Corvo refused")) << ServerLog();
  EXPECT_EQ(Count("[FRIEND] social windows hidden"), 0u) << "one Escape closed the friend window as well\n" << Log();
  // The question's place shows the world again; the friend window's title bar still stands.
  ASSERT_NO_FATAL_FAILURE(
      CaptureStep("8-question-closed", WindowShownAt(px(static_cast<float>(x)), py(static_cast<float>(y + 21)), px(150), py(79))));

  // A letter opened from the friend window lies on top of it: Brisa's, read
  // from the letters tab (its second cell; her row the list's first, 17
  // units under the tab's top; Ler its second button), and an empty one
  // from "Carta" (its first button). Escape closes the letter alone, as its
  // Close button does; the friend window stays under it.
  ASSERT_TRUE(WaitForServerLog("Brisa greets Halvard")) << ServerLog();
  const int tabBottom = fy + 42 + (fh - 26 - 19);
  const auto at = [&](int ux, int uy) { return std::pair<int, int>(windowX_ + px(static_cast<float>(ux)), windowY_ + py(static_cast<float>(uy))); };
  const auto lettersTab = at(fx + 1 + 80 + 40, fy + 21 + 2 + 9), firstRow = at(fx + 1 + 25 + 30, fy + 42 + 17 + 6);
  const auto writeButton = at(fx + 1 + 2 + 25, tabBottom - 10), readButton = at(fx + 1 + 53 + 25, tabBottom - 10);
  const auto escapeClosesTheLetter = [&](const std::string& closed, const std::string& capture, int lx, int ly, int lw, int lh) {
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, closed)) << Log();
    driver_->WaitForNextFrames(6);
    EXPECT_EQ(Count(closed), 1u) << Log();
    EXPECT_EQ(Count("[FRIEND] social windows hidden"), 0u) << "one Escape closed the friend window with the letter\n" << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep(capture, WindowShownAt(px(static_cast<float>(lx)), py(static_cast<float>(ly)),
                                                               px(static_cast<float>(lw)), py(static_cast<float>(lh)))));
  };
  ASSERT_TRUE(ClicksUntilLogged({lettersTab, firstRow, readButton}, "[FRIEND] letter 1 shown at")) << Log();
  int lx = 0, ly = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] letter 1 shown at").c_str(), "[FRIEND] letter 1 shown at %d,%d", &lx, &ly), 2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-letter-over-friends", WindowShownAt(px(static_cast<float>(lx)), py(static_cast<float>(ly)), px(520), py(260))));
  ASSERT_NO_FATAL_FAILURE(escapeClosesTheLetter("[FRIEND] letter 1 closed by Escape", "10-letter-escaped", lx, ly, 520, 260));
  ASSERT_TRUE(ClickUntilLogged(writeButton.first, writeButton.second, "[FRIEND] letter write window at")) << Log();
  int wx = 0, wy = 0, ww = 0, wh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] letter write window at").c_str(), "[FRIEND] letter write window at %d,%d size %d,%d",
                        &wx, &wy, &ww, &wh),
            4);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-letter-write-over-friends", WindowShownAt(px(static_cast<float>(wx)), py(static_cast<float>(wy)),
                                                                                     px(static_cast<float>(ww)), py(static_cast<float>(wh)))));
  ASSERT_NO_FATAL_FAILURE(escapeClosesTheLetter("[FRIEND] letter write window closed by Escape", "12-letter-write-escaped", wx, wy, ww, wh));

  // The next Escape closes the friend window.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[FRIEND] social windows hidden"))
      << Log();
  EXPECT_EQ(ServerLogCount("friend request of Corvo"), 1u) << "one answer only\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("13-friends-closed", WindowShownAt(px(static_cast<float>(fx)), py(static_cast<float>(fy)),
                                                                        px(static_cast<float>(fw)), py(static_cast<float>(fh)))));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The player drags the friend window down by its title bar with the
// question open; the question goes with it, and where it would come over the
// HUD's main frame it moves up clear of it.
TEST_F(EndToEndFriendQuestion, AQuestionDraggedDownWithTheFriendWindowStaysAboveTheHud) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--greet-after-ms", "3000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[FRIEND] friend window open at", kStepLimit)) << Log();
  int fx = 0, fy = 0, fw = 0, fh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(),
                        "[FRIEND] friend window open at %d,%d size %d,%d", &fx, &fy, &fw, &fh),
            4);
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  driver_->WaitForNextFrames(6);
  // By the title bar, down in steps a person's hand makes.
  const int x = windowX_ + px(static_cast<float>(fx + 60)), y = windowY_ + py(static_cast<float>(fy + 8));
  driver_->PressLeftAt(x, y);
  driver_->WaitForNextFrames(3);
  for (int step = 1; step <= 10; ++step) {
    driver_->MoveTo(x, y + step * py(20));
    driver_->WaitForNextFrames(2);
  }
  driver_->ReleaseLeft();
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  ASSERT_TRUE(WaitForLog("moves clear of the HUD from", kStepLimit)) << "the question stayed over the HUD\n" << Log();
  const std::string moved = LastLineWith("moves clear of the HUD from");
  const size_t from = moved.find("from ");
  ASSERT_NE(from, std::string::npos) << moved;
  ASSERT_EQ(std::sscanf(moved.c_str() + from, "from %d,%d to %d,%d", &fromX, &fromY, &toX, &toY), 4) << moved;
  // The question, 100 units high, ends above the main frame's art.
  const float hudTop = static_cast<float>(ui.virtualHeight) - (180.0f * 0.5352f + 4.0f);
  EXPECT_LE(static_cast<float>(toY + 100), hudTop) << moved;
  driver_->WaitForNextFrames(6);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-dragged-down"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// "Carta" pressed on the friend window while Corvo's question asks: the
// letter being written opens at its place, and the question, drawn over the
// old windows, moves clear of it, so its "Enviar" and its frame show whole.
TEST_F(EndToEndFriendQuestion, TheLetterWrittenWhileTheQuestionAsksLiesClearOfIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--greet-after-ms", "3000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[FRIEND] friend window open at", kStepLimit)) << Log();
  int fx = 0, fy = 0, fw = 0, fh = 0, qx = 0, qy = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(),
                        "[FRIEND] friend window open at %d,%d size %d,%d", &fx, &fy, &fw, &fh),
            4);
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend request of Corvo asked at").c_str(),
                        "[FRIEND] friend request of Corvo asked at %d,%d", &qx, &qy),
            2);
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  ASSERT_TRUE(WaitForServerLog("Brisa greets Halvard")) << ServerLog();
  // The letters tab's cell, then "Carta", the first button at its foot.
  const int tabBottom = fy + 42 + (fh - 26 - 19);
  const auto at = [&](int ux, int uy) {
    return std::pair<int, int>(windowX_ + px(static_cast<float>(ux)), windowY_ + py(static_cast<float>(uy)));
  };
  ASSERT_TRUE(ClicksUntilLogged({at(fx + 1 + 80 + 40, fy + 21 + 2 + 9), at(fx + 1 + 2 + 25, tabBottom - 10)},
                                "[FRIEND] letter write window at"))
      << Log();
  int wx = 0, wy = 0, ww = 0, wh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] letter write window at").c_str(),
                        "[FRIEND] letter write window at %d,%d size %d,%d", &wx, &wy, &ww, &wh),
            4);
  // Where the question stands now: where it asked, or where it moved to.
  const std::string moved = LastLineWith("moves clear of window");
  if (const size_t to = moved.find(" to "); to != std::string::npos) {
    ASSERT_EQ(std::sscanf(moved.c_str() + to, " to %d,%d", &qx, &qy), 2) << moved;
  }
  const bool apart = qx + 150 <= wx || wx + ww <= qx || qy + 100 <= wy || wy + wh <= qy;
  EXPECT_TRUE(apart) << "the question at " << qx << "," << qy << " lies over the letter at " << wx << "," << wy << " size "
                     << ww << "," << wh << "\n" << Log();
  driver_->WaitForNextFrames(6);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-letter-beside-the-question",
                                      WindowShownAt(px(static_cast<float>(wx)), py(static_cast<float>(wy)),
                                                    px(static_cast<float>(ww)), py(static_cast<float>(wh)))));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_friend_question_test
