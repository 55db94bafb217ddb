// The game floor's answer services where they read the landed code: the
// selected server's flags for the revival answer, and a changed character's
// head part and scale for the equipment answer, a summoner's book effects
// dropped when the second hand changes, another caster's dash and the
// revival's teleport hold; the hero's bar, the warp list and the statistics
// snapshot after the hero's numbers changed; the guild data provider after
// the guild lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/CharacterAttribute.h"
#include "framework/providers/SFDataGuildInfo.h"
#include "game/HeroStateService.h"
#include "game/ItemAnswerService.h"
#include "game/SocialAnswerService.h"
#include "game/WorldPopulationService.h"
#include "game/MoveCombatService.h"
#include "net/requests/MoveCombatRequests.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "ui/NewUIManager.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/HeroStatSnapshot.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/session/MoveCommandData.h"
#include "world/maps/MapManager.h"

namespace qx::game {
namespace answer_service_test {

// Kept at namespace scope so that the reader lambda needs no capture; changing it changes what the
// reader returns next.
uint8_t g_flags = 0;

TEST(AnswerServiceTest, SelectedServerFlag0IsBitZeroOfTheRegisteredFlags) {
  HeroStateService heroState;
  // Starts from no reader at all, whatever was registered before, to pin down the answer false for
  // that state.
  SetSelectedServerFlagsReader(nullptr);
  EXPECT_FALSE(heroState.SelectedServerFlag0()) << "no server list registered";
  SetSelectedServerFlagsReader([] { return g_flags; });
  const struct {
    uint8_t flags;
    bool bit0;
  } cases[] = {{0x00, false}, {0x01, true}, {0x02, false}, {0x03, true}, {0xFE, false}, {0xFF, true}};
  // The reader was registered once, before this loop, so each new value is seen only because the
  // service asks the reader again on every call. 0xFE shows that the other seven bits do not
  // count.
  for (const auto& c : cases) {
    g_flags = c.flags;
    EXPECT_EQ(heroState.SelectedServerFlag0(), c.bit0) << "flags " << int{c.flags};
  }
  // The registration outlives this test, so it is taken back for the tests that follow.
  SetSelectedServerFlagsReader(nullptr);
}

TEST(AnswerServiceTest, TheLevelNoticeNamesTheCustomDataLevelOnlyWhileItsSwitchIsOn) {
  client::ClientCustomData& data = client::GetClientCustomData();
  const auto saved = data.FeatureBlock();
  // Writes the switch at byte 152 and the level at byte 156 of a copy of the saved block, so the
  // remaining bytes stay as they were and no case builds on the one before.
  const auto put = [&](uint32_t on, uint32_t level) {
    auto block = saved;
    std::memcpy(block.data() + 152, &on, 4);
    std::memcpy(block.data() + 156, &level, 4);
    data.SetFeatureBlock(block);
  };
  const struct {
    uint32_t on, level;
    int shown;
  } cases[] = {{0, 200, 0}, {1, 200, 200}, {7, 400, 400}, {1, 0, 0}, {1, 0xFFFFFFFFu, 0}};
  // Any nonzero switch counts as on, as 7 shows. With the switch on, a level of 0 gives 0, and so
  // does 0xFFFFFFFF, which is too large for the int that is returned.
  for (const auto& c : cases) {
    put(c.on, c.level);
    EXPECT_EQ(HeroStateService().LevelMessageLevel(), c.shown) << "switch " << c.on << " level " << c.level;
  }
  // The custom data is shared by the whole process, so the saved block goes back in for later
  // tests.
  data.SetFeatureBlock(saved);
}

// One character goes through three refreshes, and each stage builds on the parts and scale left by
// the one before.
TEST(AnswerServiceTest, RefreshedPartsShowTheHeadUnderOpenHelmsAndScaleByClass) {
  ItemAnswerService itemAnswers;
  world::CHARACTER c;
  c.Class = 2;
  c.BodyPart[1].Type = 4888;
  itemAnswers.RefreshCharacterParts(c);
  EXPECT_EQ(c.BodyPart[0].Type, world::MODEL_BODY_HELM + 2) << "the helm leaves the class's head shown";
  EXPECT_FLOAT_EQ(c.Object.Scale, 0.88f);

  // Helm and Skin both change before this refresh; the head type drops to -1 and the scale goes
  // from 0.88 to 0.86.
  c.BodyPart[1].Type = 4889;
  c.Skin = 1;
  itemAnswers.RefreshCharacterParts(c);
  EXPECT_EQ(c.BodyPart[0].Type, -1) << "a closed helm hides the head";
  EXPECT_FLOAT_EQ(c.Object.Scale, 0.86f);

  // Helm 4888 would bring the head back on an untransformed character. Here the -1 from the
  // previous stage and the scale of 2.0 set by hand must both survive, which shows that the
  // refresh leaves a transformed character alone.
  c.Transformed = 1;
  c.BodyPart[1].Type = 4888;
  c.Object.Scale = 2.0f;
  itemAnswers.RefreshCharacterParts(c);
  EXPECT_EQ(c.BodyPart[0].Type, -1) << "a transformed character keeps its look";
  EXPECT_FLOAT_EQ(c.Object.Scale, 2.0f);
}

TEST(AnswerServiceTest, ANewSecondHandItemDropsTheBookEffectsForTheNextFrameToMakeAgain) {
  // The recorder is not passed to anything, yet the spawns below go through GetEffectSpawner and
  // are read back from it, so it has to be constructed before them.
  test::RecordingEffectSpawner spawner;
  spawner.tracksLive = true;
  world::CHARACTER c;
  const float at[3] = {};
  // Both effects belong to this character's object, and the checks below look them up by type,
  // owner and subtype: joint 440 with 14 and effect 552 with 0.
  world::GetEffectSpawner().SpawnJoint(440, at, at, at, 14, &c.Object, 18.0f);
  world::GetEffectSpawner().SpawnEffect(552, at, at, at, 0, &c.Object);
  // The refresh only removes; had it spawned the effects again itself, the two lookups below would
  // still find them.
  ItemAnswerService().RefreshSummonEffects(c);
  EXPECT_FALSE(spawner.HasJoint(440, &c.Object, 14)) << "the glow joints of the old book";
  EXPECT_FALSE(spawner.HasEffect(552, &c.Object, 0)) << "its aura";
}

// The hero in pool slot 0 with its attribute record, put back afterwards.
class HeroNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both globals are remembered before they are redirected, so TearDown can put back exactly
    // what was there.
    keptAttr_ = assets::CharacterAttr;
    keptHero_ = world::Hero;
    assets::CharacterAttr = &attr;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    // The key is set after Initialize, so the reset cannot undo it; the hero's bar is looked up by
    // this key.
    world::Hero->Key = 0x1234;
    ui::hud::HealthBarOverlay::GetInstance().Clear();
  }
  void TearDown() override {
    ui::hud::HealthBarOverlay::GetInstance().Clear();
    world::CMoveCommandData::GetInstance().Clear();
    // The record is reset through world::Hero while it still points to slot 0, so a test that
    // changes the pointer must set it back before it ends.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    assets::CharacterAttr = keptAttr_;
  }
  // CharacterAttr points here for the length of a test, so whatever a test writes to this record
  // is what the services read.
  assets::CharacterAttribute attr;

