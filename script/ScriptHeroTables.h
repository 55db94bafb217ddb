// The hero's records as scripts read them: the attribute table (statistics,
// bars, points and skills), the machine table (money, account, combat
// values and both equipment lists), the skill list and the party, built
// fresh on every call; and the number helpers the player page shares.
#pragma once

#include <string>

#include "script/LuaState.h"

namespace qx::assets {
struct CharacterAttribute;
}
namespace qx::network {
struct PartyMemberEntry;
}

namespace qx::script {

// Pushes the hero's attribute table; only "valid" = false without a hero record.
void MakeCharacterAttributeTable(lua_State* L);
// Pushes the hero's money, account and combat table; only "valid" = false
// without a hero record. Unsigned 64-bit amounts are always floats.
void MakeCharacterMachineTable(lua_State* L);
// Pushes the occupied skill slots as a dense list; empty for a null record.
void MakeSkillListTable(lua_State* L, const assets::CharacterAttribute* hero);
// Pushes the party summary with its members.
void MakePartyTable(lua_State* L);
// Pushes one member's table; position is 0..9 (0 is the leader).
void MakePartyMemberTable(lua_State* L, const network::PartyMemberEntry& member, int position);

// Both values truncated toward zero and joined by "/": 120.9 and 350 give
// "120/350". Values past the 64-bit range saturate; NaN reads 0.
std::string FormatCurrentMax(double current, double maximum);
// value × 100 ÷ maximum, not clamped; 0 when maximum ≤ 0.
double PercentOf(double value, double maximum);
// value ÷ maximum clamped to 0..1; 0 when maximum ≤ 0.
double RatioOf(double value, double maximum);

}  // namespace qx::script
