// Whether the hero may attack a character: the rules of the worlds with
// their own fights, the trade-restricted worlds, guilds and their wars, the
// castle siege's sides, duels, the PK level and the buffs that protect. The
// rules read one context of the world's state, so a table of cases can set
// it; the hero control gathers the live one each time it asks.
#pragma once

#include <functional>
#include <string>

namespace qx::world {
class CHARACTER;
}

namespace qx::game {

struct AttackRuleContext {
  bool itemOnCursor = false;
  bool heroHidden = false;       // the hero's hidden state (its flags 0x04 / 0x08 hold then)
  bool razozUdezovWorld = false;  // everyone but the hero is a target
  bool tradeRestrictedWorld = false;
  bool cursedTempleWorld = false;
  int commandWindowCommand = -1;
  bool altHeld = false;
  bool ctrlHeld = false;
  bool ctrlPvpOption = false;
  bool guildWar = false;
  bool warMonster = false;  // a guild war made the monsters fair game
  bool siegeBattle = false;
  bool dueling = false;
  // A character's faction, war side (2 the other side of the war), guild
  // status (1, 2, 4, 8), siege side (6..11 and 12..13) and guild name.
  std::function<int(const world::CHARACTER&)> faction;
  std::function<int(const world::CHARACTER&)> warSide;
  std::function<int(const world::CHARACTER&)> guildStatus;
  std::function<int(const world::CHARACTER&)> siegeSide;
  std::function<std::string(const world::CHARACTER&)> guildName;
  std::function<bool(const world::CHARACTER&)> partyMember;
  std::function<bool(const world::CHARACTER&)> duelOpponent;
  // The temple's side test keeps the character from the hero.
  std::function<bool(const world::CHARACTER&)> templeProtects;
};

// The rules for the hero against a target (null: no target).
bool IsAttackableUnder(const AttackRuleContext& context, const world::CHARACTER& hero, const world::CHARACTER* target);

// The live context: the cursor, keys, options, world, wars, siege and duel.
AttackRuleContext GatherAttackRuleContext();

// The hero against the character of the pool index.
bool CanAttackCharacterAt(int index);
// The same rules for any character, without the hidden-hero rule.
bool IsAttackableCharacter(const world::CHARACTER& character);
// The character's key when the hero may attack it, else -1 (also -1 for a
// character other than the hero asking).
int GetAttackableTargetKey(const world::CHARACTER& asking, int index);

}  // namespace qx::game