 private:
  assets::CharacterAttribute* keptAttr_ = nullptr;
  world::CHARACTER* keptHero_ = nullptr;
};

TEST_F(HeroNumbersTest, TheHerosBarTakesTheHerosLifeShieldAndLevel) {
  struct Case {
    uint32_t life, lifeMax, shield, shieldMax;
    int lifePercent, shieldPercent;
  };
  // The percentages are whole numbers: 50 of 200 gives 25 and 1 of 3 gives 33. The second case has
  // a maximum shield of 0, which must give 0 percent and not a division by zero.
  const Case cases[] = {{50, 200, 30, 60, 25, 50}, {200, 200, 0, 0, 100, 0}, {1, 3, 60, 60, 33, 100}};
  WorldPopulationService population;
  for (const Case& c : cases) {
    attr.level = 77;
    attr.life = c.life;
    attr.life_max = c.lifeMax;
    attr.shield = c.shield;
    attr.shield_max = c.shieldMax;
    // The bars are not cleared between cases, so each update has to overwrite the values held for
    // the same key.
    population.UpdateHeroBar();
    const auto bar = ui::hud::HealthBarOverlay::GetInstance().FindBar(0x1234);
    ASSERT_TRUE(bar.has_value()) << c.life << "/" << c.lifeMax;
    EXPECT_EQ(bar->lifePercent, c.lifePercent);
    EXPECT_EQ(bar->shieldPercent, c.shieldPercent);
    EXPECT_EQ(bar->level, 77);
  }
  // The bar of the last case is removed first; otherwise it would still be found and hide what the
  // update does without a hero.
  ui::hud::HealthBarOverlay::GetInstance().Clear();
  world::Hero = nullptr;
  population.UpdateHeroBar();
  EXPECT_FALSE(ui::hud::HealthBarOverlay::GetInstance().FindBar(0x1234).has_value()) << "no hero, no bar";
  // TearDown calls Initialize through this pointer, so it must not stay null.
  world::Hero = world::GetCharacter(0);
}

