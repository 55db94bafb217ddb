// The pointer over a window, end to end: an NPC stands where the inventory
// opens at the right edge; with the pointer on it the client's cursor is
// the talk bubble, and with the inventory open over it the cursor is the
// interface's plain pointer (the client logs the cursor it draws, "[CURSOR]
// talk", "[CURSOR] plain"). The picture of the inventory over the NPC goes
// beside the road's.
#include <gtest/gtest.h>

#include <string>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_pointer_over_window_test {

// The inventory is 190 units wide at the right edge and 430 high.
constexpr float kInventoryWidth = 190, kInventoryHeight = 430;

class EndToEndPointerOverWindow : public qx::test::EndToEndRun {
 protected:
  EndToEndPointerOverWindow() : EndToEndRun("pointer-") {}
  // The cursor the client drew last.
  std::string Cursor() const { return LastLineWith("[CURSOR] "); }
  // Rests the pointer on the point (a pixel about, so each frame sees it
  // there) until the client draws that cursor.
  bool PointUntilCursor(int x, int y, const std::string& word) {
    int step = 0;
    return RepeatUntil([&] { driver_->MoveTo(x + (step++ % 2), y); },
                       [&] { return Cursor() == "[CURSOR] " + word; });
  }
};

TEST_F(EndToEndPointerOverWindow, OverTheInventoryTheNpcBehindGetsNoTalkCursor) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // An NPC inside the part of the window the inventory will cover, clear of its edges.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int left = static_cast<int>((ui.virtualWidth - kInventoryWidth + 20) * ui.scaleX);
  const int bottom = static_cast<int>((kInventoryHeight - 20) * ui.scaleY);
  qx::test::ScreenSpot npc;
  bool found = false;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (!found && spot.kind == 4 && spot.x > left && spot.x < windowWidth_ - 10 && spot.y > 40 && spot.y < bottom) {
      npc = spot;
      found = true;
    }
  ASSERT_TRUE(found) << "no NPC stands where the inventory opens\n" << Log();
  // The spot is the NPC's feet; the pointer rests on its body.
  const int x = windowX_ + npc.x, y = windowY_ + npc.y - static_cast<int>(30 * ui.scaleY);
  ASSERT_TRUE(PointUntilCursor(x, y, "talk")) << "the NPC " << npc.key << " at " << npc.x << "," << npc.y
                                              << " never showed the talk cursor\n" << Log();

  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(world, shown)) << "the I key never opened the inventory\n" << Log();
  EXPECT_TRUE(PointUntilCursor(x, y, "plain")) << "over the inventory the cursor stayed " << Cursor() << "\n" << Log();
  CaptureStep("7-inventory-over-npc");

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_pointer_over_window_test
