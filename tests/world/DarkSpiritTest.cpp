// The dark spirit over a fake tick: back to its owner and onto its arm in a
// safe zone, free again outside, the leash, the dive's end, the recall of a
// hidden owner, the duel's one recall, the frozen owner, attack reports, the
// command buttons' requests, the attacks' effects, and making and removing
// spirits.
#include "world/pets/DarkSpirit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/maps/MapManager.h"
#include "world/pets/PetRequestSenders.h"
#include "world/session/DuelState.h"

namespace qx::world {
namespace {

std::vector<std::tuple<int, int, int>> g_commands;
// A free function has no object to record into, so the calls go into a list at namespace level
// that the fixture empties before each test.
void RecordCommand(int kind, int command, int key) { g_commands.emplace_back(kind, command, key); }

constexpr int kTargetIndex = 7;
constexpr uint16_t kTargetKey = 0x0123;

// Prepares a living owner with a loaded player model and one monster in the shared character
// table, and routes pet commands to RecordCommand. The model flag, the table entry and the sender
// outlive a test, so the destructor puts them back.
class DarkSpiritTest : public ::testing::Test {
 protected:
  DarkSpiritTest() {
    clock_.tickFactor = 1.0;
    clock_.logicTick = false;
    assets::BMD& player = *assets::CGMModelManager::GetInstance().TableRecord(MODEL_PLAYER);
    savedLoaded_ = player.Loaded;
    player.Loaded = true;  // the spirit waits while its owner's model is missing
    owner_.Initialize();
    owner_.Object.Live = 1;
    owner_.Object.Kind = 1;
    owner_.Object.Type = MODEL_PLAYER;
    owner_.Object.Scale = 1.0f;
    CHARACTER& target = *GetCharacter(kTargetIndex);
    target.Initialize();
    target.Object.Live = 1;
    target.Object.Kind = 2;
    target.Key = kTargetKey;
    // 300 units along x by default; the dive tests move the target to 600 or 900 for a longer
    // flight.
    target.Object.Position[0] = 300.0f;
    g_commands.clear();
    SetPetCommandSender(&RecordCommand);
    // At 0 the next update sends a recall and sets the flag to 1, so starting at 1 keeps that
    // command out of tests that are not about duels.
    CDuelMgr::Instance().SetFlag(1);
  }
  ~DarkSpiritTest() override {
    RemoveDarkSpirit(owner_);
    GetCharacter(kTargetIndex)->Initialize();
    SetPetCommandSender(nullptr);
    assets::CGMModelManager::GetInstance().TableRecord(MODEL_PLAYER)->Loaded = savedLoaded_;
  }
  // Makes the spirit on the first call, so a test can still change the owner before that, and
  // returns the same one until it is removed. After RemoveDarkSpirit a reference has to be fetched
  // again.
  CSPetDarkSpirit& Spirit() {
    if (owner_.DarkSpirit == nullptr) CreateDarkSpirit(owner_);
    return *owner_.DarkSpirit;
  }
  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) UpdateDarkSpirit(owner_);
  }

  // As a member it is in place before the constructor body sets its tick values and stays until
  // the destructor body has finished.
  test::FakeClockService clock_;
  CHARACTER owner_;
  bool savedLoaded_ = false;
};

TEST_F(DarkSpiritTest, ASafeZoneCallsItToTheArmAndLeavingItSetsItFree) {
  CSPetDarkSpirit& spirit = Spirit();
  EXPECT_FLOAT_EQ(spirit.Object().Position[2] - owner_.Object.Position[2], 300.0f);  // made over the owner's cell
  owner_.SafeZone = 1;
  Run(1);
  EXPECT_EQ(spirit.State(), SpiritState::Return);
  Run(60);  // it speeds up on its way and settles within 50 units of the shoulder
  EXPECT_EQ(spirit.State(), SpiritState::Perched);
  // Perched must be a lasting state while the owner stays in the safe zone, not one the spirit
  // only passes through.
  Run(5);
  EXPECT_EQ(spirit.State(), SpiritState::Perched);
  owner_.SafeZone = 0;
  Run(1);
  EXPECT_TRUE(spirit.State() == SpiritState::Idle || spirit.State() == SpiritState::SlowIdle);
}

