// The README's tour on the screen a player of ./setup.sh sees: the demo
// server runs with the options setup.sh gives it (the friend's greeting six
// seconds in, the javelin thrower, Rival, the quest and event NPCs, the duel
// rooms) and a crowd of wandering monsters. Once the greeting and the
// javelins have come, the options window opens from the game menu over
// what the entry opened, and the siege world's guard answers the pointer
// and a click; the layout check, on as in every road, finds no window over
// another and no text out of its box on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/XDisplayDriver.h"
#include "tools/writers/SamplePlaces.h"

namespace end_to_end_readme_tour_test {

using qx::test::XDisplayDriver;

constexpr char kMenuShown[] = "> Game menu shown; options button on screen at ";
constexpr char kOptionsOpened[] = "> Options window opened; window on screen at ";

class EndToEndReadmeTour : public qx::test::EndToEndRun {
 protected:
  EndToEndReadmeTour() : EndToEndRun("readme-tour-") { entryOpeningsLeftOpen_ = true; }
};

TEST_F(EndToEndReadmeTour, TheSetupRunsEntryGreetingAndOptionsWindowStandClearOfEachOther) {
  // Every road's server runs with setup.sh's options; this one leaves what
  // the entry opens on the screen, under the options window.
  const std::vector<std::string> setup = SetupScriptDemoArguments(kRoadCrowd);
  ASSERT_NE(std::find(setup.begin(), setup.end(), "--duel-keeper"), setup.end())
      << "setup.sh's demo server line was not found";
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // What the entry brings by itself: the friend's greeting and the thrower.
  ASSERT_TRUE(WaitForServerLog(" greets ")) << ServerLog();
  ASSERT_TRUE(WaitForServerLog("throws its javelins at the hero")) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-greeted"));

  // The duel keeper's room list opens at the right edge four seconds in;
  // Corvo's question brings the friend window seconds later, which opens
  // where it covers no shown window.
  const std::string roomsOpen = "[DUEL] room list open at ", friendsOpen = "[FRIEND] friend window open at ";
  ASSERT_TRUE(WaitForLog(roomsOpen, kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog(friendsOpen, kStepLimit)) << Log();
  int rooms[4] = {}, friends[4] = {};
  ASSERT_EQ(std::sscanf(LastLineWith(roomsOpen).c_str() + roomsOpen.size(), "%d,%d size %d,%d", &rooms[0],
                        &rooms[1], &rooms[2], &rooms[3]),
            4);
  ASSERT_EQ(std::sscanf(LastLineWith(friendsOpen).c_str() + friendsOpen.size(), "%d,%d size %d,%d",
                        &friends[0], &friends[1], &friends[2], &friends[3]),
            4);
  const bool apart = friends[0] + friends[2] <= rooms[0] || rooms[0] + rooms[2] <= friends[0] ||
                     friends[1] + friends[3] <= rooms[1] || rooms[1] + rooms[3] <= friends[1];
  EXPECT_TRUE(apart) << LastLineWith(friendsOpen) << " over " << LastLineWith(roomsOpen);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-friends-beside-duel-rooms"));

  // Escape brings the game menu; its "Opções" opens the options window.
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); }, kMenuShown)) << Log();
  int buttonX = 0, buttonY = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(kMenuShown).c_str() + std::strlen(kMenuShown), "%d,%d", &buttonX, &buttonY), 2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-menu"));
  // Counted from here: the tracker may have hidden and shown itself before
  // (under the welcome box), and whether the options window covers it
  // depends on where the greeting's party list pushed it.
  const size_t hiddenBefore = Count("[HUD] quest tracker hidden");
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->Click(windowX_ + buttonX, windowY_ + buttonY); }, kOptionsOpened))
      << Log();
  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(kOptionsOpened).c_str() + std::strlen(kOptionsOpened), "%d,%d, %d x %d", &x, &y,
                        &width, &height),
            4);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-options", WindowShownAt(x, y, width, height)));
  // The quest tracker under the window gives way to it, and comes back when
  // Escape closes it.
  const bool trackerCovered = Count("[HUD] quest tracker hidden") > hiddenBefore;
  const size_t shownBefore = Count("[HUD] quest tracker shown");
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kEscape); },
                                "[UI] Escape taken by INTERFACE_OPTION"))
      << Log();
  if (trackerCovered) {
    EXPECT_TRUE(WaitForMore("[HUD] quest tracker shown", shownBefore)) << Log();
  }
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-options-closed"));

  // In the siege world the guard, of one figure with the castle's gate
  // keeper, takes the pointer (the talk cursor) and a click (its window).
  const qx::test::SamplePlace& siege = *qx::test::FindSamplePlaceOfWorld(qx::test::kSampleSiegeWorld);
  const size_t settled = Count("[WORLD] hero on screen at");
  ASSERT_TRUE(SayInChat(std::string("/move ") + siege.name)) << Log();
  ASSERT_TRUE(WaitForServerLog("moves the hero into world 30")) << ServerLog();
  ASSERT_TRUE(WaitForMore("[WORLD] hero on screen at", settled)) << "the hero never settled in the siege world\n" << Log();
  const size_t talkCursors = Count("[CURSOR] talk");
  ASSERT_TRUE(TalkToNpc(qx::test::kSampleCastleGuardKey, "[CASTLE] guard window open"))
      << "the siege guard took no click\n" << ServerLog() << Log();
  EXPECT_GT(Count("[CURSOR] talk"), talkCursors) << "the pointer over the guard kept its shape";
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-siege-guard"));

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_readme_tour_test
