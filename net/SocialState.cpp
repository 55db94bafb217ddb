/*
 * Holds the shared party, guild and war values, and a callback that runs when the war state is
 * reset.
 */
#include "net/SocialState.h"

namespace qx::network {

std::array<PartyMemberEntry, kMaxPartyMembers> g_PartyMembers{};
int32_t g_nPartyCount = 0;
int32_t g_nPartyRequesterKey = 0;
int32_t g_nGuildRequesterKey = 0;
int32_t g_nGuildMemberCount = 0;
int32_t g_nGuildScore = 0;
std::array<GuildMemberEntry, kMaxGuildMembers> g_GuildMembers{};
uint8_t g_byWarTeam = 0;
int32_t g_nWarScoreOwn = 0;
int32_t g_nWarScoreEnemy = 0;

namespace {
RelationMarkRefresher g_refresher = nullptr;
}  // namespace

void ClearPartyState() {
  // The entries keep their old contents; only the count makes them invalid.
  g_nPartyCount = 0;
  g_nPartyRequesterKey = 0;
}

GuildWarState& GetGuildWarState() {
  static GuildWarState state;
  return state;
}

void SetRelationMarkRefresher(RelationMarkRefresher refresher) { g_refresher = refresher; }

void ResetGuildWarState() {
  // Cleared before the refresher runs, so that marks are recomputed without a war.
  GetGuildWarState() = GuildWarState{};
  if (g_refresher != nullptr) g_refresher();
}

}  // namespace qx::network
