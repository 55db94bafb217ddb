/*
 * Checks that one call registers the game's character services with the world code, and that what
 * these services answer comes from the right place: hero control, skill tables, directions, flee
 * walk and quest state. The later tests then run monsters through the frame loop with those
 * services in place, from creation through path finding and walking to the fade. Registries, hero
 * pointer, character pool, map and skill table are global to the process, so the tests save and
 * restore them or reset them. Registration comes first wherever a test goes through a registry.
 */
#include "game/CharacterServiceRegistration.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/FrameClock.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "game/HeroCharacterEffectServices.h"
#include "game/HeroControl.h"
#include "game/HeroControlServices.h"
#include "net/requests/MoveCombatRequests.h"
#include "platform/Random.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/MonsterNpcModelScene.h"
#include "world/CharacterPool.h"
#include "world/StartupLoadServices.h"
#include "world/TerrainGrid.h"
#include "world/session/ClassicQuests.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterPass.h"
#include "world/character/CharacterTypeEffectServices.h"
#include "world/character/CharacterUpdate.h"
#include "world/character/FleeWalk.h"
#include "world/character/GridPathFinder.h"
#include "world/character/MonsterCreation.h"
#include "world/effects/ArrowVolleys.h"
#include "world/items/ItemSystemServices.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/object/PartDrawServices.h"

