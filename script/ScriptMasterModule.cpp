// "package.systems.master": the hero's master level as a header, and the
// master skill trees drawn into a script window's own rectangle with the
// hovered node's tooltip. Nothing is read from the data store: the header
// comes from the master level state, the drawing from the tree's script
// view, and both only while the master skill tree window exists.
#include <cmath>
#include <cstdio>
#include <string>

#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/MasterSkillTree.h"
#include "ui/hud/MasterSkillTreeScriptView.h"
#include "ui/hud/MasterSkillTreeWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::script {

namespace {

bool MasterWindowExists() {
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  return system != nullptr && system->GetWindow(ui::hud::kMasterSkillTreeWindowId) != nullptr;
}

double MasterNumberArgument(lua_State* L, int index) {
  const double value = lua_tonumberx(L, index, nullptr);
  return std::isfinite(value) ? value : 0.0;  // NaN and infinities draw nothing
}

void PushMasterText(lua_State* L, const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }

void PutMasterText(lua_State* L, const char* key, const std::string& text) {
  PushMasterText(L, text);
  lua_setfield(L, -2, key);
}

int MasterIsMasterBody(lua_State* L) {
  lua_pushboolean(L, world::Hero != nullptr && world::Hero->IsHighEvolution() ? 1 : 0);
  return 1;
}

// The experience within the master level, in hundredths of a per cent; the
// full bar when the next level's experience is unknown or the span is empty.
std::string MasterExperienceText(const ui::hud::MasterLevelReading& m) {
  const double span = static_cast<double>(m.nextExperience) - static_cast<double>(m.levelStart);
  if (m.nextExperience == 0 || !(span > 0.0)) return "EXP: 100.00%";
  char text[64] = {};
  const double percent = (static_cast<double>(m.experience) - static_cast<double>(m.levelStart)) / span * 100.0;
  std::snprintf(text, sizeof(text), "EXP: %.2f%%", percent);
  return text;
}

int MasterHeaderBody(lua_State* L) {
  const ui::hud::MasterLevelReading m = ui::hud::ReadMasterLevel();
  lua_createtable(L, 0, 4);
  PutMasterText(L, "class_name", MasterWindowExists() ? ui::hud::GetMasterSkillScriptView().GetClassTitle() : "");
  PutMasterText(L, "level_text", "Master Level " + std::to_string(static_cast<int16_t>(m.level)));
  PutMasterText(L, "points_text", "Pontos livres: " + std::to_string(static_cast<int16_t>(m.freePoints)));
  PutMasterText(L, "exp_text", MasterExperienceText(m));
  return 1;
}

int MasterCategoryTitleBody(lua_State* L) {
  const int32_t category = ArgInt(L, 1, "category");
  PushMasterText(L, MasterWindowExists() ? ui::hud::GetMasterSkillScriptView().GetCategoryTitle(category) : "");
  return 1;
}

int MasterRenderTreeBody(lua_State* L) {
  if (MasterWindowExists()) {
    ui::hud::GetMasterSkillScriptView().RenderScriptTree(
        ArgInt(L, 1, "category"), static_cast<float>(MasterNumberArgument(L, 2)), static_cast<float>(MasterNumberArgument(L, 3)),
        static_cast<float>(MasterNumberArgument(L, 4)), static_cast<float>(MasterNumberArgument(L, 5)));
  }
  lua_pushboolean(L, 1);
  return 1;
}

int MasterRenderTooltipBody(lua_State* L) {
  if (MasterWindowExists()) ui::hud::GetMasterSkillScriptView().RenderScriptTooltip();
  lua_pushboolean(L, 1);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterMasterModule() {
  RegisterModule("package.systems.master", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "is_master", Guarded<MasterIsMasterBody>, this);
    SetManagerFunction(L, table, "get_header", Guarded<MasterHeaderBody>, this);
    SetManagerFunction(L, table, "category_title", Guarded<MasterCategoryTitleBody>, this);
    SetManagerFunction(L, table, "render_tree", Guarded<MasterRenderTreeBody>, this);
    SetManagerFunction(L, table, "render_tooltip", Guarded<MasterRenderTooltipBody>, this);
  });
}

}  // namespace qx::script
