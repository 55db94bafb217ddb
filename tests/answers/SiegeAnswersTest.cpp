// The gate road of the siege: the switch selection, the operate result that
// only moves real gates, the gate state that moves any found character and
// stops the hero's attack on that one only, and the battle's start and end.
#include "answers/SiegeAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/CastleAnswers.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/RecordingSounds.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/SiegeState.h"

namespace qx::network {
namespace siege_answers_test {

using testing::Bytes;

// Stands in for the game's side of the siege services. It writes each call down as text, so a test
// can compare the calls and their order in one check, and attackTarget is the value a test sets
// for the answers to read.
class RecordingSiege : public ISiegeAnswerServices {
 public:
  int HeroAttackTarget() override { return attackTarget; }
  // Also drops the target to -1, so a later read finds the hero attacking nobody.
  void StopHeroAttack() override {
    calls.push_back("stop attack");
    attackTarget = -1;
  }
  void ShowGateSwitchWindow() override { calls.push_back("switch window"); }
  void SetSiegeBattleView(bool on) override { calls.push_back(on ? "battle view" : "battle view off"); }

  int attackTarget = -1;
  std::vector<std::string> calls;
};

// Puts the sub code in front of the data under the castle head, so Siege(0x17, {1}) has the body
// 17 01.
Bytes Siege(uint8_t sub, const Bytes& data) {
  Bytes body{sub};
  body.insert(body.end(), data.begin(), data.end());
  return test::MakeC1Frame(kCastleHead, body);
}

class SiegeAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  // The recorder, the switch selection and the siege state are reached through globals, so each
  // test starts by setting them anew.
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetSiegeAnswerServices(&siege_);
    GetGateSwitchSelection() = {};
    world::ResetSiegeState();
    Place(kGateA, 0x0101, kCastleGateKind, 80, 100);
    Place(kGateB, 0x0202, kCastleGateKind, 90, 110);
    Place(kNotGate, 0x0303, 100, 20, 30);
  }
  // The character slots and the services pointer outlive the test. The slots are emptied for the
  // next one, and the pointer is dropped before siege_ is destroyed with the fixture.
  void TearDown() override {
    for (int i : {kGateA, kGateB, kNotGate}) {
      world::GetCharacter(i)->Initialize();
      world::GetCharacter(i)->Object.Buffs.ClearBuffs();
    }
    SetSiegeAnswerServices(nullptr);
    world::ResetSiegeState();
    LoginFlowAnswerTest::TearDown();
  }
  static void Place(int index, int key, int monster, int x, int y) {
    world::CHARACTER& c = *world::GetCharacter(index);
    c.Initialize();
    c.Object.Buffs.ClearBuffs();
    c.Object.Live = 1;
    c.Key = static_cast<decltype(c.Key)>(key);
    c.MonsterIndex = static_cast<int16_t>(monster);
    c.PositionX = static_cast<decltype(c.PositionX)>(x);
    c.PositionY = static_cast<decltype(c.PositionY)>(y);
  }
  static Bytes Key(int key) { return {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}; }

  static constexpr int kGateA = 20;
  static constexpr int kGateB = 21;
  static constexpr int kNotGate = 22;
  RecordingSiege siege_;
  test::RecordingWorldPopulation population_;
};

