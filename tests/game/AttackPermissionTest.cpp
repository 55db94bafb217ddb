// The attack rules over a hero and one target built in place: each case sets
// the world's state in the rule context and the two characters' bytes and
// buffs, and names what the hero may do.
#include "game/AttackPermission.h"
#include "game/HeroControl.h"
#include "game/LineOfSight.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/SiegeState.h"

namespace qx::game {
namespace attack_permission_test {

using world::CHARACTER;

// What the rule context is told about one character. The cases fill it by position, so {0, 0, 8}
// means guild status 8 and {0, 2} means war side 2; fields left out stay 0 or empty.
struct Bytes {
  int faction = 0, warSide = 0, guildStatus = 0, siegeSide = 0;
  std::string guild;
};

// One row of the rule table. After the buff lists come the target's PK level, then party, duel
// opponent and the expected answer, so a row ending in 0, false, true, true is an attackable duel
// opponent.
struct Case {
  const char* name;
  int kind;  // the target's: 1 player, 2 monster, 3 NPC
  std::function<void(AttackRuleContext&)> world;
  Bytes hero, target;
  std::vector<int> heroBuffs, targetBuffs;
  int targetPk;
  bool party, duelOpponent;
  bool attackable;
};

// Decide turns a table row into two characters and a rule context whose questions are answered
// from the row, so no global world state has to be set up.
class AttackPermissionTest : public ::testing::Test {
 protected:
  bool Decide(const Case& c) {
    // Both records are new for each case, so buffs and PK level of one row cannot leak into the
    // next.
    heroRecord_ = std::make_unique<CHARACTER>();
    targetRecord_ = std::make_unique<CHARACTER>();
    CHARACTER& hero = *heroRecord_;
    CHARACTER& target = *targetRecord_;
    hero.Object.Kind = 1;
    target.Object.Kind = static_cast<uint8_t>(c.kind);
    target.PKLevel = static_cast<uint8_t>(c.targetPk);
    for (const int b : c.heroBuffs) hero.Object.Buffs.RegisterBuff(b);
    for (const int b : c.targetBuffs) target.Object.Buffs.RegisterBuff(b);
    // The answers are keyed by the records' addresses. Assigning the whole map also drops the
    // entries of the previous case, whose records are gone.
    bytes_ = {{&hero, c.hero}, {&target, c.target}};
    AttackRuleContext context;
    context.faction = [this](const CHARACTER& ch) { return bytes_[&ch].faction; };
    context.warSide = [this](const CHARACTER& ch) { return bytes_[&ch].warSide; };
    context.guildStatus = [this](const CHARACTER& ch) { return bytes_[&ch].guildStatus; };
    context.siegeSide = [this](const CHARACTER& ch) { return bytes_[&ch].siegeSide; };
    context.guildName = [this](const CHARACTER& ch) { return bytes_[&ch].guild; };
    // Only the target can be a party member or the duel opponent. The lambdas hold references to
    // this call's locals, which is sound because the context does not outlive the call.
    context.partyMember = [&c, &target](const CHARACTER& ch) { return c.party && &ch == &target; };
    context.duelOpponent = [&c, &target](const CHARACTER& ch) { return c.duelOpponent && &ch == &target; };
    context.templeProtects = [](const CHARACTER&) { return false; };
    // Runs after the defaults so that a row can replace any of them. The test for an empty
    // function is needed because calling one throws std::bad_function_call.
    if (c.world) c.world(context);
    return IsAttackableUnder(context, hero, &target);
  }
  std::unique_ptr<CHARACTER> heroRecord_, targetRecord_;
  // Used directly by the hidden hero test; Decide works on its own two records.
  CHARACTER hero_, target_;
  std::map<const CHARACTER*, Bytes> bytes_;
};

const auto kNone = std::function<void(AttackRuleContext&)>{};

// The order shows where two rules disagree. A PK level of 6 makes a player attackable in the
// Outlaw row, yet the same 6 is refused for a member of the hero's own guild in a war, for someone
// outside the duel and for a hero with buff 98. Level 5 is not enough.
TEST_F(AttackPermissionTest, EachRuleDecidesInItsOrder) {
  // In a war the side decides for players: side 2 may be attacked, side 1 may not. Monsters are
  // refused in a war unless warMonster is set as well.
  const auto war = [](AttackRuleContext& w) { w.guildWar = true; };
  // The side numbers form groups: 7 against 12 are enemies and 7 against 8 are not. Buff 18 on the
  // target protects it even from the other side, and a hero with buff 16 may attack a target
  // without a banner but not one with buff 15.
  const auto siege = [](AttackRuleContext& w) { w.siegeBattle = true; };
  // These rules apply between different factions. Party membership protects a target of guild
  // status 0, but not one of status 2; status 1 is refused even outside a party. With equal
  // factions the ordinary player rules decide, and they refuse a peaceful target.
  const auto restricted = [](AttackRuleContext& w) { w.tradeRestrictedWorld = true; };
  const Case cases[] = {
      // Cursor and the own-fight worlds.
      {"ItemOnCursor", 2, [](AttackRuleContext& w) { w.itemOnCursor = true; }, {}, {}, {}, {}, 0, false, false, false},
      {"RazozUdezovPlayer", 1, [](AttackRuleContext& w) { w.razozUdezovWorld = true; }, {}, {}, {}, {}, 0, false,
       false, true},
      // Monsters, NPCs.
      {"Monster", 2, kNone, {}, {}, {}, {}, 0, false, false, true},
      {"MonsterWithBuff98", 2, kNone, {}, {}, {98}, {}, 0, false, false, false},
      {"MonsterInWarWithoutWarFlag", 2, war, {}, {}, {}, {}, 0, false, false, false},
      {"MonsterInWarWithWarFlag", 2, [](AttackRuleContext& w) { w.guildWar = w.warMonster = true; }, {}, {}, {}, {},
       0, false, false, true},
      {"Npc", 3, kNone, {}, {}, {}, {}, 0, false, false, false},
      // Trade-restricted world, another faction.
      {"RestrictedAltHeld", 1, [](AttackRuleContext& w) { w.tradeRestrictedWorld = w.altHeld = w.ctrlHeld = true; },
       {1}, {2}, {}, {}, 0, false, false, false},
      {"RestrictedCommand9", 1,
       [](AttackRuleContext& w) {
         // Differs from the RestrictedCtrl row only in the command, so command 9 alone turns the
         // answer from true to false.
         w.tradeRestrictedWorld = w.ctrlHeld = true;
         w.commandWindowCommand = 9;
       },
       {1}, {2}, {}, {}, 0, false, false, false},
      {"RestrictedCtrl", 1, [](AttackRuleContext& w) { w.tradeRestrictedWorld = w.ctrlHeld = true; }, {1}, {2}, {}, {},
       0, false, false, true},
      {"RestrictedOptionInWarOwnSide", 1,
       [](AttackRuleContext& w) { w.tradeRestrictedWorld = w.ctrlPvpOption = w.guildWar = true; }, {1}, {2, 1}, {},
       {}, 0, false, false, false},
      {"RestrictedOtherGuildStatus1", 1, restricted, {1, 0, 0, 0, "A"}, {2, 0, 1, 0, "B"}, {}, {}, 0, false, false,
       false},
      {"RestrictedOtherGuildNoWar", 1, restricted, {1, 0, 0, 0, "A"}, {2, 0, 0, 0, "B"}, {}, {}, 0, false, false,
       true},
      {"RestrictedOtherGuildPartyMember", 1, restricted, {1, 0, 0, 0, "A"}, {2, 0, 0, 0, "B"}, {}, {}, 0, true, false,
       false},
      {"RestrictedOtherGuildPartyRival", 1, restricted, {1, 0, 0, 0, "A"}, {2, 0, 2, 0, "B"}, {}, {}, 0, true, false,
       true},
      {"RestrictedSameGuildStatus0", 1, restricted, {1, 0, 0, 0, "A"}, {2, 0, 0, 0, "A"}, {}, {}, 0, false, false,
       true},
      {"RestrictedSameGuildParty", 1, restricted, {1, 0, 0, 0, "A"}, {2, 0, 0, 0, "A"}, {}, {}, 0, true, false,
       false},
      {"RestrictedSameFactionFallsThrough", 1, restricted, {1}, {1}, {}, {}, 0, false, false, false},
      // Siege sides and banners.
      {"SiegeOtherSide", 1, siege, {0, 0, 0, 7}, {0, 0, 0, 12}, {}, {}, 0, false, false, true},
      {"SiegeOtherSideGuarded", 1, siege, {0, 0, 0, 7}, {0, 0, 0, 12}, {}, {18}, 0, false, false, false},
      {"SiegeBannerAgainstNone", 1, siege, {}, {}, {16}, {}, 0, false, false, true},
      {"SiegeBannerAgainstBanner", 1, siege, {}, {}, {16}, {15}, 0, false, false, false},
      {"SiegeBuff14AgainstNone", 1, siege, {}, {}, {14}, {}, 0, false, false, true},
      {"SiegeSameSide", 1, siege, {0, 0, 0, 7}, {0, 0, 0, 8}, {}, {}, 0, false, false, false},
      // Players.
      {"RivalGuildStatus", 1, kNone, {}, {0, 0, 8}, {}, {}, 0, false, false, true},
      {"OutlawOfOwnGuildInWar", 1, war, {0, 0, 0, 0, "A"}, {0, 2, 0, 0, "A"}, {}, {}, 6, false, false, false},
      {"DuelOpponent", 1, [](AttackRuleContext& w) { w.dueling = true; }, {}, {}, {}, {}, 0, false, true, true},
      {"DuelSomeoneElse", 1, [](AttackRuleContext& w) { w.dueling = true; }, {}, {}, {}, {}, 6, false, false, false},
      {"Buff98NoPlayer", 1, kNone, {}, {}, {98}, {}, 6, false, false, false},
      {"WarOtherSide", 1, war, {}, {0, 2}, {}, {}, 0, false, false, true},
      {"WarOwnSide", 1, war, {}, {0, 1}, {}, {}, 0, false, false, false},
      {"Outlaw", 1, kNone, {}, {}, {}, {}, 6, false, false, true},
      {"PeacefulPlayer", 1, kNone, {}, {}, {}, {}, 5, false, false, false},
      {"PeacefulPlayerWithCtrl", 1, [](AttackRuleContext& w) { w.ctrlHeld = true; }, {}, {}, {}, {}, 0, false, false,
       true},
      {"PeacefulPlayerWithOption", 1, [](AttackRuleContext& w) { w.ctrlPvpOption = true; }, {}, {}, {}, {}, 0, false,
       false, true},
      {"CursedTemple", 1, [](AttackRuleContext& w) { w.cursedTempleWorld = true; }, {}, {}, {}, {}, 0, false, false,
       true},
  };
  for (const Case& c : cases) {
    // Adds the row's name to a failure, since the expectation itself would print only two
    // booleans.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Decide(c), c.attackable);
  }
}

TEST_F(AttackPermissionTest, AHiddenHeroWithItsFlagsAndAMissingTargetAttackNothing) {
  AttackRuleContext context;
  // A monster is attackable in the plain state, so a refusal further down comes from the rule
  // being tried and not from the kind of target.
  target_.Object.Kind = 2;
  EXPECT_FALSE(IsAttackableUnder(context, hero_, nullptr));
  context.heroHidden = true;
  EXPECT_TRUE(IsAttackableUnder(context, hero_, &target_)) << "hidden without the flags";
  // Being hidden is not enough on its own: the same context allowed the attack until this flag was
  // set on the hero.
  hero_.StatusFlags = 0x08;
  EXPECT_FALSE(IsAttackableUnder(context, hero_, &target_));
  // In this world players may attack each other, and the hidden state is taken back, so the
  // refusal below has to come from hero and target being the same record.
  context.razozUdezovWorld = true;
  context.heroHidden = false;
  EXPECT_FALSE(IsAttackableUnder(context, hero_, &hero_)) << "the hero is never its own target";
}

// Goes through CanAttackCharacterAt, which takes only a pool index, so the hero, the target and
// the siege state have to be put into the globals it reads.
TEST(LiveAttackContextTest, TheSiegeMarksOfTheCharactersDecideDuringTheSiege) {
  CHARACTER* kept = world::Hero;
  CHARACTER& hero = *world::GetCharacter(0);
  CHARACTER& target = *world::GetCharacter(1);
  hero.Initialize();
  target.Initialize();
  // Both slots are set up as live players without buffs, which leaves the marks and the siege
  // state as the only things that differ between the rows.
  hero.Object.Live = target.Object.Live = 1;
  hero.Object.Kind = target.Object.Kind = 1;
  hero.Object.Buffs.ClearBuffs();
  target.Object.Buffs.ClearBuffs();
  world::Hero = &hero;
  // Marks 6 and 12 appear twice: attackable while the siege runs and refused without it, so the
  // marks have no effect outside a siege.
  struct Row {
    uint8_t heroMark, targetMark;
    bool siege, attackable;
  };
  const Row rows[] = {
      {6, 12, true, true},    // a side against the crown's side
      {12, 8, true, true},    // and the reverse
      {6, 9, true, false},    // allied sides
      {6, 12, false, false},  // no siege runs
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.heroMark) + " against " + std::to_string(r.targetMark));
    hero.CostumeKind = r.heroMark;
    target.CostumeKind = r.targetMark;
    world::SetSiegeBattleState(r.siege);
    EXPECT_EQ(CanAttackCharacterAt(1), r.attackable);
  }
  // Siege state, both pool slots and the hero pointer outlive this test, so all of them are put
  // back.
  world::SetSiegeBattleState(false);
  hero.Initialize();
  target.Initialize();
  world::Hero = kept;
}

