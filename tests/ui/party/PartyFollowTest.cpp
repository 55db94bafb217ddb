// Following the party leader over a fake hero, walk and helper, with the
// test clock: the walk now or once on the named world, the settling wait,
// the arrival within three cells, the re-plan only while no walk runs, the
// two-minute deadline, the helper's pause and restart, and no follow for a
// hero outside a party.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FakeClockService.h"
#include "ui/party/PartyFollow.h"
#include "ui/party/PartySearchState.h"

namespace qx::ui::party {
namespace party_follow_test {

// Walks and helper requests go into one log, so a test can check their order as well as their
// content. A request changes nothing else here: walking and helperRunning stay as the test set
// them, like a server that has not answered yet.
class FakeFollowNeighbours final : public IPartyFollowNeighbours {
 public:
  bool HeroPresent() override { return hero; }
  bool HeroFreeToAct() override { return free; }
  void HeroCell(int& x, int& y) override { x = heroX, y = heroY; }
  bool HeroInParty() override { return inParty; }
  int CurrentWorld() override { return world; }
  void WalkTo(int x, int y) override { log.push_back("walk " + std::to_string(x) + "," + std::to_string(y)); }
  bool Walking() override { return walking; }
  bool HelperRunning() override { return helperRunning; }
  bool HelperCanStart() override { return helperCanStart; }
  void SendHelperToggle(int flag) override { log.push_back("helper " + std::to_string(flag)); }
  bool HelperOnArrivalOption() override { return onArrival; }

  // The defaults let a follow run: a free hero in a party on world 1 at cell 100,100. Each test
  // changes just what it is about.
  bool hero = true, free = true, inParty = true, walking = false, helperRunning = false, helperCanStart = true;
  bool onArrival = false;
  int heroX = 100, heroY = 100, world = 1;
  std::vector<std::string> log;
};

class PartyFollowTest : public ::testing::Test {
 protected:
  PartyFollowTest() {
    ResetPartySearchState();
    GetPartyFollowState() = PartyFollowState{};
    clock_.tickCount = 10000;
    SetPartyFollowNeighbours(&near_);
  }
  // The pointer to near_ is taken back before near_ itself is destroyed, which happens after this
  // body.
  ~PartyFollowTest() override {
    SetPartyFollowNeighbours(nullptr);
    GetPartyFollowState() = PartyFollowState{};
    ResetPartySearchState();
  }
  // The time passes in one jump followed by a single update, so Step(3000) is one late frame and
  // not many short ones.
  void Step(uint32_t ms) {
    clock_.tickCount += ms;
    UpdatePartyFollow();
  }
  using Log = std::vector<std::string>;

