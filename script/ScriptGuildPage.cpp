// The guild page: the hero's guild under "guild.", its identity, members,
// unions and notices, republished when the guild provider's version moves,
// and the member count with its limit whenever that text changes.
#include <string>
#include <vector>

#include "framework/providers/SFDataGuildInfo.h"
#include "script/ScriptDataPages.h"
#include "script/ScriptTableFields.h"
#include "script/ScriptWindowManager.h"
#include "ui/social/GuildActions.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutNumber;
using fields::PutText;

namespace {

constexpr const char* kGuildDefaultTitle = "Guild";
// The server index that marks a member as offline.
constexpr int32_t kGuildMemberOffline = 255;

constexpr PageColumn kGuildColumns[] = {
    {"name", "Nome", 110, "left"},
    {"role", "Cargo", 80, "center"},
    {"server", "Srv", 45, "center"},
};

// Matches whole values and not single bits, so 192, which is 128 and 64 together, reads as
// "Membro" like every other unlisted status.
const char* GuildRoleText(int32_t status) {
  switch (status) {
    case 128: return "Master";
    case 64: return "Sub Master";
    case 32: return "Battle Master";
    default: return "Membro";
  }
}

// The bytes as integers 0..255 at 1, 2, 3...
void PushGuildMarkBytes(lua_State* L, const std::vector<uint8_t>& mark) {
  lua_createtable(L, static_cast<int>(mark.size()), 0);
  for (size_t i = 0; i < mark.size(); ++i) {
    lua_pushinteger(L, mark[i]);
    lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
  }
}

// Leaves one new table on the stack. The mark is a table of its own, built on top and then taken
// in as a field.
void PushGuildInfo(lua_State* L, const framework::SFDataGuildInfo& guild) {
  lua_createtable(L, 0, 11);
  PutBool(L, "has_guild", guild.HasGuild());
  PutInteger(L, "guild_status", guild.GetGuildStatus());
  PutInteger(L, "guild_type", guild.GetGuildType());
  PutInteger(L, "guild_relationship", guild.GetGuildRelationship());
  PutInteger(L, "guild_mark_index", guild.GetGuildMarkIndex());
  PutInteger(L, "guild_key", guild.GetGuildKey());
  PutText(L, "guild_name", guild.GetGuildName());
  PutText(L, "union_name", guild.GetUnionName());
  PutText(L, "rival_guild_name", guild.GetRivalGuildName());
  // Read as unsigned, so that a score with its top bit set does not turn negative: -1 would appear
  // as 4294967295. The summary text uses the same cast, and the two must agree.
  PutNumber(L, "total_score", static_cast<uint32_t>(guild.GetTotalScore()));
  PushGuildMarkBytes(L, guild.GetMark());
  lua_setfield(L, -2, "mark");
}

void PushGuildMembers(lua_State* L, const std::vector<framework::GuildMemberRow>& members) {
  lua_createtable(L, static_cast<int>(members.size()), 0);
  lua_Integer position = 0;
  for (const framework::GuildMemberRow& member : members) {
    // An offline member shows "-" as the server text, but "server_index" keeps the raw 255 for
    // scripts that test it.
    const bool online = member.server_index != kGuildMemberOffline;
    lua_createtable(L, 0, 7);
    PutText(L, "name", member.name);
    PutInteger(L, "number", member.number);
    PutText(L, "server", online ? std::to_string(member.server_index) : std::string("-"));
    PutInteger(L, "server_index", member.server_index);
    PutInteger(L, "guild_status", member.guild_status);
    PutBool(L, "online", online);
    PutText(L, "role", GuildRoleText(member.guild_status));
    lua_rawseti(L, -2, ++position);
  }
}

// Each union carries its own copy of the mark bytes, built anew for this row.
void PushGuildUnions(lua_State* L, const std::vector<framework::GuildUnionRow>& unions) {
  lua_createtable(L, static_cast<int>(unions.size()), 0);
  lua_Integer position = 0;
  for (const framework::GuildUnionRow& row : unions) {
    lua_createtable(L, 0, 3);
    PutText(L, "name", row.name);
    PutInteger(L, "member_count", row.member_count);
    PushGuildMarkBytes(L, row.mark);
    lua_setfield(L, -2, "mark");
    lua_rawseti(L, -2, ++position);
  }
}

void PushGuildNotices(lua_State* L, const std::vector<std::string>& notices) {
  lua_createtable(L, static_cast<int>(notices.size()), 0);
  for (size_t i = 0; i < notices.size(); ++i) {
    lua_createtable(L, 0, 2);
    // This index counts from 0 while the position in the list counts from 1: the first notice has
    // index 0 and sits at 1.
    PutInteger(L, "index", static_cast<lua_Integer>(i));
    PutText(L, "text", notices[i]);
    lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
  }
}

}  // namespace

