// The siege world's objects: the world load sends its one entry request and
// stands the five castle gates, the battle flag flips the battle-only and
// peace-only groups, and the music is chosen again on the frame after the
// flag changed.
#include <gtest/gtest.h>

#include "tests/support/QuietMonsterModels.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/maps/special/SiegeTestWorld.h"
#include "world/CharacterLookup.h"
#include "world/ObjectBlocks.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/special/SiegeMonsters.h"
#include "world/maps/special/SiegeWorldModule.h"

namespace qx::world {
namespace {

// The first tests load the siege world's objects and drive its ambient updates, with the battle
// flag and the music timer as shared state. A timer of zero means that a track has to be chosen,
// and both the world load and a flag change set it back to zero. The later tests create siege
// monsters through the chain, then call the idle hook or the per-frame update, which read buffs,
// the battle flag and nearby players. Raised gates also influence one another through the shared
// gate passage.
class SiegeWorldModuleTest : public ::testing::Test {
 protected:
  SiegeWorldModuleTest() { ClearObjectBlocks(); }
  ~SiegeWorldModuleTest() override { ClearObjectBlocks(); }
  test::SiegeWorldScope siege_;
  test::QuietMonsterModels models_;
};

// Walks the linked list of each block and skips entries that are no longer live, so a dead object
// still linked there does not count.
int LiveObjectsOfType(int type) {
  int n = 0;
  for (const ObjectBlock& block : ObjectBlocks)
    for (const OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock) n += o->Live != 0 && o->Type == type ? 1 : 0;
  return n;
}

TEST_F(SiegeWorldModuleTest, TheWorldLoadSendsOneRequestAndStandsTheFiveGates) {
  int sent = 0;
  // A value other than zero is needed first, or the reset at the end of the load could not be
  // seen.
  SetSiegeMusicTimer(99.0f);
  // The request is handed in as a callback, so the test can count it without a connection.
  LoadSiegeWorldObjects([&sent] { ++sent; });
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(models_.lastOpened, 77);
  EXPECT_EQ(LiveObjectsOfType(854), 5);
  EXPECT_FLOAT_EQ(SiegeMusicTimer(), 0.0f) << "the music is chosen again";
}

TEST_F(SiegeWorldModuleTest, TheBattleFlagFlipsTheVisibilityGroups) {
  OBJECT battleOnly, peaceOnly, other;
  battleOnly.Type = 44;
  peaceOnly.Type = 82;
  other.Type = 30;
  other.HiddenMesh = 0;
  // Going from peace to battle and back checks both directions, and the same objects are reused,
  // so a value left from the last pass must be overwritten.
  for (bool battle : {false, true, false}) {
    SCOPED_TRACE(battle);
    SetSiegeBattleState(battle);
    int32_t trigger = 0, counter = 0;
    for (OBJECT* o : {&battleOnly, &peaceOnly, &other}) ChainUpdateObjectAmbient(*o, trigger, counter);
    // Here -1 is shown and -2 is hidden, and the two groups must hold opposite values under either
    // flag.
    EXPECT_EQ(battleOnly.HiddenMesh, battle ? -1 : -2);
    EXPECT_EQ(peaceOnly.HiddenMesh, battle ? -2 : -1);
    EXPECT_EQ(other.HiddenMesh, 0);
  }
  GetMapManager().WorldActive = 31;
  SetSiegeBattleState(true);
  OBJECT elsewhere;
  // Type 44 is the battle-only type from above, so only the world number can explain why its value
  // stays.
  elsewhere.Type = 44;
  int32_t trigger = 0, counter = 0;
  ChainUpdateObjectAmbient(elsewhere, trigger, counter);
  EXPECT_EQ(elsewhere.HiddenMesh, 0) << "outside the siege world nothing changes";
}

TEST_F(SiegeWorldModuleTest, TheMusicIsChosenOnceUntilTheFlagChanges) {
  int32_t chosen = 0;
  EXPECT_TRUE(ChainUpdateWorldAmbient(chosen, 0));
  const float first = SiegeMusicTimer();
  EXPECT_NE(first, 0.0f);
  ChainUpdateWorldAmbient(chosen, 0);
  EXPECT_FLOAT_EQ(SiegeMusicTimer(), first) << "no new choice within the half hour";
  SetSiegeBattleState(true);
  // The reset comes from setting the flag itself, before any update has run; the update then finds
  // zero and chooses.
  EXPECT_FLOAT_EQ(SiegeMusicTimer(), 0.0f);
  ChainUpdateWorldAmbient(chosen, 0);
  EXPECT_NE(SiegeMusicTimer(), 0.0f) << "the next frame chooses the battle track";
}

// The character pool, the siege state and the spawn records start fresh for each test, so fixed
// keys and exact effect counts can be relied on.
class SiegeMonstersTest : public test::FreshPool {
 protected:
  test::SiegeWorldScope siege_;
  test::QuietMonsterModels models_;
  test::RecordingEffectSpawner spawner_;
};

TEST_F(SiegeMonstersTest, TheSiegeCharactersTakeTheirModelsAndNoWeapons) {
  const struct {
    int type, model;
    float scale;
  } kCases[] = {{215, 1234, 1.52f}, {221, 1227, 0.8f}, {277, 850, 1.0f}, {283, 851, 1.0f}, {288, 856, 1.0f}};
  int key = 300;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    // The key is raised before use, so the five characters get 301 to 305 and the statue, fourth
    // in the table, gets 304.
    CHARACTER* made = ChainCreateMonster(c.type, 20, 20, ++key);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object.Type, c.model);
    EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
    EXPECT_EQ(made->Weapon[0].Type, -1);
    EXPECT_EQ(made->FixedFlag, 1u);
  }
  CHARACTER* statue = GetCharacter(FindCharacterIndex(304));
  EXPECT_EQ(statue->Object.HiddenMesh, -2) << "the statue waits for the battle";
  int auroras = 0;
  for (const test::SpawnRecord& r : spawner_.records) {
    if (r.type != 477) continue;
    ++auroras;
    EXPECT_EQ(r.owner, &statue->Object);
    EXPECT_EQ(r.targetKey, 120) << "the aurora's size in hundredths";
  }
  EXPECT_EQ(auroras, 1) << "only the statue of these carries one";
  // A type outside the siege set must still be created by the same chain, with its own model.
  CHARACTER* old = ChainCreateMonster(104, 20, 20, 400);
  EXPECT_EQ(old->Object.Type, 11);
}

