// The gate answers through the game's own services over a real attribute
// grid: opening a gate clears the blocking bit of the four cells in front of
// it and gives it action 1 and buff 13, closing sets the bit again and empties
// its buffs, each with sound 493; the hero's attack on the gate that opens
// stops, while opening another gate leaves it running. A catapult strike
// sends a stone from its side's catapult onto the cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CastleDuelAnswerServiceRegistration.h"
#include "game/HeroControl.h"
#include "game/WorldPopulationService.h"
#include "answers/CastleAnswers.h"
#include "answers/DuelAnswers.h"
#include "answers/EventEntryAnswers.h"
#include "answers/FactionAnswers.h"
#include "answers/FortressGuardianAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/SiegeAnswers.h"
#include "answers/SiegeBattleAnswers.h"
#include "answers/WorldPopulationServices.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/RecordingSounds.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/SiegeCatapultStones.h"

namespace qx::game {
namespace {

// The index is a slot among the characters and the key is the id that the answer frames carry. The
// tests look at a gate through its slot but address it by key, so the services have to find the
// character from the key.
constexpr int kGateIndex = 30;
constexpr int kOtherGateIndex = 31;
constexpr int kGateKey = 0x0101;
constexpr int kOtherGateKey = 0x0202;
constexpr uint16_t kBlocked = 0x04;

class SiegeGateGridTest : public ::testing::Test {
 protected:
  // The grid is reset before the blocking bits go in, and the gates are placed before any answer
  // is sent. The hero becomes character 0, which is initialized and made live here, and the
  // pointer from before is kept for TearDown.
  void SetUp() override {
    world::ResetTerrainGrid();
    network::SetWorldPopulationServices(&population_);
    RegisterCastleDuelAnswerServices();
    ResetHeroControl();
    keptHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Object.Live = 1;
    Place(kGateIndex, kGateKey, 80, 100);
    Place(kOtherGateIndex, kOtherGateKey, 120, 100);
    // The gate stands at (80, 100) and blocks the row after it, from one cell left to two cells
    // right: x 79 to 82 at y 101. The second gate gets no blocked cells, because only its effect
    // on the hero's attack matters here.
    for (int x = 79; x <= 82; ++x) world::AddTerrainAttributeBits(x, 101, kBlocked);
  }
  // The services, the hero pointer, the hero control and the grid are all global, so whatever
  // SetUp installed is taken out again. The population service must be unset here, since
  // population_ is destroyed with the fixture and the global pointer would be left dangling.
  void TearDown() override {
    for (int i : {kGateIndex, kOtherGateIndex}) {
      world::GetCharacter(i)->Initialize();
      world::GetCharacter(i)->Object.Buffs.ClearBuffs();
    }
    // Initialize has to run while Hero still points at character 0; after the next line it would
    // wipe the kept hero instead.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    ResetHeroControl();
    network::SetDuelAnswerServices(nullptr);
    network::SetCastleAnswerServices(nullptr);
    network::SetSiegeAnswerServices(nullptr);
    network::SetFactionAnswerServices(nullptr);
    network::SetEventEntryAnswerServices(nullptr);
    network::SetFortressGuardianServices(nullptr);
    network::SetWorldPopulationServices(nullptr);
    world::ResetTerrainGrid();
  }
  // The casts take the type of each field, so the helper keeps compiling without narrowing
  // warnings if a field's width changes.
  static void Place(int index, int key, int x, int y) {
    world::CHARACTER& c = *world::GetCharacter(index);
    c.Initialize();
    c.Object.Buffs.ClearBuffs();
    c.Object.Live = 1;
    c.Key = static_cast<decltype(c.Key)>(key);
    c.MonsterIndex = network::kCastleGateKind;
    c.PositionX = static_cast<decltype(c.PositionX)>(x);
    c.PositionY = static_cast<decltype(c.PositionY)>(y);
  }
  // The body is the sub-code 0x13, then 1 for open or 0 for closed, then the key with its high
  // byte first. In a C1 frame the head is byte 2, after the type and the one-byte length, which is
  // why frame[2] is passed to the dispatcher.
  static void GateState(bool open, int key) {
    const test::Bytes frame = test::MakeC1Frame(
        network::kCastleHead, {0x13, static_cast<uint8_t>(open ? 1 : 0), static_cast<uint8_t>(key >> 8),
                               static_cast<uint8_t>(key)});
    EXPECT_EQ(network::DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false), 1);
  }
  // The blocking bit of the cells 78 to 83 of row 101.
  static std::string Row() {
    std::string row;
    // Only the blocking bit is tested, so other attribute bits on these cells do not alter the
    // picture. Cells 78 and 83 lie just outside the gate's four and show whether a change spills
    // over: closed reads ".####." and open "......".
    for (int x = 78; x <= 83; ++x) row += (world::Terrain().TerrainAttributes[world::GetTerrainIndex(x, 101)] & kBlocked) ? '#' : '.';
    return row;
  }
  // These are the three values an opening gate has to clear when it is the target: the target and
  // the repeat mode go to -1 and the arrival action to kPendingNone.
  static void AttackGate(int index) {
    HeroControl().ActionTarget = index;
    HeroControl().AttackRepeatMode = 1;
    world::Hero->ArrivalAction = kPendingAttack;
  }