// Publishes on two separate triggers, the member limit text and the provider's version. The
// refresh from the hero comes first, since both are read from the provider after it. Without a
// store it does nothing, not even the refresh.
void CNewUIScriptWindowManager::UpdateGuildPage() {
  if (dataStore_.Empty()) return;
  framework::SFDataGuildInfo& guild = framework::SFDataGuildInfo::Instance();
  guild.RefreshFromHero();
  // Without a guild the text is empty, which also clears an earlier one from the store.
  const std::string limit =
      guild.HasGuild() ? ui::social::FormatGuildMemberCount(static_cast<int>(guild.GetMembers().size())) : std::string();
  // Compared as text and ahead of the version test, because the limit in it can change while the
  // guild data stays the same.
  if (limit != guildLimitText_) {
    guildLimitText_ = limit;
    SetDataString("guild.member_limit", limit);
  }
  if (static_cast<int64_t>(guild.GetVersion()) == guildVersion_) return;
  guildVersion_ = guild.GetVersion();
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  // A title that a script has stored is kept; the default fills in only when there is none.
  KeepScriptTitle("guild.title", kGuildDefaultTitle);
  SetDataBool("guild.has_guild", guild.HasGuild());
  SetDataString("guild.summary",
                guild.HasGuild()
                    ? guild.GetGuildName() + " | Membros: " + std::to_string(guild.GetMembers().size()) +
                          " | Uni\xC3\xB5" "es: " + std::to_string(guild.GetUnions().size()) +
                          " | Pontos: " + std::to_string(static_cast<uint32_t>(guild.GetTotalScore()))
                    : std::string("Nenhuma guild ativa."));
  // Each table stays on the stack after it is stored, and its position is remembered, so that
  // guild.table can take the same tables again without building them twice.
  PushGuildInfo(L, guild);
  const int info = lua_gettop(L);
  SetData("guild.info", info);
  PushPageColumns(L, kGuildColumns);
  const int columns = lua_gettop(L);
  PushGuildMembers(L, guild.GetMembers());
  const int members = lua_gettop(L);
  SetData("guild.members", members);
  PushGuildUnions(L, guild.GetUnions());
  const int unions = lua_gettop(L);
  SetData("guild.unions", unions);
  PushGuildNotices(L, guild.GetNotices());
  const int notices = lua_gettop(L);
  SetData("guild.notices", notices);
  lua_createtable(L, 0, 5);
  // The positions are absolute, so the pushes inside the loop do not shift them. Only the first
  // pair names its type; the others follow it.
  for (const auto& [field, index] :
       {std::pair{"columns", columns}, {"rows", members}, {"info", info}, {"unions", unions}, {"notices", notices}}) {
    lua_pushvalue(L, index);
    lua_setfield(L, -2, field);
  }
  SetData("guild.table", -1);
  // Removes the tables together; the store keeps them alive from here on.
  lua_settop(L, top);
}

}  // namespace qx::script
