// The "item_list" kind of registered control objects: its row, model and
// text look, row images, the selected row from the store, the entries from
// a Lua function, the store or the descriptor (icon paths through the
// script textures) and the selection callback.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/UiFonts.h"
#include "framework/ItemList.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"
#include "script/WidgetRecordReaders.h"

namespace qx::script {

namespace {

// Builds an item list from a Lua table: sizes, colours, fonts and row images are read once, while
// the selected row and the entries come from provider closures that run later. The helpers here
// cover one field each, this one falling back to a second key when the first holds no number.
// Entries have a single source, chosen in the order script function, store key, static items. The
// closures keep the manager as a raw pointer, so it must outlive their use.
int32_t ItemListIntField(lua_State* L, int table, const char* key, const char* alternative, int32_t fallback) {
  lua_Number number = 0;
  // The number fetched here only decides which key to use. GetIntField reads it again to apply its
  // rounding and limits, so 22.5 becomes 23, and a NaN gives the fallback without trying the
  // alternative.
  if (GetNumberField(L, table, key, number)) return GetIntField(L, table, key, fallback);
  return GetIntField(L, table, alternative, fallback);
}

uint32_t ItemListColour(lua_State* L, int table, const char* key, uint32_t fallback) {
  if (!PushDescriptorField(L, table, key)) return fallback;
  // The value must stay on the stack until ReadColor has used it, hence the pop afterwards.
  const uint32_t colour = lua_isnil(L, -1) ? fallback : ReadColor(L, -1, fallback);
  lua_pop(L, 1);
  return colour;
}

const client::UiFont* ItemListFont(lua_State* L, int table, const char* key, const char* fallback) {
  return ScriptUiFont(GetStringField(L, table, key, fallback));
}

TextureSpec ItemListTexture(lua_State* L, int table, const char* key) {
  if (!PushDescriptorField(L, table, key)) return {};
  // The spec owns its path as a string, so it remains valid after the Lua value is popped.
  TextureSpec spec = ReadTextureSpec(L, -1);
  lua_pop(L, 1);
  return spec;
}

}  // namespace

std::unique_ptr<framework::SFControl> CompileItemListDescriptor(CNewUIScriptWindowManager& manager, int table,
                                                                const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  auto list = std::make_unique<framework::SFItemList>();
  common(*list);
  list->SetRowHeight(GetIntField(L, table, "row_height", 28));
  // "model_size" stands in for whichever side is missing: model_size = 40 with model_width = 30
  // gives 30 wide and 40 high.
  const int modelHeight = ItemListIntField(L, table, "model_height", "model_size", 22);
  const int modelWidth = ItemListIntField(L, table, "model_width", "model_size", 22);
  // Negative sizes are held at 0, as are the badge width, icon gap and padding below. The two
  // vertical offsets keep their sign.
  list->SetModelSize(std::max(modelWidth, 0), std::max(modelHeight, 0));
  list->SetTextColor(ItemListColour(L, table, "text_color", 0xFFFFFFFFu));
  list->SetCountColor(ItemListColour(L, table, "count_color", 0xFFFFE4A0u));
  list->SetHoverColor(ItemListColour(L, table, "hover_color", 0x80383846u));
  list->SetSelectedColor(ItemListColour(L, table, "selected_color", 0xA05A2A14u));
  const TextureIndexResolver resolve = [&manager](const std::string& path) {
    return manager.ResolveScriptTexture(path);
  };
  framework::SFItemList* raw = list.get();
  ApplyTextureSpec(ItemListTexture(L, table, "hover_row_texture"), resolve,
                   [raw](int32_t texture, float u, float v, float uw, float vh) {
                     raw->SetHoverRowTexture(texture, u, v, uw, vh);
                   });
  ApplyTextureSpec(ItemListTexture(L, table, "selected_row_texture"), resolve,
                   [raw](int32_t texture, float u, float v, float uw, float vh) {
                     raw->SetSelectedRowTexture(texture, u, v, uw, vh);
                   });
  list->SetNameFont(ItemListFont(L, table, "name_font", "bold"));
  list->SetBadgeFont(ItemListFont(L, table, "badge_font", "normal"));
  list->SetBadgeWidth(std::max(GetIntField(L, table, "badge_width", 72), 0));
  list->SetIconGap(std::max(GetIntField(L, table, "icon_gap", 8), 0));
  list->SetPadding(std::max(ItemListIntField(L, table, "padding_x", "padding", 6), 0));
  list->SetNameOffsetY(GetIntField(L, table, "name_offset_y", 0));
  list->SetBadgeOffsetY(GetIntField(L, table, "badge_offset_y", 0));

  CNewUIScriptWindowManager* owner = &manager;
  // Captures the pointer by value because the item providers copy this resolver and call it after
  // this function has returned.
  const WidgetTextureResolver icons = [owner](const std::string& path) { return owner->ResolveScriptTexture(path); };
  const int32_t current = GetIntField(L, table, "current", -1);
  if (const std::string key = GetStringField(L, table, "current_bind", ""); !key.empty()) {
    // Reads the store on each call, so a script can move the selection by writing the key. ToInt
    // truncates, so 2.9 selects 2, and a value it cannot read gives the descriptor's "current", or
    // -1 without one.
    list->SetCurrentProvider([owner, key, current] {
      lua_State* state = owner->Lua();
      owner->GetData(key).Push(state);
      const int32_t value = ToInt(state, -1, current);
      lua_pop(state, 1);
      return value;
    });
  }
  // Read once, now: later changes to the descriptor's "items" table do not reach the list.
  std::vector<framework::SFItemListEntry> staticEntries;
  if (PushDescriptorField(L, table, "items")) {
    if (lua_istable(L, -1)) staticEntries = ReadItemListEntries(L, -1, {}, icons);
    lua_pop(L, 1);
  }
  const std::string key = GetStringField(L, table, "bind", "");
  if (std::shared_ptr<LuaRef> items = CallableField(L, table, "bind_items")) {
    // Capturing the shared reference keeps the script's function alive as long as the provider.
    list->SetItemsProvider([owner, items, icons] {
      lua_State* state = owner->Lua();
      items->Push(state);
      std::string error;
      if (!ProtectedCall(state, 0, 1, error)) {
        lua_pop(state, 1);
        ScriptCallFailureWrite("[SFLuaWindow] ItemList binding error: ", error);
        // A failed call gives an empty list for that read, not the static entries. The next read
        // calls the function again.
        return std::vector<framework::SFItemListEntry>{};
      }
      // The entries are copied out before the pop, while the returned table is still held by the
      // stack.
      std::vector<framework::SFItemListEntry> read = ReadItemListEntries(state, -1, {}, icons);
      lua_pop(state, 1);
      return read;
    });
  } else if (!key.empty()) {
    list->SetItemsProvider([owner, key, staticEntries, icons] {
      lua_State* state = owner->Lua();
      owner->GetData(key).Push(state);
      // The static entries go in as the reader's default here, whereas the function's result is
      // read with an empty one.
      std::vector<framework::SFItemListEntry> read = ReadItemListEntries(state, -1, staticEntries, icons);
      lua_pop(state, 1);
      return read;
    });
  } else {
    list->SetItemsProvider([staticEntries] { return staticEntries; });
  }
  list->SetOnItemSelected(MakeLuaIndexCallback(&manager, CallableField(L, table, "on_item_selected"),
                                               "[SFLuaWindow] Item list callback error: "));
  // The providers carry their own copies of keys and entries, so they do not need the descriptor
  // table to stay on the stack.
  return list;
}

}  // namespace qx::script