TEST_F(DarkSpiritTest, LeftFarBehindForNinetyTicksItComesBackOverItsOwner) {
  CSPetDarkSpirit& spirit = Spirit();
  spirit.StartAttack(kTargetKey, 1);  // casting, it holds its place
  ASSERT_EQ(spirit.State(), SpiritState::Cast);
  // Only the owner moves. After 90 ticks the spirit must still be under x 1000, and the 91st tick
  // alone brings it to the owner's 2000.
  owner_.Object.Position[0] = 2000.0f;
  Run(90);
  EXPECT_LT(spirit.Object().Position[0], 1000.0f);
  Run(1);
  EXPECT_FLOAT_EQ(spirit.Object().Position[0], 2000.0f);
  EXPECT_FLOAT_EQ(spirit.Object().Position[2], 250.0f);
}

TEST_F(DarkSpiritTest, ADiveEndsInAClimbWithinTwentyTicks) {
  CSPetDarkSpirit& spirit = Spirit();
  GetCharacter(kTargetIndex)->Object.Position[0] = 600.0f;
  spirit.StartAttack(kTargetKey, 0);
  ASSERT_EQ(spirit.State(), SpiritState::Dive);
  EXPECT_EQ(spirit.AttackMode(), 1);
  EXPECT_GE(spirit.FlySpeed(), 20.0f);
  int ticks = 0;
  // The limit of 30 ends the loop even if the dive never does; the check for Climb then fails
  // instead of the test hanging. The count includes the tick that leaves the dive.
  while (spirit.State() == SpiritState::Dive && ticks < 30) {
    Run(1);
    ++ticks;
  }
  EXPECT_EQ(spirit.State(), SpiritState::Climb);
  EXPECT_LE(ticks, 22);
  EXPECT_EQ(spirit.AttackMode(), 0);  // no attack command: it stops following the target
}

TEST_F(DarkSpiritTest, AHiddenOwnerRecallsItAndADuelRecallsItOnce) {
  CSPetDarkSpirit& spirit = Spirit();
  spirit.StartAttack(kTargetKey, 0);
  // This buff makes the owner count as hidden, so the next update drops the target (index -1) and
  // sends the recall.
  owner_.Object.Buffs.RegisterBuff(18);
  Run(1);
  // Called back; outside a safe zone the way back is idle flight at once.
  EXPECT_TRUE(spirit.State() == SpiritState::Idle || spirit.State() == SpiritState::SlowIdle);
  EXPECT_EQ(spirit.Spirit().TargetIndex, -1);
  // The recall carries 120 itself as its command, while a click on button 120 sends command 0.
  // Both use 0xFFFF as the key, since no character is targeted.
  EXPECT_EQ(g_commands, (std::vector<std::tuple<int, int, int>>{{0, 120, 0xFFFF}}));

  g_commands.clear();
  CDuelMgr::Instance().SetFlag(0);  // a duel began
  // The first of the three updates sends the recall and sets the flag back to 1, so the other two
  // send nothing. The owner is still hidden here, and that adds no second command either.
  Run(3);
  EXPECT_EQ(g_commands, (std::vector<std::tuple<int, int, int>>{{0, 120, 0xFFFF}}));
  EXPECT_EQ(CDuelMgr::Instance().GetFlag(), 1);
  EXPECT_EQ(spirit.Command(), 0);
}

TEST_F(DarkSpiritTest, AFrozenOwnerAndUnknownTargetsChangeNothing) {
  CSPetDarkSpirit& spirit = Spirit();
  spirit.StartAttack(0x7777, 0);  // no such character
  EXPECT_NE(spirit.State(), SpiritState::Dive);
  owner_.Object.Buffs.RegisterBuff(61);
  // Taken before the safe zone and the attack report, each of which would normally set the spirit
  // in motion. The comparison after five ticks is exact because a frozen owner's spirit must not
  // move at all.
  const float x = spirit.Object().Position[0];
  owner_.SafeZone = 1;
  DarkSpiritAttackReceived(owner_, kTargetKey, 0);
  Run(5);
  EXPECT_EQ(spirit.State(), SpiritState::Idle);
  EXPECT_EQ(spirit.Object().Position[0], x);
}

