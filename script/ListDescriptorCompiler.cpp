// The "list" kind of registered control objects: row height, the text row
// renderer's colours and padding, records from a Lua function, a store key
// or the static list, the selected row from the store, and the selection
// callback (index and record id).
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/List.h"
#include "framework/TextItemRenderer.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"
#include "script/WidgetRecordReaders.h"

namespace qx::script {

namespace {

using Records = std::vector<framework::SFListItemRecord>;

// A missing key and an explicit nil both give the fallback. A false PushDescriptorField is treated
// as having pushed nothing, so only the other path pops.
uint32_t ListColour(lua_State* L, int table, const char* key, uint32_t fallback) {
  if (!PushDescriptorField(L, table, key)) return fallback;
  const uint32_t colour = lua_isnil(L, -1) ? fallback : ReadColor(L, -1, fallback);
  lua_pop(L, 1);
  return colour;
}

// Twelve is the floor: 0, -5 and 12 all give 12, while 13 and above pass unchanged.
int ListRowHeight(int requested) { return requested < 13 ? 12 : requested; }

}  // namespace

// The row source is chosen in order: a callable "bind_items", then a non-empty "bind" store key,
// then the static "items". The providers and the selection callback capture the manager as a plain
// pointer and run after this returns, so the manager must outlive the list.
std::unique_ptr<framework::SFControl> CompileListDescriptor(CNewUIScriptWindowManager& manager, int table,
                                                            const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  auto list = std::make_unique<framework::SFList>();
  common(*list);
  const int rowHeight = ListRowHeight(GetIntField(L, table, "row_height", 24));
  auto renderer = std::make_shared<framework::SFTextItemRenderer>();
  renderer->row_height = std::max(rowHeight, 12);
  renderer->text_color = ListColour(L, table, "text_color", 0xFFFFFFFFu);
  renderer->hover_color = ListColour(L, table, "hover_color", 0x80383846u);
  renderer->selected_color = ListColour(L, table, "selected_color", 0xA05A2A14u);
  renderer->pressed_color = ListColour(L, table, "pressed_color", 0xC05A2A14u);
  renderer->text_inset = std::max(GetIntField(L, table, "padding", 6), 0);
  list->SetRowHeight(rowHeight);
  list->SetRenderer(renderer);

  Records records;
  // Read before the source is chosen, because the store provider needs these records too.
  if (PushDescriptorField(L, table, "items")) {
    records = ReadListItemRecords(L, -1, {});
    lua_pop(L, 1);
  }
  CNewUIScriptWindowManager* owner = &manager;
  const std::string key = GetStringField(L, table, "bind", "");
  if (auto function = CallableField(L, table, "bind_items")) {
    list->SetItemsProvider([owner, function]() -> Records {
      lua_State* state = owner->Lua();
      function->Push(state);
      std::string error;
      if (!ProtectedCall(state, 0, 1, error)) {
        // A failed ProtectedCall still leaves one nil for the one result asked for, so this pop
        // keeps the stack level. The list then gets no rows; the static items are not used in
        // their place.
        lua_pop(state, 1);
        ScriptCallFailureWrite("[SFLuaWindow] List binding error: ", error);
        return {};
      }
      Records read = ReadListItemRecords(state, -1, {});
      lua_pop(state, 1);
      return read;
    });
  } else if (!key.empty()) {
    // Key and records are captured by value, since the locals are gone when the provider runs. The
    // store is read anew on each call, with the static records handed to the reader.
    list->SetItemsProvider([owner, key, records]() {
      lua_State* state = owner->Lua();
      owner->GetData(key).Push(state);
      Records read = ReadListItemRecords(state, -1, records);
      lua_pop(state, 1);
      return read;
    });
  } else {
    list->SetItems(records);
  }
  // "current" is read only along with a store key, as the value for when the stored one gives no
  // integer.
  if (const std::string currentKey = GetStringField(L, table, "current_bind", ""); !currentKey.empty()) {
    const int32_t current = GetIntField(L, table, "current", -1);
    list->SetSelectedProvider([owner, currentKey, current] {
      lua_State* state = owner->Lua();
      owner->GetData(currentKey).Push(state);
      const int32_t value = ToInt(state, -1, current);
      lua_pop(state, 1);
      return static_cast<int>(value);
    });
  }
  if (auto function = CallableField(L, table, "on_item_selected")) {
    // A non-owning pointer: the list holds this callback, so owning it here would make a cycle.
    framework::SFList* raw = list.get();
    list->SetOnItemSelected([owner, raw, function](int index) {
      lua_State* state = owner->Lua();
      function->Push(state);
      lua_pushinteger(state, index);
      // The record's id; the index itself past the records.
      const bool inside = index >= 0 && index < raw->Model().Size();
      // Lua gets the zero-based index first, then the id. With three records, index 5 sends 5 and
      // 5, and -1 sends -1 twice.
      lua_pushinteger(state, inside ? raw->Model().Item(index).id : index);
      std::string error;
      if (!ProtectedCall(state, 2, 0, error)) ScriptCallFailureWrite("[SFLuaWindow] List callback error: ", error);
    });
  }
  return list;
}

}  // namespace qx::script