namespace qx::game {
namespace character_service_registration_test {

TEST(CharacterServiceRegistrationTest, EveryCharacterRegistryHoldsMoreThanItsDefault) {
  struct Registry {
    const char* name;
    bool (*registered)();
  };
  const Registry registries[] = {
      {"monster creation", world::MonsterCreationServicesRegistered},
      {"character draw", world::CharacterDrawServicesRegistered},
      {"character frame", world::CharacterFrameServicesRegistered},
      {"character effects", world::CharacterEffectServicesRegistered},
      {"character type effects", world::CharacterTypeEffectServicesRegistered},
      {"character attachments", world::CharacterAttachmentServicesRegistered},
      {"part draw", world::PartDrawServicesRegistered},
      {"item parts", world::ItemPartServicesRegistered},
  };
  RegisterCharacterServices();
  // The second call shows that registering again is harmless, which the other tests rely on as
  // they call it without looking.
  RegisterCharacterServices();
  for (const Registry& r : registries) EXPECT_TRUE(r.registered()) << r.name;

  // Null selects the default services again, which also proves that the checks above can fail. The
  // startup loader is not in the list above but is tested here as well.
  world::SetCharacterFrameServices(nullptr);
  world::SetItemPartServices(nullptr);
  world::SetStartupLoadServices(nullptr);
  EXPECT_FALSE(world::CharacterFrameServicesRegistered()) << "null puts the default back";
  EXPECT_FALSE(world::ItemPartServicesRegistered());
  EXPECT_FALSE(world::StartupLoadServicesRegistered());
  // Later tests in the same process would otherwise meet the defaults.
  RegisterCharacterServices();
}

// The hero control's lock is the cinematic direction's: a started world 39
// stage holds the hero, and only in its own world.
TEST(CharacterServiceRegistrationTest, TheHeroIsLockedWhileTheCinematicDirectionHoldsIt) {
  RegisterCharacterServices();
  world::CMapManager& maps = world::GetMapManager();
  const int savedWorld = maps.WorldActive;
  // The lock needs both the started stage and world 39, so the test changes one at a time.
  world::GetReravorDirection().Started = 1;
  maps.WorldActive = 39;
  EXPECT_TRUE(HeroControlServices().IsHeroLocked());
  maps.WorldActive = 1;
  EXPECT_FALSE(HeroControlServices().IsHeroLocked());
  // Back in world 39, so that the release checked next comes from the cleared direction and not
  // from the world number.
  maps.WorldActive = 39;
  world::GetReravorDirection().Clear();
  EXPECT_FALSE(HeroControlServices().IsHeroLocked());
  maps.WorldActive = savedWorld;
}

// The hero control lets go of the mouse while the flee walk the server
// ordered has the hero, and takes it again once the walk is stopped.
TEST(CharacterServiceRegistrationTest, TheUnstickStepRunsWhileTheFleeWalkHasTheHero) {
  RegisterCharacterServices();
  // The walk is global state; stopping it first makes the check for an inactive step independent
  // of the test before.
  world::StopFleeWalk();
  EXPECT_FALSE(HeroControlServices().IsUnstickActive());
  // The second byte is the length of the whole order, and the last two are the duration with the
  // low byte first: 0x03E8 is 1000.
  const uint8_t order[8] = {0xC1, 8, 0xF3, 0xDB, 120, 130, 0xE8, 0x03};  // 1000 ms away from (120, 130)
  world::StartFleeWalk(order, sizeof order);
  EXPECT_TRUE(HeroControlServices().IsUnstickActive());
  world::StopFleeWalk();
  EXPECT_FALSE(HeroControlServices().IsUnstickActive());
}

// A talk asks for the classic quests' states until their answer named the hero's class.
TEST(CharacterServiceRegistrationTest, TheQuestStateIsKnownOnceTheStateListNamedTheClass) {
  RegisterCharacterServices();
  world::CSQuest& quests = world::CSQuest::Instance();
  quests.Reset();
  // Knowing the state depends on an answer received since the last reset, so the test resets at
  // both ends: before the answer and after it.
  EXPECT_FALSE(HeroControlServices().QuestStateKnown()) << "after a server change";
  const uint8_t states[2] = {0x02, 0x00};
  quests.SetQuestStates(states, sizeof states, 8, 0x10);
  EXPECT_TRUE(HeroControlServices().QuestStateKnown());
  quests.Reset();
  EXPECT_FALSE(HeroControlServices().QuestStateKnown());
}

// The character pass asks the hero control which character is under the
// mouse and which one the hero acts on (both drawn on their own), and the
// attack rules which key an attack of the hero names.
TEST(CharacterServiceRegistrationTest, SelectionTargetAndAttackKeysComeFromTheHeroControl) {
  RegisterCharacterServices();
  world::CHARACTER* const keptHero = world::Hero;
  const int savedWorld = world::GetMapManager().WorldActive;
  world::GetMapManager().WorldActive = 1;
  for (int i = 0; i < 5; ++i) world::GetCharacter(i)->Initialize();
  // A monster (kind 2) and a player with PK level 6 may be attacked; a player at level 0 and an
  // NPC (kind 4) may not. Slot 0 is the hero, and the rows match the names further down by index.
  const struct {
    int kind;
    int pkLevel;
    bool attackable;
  } pool[] = {{1, 0, false}, {2, 0, true}, {1, 0, false}, {1, 6, true}, {4, 0, false}};
  for (int i = 0; i < 5; ++i) {
    world::CHARACTER& c = *world::GetCharacter(i);
    c.Object.Live = 1;
    c.Object.Kind = static_cast<uint8_t>(pool[i].kind);
    c.PKLevel = static_cast<uint8_t>(pool[i].pkLevel);
    // Keys are set apart from the indices (slot 3 has key 103), so an answer that returned the
    // index instead of the key would fail.
    c.Key = static_cast<uint16_t>(100 + i);
  }
  world::CHARACTER& hero = *world::GetCharacter(0);
  world::Hero = &hero;
  // Puts both selections back to -1, no character, whatever an earlier test pointed at.
  ResetHeroControl();
  world::ICharacterFrameServices& frame = world::CharacterFrameServices();
  world::ICharacterDrawServices& draw = world::CharacterDrawServices();
  EXPECT_EQ(frame.SelectedCharacterIndex(), -1);
  EXPECT_EQ(draw.TargetCharacterIndex(), -1);
  // The two selections get different values, so services that mixed them up would be noticed.
  HeroControl().PointedCharacter = 3;
  HeroControl().ActionTarget = 1;
  EXPECT_EQ(frame.SelectedCharacterIndex(), 3) << "the character under the mouse";
  EXPECT_EQ(draw.TargetCharacterIndex(), 1) << "the character the hero walks to or acts on";

  const char* const names[] = {"the hero", "a monster", "a peaceful player", "an outlaw", "an NPC"};
  for (int i = 1; i < 5; ++i) {
    // 0xFFFF is the answer for no target: slot 3, the outlaw, yields 103, while slot 2, the
    // peaceful player, yields 0xFFFF.
    const uint16_t key = pool[i].attackable ? static_cast<uint16_t>(100 + i) : uint16_t{0xFFFF};
    EXPECT_EQ(frame.GetAttackTargetKey(hero, i, 0), key) << names[i];
    EXPECT_EQ(world::CharacterEffectServices().HeroMayAttack(*world::GetCharacter(i)), pool[i].attackable)
        << names[i];
  }
  // Slot 1 is the monster the hero may attack, so the refusal here is due to the attacker and not
  // to the target.
  EXPECT_EQ(frame.GetAttackTargetKey(*world::GetCharacter(2), 1, 0), 0xFFFF) << "only the hero's attack names a key";
  EXPECT_EQ(frame.GetAttackTargetKey(hero, -1, 0), 0xFFFF) << "no character selected";

  ResetHeroControl();
  for (int i = 0; i < 5; ++i) world::GetCharacter(i)->Initialize();
  world::Hero = keptHero;
  world::GetMapManager().WorldActive = savedWorld;
}

TEST(CharacterServiceRegistrationTest, SkillSlotsComeFromTheHerosSkillList) {
  HeroCharacterEffectServices services;
  assets::CharacterAttribute* saved = assets::CharacterAttr;
  assets::CharacterAttr = nullptr;
  EXPECT_EQ(services.FindHeroSkillIndex(5), 0) << "no hero record";
  assets::CharacterAttribute hero;
  // Zero is both the first slot and the answer for a skill that was not found, so the test keeps
  // its skills out of slot 0. Skill 5 is stored twice to show that the lower slot wins.
  hero.skills[3] = 5;
  hero.skills[7] = 5;
  hero.skills[149] = 41;
  hero.skills[150] = 42;
  assets::CharacterAttr = &hero;
  EXPECT_EQ(services.FindHeroSkillIndex(5), 3) << "the first slot that holds it";
  EXPECT_EQ(services.FindHeroSkillIndex(41), 149);
  EXPECT_EQ(services.FindHeroSkillIndex(42), 0) << "only the 150 list positions count";
  EXPECT_EQ(services.FindHeroSkillIndex(9), 0);
  // The record is a local of this test, so the global pointer has to let go of it before the
  // function returns.
  assets::CharacterAttr = saved;
}

TEST(CharacterServiceRegistrationTest, ASkillsReachComesFromTheSkillTable) {
  std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  // The reference above is the live table that the services read; this is a full copy, assigned
  // back at the end.
  const std::vector<assets::SKILL_ATTRIBUTE> saved = table;
  // Thirty records make 20 a valid skill and 400 one past the end, for which the distance is 0
  // instead of a read outside the table.
  table.assign(30, assets::SKILL_ATTRIBUTE{});
  table[20].Bytes[40] = 6;  // the range field
  HeroCharacterEffectServices services;
  EXPECT_FLOAT_EQ(services.SkillDistance(20), 6.0f);
  EXPECT_FLOAT_EQ(services.SkillDistance(400), 0.0f) << "outside the table";
  table = saved;
}

// Skill 55's keyed effect takes sub-type 1 for a skill of kind 3: the kind
// is the record's use-type byte.
TEST(CharacterServiceRegistrationTest, ASkillsKindIsItsRecordsUseTypeByte) {
  std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  const std::vector<assets::SKILL_ATTRIBUTE> saved = table;
  // Sixty records put 55 and 56 inside and make 60 the first index outside; -1 tests the other
  // end.
  table.assign(60, assets::SKILL_ATTRIBUTE{});
  table[55].Bytes[74] = 3;
  // A decoy: the same value 3 at another offset has to leave the kind of skill 56 at 0.
  table[56].Bytes[55] = 3;  // another field
  HeroCharacterEffectServices services;
  EXPECT_EQ(services.SkillTableKind(55), 3);
  EXPECT_EQ(services.SkillTableKind(56), 0);
  EXPECT_EQ(services.SkillTableKind(-1), 0) << "outside the table";
  EXPECT_EQ(services.SkillTableKind(60), 0);
  table = saved;
}

TEST(CharacterServiceRegistrationTest, TheLastSkillNumberIsTheLastArrowsOrAreaRequestsSkill) {
  // Skill 49's attack moment keys its effect with it; arrows and area-skill
  // requests write the one value, whichever came last.
  HeroCharacterEffectServices services;
  // The number is global and has a single slot, so the order of the calls below matters: 0, then
  // 330 from the request, then 52 from the arrow, with the latest replacing the one before.
  world::effects::SetLastSkill(0);
  EXPECT_EQ(services.LastSkillNumber(), 0);
  network::SendRequestAreaSkill(330, 132, 120, 64, 0, 0, 0xFFFF, nullptr);
  EXPECT_EQ(services.LastSkillNumber(), 330) << "the area-skill request, sent or not, names its skill";
  world::effects::SetLastSkill(52);
  EXPECT_EQ(services.LastSkillNumber(), 52) << "a later arrow";
  world::effects::SetLastSkill(0);
}

// A monster of the sample folder's type as the viewport answer makes it,
// with the boot's character services registered.
class ViewportMonsterTest : public test::MonsterNpcModelScene {
 protected:
  void SetUp() override {
    RegisterCharacterServices();
    // The pool is rebuilt before the hero is taken from it, since a pointer from the old pool
    // would not survive the release.
    world::CGMCharacter::Release();
    world::CGMCharacter::GetInstance();
    world::Hero = world::GetCharacter(0);
    world::Hero->Object.Live = 1;
    // Far from the keys the tests give their monsters (301 to 303 and 1004), so a lookup by key
    // cannot find the hero instead.
    world::Hero->Key = 60000;
    world::ResetTerrainGrid();
    world::ResetCharacterUpdateState();
    world::GetStartupLoadServices().ResetPathFinderGrid();
    client::ResetFrameClock();
    // This tick sets the starting point of the clock, so the first frame measures its own 40 ms
    // and not the time since some earlier test.
    client::SDKChrono::Instance().Tick();
    // A fixed seed makes every random choice in the update repeat from run to run.
    client::SeedRandom(3);
    // The model files have to exist before a monster is created; clearing the path cache
    // afterwards lets lookups find them in the new folder.
    test::WriteSampleMonsterAndNpcModels(folder_.Path());
    client::data::ClearPathCache();
  }
  void TearDown() override {
    // Cleared before the pool is released, so the global never points at freed characters.
    world::Hero = nullptr;
    world::CGMCharacter::Release();
    world::ResetTerrainGrid();
    client::ResetFrameClock();
  }
  // One frame of 40 ms, which is 25 a second. The clock has to tick before the characters move, as
  // their step depends on the time measured.
  void Frame() {
    clock_.Advance(40.0);
    client::SDKChrono::Instance().Tick();
    world::MoveCharacters();
  }

