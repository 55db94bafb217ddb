#include "tools/demo/DemoEventGatekeeper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/EventBracketWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/SamplePlaces.h"

namespace qx::demo {
namespace {

class DemoEventGatekeeperTest : public testing::Test {
 protected:
  std::vector<std::string> log_;
  std::function<void(const std::string&)> logger_ = [this](const std::string& line) { log_.push_back(line); };
  DemoItemMoves hero_{logger_};
  DemoWorld world_{logger_};
  DemoEventGatekeeper keeper_{hero_, world_, logger_};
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
  EXPECT_EQ(keeper_.Answer(talk_, 0).size(), 2u) << "one ticket only";
}

TEST_F(DemoEventGatekeeperTest, TheEntryMovesTheHeroIntoTheCastleWhoseClockRunsThere) {
  world_.Enter(0);
  const test::Bytes entry{0x9A, 1, 55};
  ASSERT_TRUE(DemoEventGatekeeper::Takes(entry));
  const std::vector<test::Bytes> answers = keeper_.Answer(entry, 1000);
  ASSERT_GE(answers.size(), 3u);
  EXPECT_EQ(answers.front(), test::MakeEventEntryResult(0x9A, 0));
  EXPECT_EQ(answers.back(), test::MakeMatchStateFrame(0, {kDemoCastleSeconds, 40, 0}));
  EXPECT_EQ(world_.HeroWorld(), test::kSampleBloodCastleWorld);
  EXPECT_TRUE(keeper_.Tick(1999).empty());
  EXPECT_EQ(keeper_.Tick(3000), (std::vector<test::Bytes>{test::MakeMatchStateFrame(1, {599, 40, 0}),
                                                          test::MakeMatchStateFrame(1, {598, 40, 0})}));
  keeper_.Tick(6000);
  EXPECT_EQ(log_.back(), "the blood castle's clock at 595 s");
  world_.Warp(1);
  EXPECT_TRUE(keeper_.Tick(10000).empty()) << "back in the valley the clock stops";
  EXPECT_FALSE(keeper_.InCastle());
}

TEST_F(DemoEventGatekeeperTest, AShortEntryRequestIsRefused) {
  EXPECT_EQ(keeper_.Answer(test::Bytes{0x9A, 1}, 0), (std::vector<test::Bytes>{test::MakeEventEntryResult(0x9A, 1)}));
  EXPECT_FALSE(keeper_.InCastle());
}

}  // namespace
}  // namespace qx::demo
