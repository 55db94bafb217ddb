// The script windows among the others, end to end: Ctrl and R sent at once,
// as a quick hand plays them, open the ranking as a slow chord does; the
// friend window opened after the ranking lies over it, so the first Escape
// closes the friend window and the next the ranking.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_script_window_stack_test {

using namespace std::chrono_literals;

constexpr unsigned long kControl = 0xFFE3, kLetterR = 0x0072;
constexpr char kOpensRanking[] = "[SFLuaWindow] Hot key opens ranking";
constexpr char kEscapeTaken[] = "[UI] Escape taken by";

class EndToEndScriptWindowStack : public qx::test::EndToEndRun {
 protected:
  EndToEndScriptWindowStack() : EndToEndRun("script-stack-") {}
};

TEST_F(EndToEndScriptWindowStack, AChordInOneFrameOpensTheRankingAndTheFriendWindowOpenedAfterItLiesOverIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // Control and R in one frame: the first chord opens the window.
  driver_->PressChordAtOnce(kControl, kLetterR);
  ASSERT_TRUE(WaitForLog(kOpensRanking, kStepLimit)) << "Ctrl+R in one frame never opened the ranking\n" << Log();
  EXPECT_EQ(Count(kOpensRanking), 1u) << Log();

  // The friend window opened after it is on top: Escape is its first.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(0x0066); }, "[FRIEND] friend window open at")) << Log();
  driver_->WaitForNextFrames(2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("1-friend-over-ranking", [](const qx::test::ScreenPicture&) { return true; }));
  const size_t escapes = Count(kEscapeTaken);
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_TRUE(WaitForMore(kEscapeTaken, escapes)) << Log();
  EXPECT_NE(LastLineWith(kEscapeTaken).find("INTERFACE_FRIEND"), std::string::npos)
      << "the first Escape went to what lies under the friend window\n"
      << Log();
  EXPECT_EQ(Count("[SFLuaWindow] Escape closes ranking"), 0u) << Log();
  // The next Escape closes the ranking.
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                                "[SFLuaWindow] Escape closes ranking"))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_script_window_stack_test