  WorldPopulationService population_;
  world::CHARACTER* keptHero_ = nullptr;
};

// The gate is opened twice, first with the hero attacking the other gate and then with him
// attacking this one. It is closed in between so that the second opening is a real change of state
// again.
TEST_F(SiegeGateGridTest, GatesOpenAndCloseTheirCellsAndStopTheAttackOnThem) {
  // The recorder must exist before the first answer, as the last check expects one sound for each
  // of the three answers, in order.
  test::RecordingSounds sounds;
  world::CHARACTER& gate = *world::GetCharacter(kGateIndex);
  EXPECT_EQ(Row(), ".####.");

  AttackGate(kOtherGateIndex);
  GateState(true, kGateKey);
  EXPECT_EQ(Row(), "......") << "the four cells in front of the gate open, no other";
  EXPECT_EQ(gate.Object.CurrentAction, 1);
  EXPECT_TRUE(gate.Object.Buffs.HasBuff(network::kGateOpenBuffId));
  EXPECT_EQ(HeroControl().ActionTarget, kOtherGateIndex) << "the attack on another gate goes on";
  EXPECT_EQ(world::Hero->ArrivalAction, kPendingAttack);

  GateState(false, kGateKey);
  EXPECT_EQ(Row(), ".####.");
  EXPECT_EQ(gate.Object.CurrentAction, 0);
  EXPECT_FALSE(gate.Object.Buffs.HasBuff(network::kGateOpenBuffId));

  AttackGate(kGateIndex);
  GateState(true, kGateKey);
  EXPECT_EQ(HeroControl().ActionTarget, -1) << "the attack on the opening gate stops";
  EXPECT_EQ(HeroControl().AttackRepeatMode, -1);
  EXPECT_EQ(world::Hero->ArrivalAction, kPendingNone);
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{network::kGateSound, network::kGateSound, network::kGateSound}));
}

TEST_F(SiegeGateGridTest, ACatapultStrikeSendsAStoneFromItsSideOntoTheCell) {
  world::effects::RegisterSiegeCatapultStones();
  // An empty pool makes sure that a type 468 effect found below comes from this strike.
  world::effects::ClearEffects();
  // Sub-code 0x02, side 1, cell (50, 60). A cell is 100 world units wide, so the aim point checked
  // below is 50 * 100 = 5000 and 60 * 100 = 6000.
  const test::Bytes frame = test::MakeC1Frame(network::kCatapultHead, {0x02, 1, 50, 60});
  EXPECT_EQ(network::DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false), 1);
  world::OBJECT* stone = nullptr;
  for (int i = 0; i < world::effects::kMaxEffects; ++i)
    if (world::effects::EffectSlot(i).Live && world::effects::EffectSlot(i).Type == 468) stone = &world::effects::EffectSlot(i);
  ASSERT_NE(stone, nullptr) << "side 1 throws the first stone";
  EXPECT_EQ(stone->SubType, 0);
  EXPECT_FLOAT_EQ(stone->Position[0], 9200.0f);
  EXPECT_FLOAT_EQ(stone->AimPoint[0], 5000.0f) << "aimed at the cell, where the fire answer's stones land";
  EXPECT_FLOAT_EQ(stone->AimPoint[1], 6000.0f);
  EXPECT_GT(stone->LifeTime.current, 0.0) << "it flies";
  world::effects::ClearEffects();
  // Setup and step functions are held per effect type for the whole process, so they are removed
  // here to keep later tests from running them.
  for (int type : {468, 469, 435, 436, 437, 438}) {
    world::effects::SetEffectSetup(type, nullptr);
    world::effects::SetEffectStep(type, nullptr);
  }
}

}  // namespace
}  // namespace qx::game
