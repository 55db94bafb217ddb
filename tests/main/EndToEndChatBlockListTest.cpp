// The chat's block list end to end: a right click on a speaker's name in the
// chat log opens the name menu beside the pointer, "Ignorar" and "Sim" block
// the name; on the open chat line the strip's padlock shows the block list
// with the name, and the list's remove button unblocks it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_chat_block_list_test {

class EndToEndChatBlockList : public qx::test::EndToEndRun {
 protected:
  EndToEndChatBlockList() : EndToEndRun("chat-block-list-") {}
};

TEST_F(EndToEndChatBlockList, ANameBlockedFromTheChatIsListedAndUnblocked) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return windowX_ + static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return windowY_ + static_cast<int>(units * ui.scaleY); };
  const float inputTop = static_cast<float>(ChatInputTop());
  // The bard's greeting is the newest line of the log, just over its tab bar.
  const int nameX = px(20), nameY = py(inputTop - 4);
  // The menu opens beside the pointer: from 8 pixels right of it, its
  // bottom 8 pixels above it; its rows are about 22 pixels high, the last
  // ("Ver equipamento") the lowest, "Ignorar" above it.
  const auto besidePointer = [&](const qx::test::ScreenPicture& p) { return p.Region(nameX + 10, nameY - 40, 120, 28); };
  const qx::test::ScreenPicture before = besidePointer(driver_->Capture());
  qx::test::ScreenPicture menu;
  ASSERT_TRUE(RepeatUntil([&] { driver_->RightClick(nameX, nameY); },
                          [&] {
                            menu = driver_->Capture();
                            return besidePointer(menu).ChangedShare(before) > 0.3;
                          }))
      << "no name menu beside the pointer\n" << Log();
  menu.WritePng(kCaptureFolder + "/chat-block-list-7-name-menu.png");
  // "Ignorar", then the prompt's "Sim" in the same place.
  ASSERT_TRUE(ClicksUntilLogged({{nameX + 40, nameY - 50}, {nameX + 40, nameY - 50}}, "[ChatBlocked] \"Bardo\" blocked."))
      << Log();

  // The open line's padlock at the strip's right end shows the list.
  ASSERT_TRUE(PressEnterUntilChatInput(true)) << Log();
  ASSERT_TRUE(ClickUntilLogged(px(254 + 13), py(inputTop + 26 + 4 + 9), "> Block list opened with 1 name(s)"))
      << "the padlock opened no block list\n" << Log();
  int rowX = 0, rowY = 0, rowH = 0, removeX = 0, removeY = 0, names = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("> Block list opened with").c_str(),
                        "> Block list opened with %d name(s); first row at %d,%d, %d high; remove at %d,%d.", &names,
                        &rowX, &rowY, &rowH, &removeX, &removeY),
            6)
      << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-block-list"));
  driver_->ClickHeld(px(static_cast<float>(rowX)), py(static_cast<float>(rowY)));
  ASSERT_TRUE(ClickUntilLogged(px(static_cast<float>(removeX)), py(static_cast<float>(removeY)),
                               "[ChatBlocked] \"Bardo\" unblocked."))
      << "the remove button left the name blocked\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-unblocked"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_chat_block_list_test