TEST_F(SiegeMonstersTest, TheCastleGateStandsOpenOnlyWithItsBuffAndKeepsItsBounds) {
  test::ScopedModel model(850, 12, 10);
  CHARACTER& gate = *ChainCreateMonster(277, 20, 20, 310);
  gate.MonsterIndex = 277;  // as the monster dispatcher sets it
  EXPECT_FLOAT_EQ(gate.Object.BoundingBoxMax[2], 300.0f);
  // A result of 1 says the hook took over the gate's idle action; outside the siege world it gives
  // 0 and leaves the gate alone.
  EXPECT_TRUE(CharacterNeighbours().MapModuleIdleHook(gate, gate.Object) == 1);
  EXPECT_EQ(gate.Object.CurrentAction, 0);
  EXPECT_EQ(SiegeSwitchByte(gate), 1) << "closed";
  // Buff 13 is what holds the gate open. The hook reads it on the next call, so both the action
  // and the switch byte change only after that call.
  gate.Object.Buffs.RegisterBuff(13);
  CharacterNeighbours().MapModuleIdleHook(gate, gate.Object);
  EXPECT_EQ(gate.Object.CurrentAction, 2);
  EXPECT_EQ(SiegeSwitchByte(gate), 0);
  GetMapManager().WorldActive = 31;
  EXPECT_EQ(CharacterNeighbours().MapModuleIdleHook(gate, gate.Object), 0);
}