// The line from (100, 100) to (104, 102) runs through (100, 100), (101, 100),
// (102, 101), (103, 101) and (104, 102); the grid holds one marked cell.
TEST(LineOfSightTest, OnlyTheCellsOnTheLineWithWallAttributesBlock) {
  // Value 4 blocks, 3 passes, and 4 together with 0x20 passes again. The value 0x48 blocks a
  // strict check only. Model 961 lets the line through a 4 but does not help in a strict check.
  struct Wall {
    const char* name;
    int x, y;
    uint16_t attribute;
    bool strict;
    int pointedModel;
    bool clear;
  };
  const Wall walls[] = {
      {"NoWall", 102, 101, 0, false, 0, true},
      {"WallOnTheLine", 102, 101, 4, false, 0, false},
      {"WallBesideTheLine", 102, 100, 4, false, 0, true},
      {"WallAtTheTarget", 104, 102, 4, false, 0, false},
      {"WallAtTheStart", 100, 100, 4, false, 0, false},
      {"LowAttributesPass", 102, 101, 3, false, 0, true},
      {"SafeBitsPass", 102, 101, 4 | 0x20, false, 0, true},
      {"StrictNoGoBit", 102, 101, 0x08 | 0x40, true, 0, false},
      {"NoGoBitNotStrict", 102, 101, 0x08 | 0x40, false, 0, true},
      {"ModelSeenThroughWalls", 102, 101, 4, false, 961, true},
      {"ModelSeenThroughWallsStrict", 102, 101, 0x08 | 0x40, true, 961, false},
  };
  world::CHARACTER& pointed = *world::GetCharacter(1);
  for (const Wall& w : walls) {
    SCOPED_TRACE(w.name);
    // Wipes the previous row's wall, so the grid never holds more than the one marked cell.
    world::Terrain().TerrainAttributes.fill(0);
    world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(w.x, w.y))] = w.attribute;
    pointed.Initialize();
    pointed.Object.Type = w.pointedModel;
    // The exception for model 961 depends on the character under the pointer: slot 1 when the row
    // names a model, otherwise -1 for none.
    HeroControl().PointedCharacter = w.pointedModel != 0 ? 1 : -1;
    EXPECT_EQ(IsLineOfSightClear(100, 100, 104, 102, w.strict), w.clear);
    // The reversed line must give the same answer, which also shows that a wall on either end cell
    // blocks from both directions.
    EXPECT_EQ(IsLineOfSightClear(104, 102, 100, 100, w.strict), w.clear) << "both ways";
  }
  // Steep lines step along y; a line leaving the terrain is blocked.
  HeroControl().PointedCharacter = -1;
  world::Terrain().TerrainAttributes.fill(0);
  // This is the cell (102, 101) with x and y swapped, so it lies on the line to (102, 104), the
  // mirror image of the line above. The straight line along x 100 passes beside it.
  world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(101, 102))] = 4;
  EXPECT_FALSE(IsLineOfSightClear(100, 100, 102, 104, false));
  EXPECT_TRUE(IsLineOfSightClear(100, 100, 100, 104, false));
  EXPECT_FALSE(IsLineOfSightClear(254, 10, 257, 10, false));
  // The terrain, the pool slot and the hero control are shared, so they are left empty for the
  // tests that follow.
  world::Terrain().TerrainAttributes.fill(0);
  pointed.Initialize();
  ResetHeroControl();
}

}  // namespace attack_permission_test
}  // namespace qx::game
