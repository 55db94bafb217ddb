// The duel keeper in setup.sh's world, end to end: the entry brings the
// friend's greeting and Corvo's friend question but no duel room list, so
// I opens the bag and C the character sheet with those still up, and the
// friend window they open over moves off them, clear of its question (the
// layout check holds that no window covers it); a talk to
// the duel keeper opens his room list, which holds the window keys back
// while it is open (I opens no bag), and Escape closes it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_duel_keeper_test {

using namespace std::chrono_literals;

constexpr char kBagShown[] = "[UI] window 13 shown", kSheetShown[] = "[UI] window 16 shown";
constexpr char kRoomsOpen[] = "[DUEL] room list open at";

class EndToEndDuelKeeper : public qx::test::EndToEndRun {
 protected:
  EndToEndDuelKeeper() : EndToEndRun("duel-keeper-") {
    entryOpeningsLeftOpen_ = true;
    roomListAtEntry_ = false;
  }
};

TEST_F(EndToEndDuelKeeper, NothingTakesTheWindowKeysAtTheEntryAndHisTalkOpensTheRoomList) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--wander", "off"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForServerLog("world entry of ")) << ServerLog();
  EXPECT_EQ(ServerLog().find("openings notice box, duel rooms"), std::string::npos) << ServerLog();

  // What the entry opens by itself: the greeting's friend window and Corvo's question.
  ASSERT_TRUE(WaitForServerLog(" greets ")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of ", kStepLimit)) << Log();
  driver_->WaitForNextFrames(3);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-entry-openings"));
  EXPECT_EQ(Count(kRoomsOpen), 0u) << "the room list opened unasked\n" << Log();

  // The window keys work beside them.
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey('i'); }, kBagShown)) << Log();
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey('c'); }, kSheetShown)) << Log();
  // The friend window moves off the sheet: clear of it, or (with no free
  // place left beside the bag, the sheet and the question) where it hides
  // least of the sheet, then of the bag.
  ASSERT_TRUE(WaitForLog(" of INTERFACE_CHARACTER from ", kStepLimit)) << Log();
  driver_->WaitForNextFrames(3);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-bag-and-sheet-beside-the-question"));
  EXPECT_EQ(Count(kRoomsOpen), 0u) << Log();

  // The bag and the sheet closed again (I and C), the keeper's talk opens his list.
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey('i'); }, "[UI] window 13 hidden")) << Log();
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey('c'); }, "[UI] window 16 hidden")) << Log();
  ASSERT_TRUE(TalkToNpc(qx::demo::kDemoDuelKeeperKey, kRoomsOpen)) << ServerLog() << Log();
  EXPECT_EQ(ServerLogCount("talk to the duel keeper"), 1u) << ServerLog();
  EXPECT_EQ(ServerLogCount("the duel keeper's room list opens"), 1u) << ServerLog();
  driver_->WaitForNextFrames(3);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-room-list"));

  // His list is an NPC window: I opens no bag while it is up.
  const size_t bags = Count(kBagShown);
  driver_->PressKey('i');
  driver_->WaitForNextFrames(10);
  EXPECT_EQ(Count(kBagShown), bags) << "I opened the bag over the duel keeper's window\n" << Log();
  const std::string closed = "[UI] window 62 hidden";
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, closed)) << Log();
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey('i'); }, kBagShown)) << Log();
}

}  // namespace end_to_end_duel_keeper_test
