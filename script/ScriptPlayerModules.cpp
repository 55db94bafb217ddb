// "package.client.player" and "package.client.party": the hero's records
// and the party list as scripts read them, built fresh on every call.
#include <algorithm>
#include <cstring>
#include <string>

#include "assets/CharacterAttribute.h"
#include "net/SocialState.h"
#include "net/requests/PartyGuildRequests.h"
#include "script/ScriptHeroTables.h"
#include "script/ScriptItemTables.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// strnlen stops at the first zero byte or at the size of the array, so a name that fills the whole
// array without a terminator is still read within its bounds. The sizeof needs hero.name to stay
// an array; on a pointer it would give the pointer's size.
std::string HeroNameText(const assets::CharacterAttribute& hero) {
  return std::string(hero.name, strnlen(hero.name, sizeof(hero.name)));
}

// The same bounded read for a party entry. The leader's name, the party summary and the search by
// name share it, so a name a script got from get_leader_name matches in find_member_by_name.
std::string PartyMemberName(const network::PartyMemberEntry& member) {
  return std::string(member.name, strnlen(member.name, sizeof(member.name)));
}

// The stored count is held to 0..kMaxPartyMembers before it bounds a loop or an index into
// g_PartyMembers. A negative count reads as no party, and one past the limit as a full party.
int PartyCountNow() { return std::clamp<int32_t>(network::g_nPartyCount, 0, network::kMaxPartyMembers); }

// Name, level, reset and gold fall back to empty or zero without a hero record, so this answer is
// what tells a script "no hero" from a real zero.
int PlayerIsLoadedBody(lua_State* L) {
  lua_pushboolean(L, assets::CharacterAttr != nullptr ? 1 : 0);
  return 1;
}

int PlayerAttributeBody(lua_State* L) {
  MakeCharacterAttributeTable(L);
  return 1;
}

int PlayerMachineBody(lua_State* L) {
  MakeCharacterMachineTable(L);
  return 1;
}

int PlayerSkillsBody(lua_State* L) {
  MakeSkillListTable(L, assets::CharacterAttr);
  return 1;
}

// Without a hero the table maker gets a null array together with the full slot count, so the count
// alone does not mean there are slots to read.
int PlayerEquipmentBody(lua_State* L) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  MakeEquipmentTable(L, hero != nullptr ? hero->equipment : nullptr, assets::kHeroEquipmentSlots);
  return 1;
}

int PlayerEquipmentFakeBody(lua_State* L) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  MakeEquipmentTable(L, hero != nullptr ? hero->equipment_fake : nullptr, assets::kHeroFakeEquipmentSlots);
  return 1;
}

int PlayerNameBody(lua_State* L) {
  const std::string name = assets::CharacterAttr != nullptr ? HeroNameText(*assets::CharacterAttr) : std::string();
  lua_pushlstring(L, name.data(), name.size());
  return 1;
}

int PlayerLevelBody(lua_State* L) {
  lua_pushinteger(L, assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0);
  return 1;
}

// The reset goes through uint32_t first, so a stored -1 would reach the script as 4294967295. A
// double holds the whole 32-bit range exactly. It arrives as a Lua float, unlike the level, which
// is pushed as an integer.
int PlayerResetBody(lua_State* L) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  lua_pushnumber(L, hero != nullptr ? static_cast<double>(static_cast<uint32_t>(hero->reset)) : 0.0);
  return 1;
}

// Pushed as a float too; whole amounts stay exact up to 2 to the power 53.
int PlayerGoldBody(lua_State* L) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  lua_pushnumber(L, hero != nullptr ? static_cast<double>(hero->gold) : 0.0);
  return 1;
}

int PlayerSummaryBody(lua_State* L) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  // The null test picks the offline text before the record is touched. The escapes are the UTF-8
  // bytes of an accented i, which keeps the source itself ASCII.
  const std::string text =
      hero == nullptr ? std::string("Jogador offline")
                      : HeroNameText(*hero) + " | N\xC3\xADvel: " + std::to_string(hero->level) +
                            " | Reset: " + std::to_string(static_cast<uint32_t>(hero->reset)) +
                            " | Zen: " + std::to_string(hero->gold);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int PartyTableBody(lua_State* L) {
  MakePartyTable(L);
  return 1;
}

int PartyMembersBody(lua_State* L) {
  MakePartyTable(L);
  // The list is pushed above the party table. Returning 1 hands Lua the top value alone, so the
  // party table below needs no pop.
  lua_getfield(L, -1, "members");
  return 1;
}

int PartyMemberBody(lua_State* L) {
  // The index counts from 0, unlike Lua's own lists: with three members 0, 1 and 2 are valid, and
  // 3 gives an empty table rather than nil. The test for a negative index must come before the
  // cast to size_t, which would turn -1 into a huge index.
  const int32_t index = ArgInt(L, 1, "index");
  if (index < 0 || index >= PartyCountNow()) {
    lua_newtable(L);
    return 1;
  }
  MakePartyMemberTable(L, network::g_PartyMembers[static_cast<size_t>(index)], index);
  return 1;
}