// The cases run in order on one gate, and its state carries over: the refused frames follow a
// closing, so they must leave action 0 and no open buff. Sub 0x12 carries a result, the new state
// and the key, while 0x13 has no result byte.
TEST_F(SiegeAnswersTest, OpeningAndClosingMoveTheGatesActionBuffCellsAndSound) {
  world::CHARACTER& gate = *world::GetCharacter(kGateA);
  // An extra buff beside the gate's own open buff, there to show that closing clears more than the
  // open buff.
  gate.Object.Buffs.RegisterBuff(5);
  struct Case {
    Bytes frame;
    // A value of -1 skips the checks on the gate for frames that name another key; cells and
    // sounds are still compared and must stay empty.
    int action;
    bool openBuff;
    std::vector<std::string> cells;
    std::vector<int> sounds;
  };
  const Case cases[] = {
      {Siege(0x12, {1, 1, 0x01, 0x01}), 1, true, {"gate open 80,100"}, {kGateSound}},
      {Siege(0x12, {1, 0, 0x01, 0x01}), 0, false, {"gate blocked 80,100"}, {kGateSound}},
      {Siege(0x12, {0, 1, 0x01, 0x01}), 0, false, {}, {}},           // result other than 1
      {Siege(0x12, {1, 1, 0x03, 0x03}), -1, false, {}, {}},          // not a gate
      {Siege(0x12, {1, 1, 0x09, 0x09}), -1, false, {}, {}},          // not in view
      {Siege(0x13, {1, 0x01, 0x01}), 1, true, {"gate open 80,100"}, {kGateSound}},
      {Siege(0x13, {0, 0x01, 0x01}), 0, false, {"gate blocked 80,100"}, {kGateSound}},
  };
  for (const Case& c : cases) {
    // The population recorder lasts for the whole test, so its lines are emptied before each case,
    // while the sound recorder is made anew in each pass.
    population_.lines.clear();
    test::RecordingSounds sounds;
    // Refused frames give 1 as well, so the return value does not tell whether a gate moved.
    EXPECT_EQ(Dispatch(c.frame), 1);
    if (c.action >= 0) {
      EXPECT_EQ(gate.Object.CurrentAction, c.action) << c.cells.size();
      EXPECT_EQ(gate.Object.Buffs.HasBuff(kGateOpenBuffId), c.openBuff);
    }
    EXPECT_EQ(population_.LinesStarting("gate "), c.cells);
    EXPECT_EQ(sounds.Ids(), c.sounds);
  }
  EXPECT_FALSE(gate.Object.Buffs.HasBuff(5)) << "closing empties the gate's buffs";

  // The gate state moves a character that is not a gate as well.
  population_.lines.clear();
  // Key 0x0303 was refused under sub 0x12 above; here the same character gets the open action and
  // its own cell 20,30 is opened.
  EXPECT_EQ(Dispatch(Siege(0x13, {1, 0x03, 0x03})), 1);
  EXPECT_EQ(world::GetCharacter(kNotGate)->Object.CurrentAction, 1);
  EXPECT_EQ(population_.LinesStarting("gate "), std::vector<std::string>{"gate open 20,30"});
}

TEST_F(SiegeAnswersTest, OpeningTheGateTheHeroAttacksStopsTheAttackAndNoOther) {
  // The target is a character index, 21, while the frames carry the key 0x0202, so the answer has
  // to find the character before it can compare the two.
  siege_.attackTarget = kGateB;
  EXPECT_EQ(Dispatch(Siege(0x13, {1, 0x01, 0x01})), 1);
  EXPECT_TRUE(siege_.calls.empty());
  EXPECT_EQ(Dispatch(Siege(0x13, {0, 0x02, 0x02})), 1);
  EXPECT_TRUE(siege_.calls.empty()) << "closing never stops it";
  EXPECT_EQ(Dispatch(Siege(0x13, {1, 0x02, 0x02})), 1);
  EXPECT_EQ(siege_.calls, std::vector<std::string>{"stop attack"});
}

TEST_F(SiegeAnswersTest, TheSwitchSelectionAndTheBattleFlag) {
  // Gate B gets the open buff before it is selected, since wasOpen is taken from the gate's buffs
  // at that time.
  world::GetCharacter(kGateB)->Object.Buffs.RegisterBuff(kGateOpenBuffId);
  EXPECT_EQ(Dispatch(Siege(0x11, {0, 0x02, 0x02})), 1);
  EXPECT_EQ(GetGateSwitchSelection().gateKey, 0);
  EXPECT_EQ(Dispatch(Siege(0x11, {1, 0x02, 0x02})), 1);
  EXPECT_EQ(GetGateSwitchSelection().gateKey, 0x0202);
  EXPECT_TRUE(GetGateSwitchSelection().wasOpen);
  // Gate A has no open buff, so a new selection must overwrite the true left by gate B.
  EXPECT_EQ(Dispatch(Siege(0x11, {1, 0x01, 0x01})), 1);
  EXPECT_FALSE(GetGateSwitchSelection().wasOpen);

  EXPECT_EQ(Dispatch(Siege(0x17, {1})), 1);
  EXPECT_TRUE(world::IsSiegeBattleOn());
  EXPECT_EQ(Dispatch(Siege(0x17, {0})), 1);
  EXPECT_FALSE(world::IsSiegeBattleOn());
  // Three selections were sent but two windows opened: the one with result 0 left the key at 0 and
  // showed nothing.
  EXPECT_EQ(siege_.calls,
            (std::vector<std::string>{"switch window", "switch window", "battle view", "battle view off"}));
}

}  // namespace siege_answers_test
}  // namespace qx::network