TEST_F(DarkSpiritTest, TheCommandButtonsSendPetCommands) {
  CHARACTER nobody;
  bool used = false;
  EXPECT_FALSE(SendDarkSpiritCommand(nobody, 120, {true, -1, false}, used)) << "no spirit";
  Spirit();
  // The answer is expected both as the return value and in used. An attack click without a
  // permitted target is still answered with true, though nothing is sent.
  struct Case {
    const char* name;
    int button;
    SpiritCommandInput input;
    bool answer;
    std::vector<std::tuple<int, int, int>> sent;
  } cases[] = {
      {"button 120: command 0", 120, {true, -1, false}, true, {{0, 0, 0xFFFF}}},
      {"button 122: command 2", 122, {true, -1, false}, true, {{0, 2, 0xFFFF}}},
      {"no click pending", 121, {false, -1, false}, false, {}},
      {"not a spirit button", 124, {true, -1, false}, false, {}},
      {"attack without a selection", 123, {true, -1, true}, true, {}},
      {"attack a monster it may attack", 123, {true, kTargetIndex, true}, true, {{0, 3, kTargetKey}}},
      {"attack a monster it may not attack", 123, {true, kTargetIndex, false}, true, {}},
  };
  // The variable used keeps its value between cases, so "no click pending", which follows a true,
  // shows that the call also writes false.
  for (const Case& c : cases) {
    g_commands.clear();
    EXPECT_EQ(SendDarkSpiritCommand(owner_, c.button, c.input, used), c.answer) << c.name;
    EXPECT_EQ(used, c.answer) << c.name;
    EXPECT_EQ(g_commands, c.sent) << c.name;
  }
  // The server's answer makes command 3 follow that character.
  DarkSpiritCommandReceived(owner_, kTargetKey, 3);
  EXPECT_EQ(Spirit().Command(), 3);
  EXPECT_EQ(Spirit().AttackMode(), 1);
}

TEST_F(DarkSpiritTest, SpiritsAreMadeRefreshedAndRemoved) {
  test::RecordingEffectSpawner effects;
  CreateDarkSpirit(owner_);
  ASSERT_NE(owner_.DarkSpirit, nullptr);
  // The address is kept only to be compared with the recorded owner; it must not be followed once
  // the spirit is removed.
  const OBJECT* first = &owner_.DarkSpirit->Object();
  RemoveDarkSpirit(owner_);
  EXPECT_EQ(owner_.DarkSpirit, nullptr);
  ASSERT_EQ(effects.removedEffects.size(), 1u);
  EXPECT_EQ(effects.removedEffects[0].type, 444);
  EXPECT_EQ(effects.removedEffects[0].owner, first);

  // CreateDarkSpirit made a spirit above without any item, so the check of the left hand belongs
  // to RefreshDarkSpirit alone.
  RefreshDarkSpirit(owner_);  // the left hand holds no spirit item
  EXPECT_EQ(owner_.DarkSpirit, nullptr);
  owner_.Weapon[1].Type = kDarkSpiritItemModel;
  RefreshDarkSpirit(owner_);
  EXPECT_NE(owner_.DarkSpirit, nullptr);

  // The map manager is shared with other tests, so the active world is saved here and put back at
  // the end.
  const int world = GetMapManager().WorldActive;
  GetMapManager().WorldActive = 190;
  CreateDarkSpirit(owner_);  // pets are suppressed here: the old one goes, none comes
  EXPECT_EQ(owner_.DarkSpirit, nullptr);
  GetMapManager().WorldActive = world;
}

TEST_F(DarkSpiritTest, OnlyTheHerosSpiritDrawsWithTheHerosStatusRecord) {
  CHARACTER* kept = Hero;
  CHARACTER hero;
  hero.Initialize();
  hero.Object.Type = MODEL_PLAYER;
  // A level that can be recognised later: 12 in the spirit's status shows that it was taken from
  // this record.
  hero.GetPetInfo(0).Level = 12;
  Hero = &hero;
  CreateDarkSpirit(hero);
  Spirit();  // the owner_'s, another character's spirit
  ASSERT_NE(hero.DarkSpirit, nullptr);
  RenderDarkSpirit(hero);
  RenderDarkSpirit(owner_);
  ASSERT_TRUE(hero.DarkSpirit->Status().has_value());
  EXPECT_EQ(hero.DarkSpirit->Status()->Level, 12);
  EXPECT_FALSE(owner_.DarkSpirit->Status().has_value());
  // The spirit goes while its owner still exists, and Hero is set back before the local character
  // it points to is destroyed.
  RemoveDarkSpirit(hero);
  Hero = kept;
}

