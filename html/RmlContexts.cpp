/*
 * Turns a document name into one of the host's contexts in two steps: kRoutes gives a context
 * name, and the position of that name in kContextDefinitions is the index. Index 0 is the main
 * context, which has no slot, so index i belongs to host.slots[i - 1]. GetContextForDocument and
 * ResolveContext both start from this index but treat 0 differently: the first answers host.main,
 * the second a slot.
 */
#include "html/RmlContexts.h"

#include <cstring>

namespace qxrml {

const ContextDefinition kContextDefinitions[kContextSlotCount + 1] = {
    {"main", false},   {"inline", false},  {"shop", false},    {"char", false},   {"hud", false},
    {"inv0", false},   {"inv1", false},    {"inv2", false},    {"inv3", false},   {"inv4", false},
    {"inv5", false},   {"inv6", false},    {"inv7", false},    {"invw", false},   {"bauw", false},
    {"guildw", false}, {"masterw", false}, {"partyw", false},  {"partyl", false}, {"brsurvival", true},
    {"setbonus", true},
};

namespace {

// Both constants are row positions in kContextDefinitions and must follow any reordering of that
// table.
constexpr int kInline = 1;
constexpr int kInv0 = 5;

struct Route {
  const char* document;
  const char* context;
};
constexpr Route kRoutes[] = {
    {"BattleRoyale", "brsurvival"}, {"SetBonus", "setbonus"}, {"VipBuffTip", "setbonus"},
    {"Experience262", "setbonus"},  {"Warp262", "setbonus"},  {"CashShop", "shop"},
    {"AdvancedStats", "char"},      {"CharInfo", "char"},     {"QuestTracker", "hud"},
    {"InvWin", "invw"},             {"BauWin", "bauw"},       {"GuildWin", "guildw"},
    {"MasterWin", "masterw"},       {"PartyWin", "partyw"},   {"PartyList", "partyl"},
    {"Chat", "inline"},
};

int IndexOfContext(const char* context) {
  for (int i = 0; i <= kContextSlotCount; ++i) {
    if (std::strcmp(kContextDefinitions[i].name, context) == 0) return i;
  }
  // A route that names a context absent from the table ends up in main.
  return 0;
}

}  // namespace

int ContextIndexForDocument(const char* name) {
  if (name == nullptr) return 0;
  for (const Route& route : kRoutes) {
    if (std::strcmp(route.document, name) == 0) return IndexOfContext(route.context);
  }
  // InvGrid3 gives 5 + 3 = 8, the row of inv3. InvGrid9 or InvGrid12 has the prefix but not a
  // single digit from 0 to 7, so it goes to inline.
  if (std::strncmp(name, "InvGrid", 7) == 0) {
    const char digit = name[7];
    if (digit >= '0' && digit <= '7' && name[8] == '\0') return kInv0 + (digit - '0');
    return kInline;
  }
  return 0;
}

qx::rml::Context* GetContextForDocument(const char* name) {
  HostState& host = GetHostState();
  if (!host.active) return nullptr;
  const int index = ContextIndexForDocument(name);
  if (index == 0) return host.main;
  qx::rml::Context* context = host.slots[static_cast<size_t>(index - 1)].context;
  return context != nullptr ? context : host.main;
}

ContextSlot& ResolveContext(const char* name) {
  HostState& host = GetHostState();
  const int index = ContextIndexForDocument(name);
  // Index 0 needs its own case, because 0 - 1 cast to size_t would be far outside the slots.
  return host.slots[static_cast<size_t>(index == 0 ? kInline - 1 : index - 1)];
}

}  // namespace qxrml
