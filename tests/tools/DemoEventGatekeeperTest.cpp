/*
 * Drives the castle's gatekeeper with raw request bytes and times in milliseconds, and compares
 * the frames it answers with. The keeper works on the same item and world objects the tests hold:
 * a talk puts a ticket among the hero's items, an entry takes it out and moves the hero to the
 * castle's map. From then on the ticks count the castle's clock down, for as long as the world
 * still has the hero there. Tests therefore change the items or the map directly and watch how the
 * keeper's next answer follows.
 */
#include "tools/demo/DemoEventGatekeeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/EventBracketWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/SamplePlaces.h"

namespace qx::demo {
namespace {

// The order of the members matters: they are built from top to bottom, so the log and the logger
// exist before the objects that are handed the logger, and the keeper comes last because it needs
// the items and the world.
class DemoEventGatekeeperTest : public testing::Test {
 protected:
  std::vector<std::string> log_;
  std::function<void(const std::string&)> logger_ = [this](const std::string& line) { log_.push_back(line); };
  DemoItemMoves hero_{logger_};
  DemoWorld world_{logger_};
  DemoEventGatekeeper keeper_{hero_, world_, logger_};
  // The gatekeeper's key follows the head byte, high byte first.
  const test::Bytes talk_{0x30, static_cast<uint8_t>(kEventGatekeeper.key >> 8),
                          static_cast<uint8_t>(kEventGatekeeper.key)};
};

TEST_F(DemoEventGatekeeperTest, TheTalkSendsTheBracketsATicketOnceAndTheEntryWindow) {
  ASSERT_TRUE(DemoEventGatekeeper::Takes(talk_));
  EXPECT_FALSE(DemoEventGatekeeper::Takes(test::Bytes{0x30, 0x04, 0x4C})) << "the smith's talk stays the shop's";
  const test::ItemBytes12 ticket = test::MakeItemBytes(kDemoCastleTicketType, 0, 1);
  EXPECT_EQ(keeper_.Answer(talk_, 0),
            (std::vector<test::Bytes>{test::BracketListFrame(0, {{0, 1, kDemoCastleBracketMax, 0}}),
                                      test::MakeGetItemAnswer(kDemoCastleTicketPosition, ticket),
                                      test::MakeTalkNpcAnswer(6)}))
      << "the brackets before the window that reads them";
  // The second talk still sends the brackets and the window; only the ticket's frame drops out, so
  // three answers become two.
  EXPECT_EQ(keeper_.Answer(talk_, 0).size(), 2u) << "one ticket only";
}

TEST_F(DemoEventGatekeeperTest, TheEntryMovesTheHeroIntoTheCastleWhoseClockRunsThere) {
  world_.Enter(0);
  const test::Bytes entry{0x9A, 1, 55};
  ASSERT_TRUE(DemoEventGatekeeper::Takes(entry));
  const std::vector<test::Bytes> answers = keeper_.Answer(entry, 1000);
  // The first and last answers are checked exactly; the number of frames between them is left
  // open.
  ASSERT_GE(answers.size(), 3u);
  EXPECT_EQ(answers.front(), test::MakeEventEntryResult(0x9A, 0));
  EXPECT_EQ(answers.back(), test::MakeMatchStateFrame(0, {kDemoCastleSeconds, 40, 0}));
  EXPECT_EQ(world_.HeroWorld(), test::kSampleBloodCastleWorld);
  EXPECT_TRUE(keeper_.Tick(1999).empty());
  // The clock began at 1000 ms, so 1999 is still within its first second. The tick at 3000 is late
  // by one and makes up for it with a frame for each second passed, 599 and then 598.
  EXPECT_EQ(keeper_.Tick(3000), (std::vector<test::Bytes>{test::MakeMatchStateFrame(1, {599, 40, 0}),
                                                          test::MakeMatchStateFrame(1, {598, 40, 0})}));
  keeper_.Tick(6000);
  // Five seconds after the entry: 598 at the last tick, less the three seconds up to 6000.
  EXPECT_EQ(log_.back(), "the blood castle's clock at 595 s");
  world_.Warp(1);
  // Four more seconds have passed, yet no frame comes: the keeper was told nothing of the warp and
  // goes by the hero's map.
  EXPECT_TRUE(keeper_.Tick(10000).empty()) << "back in the valley the clock stops";
  EXPECT_FALSE(keeper_.InCastle());
}

// Each hero the account plays gets his own ticket, after a switch too, and
// the entry takes the ticket it names: a hero back from the castle gets a
// new one at his next talk.
TEST_F(DemoEventGatekeeperTest, AHeroHoldingNoTicketGetsOneAndTheEntrySpendsIt) {
  // Counts over the whole log of the test, so the figures below add up from talk to talk: 1, 2, 3.
  const auto ticketsGiven = [this] {
    size_t given = 0;
    for (const std::string& line : log_) given += line.find("a castle ticket at") != std::string::npos;
    return given;
  };
  world_.Enter(0);
  keeper_.Answer(talk_, 0);
  keeper_.Answer(talk_, 0);
  EXPECT_EQ(ticketsGiven(), 1u) << "a hero holding his ticket gets no second one";
  // The next hero of the account, entered after a switch, holds his own items.
  hero_.Hold(test::SampleBowHeroInventory(), 1000);
  // Confirms that the new inventory leaves the ticket's place empty, so a ticket there later can
  // only come from the next talk.
  ASSERT_EQ(hero_.ItemAt(kDemoCastleTicketPosition), nullptr);
  keeper_.Answer(talk_, 0);
  EXPECT_EQ(ticketsGiven(), 2u) << "the hero after the switch got no ticket";
  // The third byte names the position of the ticket to spend. Two things must follow, checked
  // apart: the client is sent the deletion, and the server's own record of the items loses the
  // ticket.
  const std::vector<test::Bytes> entered =
      keeper_.Answer(test::Bytes{0x9A, 1, static_cast<uint8_t>(kDemoCastleTicketPosition)}, 0);
  EXPECT_NE(std::find(entered.begin(), entered.end(),
                      test::MakeDeleteInventoryAnswer(1, static_cast<uint16_t>(kDemoCastleTicketPosition))),
            entered.end())
      << "the entry did not tell the client the ticket is gone";
  EXPECT_EQ(hero_.ItemAt(kDemoCastleTicketPosition), nullptr) << "the ticket stayed in the bag";
  world_.Warp(1);
  keeper_.Tick(1000);
  keeper_.Answer(talk_, 0);
  EXPECT_EQ(ticketsGiven(), 3u) << "back from the castle the hero got no new ticket";
}

TEST_F(DemoEventGatekeeperTest, AShortEntryRequestIsRefused) {
  // Without the position byte the result is 1 instead of 0, and it is the only frame: the hero is
  // not moved and no clock starts.
  EXPECT_EQ(keeper_.Answer(test::Bytes{0x9A, 1}, 0), (std::vector<test::Bytes>{test::MakeEventEntryResult(0x9A, 1)}));
  EXPECT_FALSE(keeper_.InCastle());
}

}  // namespace
}  // namespace qx::demo
