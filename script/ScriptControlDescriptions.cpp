#include "script/ScriptControlDescriptions.h"

#include <memory>
#include <string>

#include "app/UiFonts.h"
#include "assets/BitmapIdsTextures.h"
#include "script/DescriptorReaders.h"
#include "script/LuaState.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

uint32_t ColourOf(lua_State* L, int description, const char* key, uint32_t fallback) {
  if (!PushDescriptorField(L, description, key)) return fallback;
  const uint32_t colour = lua_isnil(L, -1) ? fallback : ReadColor(L, -1, fallback);
  lua_pop(L, 1);
  return colour;
}

const client::UiFont* FontOf(const std::string& name) {
  return ScriptUiFont(name);
}

void ReadLabelKeys(lua_State* L, int description, framework::SFControlLabel& label) {
  label.SetText(GetStringField(L, description, "text", ""));
  label.SetTextColor(ColourOf(L, description, "text_color", 0xFFFFFFFFu));
  label.SetBackgroundColor(ColourOf(L, description, "background_color", 0));
  label.SetAlignment(ParseTextAlign(GetStringField(L, description, "align", "left")));
  label.SetFont(FontOf(GetStringField(L, description, "font", "normal")));
  label.SetDisabledTextColor(ColourOf(L, description, "disabled_text_color", 0xFF808080u));
  label.SetDisabledBackgroundColor(ColourOf(L, description, "disabled_background_color", 0));
  label.SetEnabled(GetBoolField(L, description, "enabled", true));
}

}  // namespace

framework::SFControl* AddDescribedControl(CNewUIScriptWindowManager& manager, SFLuaWindow& window,
                                          ScriptControlKind kind, int description) {
  lua_State* L = manager.Lua();
  description = lua_absindex(L, description);
  const std::string id = GetStringField(L, description, "id", "");
  const int x = GetIntField(L, description, "x", 0);
  const int y = GetIntField(L, description, "y", 0);
  CNewUIScriptWindowManager* owner = &manager;
  switch (kind) {
    case ScriptControlKind::kButton: {
      std::shared_ptr<LuaRef> onClick = CallableField(L, description, "on_click");
      std::function<void()> click;
      if (onClick)
        click = [owner, onClick] {
          lua_State* S = owner->Lua();
          onClick->Push(S);
          std::string error;
          if (!ProtectedCall(S, 0, 0, error)) ScriptCallFailureWrite("[SFLuaWindow] Button callback error: ", error);
        };
      return window.CreateButton(id, x, y, GetIntField(L, description, "width", 80),
                                 GetIntField(L, description, "height", 22), GetStringField(L, description, "text", ""),
                                 std::move(click));
    }
    case ScriptControlKind::kLabel:
    case ScriptControlKind::kBoundLabel: {
      const int w = GetIntField(L, description, "width", 100), h = GetIntField(L, description, "height", 18);
      if (kind == ScriptControlKind::kLabel) {
        auto label = std::make_unique<framework::SFControlLabel>();
        ReadLabelKeys(L, description, *label);
        return window.CreateLabel(id, x, y, w, h, std::move(label));
      }
      auto text = std::make_unique<framework::SFControlText>();
      ReadLabelKeys(L, description, *text);
      const std::string bind = GetStringField(L, description, "bind", "");
      const std::string fallback = GetStringField(L, description, "text", "");
      if (!bind.empty())
        text->SetTextProvider([owner, bind, fallback] {
          lua_State* S = owner->Lua();
          owner->GetData(bind).Push(S);
          std::string value = ScriptValueToString(S, -1, fallback);
          lua_pop(S, 1);
          return value;
        });
      const std::string enabledBind = GetStringField(L, description, "enabled_bind", "");
      if (!enabledBind.empty())
        text->SetEnabledProvider([owner, enabledBind] {
          lua_State* S = owner->Lua();
          owner->GetData(enabledBind).Push(S);
          const bool enabled = ScriptValueToInt(S, -1, 1) != 0;
          lua_pop(S, 1);
          return enabled;
        });
      return window.CreateLabel(id, x, y, w, h, std::move(text));
    }
    case ScriptControlKind::kImage: {
      const std::string path = GetStringField(L, description, "texture", "");
      const int32_t texture = path.empty() ? assets::BITMAP_UNKNOWN : manager.ResolveScriptTexture(path);
      const float source[4] = {static_cast<float>(GetIntField(L, description, "u", 0)),
                               static_cast<float>(GetIntField(L, description, "v", 0)),
                               static_cast<float>(GetIntField(L, description, "uw", 0)),
                               static_cast<float>(GetIntField(L, description, "vh", 0))};
      return window.CreateImage(id, x, y, GetIntField(L, description, "width", 16),
                                GetIntField(L, description, "height", 16), texture, source);
    }
    case ScriptControlKind::kSelector: {
      const int32_t current = GetIntField(L, description, "current", 0);
      const int32_t maximum = GetIntField(L, description, "max", 0);
      const auto source = [owner](const std::string& key, int32_t fallback) -> framework::SFControlSelector::IntSource {
        if (key.empty()) return [fallback] { return fallback; };
        return [owner, key, fallback] {
          lua_State* S = owner->Lua();
          owner->GetData(key).Push(S);
          const int32_t value = ScriptValueToInt(S, -1, fallback);
          lua_pop(S, 1);
          return value;
        };
      };
      std::shared_ptr<LuaRef> format = CallableField(L, description, "format_text");
      framework::SFControlSelector::Formatter formatter = [owner, format](int32_t value, int32_t count) {
        const std::string fallback = std::to_string(value + 1) + " / " + std::to_string(count);
        if (!format) return fallback;
        lua_State* S = owner->Lua();
        format->Push(S);
        lua_pushinteger(S, value);
        lua_pushinteger(S, count);
        std::string error;
        if (!ProtectedCall(S, 2, 1, error)) {
          lua_pop(S, 1);
          ScriptCallFailureWrite("[SFLuaWindow] Selector formatter error: ", error);
          return fallback;
        }
        // A string as it is, a number in Lua's own text form, anything else empty.
        std::string text = ArgumentText(S, -1);
        lua_pop(S, 1);
        return text;
      };
      std::shared_ptr<LuaRef> change = CallableField(L, description, "on_change");
      std::function<void(int32_t)> onChange;
      if (change)
        onChange = [owner, change](int32_t value) {
          lua_State* S = owner->Lua();
          change->Push(S);
          lua_pushinteger(S, value);
          std::string error;
          if (!ProtectedCall(S, 1, 0, error)) ScriptCallFailureWrite("[SFLuaWindow] Selector callback error: ", error);
        };
      return window.CreateSelector(id, x, y, source(GetStringField(L, description, "current_bind", ""), current),
                                   source(GetStringField(L, description, "max_bind", ""), maximum),
                                   std::move(formatter), std::move(onChange));
    }
  }
  return nullptr;
}

}  // namespace qx::script