// The spirit's model as loaded: 70 bones, bones 2 and 3 dummies.
class LoadedSpiritModel {
 public:
  LoadedSpiritModel() : record_(*assets::CGMModelManager::GetInstance().TableRecord(assets::MODEL_DARK_SPIRIT)) {
    loaded_ = record_.Loaded;
    count_ = record_.NumBones;
    // A full copy of the bones, because the assign below overwrites the shared record and the
    // destructor has to restore it.
    bones_ = record_.Bones;
    record_.Loaded = true;
    record_.NumBones = 70;
    record_.Bones.assign(70, assets::ModelBone{});
    // One dummy has an even number and the other an odd one. A pass over every second bone
    // therefore meets exactly one of them wherever it starts, which gives 33 - 1 = 32 sparks.
    record_.Bones[2].EmptyBone = 1;
    record_.Bones[3].EmptyBone = 1;
  }
  ~LoadedSpiritModel() {
    record_.Loaded = loaded_;
    record_.NumBones = count_;
    record_.Bones = bones_;
  }

 private:
  assets::BMD& record_;
  bool loaded_ = false;
  int16_t count_ = 0;
  std::vector<assets::ModelBone> bones_;
};

int CountSpawns(const test::RecordingEffectSpawner& fx, test::SpawnRecord::Kind what, int type, int subType) {
  int n = 0;
  // The whole && chain is the condition of the ?:, so a record adds 1 only when kind, type and
  // subtype all match.
  for (const test::SpawnRecord& r : fx.records) n += r.what == what && r.type == type && r.subType == subType ? 1 : 0;
  return n;
}

TEST_F(DarkSpiritTest, ADiveHighAboveItsOwnerLeavesClawTrailsOfItsOwn) {
  LoadedSpiritModel model;
  struct Case {
    const char* name;
    float ownerZ;
    bool trails;
  } cases[] = {
      {"well above its owner", 0.0f, true},
      {"not 100 above its owner", 2000.0f, false},
  };
  for (const Case& c : cases) {
    // Without this, Spirit() would return the one from the previous case. Removing it first makes
    // a new spirit for the new owner height.
    RemoveDarkSpirit(owner_);
    owner_.Object.Position[2] = c.ownerZ;
    CSPetDarkSpirit& spirit = Spirit();
    GetCharacter(kTargetIndex)->Object.Position[0] = 900.0f;
    spirit.StartAttack(kTargetKey, 0);
    test::RecordingEffectSpawner fx;
    int diveTicks = 0;
    // Each update is followed by a render, as the effects are spawned by RenderAttackEffects and
    // the state it works from is set by the update.
    while (spirit.State() == SpiritState::Dive && diveTicks < 30) {
      Run(1);
      spirit.RenderAttackEffects();
      ++diveTicks;
    }
    // A dive of only a few ticks could lack trails for that reason alone, so the case without
    // trails needs a minimum length to mean something.
    ASSERT_GT(diveTicks, 5) << c.name;
    int claws = 0;
    for (const test::SpawnRecord& r : fx.records) {
      if (r.what != test::SpawnRecord::kEffect || r.type != 444) continue;
      ++claws;
      // The owner matters because RemoveDarkSpirit also removes effects of type 444 by their
      // owner.
      EXPECT_EQ(r.owner, &spirit.Spirit().Object) << c.name;
    }
    EXPECT_EQ(claws > 0, c.trails) << c.name;
    // The strike comes once per dive in both cases, so unlike the trails it does not depend on the
    // height above the owner.
    EXPECT_EQ(CountSpawns(fx, test::SpawnRecord::kEffect, 448, 3), 1) << c.name;  // one strike
  }
  owner_.Object.Position[2] = 0.0f;
}

TEST_F(DarkSpiritTest, ACastSparksOnEverySecondLiveBoneAndEndsAfterFifteenTicks) {
  LoadedSpiritModel model;
  CSPetDarkSpirit& spirit = Spirit();
  spirit.StartAttack(kTargetKey, 1);
  ASSERT_EQ(spirit.State(), SpiritState::Cast);
  test::RecordingEffectSpawner fx;
  Run(1);
  spirit.RenderAttackEffects();
  // Bones 0..64 or 1..65 by chance, 33 either way, less the dummy among them.
  EXPECT_EQ(CountSpawns(fx, test::SpawnRecord::kParticle, 32002, 6), 32);
  // With the tick before, this makes 14, and the spirit is still casting. The records are then
  // cleared so that the count after the 15th tick holds only what that tick spawned.
  Run(13);
  spirit.RenderAttackEffects();
  EXPECT_EQ(spirit.State(), SpiritState::Cast);
  fx.records.clear();
  Run(1);
  spirit.RenderAttackEffects();
  EXPECT_EQ(CountSpawns(fx, test::SpawnRecord::kParticle, 32002, 6), 0);  // the sparks stop at 14
  EXPECT_EQ(spirit.State(), SpiritState::Idle);
}

}  // namespace
}  // namespace qx::world