TEST_F(SiegeMonstersTest, AStruckClosedGateThrowsDebrisAndAnOpenOneNothing) {
  // No buff is set, which makes this gate a closed one.
  OBJECT gate;
  gate.Type = 850;
  SiegeStructureHitEffects(gate);
  size_t debris = 0;
  for (const test::SpawnRecord& r : spawner_.records) debris += r.type >= 474 && r.type <= 476 ? 1 : 0;
  EXPECT_EQ(debris, 5u);
  // Five pieces of debris and one more record make six, so an extra or a doubled effect would be
  // noticed.
  EXPECT_EQ(spawner_.records.size(), 6u) << "and the waves";
  spawner_.records.clear();
  gate.Buffs.RegisterBuff(13);
  SiegeStructureHitEffects(gate);
  EXPECT_TRUE(spawner_.records.empty());
}

TEST_F(SiegeMonstersTest, TheCrownHidesInABattleUntilItsSwitchIsHeld) {
  test::ScopedModel model(1231, 2, 4);
  CHARACTER& crown = *ChainCreateMonster(216, 20, 20, 330);
  crown.MonsterIndex = 216;
  // The order of the cases matters: the buff is never removed, so the case with the switch held
  // has to come last.
  const struct {
    bool battle, switchHeld;
    int hidden;
  } kCases[] = {{false, false, -1}, {true, false, -2}, {true, true, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.battle << c.switchHeld);
    SetSiegeBattleState(c.battle);
    if (c.switchHeld) crown.Object.Buffs.RegisterBuff(20);
    // This call takes the switch state from the crown's buffs, and the visual update after it
    // decides the visibility, so it has to run first.
    UpdateSiegeCharacter(crown, crown.Object);
    EXPECT_EQ(SiegeCrownSwitchOn(), c.switchHeld);
    ChainUpdateMonsterVisual(crown, crown.Object, model.Model());
    EXPECT_EQ(crown.Object.HiddenMesh, c.hidden);
  }
}

// Writing to a slot again moves the same player, so a loop over positions never leaves a second
// one standing.
CHARACTER& PlayerAt(int index, float x, float y) {
  CHARACTER& c = *GetCharacter(index);
  c.Object.Live = 1;
  c.Object.Kind = 1;
  c.Object.Type = MODEL_PLAYER;
  c.Object.Visible = 1;
  c.Object.Position[0] = x;
  c.Object.Position[1] = y;
  return c;
}

TEST_F(SiegeMonstersTest, APlayerIsNearByEachModesRule) {
  OBJECT gate;
  gate.Position[0] = 1000.0f;
  gate.Position[1] = 1000.0f;
  // With the gate at (1000, 1000) and a range of 500, mode 1 wants nearly the same x and a smaller
  // y: 700 passes, 1200 is behind. Mode 0 wants a smaller x and nearly the same y: 50 off passes,
  // 200 does not. Mode 2 takes plain distance: (1200, 1200) is about 283 away, (1400, 1400) about
  // 566.
  const struct {
    float x, y;
    int mode;
    bool near;
  } kCases[] = {
      {1000.0f, 700.0f, 1, true},   {1000.0f, 400.0f, 1, false}, {1000.0f, 1200.0f, 1, false},
      {1005.0f, 700.0f, 1, false},  {700.0f, 950.0f, 0, true},   {300.0f, 950.0f, 0, false},
      {700.0f, 800.0f, 0, false},   {1400.0f, 1400.0f, 2, false}, {1200.0f, 1200.0f, 2, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " mode " << c.mode);
    CHARACTER& player = PlayerAt(7, c.x, c.y);
    EXPECT_EQ(IsPlayerNearObject(gate, c.mode, 500.0f), c.near);
    player.Object.Visible = 0;
    EXPECT_FALSE(IsPlayerNearObject(gate, c.mode, 500.0f)) << "only visible players count";
  }
}

