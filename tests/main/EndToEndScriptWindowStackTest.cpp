// The script windows among the others, end to end: Ctrl and R typed edge by
// edge as a key-sending tool types them, open the ranking as a slow chord
// does; the friend window opened after the ranking lies over it, so the first Escape
// closes the friend window and the next the ranking. With the caret in the
// ranking's search field the first Escape takes the caret out, the second
// closes the window.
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
// The ranking window's search field in the window's units (x, y, w, h).
constexpr int kSearchField[4] = {156, 34, 160, 20};

class EndToEndScriptWindowStack : public qx::test::EndToEndRun {
 protected:
  EndToEndScriptWindowStack() : EndToEndRun("script-stack-") {}
};

TEST_F(EndToEndScriptWindowStack, AChordTypedEdgeByEdgeOpensTheRankingAndTheFriendWindowOpenedAfterItLiesOverIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // Ctrl+R typed edge by edge, as a key-sending tool types it (R and the
  // Ctrl's release may reach one frame): the chord opens the window.
  driver_->PressChordAsTyped(kControl, kLetterR);
  ASSERT_TRUE(WaitForLog(kOpensRanking, kStepLimit)) << "Ctrl+R typed edge by edge never opened the ranking\n"
                                                     << Log();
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

  // With the caret in the search field the first Escape takes it out and
  // the window stays; the second closes the window.
  ScriptWindowRect rect;
  ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterR, "ranking", rect)) << Log();
  const qx::client::UiScaleResult scale = HudLookSixScale();
  const auto sx = [&](int units) { return static_cast<int>(units * scale.scaleX); };
  const auto sy = [&](int units) { return static_cast<int>(units * scale.scaleY); };
  ClickCentre(sx(rect.x + kSearchField[0]), sy(rect.y + kSearchField[1]), sx(kSearchField[2]), sy(kSearchField[3]));
  driver_->Type("ab");
  driver_->WaitForNextFrames(2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("2-search-typed", [](const qx::test::ScreenPicture&) { return true; }));
  const size_t closes = Count("[SFLuaWindow] Escape closes ranking");
  const size_t taken = Count(kEscapeTaken);
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_TRUE(WaitForMore(kEscapeTaken, taken)) << Log();
  driver_->WaitForNextFrames(2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-search-left", [](const qx::test::ScreenPicture&) { return true; }));
  EXPECT_EQ(Count("[SFLuaWindow] Escape closes ranking"), closes) << "the Escape that left the field closed the window";
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  EXPECT_TRUE(WaitForMore("[SFLuaWindow] Escape closes ranking", closes)) << "the second Escape left the window open\n"
                                                                           << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_script_window_stack_test
