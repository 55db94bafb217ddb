// Whispers end to end: on the open chat line a click on the whisper field
// and a click on the message field each take the typing that follows, Enter
// whispers the line to the friend in the hero's party, whom the demo server
// reaches, and the log's line names her; F3 puts the whisper field away, so
// the next "/move" carries the hero to the valley's east bank.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_whisper_test {

class EndToEndWhisper : public qx::test::EndToEndRun {
 protected:
  EndToEndWhisper() : EndToEndRun("whisper-") {}
};

TEST_F(EndToEndWhisper, TheFriendInThePartyReceivesTheTypedWhisperAndF3LeavesWhisperingForTheMove) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGuildMaster(hero, world));
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return windowX_ + static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return windowY_ + static_cast<int>(units * ui.scaleY); };
  // The wide layout's fields: the whisper name 50 units wide from x 17, the
  // message from x 70, both 34 units under the line's top.
  const float fieldsY = static_cast<float>(ChatInputTop()) + 34 + 7;
  ASSERT_TRUE(PressEnterUntilChatInput(true)) << "Enter never opened the chat line\n" << Log();
  driver_->ClickHeld(px(17 + 20), py(fieldsY));
  driver_->Type("Brisa");
  driver_->ClickInOneFrame(px(70 + 60), py(fieldsY));
  driver_->WaitForNextFrames(3);
  driver_->Type("ola Brisa");
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-whisper-typed"));
  ASSERT_TRUE(PressEnterUntilChatInput(false)) << "Enter never sent the whisper\n" << Log();
  EXPECT_TRUE(WaitForServerLog("whisper to Brisa delivered: ola Brisa")) << ServerLog() << Log();
  EXPECT_TRUE(WaitForLog("[CHAT] whisper sent to Brisa", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-whisper-sent"));
  EXPECT_EQ(ServerLogCount("nobody of that name"), 0u) << ServerLog();

  // F3 on the open line puts the whisper field away; the move goes out as a move.
  ASSERT_TRUE(PressEnterUntilChatInput(true)) << Log();
  driver_->PressKey(qx::test::XDisplayDriver::kF3);
  driver_->WaitForNextFrames(3);
  driver_->Type("/move Leste");
  ASSERT_TRUE(PressEnterUntilChatInput(false)) << Log();
  EXPECT_TRUE(WaitForServerLog("moves the hero")) << ServerLog();
  EXPECT_EQ(ServerLogCount("whisper to Brisa"), 1u) << "the move went out as a whisper\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-moved"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_whisper_test