TEST_F(SiegeMonstersTest, LiftGatesRiseForAPlayerInFrontAndComeDownAfterTheCountdown) {
  test::ScopedModel first(854, 6, 10), second(853, 6, 10);
  CHARACTER& near = *ChainCreateMonster(287, 10, 10, 320);
  CHARACTER& far = *ChainCreateMonster(286, 90, 90, 321);
  near.MonsterIndex = 287;
  far.MonsterIndex = 286;
  // The player stands 200 below the near gate in y, in front of it, and far from the other gate,
  // which can therefore rise only through the shared passage.
  CHARACTER& player = PlayerAt(9, near.Object.Position[0], near.Object.Position[1] - 200.0f);
  UpdateSiegeCharacter(near, near.Object);
  EXPECT_EQ(near.Object.CurrentAction, 4);
  EXPECT_EQ(SiegeGatePassage(), 2);
  UpdateSiegeCharacter(far, far.Object);
  EXPECT_EQ(far.Object.CurrentAction, 4) << "one raised gate raises the others";
  player.Object.Visible = 0;
  int frames = 0;
  // The cap of 400 ends the loop if the gate never comes down; the check after it then fails
  // instead of the test hanging.
  while (near.Object.CurrentAction == 4 && frames < 400) {
    UpdateSiegeCharacter(near, near.Object);
    ++frames;
  }
  EXPECT_EQ(near.Object.CurrentAction, 0);
  EXPECT_GE(frames, 299) << "the countdown runs out first";
  EXPECT_LE(frames, 302);
  EXPECT_EQ(SiegeGatePassage(), 0);
  UpdateSiegeCharacter(far, far.Object);
  EXPECT_EQ(far.Object.CurrentAction, 0) << "with the passage closed the other gate comes down";
  player.Object.Visible = 1;
  // Seven hundred frames are more than two countdowns of about 300, so a countdown that ran on
  // despite the player would lower the gate within the loop.
  for (int frame = 0; frame < 700; ++frame) UpdateSiegeCharacter(near, near.Object);
  EXPECT_EQ(near.Object.CurrentAction, 4) << "it stays up while the player stands in front";
}

// No siege scope is set up here, so the knock-back is tested without the siege world being
// current.
class SiegeKnockBackTest : public test::FreshPool {
 protected:
  test::RecordingNeighbours neighbours_;
};

TEST_F(SiegeKnockBackTest, ALandingStoneKnocksTheHeroOnceAndSendsItsRequest) {
  test::ScopedModel body(MODEL_PLAYER, 150, 10);
  OBJECT& hero = Hero->Object;
  hero.Live = 1;
  hero.Type = MODEL_PLAYER;
  hero.Position[0] = 1000.0f;
  hero.Position[1] = 1000.0f;
  hero.Angle[2] = 90.0f;
  CHARACTER& other = *GetCharacter(3);
  other.Object.Live = 1;
  other.Object.Kind = 0x80;
  other.Object.Type = MODEL_PLAYER;
  other.Object.Position[0] = 1100.0f;
  other.Object.Position[1] = 1000.0f;
  // The stone lies halfway between the hero and the other player, 50 from each, well inside the
  // radius of 200.
  const float stone[3] = {1050.0f, 1000.0f, 0.0f};
  KnockBackHero(stone, 200.0f, 66);
  // The hero is already in action 66 after the first call, and that must keep a second request
  // from being sent.
  KnockBackHero(stone, 200.0f, 66);
  ASSERT_EQ(neighbours_.requests.size(), 1u) << "a hero already knocked is left alone";
  EXPECT_EQ(neighbours_.requests[0], (std::pair<int, int>{66, 3}));
  EXPECT_EQ(hero.CurrentAction, 66);
  KnockBackPlayers(stone, 200.0f, 66);
  EXPECT_EQ(other.Object.CurrentAction, 66);
  const float far[3] = {5000.0f, 1000.0f, 0.0f};
  // The action is cleared so that the distance, nearly 4000, is the only thing left to stop this
  // knock.
  hero.CurrentAction = 0;
  KnockBackHero(far, 200.0f, 66);
  // Still one request: neither the knock of the other player nor the distant stone has sent
  // another.
  EXPECT_EQ(neighbours_.requests.size(), 1u);
}

}  // namespace
}  // namespace qx::world
