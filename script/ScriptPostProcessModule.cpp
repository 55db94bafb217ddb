// "package.systems.postprocess": the post-processing settings as a script
// window edits them, through the settings provider's edit (every change
// previewed at once, then saved to the settings file or cancelled). Beside
// the editable values the table carries "EffectPreset", the preset the
// settings file names, which a script's preset box shows and sets.
#include <cctype>
#include <cmath>
#include <string>

#include "framework/providers/PostProcessConfig.h"
#include "framework/providers/SFDataPostProcess.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptTableFields.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

using fields::PutBool;
using fields::PutInteger;
using fields::PutNumber;

namespace {

using PostProcessRecord = framework::PostProcessSettings;

constexpr const char* kPostProcessSwitchNames[] = {
    "PostProcessEnable", "BloomEnable", "ToneMappingEnable", "GammaCorrectEnable",
    "SceneLinearizeEnable", "SSAOEnable", "SharpenEnable", "ColorGradeEnable",
};
constexpr const char* kPostProcessRealNames[] = {
    "BloomThreshold", "BloomIntensity", "BloomRadius", "Gamma", "ToneMappingIntensity", "SharpenIntensity",
    "Exposure", "Contrast", "Saturation", "Temperature", "ShadowLift", "HighlightCompress",
    "ContactShadowIntensity", "VignetteIntensity", "SSAORadius", "SSAOIntensity", "SSAOBias",
};

framework::SFDataPostProcess& PostProcessEdit() { return framework::SFDataPostProcess::Instance(); }

// The settings table of the editing record.
int ReturnPostProcessSettings(lua_State* L) {
  framework::SFDataPostProcess& edit = PostProcessEdit();
  PostProcessRecord record = edit.GetEditedSettings();
  lua_createtable(L, 0, 30);
  for (const char* name : kPostProcessSwitchNames) PutBool(L, name, *framework::PostProcessSwitchNamed(record, name));
  PutInteger(L, "PostProcessDebugMode", record.PostProcessDebugMode);
  PutInteger(L, "DebugMode", record.PostProcessDebugMode);
  for (const char* name : kPostProcessRealNames) PutNumber(L, name, *framework::PostProcessParameterNamed(record, name));
  PutInteger(L, "EffectPreset", record.EffectPreset);
  PutBool(L, "dirty", edit.IsDirty());
  PutNumber(L, "data_version", static_cast<double>(edit.GetVersion()));
  return 1;
}

int PostProcessReturnBool(lua_State* L, bool value) {
  lua_pushboolean(L, value ? 1 : 0);
  return 1;
}

// A debug mode from a script number: the fraction cut toward zero; NaN and
// infinities refused. Numbers far past 0..3 end at its ends all the same.
bool PostProcessSetDebugNumber(const std::string& name, double value) {
  if (!std::isfinite(value)) return false;
  const double cut = std::trunc(value);
  const int mode = cut < -16.0 ? -16 : (cut > 16.0 ? 16 : static_cast<int>(cut));
  return PostProcessEdit().SetDebugMode(name, mode);
}

bool PostProcessIsDebugName(const std::string& name) {
  PostProcessRecord scratch;
  return framework::PostProcessDebugModeNamed(scratch, name) != nullptr;
}

// "EffectPreset", compared without regard to case as the other names are.
bool PostProcessIsPresetName(const std::string& name) {
  static constexpr char kName[] = "effectpreset";
  if (name.size() != sizeof(kName) - 1) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != kName[i]) return false;
  return true;
}

// A preset index from a script number: the fraction cut toward zero; NaN,
// infinities and numbers outside -1..4 refused.
bool PostProcessSetPresetNumber(double value) {
  if (!std::isfinite(value)) return false;
  const double cut = std::trunc(value);
  if (cut < -1.0 || cut > 4.0) return false;
  return PostProcessEdit().SetPreset(static_cast<int>(cut));
}

// One value by its Lua type: a boolean sets a switch, a number the debug
// mode or a real; anything else (strings included) is refused.
bool SetPostProcessValue(lua_State* L, const std::string& name, int value) {
  switch (lua_type(L, value)) {
    case LUA_TBOOLEAN:
      return PostProcessEdit().SetSwitch(name, lua_toboolean(L, value) != 0);
    case LUA_TNUMBER:
      if (PostProcessIsPresetName(name)) return PostProcessSetPresetNumber(lua_tonumber(L, value));
      if (PostProcessIsDebugName(name)) {
        if (lua_isinteger(L, value)) return PostProcessSetDebugNumber(name, static_cast<double>(lua_tointeger(L, value)));
        return PostProcessSetDebugNumber(name, lua_tonumber(L, value));
      }
      return PostProcessEdit().SetParameter(name, static_cast<float>(lua_tonumber(L, value)));
    default:
      return false;
  }
}

