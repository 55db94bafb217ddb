/*
 * Decides through a chain of early returns whether the hero may strike a target; the first rule
 * that applies wins, so the order of the tests is itself part of the rules.
 * GatherAttackRuleContext fills a context from live input and world state, IsAttackableUnder
 * checks the cursor, the hidden hero and a null target, and CharacterRules does the rest, handing
 * some cases to TradeRestrictedRule or SiegeRule. The public questions at the end each gather a
 * fresh context and differ in the checks they put around these rules.
 */
#include "game/AttackPermission.h"

#include "game/HeroControlServices.h"
#include "platform/VirtualKeys.h"
#include "ui/kit/KeyStates.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ObjectKinds.h"
#include "world/character/SideMatchStates.h"
#include "world/items/HeroCombatHelpers.h"
#include "world/maps/SiegeState.h"
#include "world/maps/event/CursedTemple.h"

namespace qx::game {

namespace attack_permission_detail {

constexpr int kPlayerKind = 1;
using world::kMonsterKind;
constexpr int kOtherSide = 2;
constexpr int kOutlawLevel = 6;

// An unset reader counts as 0, and an unset question in Ask as false, so a context may fill just
// the functions its case needs.
int Read(const std::function<int(const world::CHARACTER&)>& read, const world::CHARACTER& c) {
  return read ? read(c) : 0;
}
bool Ask(const std::function<bool(const world::CHARACTER&)>& ask, const world::CHARACTER& c) {
  return ask ? ask(c) : false;
}
// Characters without a guild name give an empty string, so two of them compare as having the same
// name in the rules below.
std::string NameOf(const AttackRuleContext& context, const world::CHARACTER& c) {
  return context.guildName ? context.guildName(c) : std::string();
}
bool Has(const world::CHARACTER& c, int buff) { return c.Object.Buffs.HasBuff(buff); }
bool IsSideA(int side) { return side >= 6 && side <= 11; }
bool IsSideB(int side) { return side == 12 || side == 13; }

// The trade-restricted world's rule for another character of another faction.
bool TradeRestrictedRule(const AttackRuleContext& context, const world::CHARACTER& hero,
                         const world::CHARACTER& target) {
  // Command 9 and Alt refuse before Ctrl is looked at, so Alt and Ctrl held together do not
  // attack.
  if (context.commandWindowCommand == 9 || context.altHeld) return false;
  const int warSide = Read(context.warSide, target);
  // Ctrl overrides party and guild status, but not a guild war, in which the target still has to
  // be on side 2.
  if (context.ctrlHeld || context.ctrlPvpOption) return !context.guildWar || warSide == kOtherSide;
  const int status = Read(context.guildStatus, target);
  const bool party = Ask(context.partyMember, target);
  if (NameOf(context, target) != NameOf(context, hero)) {
    // Between different guild names, status 1 or 4 refuses even during a guild war. Without a war
    // a party member is spared too, unless the status is 2 or 8.
    if (status == 1 || status == 4) return false;
    if (context.guildWar) return warSide == kOtherSide;
    return !party || status == 2 || status == 8;
  }
  if (party) return false;
  if (context.guildWar) return warSide == kOtherSide;
  // With the same name, no shared party and no war, status 0 alone allows the attack.
  return status == 0;
}

// The siege's sides and banners; -1 when they decide nothing.
int SiegeRule(const world::CHARACTER& hero, const world::CHARACTER& target, const AttackRuleContext& context) {
  // Buff 18 on the target turns a yes of this rule into a firm no, not into undecided.
  const bool guarded = Has(target, 18);
  const int heroSide = Read(context.siegeSide, hero);
  const int targetSide = Read(context.siegeSide, target);
  // Hero side 7 against target side 12 gives 1, or 0 when the target is guarded; 7 against 8 goes
  // on to the banners.
  if ((IsSideA(heroSide) && IsSideB(targetSide)) || (IsSideB(heroSide) && IsSideA(targetSide))) return guarded ? 0 : 1;
  const bool heroBanner = Has(hero, 15) || Has(hero, 16) || Has(hero, 17);
  const bool targetBanner = Has(target, 15) || Has(target, 16) || Has(target, 17);
  // This works one way: a hero with one of the buffs 15 to 17 may attack a target with none of
  // them. When both have one, or just the target, nothing is decided here.
  if (heroBanner && !targetBanner) return guarded ? 0 : 1;
  if (Has(hero, 14) && !Has(target, 14)) return guarded ? 0 : 1;
  return -1;
}

// Rules 4 to 9: everything but the cursor, the hidden hero and the missing target.
bool CharacterRules(const AttackRuleContext& context, const world::CHARACTER& hero, const world::CHARACTER& target) {
  // The hero is recognised by address, so a copy of the hero's record would count as somebody
  // else.
  const bool isHero = &target == &hero;
  if (context.razozUdezovWorld) return !isHero;
  // A different faction is settled here for good, before the target's kind is looked at; the same
  // faction goes on to the general rules.
  if (context.tradeRestrictedWorld && !isHero && Read(context.faction, target) != Read(context.faction, hero))
    return TradeRestrictedRule(context, hero, target);
  const int kind = target.Object.Kind;
  // In a guild war warMonster decides alone; otherwise buff 98 on the hero bars attacks on
  // monsters.
  if (kind == kMonsterKind) return context.guildWar ? context.warMonster : !Has(hero, 98);
  if (kind != kPlayerKind) return false;
  if (context.siegeBattle) {
    const int siege = SiegeRule(hero, target, context);
    // A 0 has to end the search just as a 1 does, or a guarded target could become attackable
    // through the rules below.
    if (siege != -1) return siege == 1;
  }
  const int status = Read(context.guildStatus, target);
  // Stands ahead of the duel, buff 98 and war tests, so status 2 or 8 wins over all three.
  if (status == 2 || status == 8) return true;
  if (context.guildWar && target.PKLevel >= kOutlawLevel && NameOf(context, target) == NameOf(context, hero))
    return false;
  // A duel settles the matter alone: a bystander who gets this far is refused even at PK level 6,
  // and the opponent is allowed even while the hero has buff 98.
  if (context.dueling) return Ask(context.duelOpponent, target);
  if (Has(hero, 98)) return false;
  if (context.guildWar) return Read(context.warSide, target) == kOtherSide;
  // A target of PK level 6 or more needs no key held; for a lower level Ctrl serves, except on the
  // hero.
  if (context.ctrlPvpOption || target.PKLevel >= kOutlawLevel || (context.ctrlHeld && !isHero)) return true;
  return context.cursedTempleWorld && !Ask(context.templeProtects, target);
}

}  // namespace attack_permission_detail

using namespace attack_permission_detail;

bool IsAttackableUnder(const AttackRuleContext& context, const world::CHARACTER& hero, const world::CHARACTER* target) {
  if (context.itemOnCursor) return false;
  // The mask 0x0C joins the flags 0x04 and 0x08; either one is enough to refuse.
  if (context.heroHidden && (hero.StatusFlags & 0x0C) != 0) return false;
  if (target == nullptr) return false;
  return CharacterRules(context, hero, *target);
}

// The plain values are read now, while the functions capture nothing and read their state when
// called. A context that is kept would mix old flags with new character data, so gather one for
// each question.
AttackRuleContext GatherAttackRuleContext() {
  AttackRuleContext context;
  IHeroControlServices& services = HeroControlServices();
  world::ISideMatchStates& matches = world::SideMatchStates();
  const int active = world::GetMapManager().WorldActive;
  context.itemOnCursor = services.HoldsItemOnCursor();
  context.razozUdezovWorld = world::GetMapManager().IsChaosCastleWorld(active);
  context.cursedTempleWorld = world::GetMapManager().IsCursedTempleWorld(active);
  context.tradeRestrictedWorld = world::IsPkFieldBattle(active);
  context.commandWindowCommand = services.CommandWindowMode();
  context.altHeld = ui::IsKeyRepeat(static_cast<int>(client::platform::VK_MENU));
  context.ctrlHeld = ui::IsKeyRepeat(static_cast<int>(client::platform::VK_CONTROL));
  context.guildWar = matches.IsGuildWarRunning();
  context.siegeBattle = world::IsSiegeBattleOn();
  context.dueling = matches.IsDueling();
  context.faction = [](const world::CHARACTER& c) { return static_cast<int>(c.GensFamily); };
  // The siege side mark (6..8 and 12) the siege buffs leave on a character.
  context.siegeSide = [](const world::CHARACTER& c) { return static_cast<int>(c.CostumeKind); };
  context.warSide = [](const world::CHARACTER& c) { return static_cast<int>(c.BattleTeam); };
  context.guildStatus = [](const world::CHARACTER& c) { return static_cast<int>(c.GuildRelationship); };
  context.guildName = [](const world::CHARACTER& c) {
    const char* name = world::SideMatchStates().GuildName(c.GuildMarkIndex);
    // A null name has to be replaced, since building a std::string from a null pointer is
    // undefined.
    return std::string(name != nullptr ? name : "");
  };
  context.partyMember = [](const world::CHARACTER& c) { return world::CharacterNeighbours().IsPartyMember(c); };
  // In the temple the hero's party members are on the hero's side.
  context.templeProtects = [](const world::CHARACTER& c) {
    return world::GetCursedTemple().IsPartyMember(world::GetCharacterIndex(&c));
  };
  // The duel's other player: one of its two sides that is not the hero.
  context.duelOpponent = [](const world::CHARACTER& c) {
    world::ISideMatchStates& states = world::SideMatchStates();
    return &c != world::Hero && (states.IsDuelPlayer(c, 0) || states.IsDuelPlayer(c, 1));
  };
  return context;
}

bool CanAttackCharacterAt(int index) {
  const world::CHARACTER* hero = world::Hero;
  const world::CHARACTER* target = world::GetCharacter(index);
  // The rules themselves do not ask whether the target is live, so it is tested here.
  if (hero == nullptr || target == nullptr || !target->IsLive()) return false;
  return IsAttackableUnder(GatherAttackRuleContext(), *hero, target);
}

bool IsAttackableCharacter(const world::CHARACTER& character) {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return false;
  AttackRuleContext context = GatherAttackRuleContext();
  context.heroHidden = false;
  return IsAttackableUnder(context, *hero, &character);
}

// Calls CharacterRules directly instead of IsAttackableUnder, so the hidden-hero rule does not
// apply and the cursor has to be tested here.
int GetAttackableTargetKey(const world::CHARACTER& asking, int index) {
  const world::CHARACTER* target = world::GetCharacter(index);
  // The asking character is matched by address; with no hero set nothing matches and the answer is
  // -1.
  if (&asking != world::Hero || target == nullptr) return -1;
  const AttackRuleContext context = GatherAttackRuleContext();
  if (context.itemOnCursor) return -1;
  if (context.razozUdezovWorld) return target->Key;
  return CharacterRules(context, asking, *target) ? target->Key : -1;
}

}  // namespace qx::game