TEST_F(HeroNumbersTest, ANewLevelOrMoneyReevaluatesTheWarpListAndTheSnapshotKeepsTheNumbers) {
  world::CMoveCommandData& data = world::CMoveCommandData::GetInstance();
  data.Clear();
  // Each entry is held back by one condition at most: 1 is open from level 1 at no cost, 2 needs
  // level 50 and 3 needs 5000 zen.
  for (const auto& [id, level, zen] : std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {2, 50, 0}, {3, 1, 5000}}) {
    world::MoveCommandRecord record;
    record.id = id;
    record.name = "W" + std::to_string(id);
    record.requiredLevel = level;
    record.requiredZen = zen;
    data.GetList().push_back(record);
  }
  // Nothing happens without a warp list window.
  HeroStateService().UpdateMoveAvailability();
  EXPECT_EQ(data.FindById(1)->available, 0);

  ui::CNewUIObjManager manager;
  ui::CNewUIMoveCommandWindow window;
  // The services are not handed the window. Its creation alone makes the next update take effect,
  // while the same call before it left warp 1 at 0.
  ASSERT_TRUE(window.Create(&manager, 1, 19));
  attr.level = 10;
  attr.gold = 100;
  HeroStateService().UpdateMoveAvailability();
  EXPECT_EQ(data.FindById(1)->available, 1);
  EXPECT_EQ(data.FindById(2)->available, 0) << "level 50 is not reached";
  EXPECT_EQ(data.FindById(3)->available, 0) << "5000 zen are not held";
  // A level-up and a money answer each make the list follow.
  attr.level = 60;
  HeroStateService().UpdateMoveAvailability();
  EXPECT_EQ(data.FindById(2)->available, 1);
  // The level stays at 60, so the money alone decides warp 3: 6000 covers the 5000 it needs. This
  // time the update goes through the item service, which has its own method for it.
  attr.gold = 6000;
  ItemAnswerService().UpdateMoveAvailability();
  EXPECT_EQ(data.FindById(3)->available, 1);

  attr.strength = 123;
  attr.life_max = 456;
  // The live record is changed right after the capture, so the checks tell a real copy from a
  // reference to the record.
  ItemAnswerService().CaptureHeroStatSnapshot();
  attr.strength = 1;
  EXPECT_EQ(world::HeroStatSnapshot().strength, 123u) << "the copy stays as captured";
  EXPECT_EQ(world::HeroStatSnapshot().life_max, 456u);
  // Both services write the same snapshot, so this capture replaces the strength of 123 with the
  // current 1.
  HeroStateService().CaptureHeroStatSnapshot();
  EXPECT_EQ(world::HeroStatSnapshot().strength, 1u);
}

TEST(AnswerServiceTest, TheGuildListsReachTheGuildDataProvider) {
  SocialAnswerService social;
  framework::SFDataGuildInfo& guild = framework::SFDataGuildInfo::Instance();
  // Empties the shared provider before the version is read, so rows from elsewhere cannot mix in
  // and the clear itself is not counted.
  guild.Clear();

  network::GuildMemberEntry master;
  std::strcpy(master.name, "Aldo");
  master.number = 3;
  master.server = 4;
  master.status = 128;
  network::GuildMemberEntry away;
  // Ten letters are copied without a terminating zero, so the row must end after the tenth letter
  // and not depend on finding a terminator.
  std::memcpy(away.name, "TenLetters", 10);
  // The server byte must arrive as 255, not as -1. Number and status are left untouched and come
  // out as 0.
  away.server = 0xFF;
  const uint32_t before = guild.GetVersion();
  social.SetGuildData(900, "Lions", {master, away});
  EXPECT_EQ(guild.GetTotalScore(), 900);
  EXPECT_EQ(guild.GetRivalGuildName(), "Lions");
  EXPECT_EQ(guild.GetMembers(), (std::vector<framework::GuildMemberRow>{{"Aldo", 3, 4, 128}, {"TenLetters", 0, 255, 0}}));

  network::UnionGuildEntry partner;
  partner.name = "Wolves";
  partner.count = 12;
  // Setting the first and the last cell shows that all 64 cells of the mark are carried over in
  // their order.
  partner.mark[0] = 7;
  partner.mark[63] = 15;
  social.SetUnionData({partner});
  ASSERT_EQ(guild.GetUnions().size(), 1u);
  EXPECT_EQ(guild.GetUnions()[0].name, "Wolves");
  EXPECT_EQ(guild.GetUnions()[0].member_count, 12);
  ASSERT_EQ(guild.GetUnions()[0].mark.size(), 64u);
  EXPECT_EQ(guild.GetUnions()[0].mark[0], 7);
  EXPECT_EQ(guild.GetUnions()[0].mark[63], 15);
  social.SetUnionData({});
  EXPECT_TRUE(guild.GetUnions().empty()) << "a failed union answer empties the list";
  // One step for SetGuildData and one for each of the two SetUnionData calls; emptying the union
  // list counts as a change too.
  EXPECT_EQ(guild.GetVersion(), before + 3);
  guild.Clear();
}

