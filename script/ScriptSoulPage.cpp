// The soul points page: the hero's free, used and total points and one row
// per node of the four trees under "soul.", republished when the state's
// version moves.
#include <algorithm>
#include <string>

#include "script/ScriptDataPages.h"
#include "script/ScriptSoulPointsSource.h"
#include "script/ScriptTableFields.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutText;

namespace {

// Publishes the soul point state through a registered pair of functions, one giving a version and
// one filling a view. The pair sits in a single static slot, built on first use, so it can be
// registered at any point of the start-up. Each update asks for the version first and reads the
// whole state just when that number differs from the last published one. The view then becomes
// summary texts, the free points and one Lua row per node.
SoulPointsSource& SoulSourceSlot() {
  static SoulPointsSource source;
  return source;
}

// Tied to the three entries of costs and effectValues in SoulPointsNodeView and to the literal
// "/3" in the level text; they have to change together.
constexpr int kSoulMaxLevel = 3;
constexpr const char* kSoulTreeNames[] = {"Attack", "Defense", "Support", "Misc"};
constexpr PageColumn kSoulColumns[] = {
    {"tree", "\xC3\x81rvore", 58, "center"},   {"name", "Habilidade", 118, "left"},
    {"level_text", "N\xC3\xADvel", 40, "center"}, {"current", "Atual", 62, "center"},
    {"next", "Pr\xC3\xB3ximo", 62, "center"},   {"cost_text", "Custo", 56, "center"},
};

// With value 5, kind 16 gives "-5%", kinds 1 and 5 give "+5", and other kinds give "+5%".
std::string SoulEffectText(int32_t kind, int64_t value) {
  if (kind == 16) return "-" + std::to_string(value) + "%";
  return "+" + std::to_string(value) + (kind == 1 || kind == 5 ? "" : "%");
}

void PushSoulRow(lua_State* L, const SoulPointsNodeView& node, int64_t freePoints) {
  // The clamp keeps the array indexes below in range. Level 1 shows effectValues[0] as current,
  // effectValues[1] as next and costs[1] as the price; level 3 has no next entry, so atMaximum is
  // tested before indexing.
  const int level = std::clamp(node.level, 0, kSoulMaxLevel);
  const bool atMaximum = level == kSoulMaxLevel;
  const int64_t nextCost = atMaximum ? 0 : node.costs[level];
  lua_createtable(L, 0, 10);
  PutInteger(L, "index", node.index);
  // The unsigned cast keeps a negative tree inside the four names: -1 wraps to 4294967295, whose
  // remainder is 3.
  PutText(L, "tree", kSoulTreeNames[static_cast<uint32_t>(node.tree) % 4]);
  PutText(L, "name", node.name);
  PutInteger(L, "level", level);
  PutText(L, "level_text", std::to_string(level) + "/3");
  PutText(L, "current", level == 0 ? std::string("-") : SoulEffectText(node.effectKind, node.effectValues[level - 1]));
  PutText(L, "next", atMaximum ? std::string("m\xC3\xA1ximo") : SoulEffectText(node.effectKind, node.effectValues[level]));
  PutInteger(L, "next_cost", nextCost);
  PutText(L, "cost_text", atMaximum ? std::string("-") : std::to_string(nextCost));
  // The maximum needs its own test, because its cost of 0 would otherwise always look affordable.
  PutBool(L, "can_learn", !atMaximum && freePoints >= nextCost);
}

}  // namespace

void SetSoulPointsSource(SoulPointsSource source) {
  // A half-filled source is replaced by an empty one, so the page can test version alone and still
  // call read.
  if (source.version == nullptr || source.read == nullptr) source = SoulPointsSource{};
  SoulSourceSlot() = source;
}

const SoulPointsSource& GetSoulPointsSource() { return SoulSourceSlot(); }

void CNewUIScriptWindowManager::UpdateSoulPage() {
  if (dataStore_.Empty()) return;
  const SoulPointsSource& source = GetSoulPointsSource();
  if (source.version == nullptr) return;
  const uint32_t version = source.version();
  if (static_cast<int64_t>(version) == soulVersion_) return;
  soulVersion_ = version;
  SoulPointsView soul;
  source.read(soul);
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  SetDataString("soul.summary", "Pontos livres: " + std::to_string(soul.free) + "   |   Usados: " +
                                    std::to_string(soul.used) + "   |   Total: " + std::to_string(soul.total));
  SetDataInteger("soul.free", soul.free);
  SetDataString("soul.reset_text", "Redistribuir custa " + std::to_string(soul.resetCost) +
                                       " Zen. Ganhe 5 pontos por reset e 75 por Grand Reset.");
  PushPageColumns(L, kSoulColumns);
  const int columns = lua_gettop(L);
  lua_createtable(L, static_cast<int>(soul.nodes.size()), 0);
  const int rows = lua_gettop(L);
  lua_Integer position = 0;
  for (const SoulPointsNodeView& node : soul.nodes) {
    PushSoulRow(L, node, soul.free);
    // Stores the row at the next position, counted from 1, and pops it.
    lua_rawseti(L, rows, ++position);
  }
  lua_createtable(L, 0, 2);
  lua_pushvalue(L, columns);
  lua_setfield(L, -2, "columns");
  lua_pushvalue(L, rows);
  lua_setfield(L, -2, "rows");
  SetData("soul.table", -1);
  SetData("soul.rows", rows);
  lua_settop(L, top);
}

}  // namespace qx::script
