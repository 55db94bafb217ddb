// Character previews of script windows: the "character_preview" and
// "preview" kinds of the control compiler, and the render slots a window
// descriptor or a script lays over a window. Both end in a framework
// preview control whose provider reads the data store or calls a Lua
// function; a provider that fails gives the empty record, so the control
// shows the hero.
#include <cmath>
#include <memory>
#include <string>

#include "framework/RenderCharacter.h"
#include "script/DescriptorReaders.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"
#include "script/WidgetRecordReaders.h"

namespace qx::script {

namespace {

// The animation, angle and zoom defaults serve both preview controls and render slots, so a change
// here alters both. The sizes apply to render slots only.
constexpr int kPreviewDefaultAnimation = 122;
constexpr float kPreviewDefaultAngle = 90.0f;
constexpr float kPreviewDefaultZoom = 0.8f;
constexpr int kRenderSlotDefaultWidth = 90;
constexpr int kRenderSlotDefaultHeight = 140;

// A number field as a float; NaN, infinities and other kinds give the fallback.
float PreviewFloatField(lua_State* L, int table, const char* key, float fallback) {
  lua_Number number = 0;
  if (!GetNumberField(L, table, key, number)) return fallback;
  // Finiteness is tested after the narrowing, because a finite double can be too large for a
  // float: 1e39 becomes infinity and gives the fallback.
  const float value = static_cast<float>(number);
  return std::isfinite(value) ? value : fallback;
}

// The first key holding a string (an empty one included); false when none does.
bool FindSlotString(lua_State* L, int table, std::initializer_list<const char*> keys, std::string& out) {
  // Keys are tried in the order given, and one holding a number or table is passed over. When none
  // holds a string, out keeps its old value, which ApplyRenderSlots relies on for its default
  // type.
  for (const char* key : keys) {
    if (!PushDescriptorField(L, table, key)) return false;
    const bool text = lua_type(L, -1) == LUA_TSTRING;
    // Copied before the pop, since Lua may free the string once it leaves the stack. The explicit
    // length keeps embedded zero bytes.
    if (text) out.assign(lua_tostring(L, -1), lua_rawlen(L, -1));
    lua_pop(L, 1);
    if (text) return true;
  }
  return false;
}

// Here "no key found" and "an empty string found" look the same; callers that must tell them apart
// use FindSlotString.
std::string FirstSlotString(lua_State* L, int table, std::initializer_list<const char*> keys) {
  std::string value;
  FindSlotString(L, table, keys, value);
  return value;
}

int32_t FirstSlotInt(lua_State* L, int table, const char* key, const char* alternative, int32_t fallback) {
  lua_Number number = 0;
  // The number read here only decides which key counts; GetIntField then reads it again with its
  // own conversion. With no number under "height" and 80 under "h", the result is 80.
  if (GetNumberField(L, table, key, number)) return GetIntField(L, table, key, fallback);
  return GetIntField(L, table, alternative, fallback);
}

// The slot's name: "id", else "name", else "slot"; else its key in the
// list (a string as it is, an integer as "slot_N").
std::string RenderSlotName(lua_State* L, int key, int entry) {
  std::string name;
  // An empty "id" also ends the search, so an entry with id "" and name "hero" gets an empty name
  // and is skipped by the caller.
  if (FindSlotString(L, entry, {"id", "name", "slot"}, name)) return name;
  // The exact type is tested because lua_tostring would turn a number key into a string in place,
  // and that would confuse the caller's lua_next.
  if (lua_type(L, key) == LUA_TSTRING) return std::string(lua_tostring(L, key), lua_rawlen(L, key));
  // The third entry of a plain array becomes "slot_3". Keys of other kinds, such as 1.5 or true,
  // give no name.
  if (lua_isinteger(L, key)) return "slot_" + std::to_string(lua_tointeger(L, key));
  return {};
}

bool IsPreviewSlotType(const std::string& type) {
  return type == "character" || type == "character_preview" || type == "preview";
}

}  // namespace

// The function is held by shared_ptr because a LuaRef cannot be copied while std::function needs a
// copyable target. The manager is a plain pointer and must outlive the provider.
std::function<framework::SFCharacterPreviewData()> MakeLuaPreviewProvider(CNewUIScriptWindowManager* manager,
                                                                         std::shared_ptr<LuaRef> function,
                                                                         std::string errorPrefix) {
  return [manager, function = std::move(function), errorPrefix = std::move(errorPrefix)] {
    lua_State* L = manager->Lua();
    function->Push(L);
    std::string error;
    if (!ProtectedCall(L, 0, 1, error)) {
      // Removes the nil that ProtectedCall leaves in place of the result when it fails.
      lua_pop(L, 1);
      ScriptCallFailureWrite(errorPrefix, error);
      return framework::SFCharacterPreviewData{};
    }
    framework::SFCharacterPreviewData preview = ReadCharacterPreviewData(L, -1);
    lua_pop(L, 1);
    return preview;
  };
}

// The store is read at each call, so a changed value shows without compiling the control again. An
// empty key returns the empty record without touching the store.
std::function<framework::SFCharacterPreviewData()> MakeStorePreviewProvider(CNewUIScriptWindowManager* manager,
                                                                           std::string key) {
  return [manager, key = std::move(key)] {
    if (key.empty()) return framework::SFCharacterPreviewData{};
    lua_State* L = manager->Lua();
    manager->GetData(key).Push(L);
    framework::SFCharacterPreviewData preview = ReadCharacterPreviewData(L, -1);
    lua_pop(L, 1);
    return preview;
  };
}

// A callable "bind_preview" takes precedence over the "bind" store key. The common properties are
// applied first, so the settings below have the last word where they overlap.
std::unique_ptr<framework::SFControl> CompilePreviewDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                               const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  auto preview = std::make_unique<framework::SFRenderCharacter>();
  common(*preview);
  preview->SetInteractive(GetBoolField(L, descriptor, "interactive", true));
  preview->SetCopyHeroOnInvalid(GetBoolField(L, descriptor, "copy_hero_on_invalid", true));
  preview->SetAngle(PreviewFloatField(L, descriptor, "angle", kPreviewDefaultAngle));
  preview->SetZoom(PreviewFloatField(L, descriptor, "zoom", kPreviewDefaultZoom));
  preview->SetAnimation(GetIntField(L, descriptor, "animation", kPreviewDefaultAnimation));
  if (auto function = CallableField(L, descriptor, "bind_preview")) {
    preview->SetPreviewProvider(
        MakeLuaPreviewProvider(&manager, std::move(function), "[SFLuaWindow] Preview binding error: "));
  } else {
    // Without a store key the provider reports nothing valid, so the
    // control shows the hero when its flag says so.
    preview->SetPreviewProvider(MakeStorePreviewProvider(&manager, GetStringField(L, descriptor, "bind", "")));
  }
  return preview;
}