int PostProcessBeginEditBody(lua_State* L) {
  PostProcessEdit().Reload();
  return ReturnPostProcessSettings(L);
}

int PostProcessGetSettingsBody(lua_State* L) { return ReturnPostProcessSettings(L); }

int PostProcessSetBoolBody(lua_State* L) {
  return PostProcessReturnBool(L, PostProcessEdit().SetSwitch(ArgString(L, 1), ArgBool(L, 2)));
}

int PostProcessSetIntBody(lua_State* L) {
  const std::string name = ArgString(L, 1);
  if (lua_type(L, 2) == LUA_TNUMBER && !lua_isinteger(L, 2) && !std::isfinite(lua_tonumber(L, 2)))
    return PostProcessReturnBool(L, false);
  if (PostProcessIsPresetName(name)) {
    if (lua_type(L, 2) != LUA_TNUMBER) return PostProcessReturnBool(L, false);
    return PostProcessReturnBool(L, PostProcessSetPresetNumber(lua_tonumber(L, 2)));
  }
  return PostProcessReturnBool(L, PostProcessEdit().SetDebugMode(name, ArgInt(L, 2, "value")));
}

int PostProcessSetFloatBody(lua_State* L) {
  int isNumber = 0;
  const double value = lua_tonumberx(L, 2, &isNumber);
  if (isNumber == 0) return PostProcessReturnBool(L, false);
  return PostProcessReturnBool(L, PostProcessEdit().SetParameter(ArgString(L, 1), static_cast<float>(value)));
}

int PostProcessSetValueBody(lua_State* L) { return PostProcessReturnBool(L, SetPostProcessValue(L, ArgString(L, 1), 2)); }

int PostProcessSetManyBody(lua_State* L) {
  if (!lua_istable(L, 1)) return PostProcessReturnBool(L, false);
  bool all = true;
  lua_pushnil(L);
  while (lua_next(L, 1) != 0) {
    // The key is read in place (no conversion), so the traversal stays valid.
    if (lua_type(L, -2) == LUA_TSTRING) {
      size_t length = 0;
      const char* key = lua_tolstring(L, -2, &length);
      if (!SetPostProcessValue(L, std::string(key, length), lua_gettop(L))) all = false;
    }
    lua_pop(L, 1);
  }
  return PostProcessReturnBool(L, all);
}

int PostProcessSaveBody(lua_State* L) { return PostProcessReturnBool(L, PostProcessEdit().Save()); }

int PostProcessCancelBody(lua_State* L) {
  PostProcessEdit().Revert();
  return PostProcessReturnBool(L, true);
}

int PostProcessIsDirtyBody(lua_State* L) { return PostProcessReturnBool(L, PostProcessEdit().IsDirty()); }

int PostProcessGetDataVersionBody(lua_State* L) {
  lua_pushnumber(L, static_cast<lua_Number>(PostProcessEdit().GetVersion()));
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::RegisterPostProcessModule() {
  RegisterModule("package.systems.postprocess", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "begin_edit", Guarded<PostProcessBeginEditBody>, this);
    SetManagerFunction(L, table, "get_settings", Guarded<PostProcessGetSettingsBody>, this);
    SetManagerFunction(L, table, "get_values", Guarded<PostProcessGetSettingsBody>, this);
    SetManagerFunction(L, table, "set_bool", Guarded<PostProcessSetBoolBody>, this);
    SetManagerFunction(L, table, "set_int", Guarded<PostProcessSetIntBody>, this);
    SetManagerFunction(L, table, "set_float", Guarded<PostProcessSetFloatBody>, this);
    SetManagerFunction(L, table, "set_value", Guarded<PostProcessSetValueBody>, this);
    SetManagerFunction(L, table, "set_many", Guarded<PostProcessSetManyBody>, this);
    SetManagerFunction(L, table, "save", Guarded<PostProcessSaveBody>, this);
    SetManagerFunction(L, table, "cancel", Guarded<PostProcessCancelBody>, this);
    SetManagerFunction(L, table, "reload", Guarded<PostProcessBeginEditBody>, this);
    SetManagerFunction(L, table, "is_dirty", Guarded<PostProcessIsDirtyBody>, this);
    SetManagerFunction(L, table, "get_data_version", Guarded<PostProcessGetDataVersionBody>, this);
  });
}

}  // namespace qx::script
