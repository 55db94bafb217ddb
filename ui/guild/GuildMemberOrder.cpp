/*
 * Sorts the indices of the guild member table by position, then online before offline, then by
 * name.
 */
#include "ui/guild/GuildMemberOrder.h"

#include <algorithm>
#include <strings.h>

#include "net/SocialState.h"
#include "ui/guild/GuildManagerState.h"

namespace qx::ui::guild {

namespace {

// Smaller comes first; any other value sorts after the three named positions.
int GuildPositionRank(uint8_t position) {
  switch (position) {
    case kGuildPositionMaster: return 0;
    case kGuildPositionAssistant: return 1;
    case kGuildPositionBattleMaster: return 2;
    default: return 3;
  }
}

bool GuildMemberComesFirst(int a, int b) {
  const network::GuildMemberEntry& ma = network::g_GuildMembers[static_cast<size_t>(a)];
  const network::GuildMemberEntry& mb = network::g_GuildMembers[static_cast<size_t>(b)];
  const int ra = GuildPositionRank(ma.status), rb = GuildPositionRank(mb.status);
  if (ra != rb) return ra < rb;
  const bool offA = ma.server == kGuildMemberOffline, offB = mb.server == kGuildMemberOffline;
  // Exactly one of the two is offline here, so a comes first if it is the one online.
  if (offA != offB) return !offA;
  // Case is ignored; the bound covers a name that fills its field.
  return strncasecmp(ma.name, mb.name, sizeof(ma.name)) < 0;
}

}  // namespace

std::vector<int> BuildGuildMemberOrder() {
  // Holds indices, not members, so the order is stale once the table changes.
  std::vector<int> order(static_cast<size_t>(GuildMemberCount()));
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), GuildMemberComesFirst);
  return order;
}

}  // namespace qx::ui::guild