bool CNewUIScriptWindowManager::ApplyRenderSlots(SFLuaWindow& window, int index) {
  lua_State* L = Lua();
  // Made absolute because the pushes below would shift a negative index.
  index = lua_absindex(L, index);
  // No slots at all counts as success, while any other value that is not a table is refused.
  if (lua_isnoneornil(L, index)) return true;
  if (!lua_istable(L, index)) return false;
  const int top = lua_gettop(L);
  // The table itself is the list unless it holds a table under "render_slots" or, failing that,
  // "slots". A list found there stays on the stack during the walk, which is why the break skips
  // the pop; the final lua_settop removes it.
  int list = index;
  for (const char* field : {"render_slots", "slots"}) {
    PushDescriptorField(L, index, field);
    if (lua_istable(L, -1)) {
      list = lua_gettop(L);
      break;
    }
    lua_pop(L, 1);
  }
  bool added = false;
  bool unsupported = false;
  lua_pushnil(L);
  // lua_next promises no order, not even for arrays, so slots must not depend on the order they
  // are added in.
  while (lua_next(L, list) != 0) {
    // Absolute positions, as the field readers push values above the entry while it is being read.
    const int key = lua_gettop(L) - 1;
    const int entry = lua_gettop(L);
    if (lua_istable(L, entry)) {
      const std::string name = RenderSlotName(L, key, entry);
      // Stays "character" when neither key holds a string. The match is case-sensitive, so
      // "Character" is reported as unsupported.
      std::string type = "character";
      FindSlotString(L, entry, {"type", "kind"}, type);
      if (name.empty()) {
        // An entry without a name is skipped.
      } else if (!IsPreviewSlotType(type)) {
        ScriptDebugWrite("[htmlui] render slot type not supported yet: window=" + window.Id() + " slot=" + name +
                         " type=" + type);
        // Only remembered here, so the remaining entries are still laid.
        unsupported = true;
      } else {
        std::function<framework::SFCharacterPreviewData()> provider;
        if (auto function = CallableField(L, entry, "bind_preview")) {
          provider = MakeLuaPreviewProvider(this, std::move(function), "[htmlui] render slot preview binding error: ");
        } else {
          provider = MakeStorePreviewProvider(this, FirstSlotString(L, entry, {"bind", "source", "provider"}));
        }
        const int animation = GetIntField(L, entry, "animation", kPreviewDefaultAnimation);
        const float zoom = PreviewFloatField(L, entry, "zoom", kPreviewDefaultZoom);
        const float angle = PreviewFloatField(L, entry, "angle", kPreviewDefaultAngle);
        const bool copyHero = GetBoolField(L, entry, "copy_hero_on_invalid", true);
        const bool interactive = GetBoolField(L, entry, "interactive", true);
        const int height = FirstSlotInt(L, entry, "height", "h", kRenderSlotDefaultHeight);
        const int width = FirstSlotInt(L, entry, "width", "w", kRenderSlotDefaultWidth);
        const int y = GetIntField(L, entry, "y", 0);
        const int x = GetIntField(L, entry, "x", 0);
        // A null result means the window took no slot; that alone does not make the call fail.
        if (window.AddRenderSlot(name, x, y, width, height, interactive, copyHero, angle, zoom, animation,
                                 std::move(provider)) != nullptr)
          added = true;
      }
    }
    // Drops the entry and leaves the key on top, where lua_next expects it for the next step.
    lua_settop(L, key);
  }
  lua_settop(L, top);
  // False only when an unsupported type was met and nothing was added. One preview beside one
  // unsupported slot gives true, as does an empty list or one with nameless entries alone.
  return added || !unsupported;
}

}  // namespace qx::script