  test::FakeClockService clock_;
  FakeFollowNeighbours near_;
};

TEST_F(PartyFollowTest, ModeZeroWalksAtOncePausesTheHelperAndEndsWithinThreeCells) {
  near_.helperRunning = true;
  // The command names world 9 while the hero is on world 1; mode 0 does not use the named world.
  ReceivePartyFollowCommand(9, 110, 100, 0);
  // Flag 1 stops the helper and flag 0 starts it. The stop goes out before the walk.
  EXPECT_EQ(near_.log, (Log{"helper 1", "walk 110,100"}));
  EXPECT_TRUE(GetPartyFollowState().active);
  EXPECT_EQ(GetPartyFollowState().world, 1) << "mode 0 follows in the current world";
  near_.log.clear();

  near_.walking = true;
  Step(3000);
  EXPECT_TRUE(near_.log.empty()) << "no new plan while a walk runs";
  near_.walking = false;
  // 3000 + 100 = 3100 ms have passed since the plan made by the command, so the running walk was
  // all that held the new one back.
  Step(100);
  EXPECT_EQ(near_.log, (Log{"walk 110,100"})) << "more than 2.5 s after the last plan";
  near_.log.clear();
  Step(100);
  EXPECT_TRUE(near_.log.empty()) << "the plan was just made";

  // The leader's cell is 110,100, so this is 3 * 3 + 1 * 1 = 10, just over the limit of 3 * 3 = 9;
  // the next position gives 2 * 2 + 2 * 2 = 8 and counts as arrived.
  near_.heroX = 107, near_.heroY = 101;  // distance squared 10
  Step(100);
  EXPECT_TRUE(GetPartyFollowState().active);
  near_.heroX = 108, near_.heroY = 102;  // distance squared 8
  // Stands for the server's answer to the stop. The arrival option is off in this test, so the
  // restart below comes from the follow having paused the helper itself.
  near_.helperRunning = false;
  Step(100);
  EXPECT_FALSE(GetPartyFollowState().active);
  EXPECT_EQ(near_.log, (Log{"helper 0"})) << "the finder's settings restart the helper on arrival";
}

TEST_F(PartyFollowTest, ModeTwoWaitsForTheWorldThenSettlesBeforeWalking) {
  ReceivePartyFollowCommand(3, 50, 60, 2);
  EXPECT_TRUE(near_.log.empty()) << "no walk before the hero is on world 3";
  // Time spent on the wrong world does not count towards the settling wait.
  Step(5000);
  EXPECT_TRUE(near_.log.empty());
  near_.world = 3;
  Step(100);
  EXPECT_TRUE(near_.log.empty()) << "the settling wait starts on the new world";
  // The wait began in the step before. 1000 ms are too few and 1600 are enough, so the test leaves
  // the exact length open between the two.
  Step(1000);
  EXPECT_TRUE(near_.log.empty());
  Step(600);
  EXPECT_EQ(near_.log, (Log{"walk 50,60"}));
}

TEST_F(PartyFollowTest, TheFollowEndsAfterTwoMinutesAndTheHelperStaysOff) {
  ReceivePartyFollowCommand(1, 200, 200, 0);
  // A walk that keeps running prevents new plans, so the log holds the first walk alone.
  near_.walking = true;
  Step(119000);
  EXPECT_TRUE(GetPartyFollowState().active);
  // 119000 + 1001 = 120001 ms, just past the two minutes.
  Step(1001);
  EXPECT_FALSE(GetPartyFollowState().active);
  EXPECT_EQ(near_.log, (Log{"walk 200,200"})) << "no helper restart on a timeout";

  // A new command after a timeout starts a new follow with its own deadline; otherwise the next
  // check would pass for the wrong reason.
  ReceivePartyFollowCommand(1, 200, 200, 0);
  near_.free = false;
  Step(10);
  EXPECT_FALSE(GetPartyFollowState().active) << "a hero that cannot act ends the follow";
}

TEST_F(PartyFollowTest, ModeOneRestartsTheHelperOnlyWhenAskedAndAllowed) {
  struct Case {
    const char* name;
    int resumeHelper;
    bool option, running, canStart;
    Log expected;
  };
  // The first row meets all four conditions and each later row breaks exactly one. The whole log
  // is compared, so a walk or a stop in mode 1 would fail too.
  const Case cases[] = {
      {"started with the option", 1, true, false, true, {"helper 0"}},
      {"the option is off", 1, false, false, true, {}},
      {"the settings say no", 0, true, false, true, {}},
      {"already running", 1, true, true, true, {}},
      {"its start check refuses", 1, true, false, false, {}},
  };
  for (const Case& c : cases) {
    near_.log.clear();
    GetPartySearchSettings().resumeHelper = c.resumeHelper;
    near_.onArrival = c.option;
    near_.helperRunning = c.running;
    near_.helperCanStart = c.canStart;
    ReceivePartyFollowCommand(1, 0, 0, 1);
    EXPECT_EQ(near_.log, c.expected) << c.name;
  }
}

// Joining a party walks the hero to its leader once a join: the helper is
// started on arrival only by the player's option, once, and a second join
// never turns it off while its stop's answer is still on the way.
TEST_F(PartyFollowTest, JoinsStartTheHelperOnlyWithTheOptionAndNeverToggleIt) {
  // The leader is one cell away, within the arrival distance. The command still plans a walk, and
  // the next update ends the follow.
  for (int join = 0; join < 3; ++join) {
    ReceivePartyFollowCommand(1, 101, 100, 0);
    Step(10);
  }
  EXPECT_EQ(near_.log, (Log{"walk 101,100", "walk 101,100", "walk 101,100"})) << "the option is off: no helper";

  near_.log.clear();
  near_.onArrival = true;
  ReceivePartyFollowCommand(1, 101, 100, 0);
  Step(10);
  EXPECT_EQ(near_.log, (Log{"walk 101,100", "helper 0"})) << "the first join starts it";
  near_.log.clear();
  // Stays true through the arrival because the fake does not react to the stop. A restart that
  // waited for the helper to be off would be lost here.
  near_.helperRunning = true;
  ReceivePartyFollowCommand(1, 101, 100, 0);
  Step(10);
  EXPECT_EQ(near_.log, (Log{"helper 1", "walk 101,100", "helper 0"}))
      << "the next join pauses it and starts it again, though its stop is not answered yet";
  near_.log.clear();
  Step(10);
  EXPECT_TRUE(near_.log.empty()) << "one arrival, one start";
}

TEST_F(PartyFollowTest, AHeroOutsideAPartyIsNotLed) {
  near_.inParty = false;
  ReceivePartyFollowCommand(1, 110, 100, 0);
  EXPECT_FALSE(GetPartyFollowState().active);
  EXPECT_TRUE(near_.log.empty());
  near_.hero = false;
  // Back in a party, so the missing hero is the one thing that can refuse the command.
  near_.inParty = true;
  ReceivePartyFollowCommand(1, 110, 100, 0);
  EXPECT_FALSE(GetPartyFollowState().active) << "nothing happens without a hero";
}

}  // namespace party_follow_test
}  // namespace qx::ui::party
