// The castle lord's rules over the client's copy of the castle: levels,
// repair costs and increases of gates and statues, the tax steps, and the
// bytes of the requests the castle window's boxes send.
#include "ui/siege/SenatusInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ui/SentRequestCapture.h"

namespace qx::ui {
namespace {

using network::kCastleGateKind;
using network::kCastleStatueKind;
using Body = std::vector<uint8_t>;

// The index is the number the server knows the gate or statue by, which starts at 1, while rows
// start at 0: the tests put gate 3 into gates[2].
CastleNpcRecord Npc(int kind, int index, int defence, int regen, int maxLife, int life, bool alive = true) {
  CastleNpcRecord record;
  record.kind = kind;
  record.index = index;
  record.defenceLevel = defence;
  record.regenerationLevel = regen;
  record.maxLife = maxLife;
  record.life = life;
  record.alive = alive ? 1 : 0;
  return record;
}

// CSenatusInfo and the castle state are shared by the whole process. The constructor therefore
// clears the state and moves both selections back to row 0, and the destructor clears the state
// again, though a selection stays until the next constructor runs.
class SenatusInfoTest : public ::testing::Test {
 protected:
  SenatusInfoTest() {
    network::GetCastleState() = network::CastleState{};
    GetSenatusInfo().SelectGate(0);
    GetSenatusInfo().SelectStatue(0);
  }
  ~SenatusInfoTest() override { network::GetCastleState() = network::CastleState{}; }

  // The bodies sent since the last call.
  std::vector<Body> Sent() {
    std::vector<Body> all = capture_.Sent();
    // The capture keeps the full history, so seen_ remembers how many bodies were already returned
    // and this copies just the ones after them.
    std::vector<Body> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return fresh;
  }

