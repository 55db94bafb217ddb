// A click on the middle of an NPC's figure talks to that NPC, end to end:
// with everyone of the README's run standing in the valley, the hero on the
// join cell and the camera where it settles after the entry, a click in
// either shape (press and release inside one frame, or the press held a
// quarter second) on the point the client logs as the NPC's middle, or a
// third of a cell beside it at that height (still on the figure's body),
// opens that NPC's window, and the first talk the demo server hears names
// that NPC, never one standing in front of it on the screen nor the HUD over
// it. The alchemist's right side is the one the elder's box covered when he
// stood beside him on the camera's side; the guard Aurora (NPC 247) stood
// one cell behind the vault keeper and the Gold Bowman two behind the
// lucky-coin NPC, whose figures took the clicks on theirs.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoEventNpcs.h"
#include "tools/demo/DemoWorld.h"

namespace end_to_end_npc_pick_test {

using namespace std::chrono_literals;

struct NpcPickCase {
  const char* name;
  uint16_t key;
  // The line of the client's log the NPC's window writes when it opens
  // (none for an NPC without a window).
  const char* opened;
  // The demo server's talk line for that NPC.
  const char* heard;
  // World units right of the logged middle (on the screen's plane) the click goes.
  int side;
};

constexpr const char* kMixOpened = "[MIX] box cell 0 on screen at";
const NpcPickCase kNpcPickCases[] = {
    {"Mixer", qx::demo::kMixer.key, kMixOpened, "talk to the mixer: ", 0},
    {"MixersRightSide", qx::demo::kMixer.key, kMixOpened, "talk to the mixer: ", 35},
    {"MixersLeftSide", qx::demo::kMixer.key, kMixOpened, "talk to the mixer: ", -35},
    {"LuckyTrader", qx::demo::kLuckyTrader.key, "[MIX] menu button 0 on screen at", "talk to the lucky trader: ", 0},
    {"QuestElder", qx::demo::kQuestElder.key, "[QUEST] classic quest 0 (state 1)", "talk to the elder: ", 0},
    {"JewelMixer", qx::demo::kJewelMixer.key, "[GEM] choice box open; combine at", "talk to the jewel mixer: ", 0},
    {"GuardAurora", qx::demo::kNpc247.key, nullptr, "talk to the guard Aurora (NPC 247): ", 0},
    {"GuardAurorasRightSide", qx::demo::kNpc247.key, nullptr, "talk to the guard Aurora (NPC 247): ", 35},
    {"GoldBowman", qx::demo::kDemoGoldBowmanKey, "[EVENT] gold bowman code window opens", "talk to the Gold Bowman: ", 0},
    {"GoldBowmansRightSide", qx::demo::kDemoGoldBowmanKey, "[EVENT] gold bowman code window opens",
     "talk to the Gold Bowman: ", 35},
};

void PrintTo(const NpcPickCase& npc, std::ostream* out) { *out << npc.name; }

using NpcPickParam = std::tuple<NpcPickCase, bool>;

class EndToEndNpcPick : public qx::test::EndToEndRun, public ::testing::WithParamInterface<NpcPickParam> {
 protected:
  EndToEndNpcPick()
      : EndToEndRun(std::string("npc-pick-") + std::get<0>(GetParam()).name + (std::get<1>(GetParam()) ? "-held-" : "-quick-")) {}
};

TEST_P(EndToEndNpcPick, AClickOnTheFiguresBodyTalksToThatNpc) {
  const NpcPickCase& npc = std::get<0>(GetParam());
  const bool held = std::get<1>(GetParam());
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const std::string joinCell =
      ", cell " + std::to_string(qx::demo::kJoinCellX) + "," + std::to_string(qx::demo::kJoinCellY);
  ASSERT_NE(LastLineWith("[WORLD] hero on screen at").find(joinCell), std::string::npos)
      << "the hero does not stand on the join cell\n" << Log();

  qx::test::ScreenSpot spot;
  bool found = false;
  for (const qx::test::ScreenSpot& one : qx::test::CharactersOnScreen(Log()))
    if (one.key == npc.key) spot = one, found = true;
  ASSERT_TRUE(found) << npc.name << " is not on the window\n" << Log();
  ASSERT_EQ(ServerLogCount("talk to the "), 0u) << ServerLog();

  // 100 world units at the hero's depth, in pixels.
  const int unit = hero.y - hero.upY;
  ASSERT_GT(unit, 4) << Log();
  const int x = windowX_ + spot.x + npc.side * unit / 100, y = windowY_ + spot.y;
  if (held)
    driver_->ClickHeld(x, y, 250ms);
  else
    driver_->ClickInOneFrame(x, y);
  ASSERT_TRUE(WaitForServerLog("talk to the ")) << "the click at " << x - windowX_ << "," << y - windowY_
                                                << " talked to no one\n" << ServerLog() << Log();
  const std::string server = ServerLog();
  const size_t at = server.find("talk to the ");
  const std::string talk = server.substr(at, server.find('\n', at) - at);
  ASSERT_EQ(talk.rfind(npc.heard, 0), 0u)
      << "the click on " << npc.name << " at " << x - windowX_ << "," << y - windowY_ << ": " << talk;
  if (npc.opened != nullptr) {
    EXPECT_TRUE(WaitForLog(npc.opened, kStepLimit)) << npc.name << "'s window never opened\n" << Log();
  }
  EXPECT_EQ(ServerLogCount("talk to the "), 1u) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-talked"));
}

INSTANTIATE_TEST_SUITE_P(ClickShapes, EndToEndNpcPick, ::testing::Combine(::testing::ValuesIn(kNpcPickCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<NpcPickParam>& run) {
                           return std::string(std::get<0>(run.param).name) + (std::get<1>(run.param) ? "Held" : "OneFrame");
                         });

}  // namespace end_to_end_npc_pick_test