  test::FakeClockSource clock_;
};

TEST_F(ViewportMonsterTest, SampleMonsterIsLiveWithItsModelStandsAnimatedAndWalks) {
  world::CHARACTER* c = world::CreateMonster(test::kSampleMonsterType, 20, 20, 301);
  ASSERT_NE(c, nullptr);
  const world::OBJECT& o = c->Object;
  EXPECT_EQ(o.Live, 1);
  EXPECT_EQ(o.Kind, 2) << "a monster";
  EXPECT_EQ(c->Key, 301);
  const assets::BMD& model = Model(o.Type);
  ASSERT_TRUE(model.Loaded) << "model " << o.Type;
  EXPECT_GT(model.NumMeshs, 0);
  EXPECT_GE(model.NumActions, 7);

  // Standing where the answer put it, it plays its stand action.
  c->PositionX = c->TargetX = 20;
  // With the target equal to the position there is nowhere to walk, so the stand action is the one
  // expected.
  c->PositionY = c->TargetY = 20;
  EXPECT_EQ(o.CurrentAction, 0);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(o.CurrentAction, 0);
  EXPECT_GT(o.AnimationFrame, 0.0f) << "the stand action runs";

  // A target cell, as the answer's path request gives it, makes it walk there.
  c->TargetX = 23;
  // The search fills the character's path, and the movement flag is set after it succeeds; setting
  // the flag first would start a walk along an empty or old path.
  ASSERT_TRUE(world::CharacterFrameServices().FindPath(c->PositionX, c->PositionY, c->TargetX, c->TargetY, c->Path,
                                                       0.0f, 2));
  c->Movement = 1;
  Frame();
  EXPECT_EQ(o.CurrentAction, 2) << "walking";
  // Waits for both the arrival in column 23 and the end of the movement. The limit of 200 frames
  // turns a walk that never ends into failed checks instead of a hang.
  for (int i = 0; i < 200 && (c->Movement != 0 || c->PositionX != 23); ++i) Frame();
  EXPECT_EQ(c->PositionX, 23);
  EXPECT_EQ(c->Movement, 0);
  EXPECT_EQ(o.CurrentAction, 0) << "standing again";
  // A cell is 100 units wide and characters stand in its middle: 23 * 100 + 50 = 2350.
  EXPECT_NEAR(o.Position[0], 2350.0f, 0.01f);
}

// The javelin thrower and the valley's boss are monster types of their own
// that the sample folder carries no model for: the client draws each with
// the rabbits' model, larger than a rabbit.
TEST_F(ViewportMonsterTest, TheValleysOwnKindsAreMonstersDrawnWithTheRabbitsModel) {
  // Created first as the measure for the two other kinds: the same model number, but a smaller
  // scale.
  const world::CHARACTER* rabbit = world::CreateMonster(test::kSampleMonsterType, 20, 20, 301);
  ASSERT_NE(rabbit, nullptr);
  const float rabbitScale = rabbit->Object.Scale;
  const int rabbitModel = rabbit->Object.Type;
  const struct {
    const char* name;
    int type;
    uint16_t key;
  } kinds[] = {{"javelin thrower", test::kSampleJavelinThrowerType, 302}, {"boss", test::kSampleBossType, 303}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const world::CHARACTER* c = world::CreateMonster(kind.type, 22, 20, kind.key);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->MonsterIndex, kind.type);
    EXPECT_EQ(c->Object.Kind, 2) << "a monster, not an NPC or a trap";
    EXPECT_EQ(c->Object.Type, rabbitModel) << "the rabbits' model";
    EXPECT_GT(c->Object.Scale, rabbitScale) << "larger than a rabbit";
    const assets::BMD& model = Model(c->Object.Type);
    ASSERT_TRUE(model.Loaded) << "model " << c->Object.Type;
    EXPECT_GT(model.NumMeshs, 0);
  }
}

// The demo server's wall walker on the sample world's wall: sent across it,
// the monster walks round one end of the wall, never over its cells.
TEST_F(ViewportMonsterTest, AMonsterSentAcrossTheSampleWallWalksRoundIt) {
  // Attributes lie row by row, 256 cells to a row. The wall has to be in place before the path
  // search runs, since the walk follows the path found then.
  for (int y = test::kSampleWallTopY; y <= test::kSampleWallBottomY; ++y)
    world::Terrain().TerrainAttributes[static_cast<size_t>(y * 256 + test::kSampleWallX)] = world::kTerrainWall;
  constexpr int kHomeX = 136, kFarX = 140, kRow = 121;
  world::CHARACTER* c = world::CreateMonster(test::kSampleMonsterType, kHomeX, kRow, 1004);
  ASSERT_NE(c, nullptr);
  const world::OBJECT& o = c->Object;
  // There and back: the second leg starts where the first one ended, so the wall is passed from
  // both sides.
  for (const int goal : {kFarX, kHomeX}) {
    c->TargetX = static_cast<uint8_t>(goal);
    c->TargetY = kRow;
    ASSERT_TRUE(world::CharacterFrameServices().FindPath(c->PositionX, c->PositionY, c->TargetX, c->TargetY, c->Path,
                                                         0.0f, 2));
    c->Movement = 1;
    bool roundAnEnd = false;
    int frames = 0;
    for (; frames < 400 && (c->Movement != 0 || c->PositionX != goal); ++frames) {
      Frame();
      // Uses the drawn position instead of the cell the character is booked in, so cutting a
      // corner between two cells shows as well. Dividing by 100 and dropping the fraction gives
      // the cell: 13,850 is cell 138.
      const int cx = static_cast<int>(o.Position[0] / 100.0f);
      const int cy = static_cast<int>(o.Position[1] / 100.0f);
      EXPECT_FALSE(cx == test::kSampleWallX && cy >= test::kSampleWallTopY && cy <= test::kSampleWallBottomY)
          << "drawn on the wall at " << o.Position[0] << "," << o.Position[1] << " in frame " << frames;
      // Without this mark a monster that jumped from one side to the other would pass, as no frame
      // would have shown it on the wall.
      if (cx == test::kSampleWallX) roundAnEnd = true;
    }
    EXPECT_LT(frames, 400) << "the walk to " << goal << " ends";
    EXPECT_EQ(c->PositionX, goal);
    EXPECT_TRUE(roundAnEnd) << "it crossed the wall's column beyond an end";
  }
}

// The per-frame fade keeps a character shown, and one that enters the view
// at alpha 0 (the viewport answer's new flag) fades in.
TEST_F(ViewportMonsterTest, CharactersStayShownAndANewOneFadesIn) {
  world::CHARACTER* standing = world::CreateMonster(test::kSampleMonsterType, 20, 20, 301);
  world::CHARACTER* arriving = world::CreateMonster(test::kSampleMonsterType, 24, 20, 302);
  ASSERT_NE(standing, nullptr);
  ASSERT_NE(arriving, nullptr);
  for (world::CHARACTER* c : {standing, arriving}) {
    // The cell is derived from where each monster was placed (2450 / 100 gives 24) and made its
    // target too, so both stand still and the fade is what changes.
    c->PositionX = c->TargetX = static_cast<int>(c->Object.Position[0] / 100.0f);
    c->PositionY = c->TargetY = 20;
  }
  arriving->Object.Alpha = 0.0f;
  // Sixty frames are 2.4 seconds. The arriving monster is checked against a bound near 1, while
  // the standing one has to be at exactly 1 after the same frames.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FLOAT_EQ(standing->Object.Alpha, 1.0f);
  EXPECT_GT(arriving->Object.Alpha, 0.95f);
}

}  // namespace character_service_registration_test
}  // namespace qx::game