// Another caster's dash answer: the cast effect leans toward the point ahead
// of it, all of it owned by the caster.
TEST(AnswerServiceTest, AnotherCastersDashGlowsAndStreaksTowardThePointAhead) {
  test::RecordingEffectSpawner spawner;
  world::CHARACTER c;
  c.Object.Position[0] = 1000.0f;
  c.Object.Position[1] = 2000.0f;
  c.Object.Position[2] = 50.0f;
  // The point lies 400 units away along y at the same height, so the direction to it is well
  // defined.
  const float ahead[3] = {1000.0f, 1600.0f, 50.0f};
  MoveCombatService().StartDash(c, ahead);
  // The owner lists are compared whole, which fixes both the number of effects and their owner:
  // three of type 32119 and two of type 522.
  EXPECT_EQ(spawner.Owners(test::SpawnRecord::kEffect, 32119, 3), std::vector<world::OBJECT*>(3, &c.Object));
  EXPECT_EQ(spawner.Owners(test::SpawnRecord::kEffect, 522, 10), std::vector<world::OBJECT*>(2, &c.Object));
  const float heading = world::CalcHeadingAngle(c.Object.Position, ahead);
  // The loop would pass with no matching record, but the owner check above has already required
  // two of type 522.
  for (const test::SpawnRecord& r : spawner.records)
    if (r.type == 522) {
      EXPECT_FLOAT_EQ(r.angle[2], heading);
    }
  // Cleared so that the next check sees only what the call without a point spawns.
  spawner.records.clear();
  MoveCombatService().StartDash(c, nullptr);
  EXPECT_TRUE(spawner.records.empty()) << "no point, no effect";
}

// A revival lets the next teleport request leave.
TEST(AnswerServiceTest, ARevivalReleasesTheTeleportHold) {
  // Raises the global hold by hand, as no request is sent here; the release lowers it again and so
  // leaves it clear for later tests.
  network::SetTeleportPending(true);
  HeroStateService().ReleaseInputHolds();
  EXPECT_FALSE(network::IsTeleportPending());
}

// The equipment answer's dressing: in the arena worlds (and world 190) every
// changed character fights in the plain look with its class's weapon; in any
// other world it keeps what it wears.
TEST(AnswerServiceTest, TheArenaDressesAChangedCharacterInItsPlainLook) {
  const struct {
    int world;
    bool plain;
  } cases[] = {{18, true}, {53, true}, {190, true}, {4, false}, {11, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world);
    // The service takes the world from the map manager and not as an argument, so it has to be set
    // before the call.
    world::GetMapManager().WorldActive = c.world;
    // A new fighter for each world, because the plain look overwrites wing, weapon and level and
    // would otherwise carry into the next case.
    world::CHARACTER fighter;
    fighter.Object.Type = world::MODEL_PLAYER;
    fighter.Class = 2;
    fighter.Wing.Type = 7000;
    fighter.Weapon[0].Type = 1234;
    fighter.Weapon[0].Level = 9;
    ItemAnswerService().ApplyEventWorldEquipment(fighter);
    // In the plain look the wing slot becomes empty, -1, and weapon 1234 at level 9 turns into
    // 3371 at level 0; elsewhere all three stay.
    EXPECT_EQ(fighter.Wing.Type, c.plain ? -1 : 7000);
    EXPECT_EQ(fighter.Weapon[0].Type, c.plain ? 3371 : 1234) << "class 2 takes the standard bow";
    EXPECT_EQ(fighter.Weapon[0].Level, c.plain ? 0 : 9);
  }
  // The map manager is global; -1 keeps the last world from reaching other tests.
  world::GetMapManager().WorldActive = -1;
}

}  // namespace answer_service_test
}  // namespace qx::game