  CSenatusInfo& info = GetSenatusInfo();
  uitest::SentRequestCapture capture_;
  size_t seen_ = 0;
};

TEST_F(SenatusInfoTest, LevelsCostsAndIncreasesFollowTheUpgradeTables) {
  struct Case {
    const char* why;
    CastleNpcRecord record;
    int hpLevel, repairCost, defenceIncrease, hpIncrease, regenIncrease;
  };
  // The repair cost is a million for each defence level plus the missing life, times five for a
  // gate and three for a statue. The worn gate pays 2 000 000 + 5 x 500 000 = 4 500 000, the worn
  // statue 1 000 000 + 3 x 200 000 = 1 600 000. A life increase is the gap to the next entry, as 5
  // 200 000 - 3 500 000 = 1 700 000, and needs a life that matches an entry exactly.
  const Case cases[] = {
      {"a gate at the second life entry is level 1 and gains 1 000 000 next",
       Npc(kCastleGateKind, 1, 0, 0, 2500000, 2500000), 1, 0, 80, 1000000, 0},
      {"a worn gate of defence 2 pays five times defence and missing life",
       Npc(kCastleGateKind, 2, 2, 0, 3500000, 3000000), 2, 4500000, 220, 1700000, 0},
      {"a gate at the top life entry is level 3 and gains nothing more",
       Npc(kCastleGateKind, 3, 3, 0, 5200000, 5200000), 3, 3000000, 0, 0, 0},
      {"a worn statue pays three times missing life and a million a defence level",
       Npc(kCastleStatueKind, 1, 1, 1, 2200000, 2000000), 1, 1600000, 160, 1200000, 1},
      {"a statue life between the entries gains nothing", Npc(kCastleStatueKind, 2, 3, 3, 2000000, 2000000), 1,
       3000000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(info.GetHpLevel(c.record), c.hpLevel);
    EXPECT_EQ(info.GetRepairCost(c.record), c.repairCost);
    EXPECT_EQ(info.GetDefenceIncrease(c.record), c.defenceIncrease);
    EXPECT_EQ(info.GetHpIncrease(c.record), c.hpIncrease);
    EXPECT_EQ(info.GetRegenIncrease(c.record), c.regenIncrease);
  }
  // Levels past 2 read the top entry; another kind reads nothing.
  EXPECT_EQ(info.GetMaxHpForLevel(kCastleGateKind, 4), 5200000);
  // A negative level still gives a table value, not the -1 that marks an unknown kind.
  EXPECT_EQ(info.GetDefenceForLevel(kCastleStatueKind, -1), 550);
  // Gates do not regenerate, so a known kind answers 0 here, which differs from the -1 of an
  // unknown kind.
  EXPECT_EQ(info.GetRegenForLevel(kCastleGateKind, 2), 0);
  EXPECT_EQ(info.GetRegenForLevel(kCastleStatueKind, 2), 2);
  const CastleNpcRecord other = Npc(278, 1, 1, 1, 100, 50);
  for (int value : {info.GetMaxHpForLevel(278, 0), info.GetHpLevel(other), info.GetRepairCost(other),
                    info.GetDefenceIncrease(other), info.GetRegenLevel(other)})
    EXPECT_EQ(value, -1);
  EXPECT_EQ(info.GetNpcRecord(278, 1), nullptr);
  EXPECT_EQ(info.GetNpcRecord(kCastleGateKind, 7), nullptr);
  // A life the server made larger than any castle holds does not wrap the cost.
  EXPECT_EQ(info.GetRepairCost(Npc(kCastleGateKind, 1, 3, 0, 2000000000, -2000000000)), INT32_MAX);
}

TEST_F(SenatusInfoTest, TheTaxRatesStepWithinZeroToThreeAndGoOutHighByteFirst) {
  network::CastleState& castle = network::GetCastleState();
  castle.chaosMixTaxEdited = 3;
  info.StepTaxRate1(1);
  EXPECT_EQ(castle.chaosMixTaxEdited, 3);
  // The cleared state starts this tax at 0, so a step down has to stay there.
  info.StepTaxRate2(-1);
  EXPECT_EQ(castle.shopTaxEdited, 0);
  info.StepTaxRate2(2);
  info.RequestTaxChange();
  // One call sends two requests, tax 1 with rate 3 and tax 2 with rate 2. The rate's four bytes
  // run from high to low, unlike the numbers in the upgrade and withdrawal requests.
  EXPECT_EQ(Sent(), (std::vector<Body>{{0xB2, 0x09, 1, 0, 0, 0, 3}, {0xB2, 0x09, 2, 0, 0, 0, 2}}));
}

TEST_F(SenatusInfoTest, TheChosenRowsBuyRepairAndUpgradeWithTheirKindAndNumber) {
  network::CastleState& castle = network::GetCastleState();
  castle.gates[2] = Npc(kCastleGateKind, 3, 1, 0, 2500000, 2000000);
  castle.statues[1] = Npc(kCastleStatueKind, 2, 0, 2, 1500000, 1500000);
  info.SelectGate(2);
  info.SelectStatue(1);
  info.RequestGateBuyOrRepair();
  info.RequestGateHpUpgrade();
  info.RequestGateDefenceUpgrade();
  info.RequestStatueRegenUpgrade();
  // After the two head bytes come kind, number, upgrade type and wanted value, each four bytes
  // with the low byte first. The types are 1 for defence, 2 for regeneration and 3 for life.
  // Defence and regeneration send the next level, 1 to 2 and 2 to 3, while life sends the next
  // maximum itself.
  EXPECT_EQ(Sent(), (std::vector<Body>{
                        {0xB2, 0x06, 0x15, 1, 0, 0, 3, 0, 0, 0},
                        {0xB2, 0x07, 0x15, 1, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0xE0, 0x67, 0x35, 0},  // 3 500 000
                        {0xB2, 0x07, 0x15, 1, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0},
                        {0xB2, 0x07, 0x1B, 1, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0},
                    }));
  // A gate at the top of the table asks for the top entry again.
  castle.gates[2].maxLife = 5200000;
  info.RequestGateHpUpgrade();
  EXPECT_EQ(Sent(), (std::vector<Body>{{0xB2, 0x07, 0x15, 1, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0x80, 0x58, 0x4F, 0}}));
  // A row the server never listed is bought under its own kind and number.
  info.SelectGate(5);
  EXPECT_TRUE(info.SendConfirmation(CastleConfirmation::kGateBuy));
  info.SelectStatue(3);
  // The row has no record, so even the repair confirmation goes out as a purchase, 0x05. The
  // statue in row 3 becomes number 4.
  EXPECT_TRUE(info.SendConfirmation(CastleConfirmation::kStatueRepair));
  // A withdrawal needs an amount, which this call does not carry, so it reports false and sends
  // nothing.
  EXPECT_FALSE(info.SendConfirmation(CastleConfirmation::kMoneyWithdrawal));
  EXPECT_EQ(Sent(), (std::vector<Body>{{0xB2, 0x05, 0x15, 1, 0, 0, 6, 0, 0, 0}, {0xB2, 0x05, 0x1B, 1, 0, 0, 4, 0, 0, 0}}));
}

TEST_F(SenatusInfoTest, AWithdrawalGoesOutOnlyForAnAmountTheFieldAndTheCastleHold) {
  // More than 32 bits can hold, so that 4294967296 is refused for the size of the request's field
  // and not for lack of money.
  network::GetCastleState().money = 5000000000ull;
  struct Case {
    const char* typed;
    CastleWithdrawal verdict;
  };
  // The last entry does not fit 64 bits either, so the reading of the digits must not wrap round
  // to a small, acceptable amount.
  const Case cases[] = {
      {"", CastleWithdrawal::kEmpty},
      {"12a", CastleWithdrawal::kNotANumber},
      {"-5", CastleWithdrawal::kNotANumber},
      {"0", CastleWithdrawal::kZero},
      {"4294967296", CastleWithdrawal::kTooLarge},
      {"99999999999999999999999", CastleWithdrawal::kTooLarge},
  };
  for (const Case& c : cases) EXPECT_EQ(info.RequestWithdrawMoney(c.typed), c.verdict) << c.typed;
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(info.RequestWithdrawMoney("4294967295"), CastleWithdrawal::kSent);
  network::GetCastleState().money = 1000;
  EXPECT_EQ(info.RequestWithdrawMoney("1001"), CastleWithdrawal::kMoreThanHeld);
  // The whole sum may be withdrawn; one more, 1001, was refused just before.
  EXPECT_EQ(info.RequestWithdrawMoney("1000"), CastleWithdrawal::kSent);
  // The amount least significant byte first.
  EXPECT_EQ(Sent(), (std::vector<Body>{{0xB2, 0x10, 0xFF, 0xFF, 0xFF, 0xFF}, {0xB2, 0x10, 0xE8, 0x03, 0, 0}}));
}

}  // namespace
}  // namespace qx::ui