int PartyCountBody(lua_State* L) {
  lua_pushinteger(L, PartyCountNow());
  return 1;
}

int PartyHasPartyBody(lua_State* L) {
  lua_pushboolean(L, PartyCountNow() > 0 ? 1 : 0);
  return 1;
}

// Entry 0 of the list is taken as the leader. The count is tested first, so an entry left in the
// array after the party ended is not reported.
int PartyLeaderNameBody(lua_State* L) {
  const std::string name = PartyCountNow() > 0 ? PartyMemberName(network::g_PartyMembers[0]) : std::string();
  lua_pushlstring(L, name.data(), name.size());
  return 1;
}

// Reads the flag out of a full party table, so it agrees with the "is_leader" field a script sees
// through get_table.
int PartyIsLeaderBody(lua_State* L) {
  MakePartyTable(L);
  lua_getfield(L, -1, "is_leader");
  return 1;
}

// The comparison is exact, byte for byte and with regard to case, and the first match wins. The
// position p passed on is the same zero-based index get_member takes. No match gives an empty
// table, so a script tests for a field and not for nil.
int PartyFindMemberBody(lua_State* L) {
  const std::string wanted = ArgString(L, 1);
  const int count = PartyCountNow();
  for (int p = 0; p < count; ++p) {
    if (PartyMemberName(network::g_PartyMembers[static_cast<size_t>(p)]) != wanted) continue;
    MakePartyMemberTable(L, network::g_PartyMembers[static_cast<size_t>(p)], p);
    return 1;
  }
  lua_newtable(L);
  return 1;
}

int PartyRequestRefreshBody(lua_State* L) {
  network::SendRequestPartyList();
  // True is pushed whatever becomes of the request: it says the send was called, not that a new
  // list is there.
  lua_pushboolean(L, 1);
  return 1;
}

int PartySummaryBody(lua_State* L) {
  const int count = PartyCountNow();
  // The literal is split before "der" because a hex escape takes in all hex digits that follow it:
  // the d and e would otherwise join \xAD.
  const std::string text = count > 0 ? "Membros da party: " + std::to_string(count) + " | L\xC3\xAD" "der: " +
                                           PartyMemberName(network::g_PartyMembers[0])
                                     : std::string("Party inativa");
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

}  // namespace

// The strings here are the names scripts call, so renaming one breaks the scripts that use it.
// Both lambdas capture this and pass it along with each function they set.
void CNewUIScriptWindowManager::RegisterPlayerModules() {
  RegisterModule("package.client.player", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "is_loaded", Guarded<PlayerIsLoadedBody>, this);
    SetManagerFunction(L, table, "get_attribute", Guarded<PlayerAttributeBody>, this);
    // Attribute and machine are each reachable under a short and a long name with one body behind
    // both, so a change to the body shows under both names.
    SetManagerFunction(L, table, "get_character_attribute", Guarded<PlayerAttributeBody>, this);
    SetManagerFunction(L, table, "get_machine", Guarded<PlayerMachineBody>, this);
    SetManagerFunction(L, table, "get_character_machine", Guarded<PlayerMachineBody>, this);
    SetManagerFunction(L, table, "get_skills", Guarded<PlayerSkillsBody>, this);
    SetManagerFunction(L, table, "get_equipment", Guarded<PlayerEquipmentBody>, this);
    SetManagerFunction(L, table, "get_equipment_fake", Guarded<PlayerEquipmentFakeBody>, this);
    SetManagerFunction(L, table, "get_name", Guarded<PlayerNameBody>, this);
    SetManagerFunction(L, table, "get_level", Guarded<PlayerLevelBody>, this);
    SetManagerFunction(L, table, "get_reset", Guarded<PlayerResetBody>, this);
    SetManagerFunction(L, table, "get_gold", Guarded<PlayerGoldBody>, this);
    SetManagerFunction(L, table, "get_summary", Guarded<PlayerSummaryBody>, this);
  });
  RegisterModule("package.client.party", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_table", Guarded<PartyTableBody>, this);
    SetManagerFunction(L, table, "get_members", Guarded<PartyMembersBody>, this);
    SetManagerFunction(L, table, "get_member", Guarded<PartyMemberBody>, this);
    SetManagerFunction(L, table, "count", Guarded<PartyCountBody>, this);
    SetManagerFunction(L, table, "has_party", Guarded<PartyHasPartyBody>, this);
    SetManagerFunction(L, table, "get_leader_name", Guarded<PartyLeaderNameBody>, this);
    SetManagerFunction(L, table, "is_leader", Guarded<PartyIsLeaderBody>, this);
    SetManagerFunction(L, table, "find_member_by_name", Guarded<PartyFindMemberBody>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<PartyRequestRefreshBody>, this);
    SetManagerFunction(L, table, "get_summary", Guarded<PartySummaryBody>, this);
  });
}

}  // namespace qx::script
