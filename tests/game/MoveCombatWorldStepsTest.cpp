// The movement answers through the game's own move-combat services where
// they change the world: a teleport puts the hero's ground ring back in the
// PK field (only where the selected server allows it), and bit 8 in a castle
// world's terrain answer brings its gate (objects of type 36) down.
#include <gtest/gtest.h>

#include "assets/BitmapIdsEffects.h"
#include "game/MoveCombatService.h"
#include "answers/MoveCombatAnswers.h"
#include "tests/answers/WorldEntryFixture.h"
#include "tools/writers/MoveCombatFrameWriter.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/ObjectFallSequence.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterModelIds.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EffectPool.h"
#include "world/maps/MapManager.h"

namespace qx::game {
namespace {


// Hands built answer frames to the network receivers with a real MoveCombatService registered,
// then reads the outcome from the effect pool and the object fall sequence. The receivers, the map
// manager and those two stores are process-wide, so SetUp empties them before a test and TearDown
// puts them back for the next one. A test sets the active world, and where it matters the server
// type, before it calls Answer, because the expected result depends on both.
class MoveCombatWorldStepsTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    world::ResetTerrainGrid();
    world::effects::ClearEffects();
    world::ResetObjectFallSequence();
    network::SetMoveCombatServices(&services_);
    // The lambda reads serverType_ when it is called, so a test can change the type between
    // answers without registering the query again.
    world::effects::SetServerTypeQuery([this] { return serverType_; });
    world::Hero->Object.Type = world::MODEL_PLAYER;
    world::Hero->Object.Kind = 1;
    test::StandHeroInWorld(*world::Hero, 7);
  }
  void TearDown() override {
    // The query holds this fixture's pointer and the services are its member, so both are
    // unregistered before the fixture is destroyed.
    world::effects::SetServerTypeQuery(nullptr);
    network::SetMoveCombatServices(nullptr);
    world::ResetObjectFallSequence();
    world::effects::ClearEffects();
    world::ResetTerrainGrid();
    world::GetMapManager().WorldActive = -1;
    network::g_wHeroKey = 0;
    FreshPool::TearDown();
  }
  static int Answer(const test::Bytes& frame) {
    // The third byte picks the receiver: 0x1C goes to the teleport, any other value to the terrain
    // answer.
    return frame[2] == 0x1C ? network::ReceiveTeleport(frame.data(), static_cast<int>(frame.size()), false)
                            : network::ReceiveTerrainAttribute(frame.data(), static_cast<int>(frame.size()), false);
  }
  bool HeroRing() const { return world::effects::HasEffect(assets::BITMAP_OUR_INFLUENCE_GROUND, &world::Hero->Object, 0); }

  MoveCombatService services_;
  int serverType_ = 0;
};

TEST_F(MoveCombatWorldStepsTest, ATeleportLeavesTheHeroRingOnlyInThePkFieldOfAnEvenServerType) {
  const struct {
    const char* name;
    int world;
    int serverType;
    bool ring;
  } cases[] = {{"PK field, normal server", 63, 0, true},
               {"PK field, gold PvP server", 63, 2, true},
               {"PK field, no-PvP server", 63, 1, false},
               {"another world", 4, 0, false}};
  // The effects are not cleared between cases: the no-PvP case starts with the ring the gold case
  // left, so its count of 0 also shows that a teleport takes an old ring away.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world::GetMapManager().WorldActive = c.world;
    serverType_ = c.serverType;
    ASSERT_EQ(Answer(test::MakeTeleportAnswer(0, static_cast<uint8_t>(c.world), 60, 61, 3)), 1);
    EXPECT_EQ(HeroRing(), c.ring);
    ASSERT_EQ(Answer(test::MakeTeleportAnswer(0, static_cast<uint8_t>(c.world), 62, 61, 3)), 1);
    int rings = 0;
    // HasEffect tells only that a ring exists; counting the live slots also catches a duplicate.
    for (int slot = 0; slot < world::effects::kMaxEffects; ++slot) {
      const world::OBJECT& e = world::effects::EffectSlot(slot);
      rings += e.Live != 0 && e.Type == assets::BITMAP_OUR_INFLUENCE_GROUND ? 1 : 0;
    }
    EXPECT_EQ(rings, c.ring ? 1 : 0) << "a second teleport makes the ring again, never a second one";
  }
}

TEST_F(MoveCombatWorldStepsTest, BitEightInACastleWorldBringsItsGateDown) {
  world::GetMapManager().WorldActive = 11;
  // The mask 0x08 is the bit of value 8, not bit number 8.
  ASSERT_EQ(Answer(test::MakeTerrainAttributeAnswer(0, 0x08, false, {13, 70, 15, 75})), 1);
  const world::ObjectFallSequenceState& fall = world::ObjectFallSequence();
  EXPECT_EQ(fall.World, 11);
  EXPECT_EQ(fall.ObjectType, 36);
  EXPECT_EQ(fall.Countdown, 0);

  world::OBJECT gate;
  gate.Live = 1;
  gate.Type = 36;
  // With the countdown at 0, a single update lowers the gate and ends the sequence.
  world::UpdateObjectFallSequence(gate);
  EXPECT_EQ(gate.HiddenMesh, -2) << "the gate is down";
  EXPECT_FLOAT_EQ(gate.Angle[0], 90.0f);
  EXPECT_EQ(world::ObjectFallSequence().World, -1) << "the sequence has ended";

  world::GetMapManager().WorldActive = 4;
  ASSERT_EQ(Answer(test::MakeTerrainAttributeAnswer(0, 0x08, false, {13, 70, 15, 75})), 1);
  // The sequence had already ended at -1, so a start by this answer would show here.
  EXPECT_EQ(world::ObjectFallSequence().World, -1) << "outside the castle worlds nothing falls";
}

}  // namespace
}  // namespace qx::game
