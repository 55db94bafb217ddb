// The "table" and "meta_table" kinds of registered control objects: header
// and row sizes, static or bound columns and rows, the rows of a meta table
// from its source, the row callback and the table style.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/MetaTable.h"
#include "framework/Table.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptControlCompiler.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"
#include "script/TableDescriptorReaders.h"

namespace qx::script {

namespace {

using Columns = std::vector<framework::SFTable::Column>;
using MetaColumns = std::vector<framework::SFMetaTable::MetaColumn>;
using Rows = std::vector<framework::SFTable::Row>;

uint32_t StyleColour(lua_State* L, int style, const char* key, uint32_t fallback) {
  if (!PushDescriptorField(L, style, key)) return fallback;
  const uint32_t colour = lua_isnil(L, -1) ? fallback : ReadColor(L, -1, fallback);
  lua_pop(L, 1);
  return colour;
}

// Calls the Lua function and reads its first result; the fallback (and one
// diagnostic line) when the call fails.
template <typename Result, typename Reader>
std::function<Result()> MakeLuaTableProvider(CNewUIScriptWindowManager* manager, std::shared_ptr<LuaRef> function,
                                             Reader read, std::string errorPrefix) {
  return [manager, function = std::move(function), read = std::move(read),
          errorPrefix = std::move(errorPrefix)]() -> Result {
    lua_State* L = manager->Lua();
    function->Push(L);
    std::string error;
    if (!ProtectedCall(L, 0, 1, error)) {
      lua_pop(L, 1);
      ScriptCallFailureWrite(errorPrefix, error);
      return {};
    }
    Result result = read(L, lua_gettop(L));
    lua_pop(L, 1);
    return result;
  };
}

// The store value under the key, read while it is on the stack.
template <typename Reader>
auto ReadStoreValue(CNewUIScriptWindowManager& manager, const std::string& key, Reader read) {
  lua_State* L = manager.Lua();
  manager.GetData(key).Push(L);
  auto result = read(L, lua_gettop(L));
  lua_pop(L, 1);
  return result;
}

void ReadSharedTableKeys(lua_State* L, int table, framework::SFTable& control) {
  control.SetHeaderHeight(GetIntField(L, table, "header_height", 18));
  control.SetRowHeight(GetIntField(L, table, "row_height", 16));
  control.SetShowHeader(GetBoolField(L, table, "show_header", true));
}

std::unique_ptr<framework::SFControl> CompilePlainTable(CNewUIScriptWindowManager& manager, int table) {
  lua_State* L = manager.Lua();
  auto control = std::make_unique<framework::SFTable>();
  ReadSharedTableKeys(L, table, *control);
  Columns staticColumns;
  Rows staticRows;
  if (PushDescriptorField(L, table, "columns")) {
    staticColumns = ReadTableColumns(L, -1, {});
    lua_pop(L, 1);
  }
  if (PushDescriptorField(L, table, "rows")) {
    staticRows = ReadTableRows(L, -1, staticColumns);
    lua_pop(L, 1);
  }
  control->columns = staticColumns;
  control->rows = staticRows;
  const std::string rowKey = GetStringField(L, table, "bind", "");
  const std::string columnKey = GetStringField(L, table, "columns_bind", "");
  CNewUIScriptWindowManager* owner = &manager;
  // The columns in force: a bound value's own (a value may carry "columns"), else the static ones.
  auto columnsInForce = [owner, rowKey, columnKey, staticColumns]() -> Columns {
    const std::string& key = !columnKey.empty() ? columnKey : rowKey;
    if (key.empty()) return staticColumns;
    return ReadStoreValue(*owner, key, [&](lua_State* state, int value) {
      return ReadTableColumns(state, value, staticColumns);
    });
  };
  if (auto function = CallableField(L, table, "bind_columns")) {
    control->SetColumnsProvider(MakeLuaTableProvider<Columns>(
        owner, std::move(function), [](lua_State* state, int value) { return ReadTableColumns(state, value, {}); },
        "[SFLuaWindow] Table columns binding error: "));
  } else if (!rowKey.empty() || !columnKey.empty()) {
    control->SetColumnsProvider(columnsInForce);
  }
  if (auto function = CallableField(L, table, "bind_rows")) {
    control->SetRowsProvider(MakeLuaTableProvider<Rows>(
        owner, std::move(function), [](lua_State* state, int value) { return ReadTableRows(state, value, {}); },
        "[SFLuaWindow] Table rows binding error: "));
  } else if (!rowKey.empty()) {
    control->SetRowsProvider([owner, rowKey, columnsInForce]() -> Rows {
      const Columns columns = columnsInForce();
      return ReadStoreValue(*owner, rowKey,
                            [&](lua_State* state, int value) { return ReadTableRows(state, value, columns); });
    });
  }
  return control;
}

std::unique_ptr<framework::SFControl> CompileMetaTable(CNewUIScriptWindowManager& manager, int table) {
  lua_State* L = manager.Lua();
  auto control = std::make_unique<framework::SFMetaTable>();
  ReadSharedTableKeys(L, table, *control);
  MetaColumns staticColumns;
  if (PushDescriptorField(L, table, "columns")) {
    staticColumns = ReadMetaColumns(L, -1, {});
    lua_pop(L, 1);
  }
  control->meta_columns = staticColumns;
  control->SetColumns(framework::SFMetaTable::ToTableColumns(staticColumns));
  const std::string columnKey = GetStringField(L, table, "columns_bind", "");
  CNewUIScriptWindowManager* owner = &manager;
  auto columnsInForce = [owner, columnKey, staticColumns]() -> MetaColumns {
    if (columnKey.empty()) return staticColumns;
    return ReadStoreValue(*owner, columnKey, [&](lua_State* state, int value) {
      return ReadMetaColumns(state, value, staticColumns);
    });
  };
  std::function<MetaColumns()> columns = columnsInForce;
  if (auto function = CallableField(L, table, "bind_columns")) {
    columns = MakeLuaTableProvider<MetaColumns>(
        owner, std::move(function), [](lua_State* state, int value) { return ReadMetaColumns(state, value, {}); },
        "[SFLuaWindow] MetaTable columns binding error: ");
  }
  control->SetColumnsProvider(columns);
  CNewUIScriptWindowManager::MetaTableQuery query;
  query.source = GetStringField(L, table, "source", GetStringField(L, table, "bind", ""));
  query.schema = GetStringField(L, table, "binder", "");
  control->SetRowsProvider([owner, query, columns]() mutable {
    query.columns = columns();
    return owner->BuildMetaTableRows(query);
  });
  return control;
}

}  // namespace

void ApplyTableStyle(CNewUIScriptWindowManager& manager, framework::SFTable& table, int style) {
  lua_State* L = manager.Lua();
  style = lua_absindex(L, style);
  if (!lua_istable(L, style) && !lua_isuserdata(L, style)) return;
  const TextureIndexResolver resolve = [&manager](const std::string& path) {
    return manager.ResolveScriptTexture(path);
  };
  framework::SFTable* raw = &table;
  const auto texture = [&](const char* key, void (framework::SFTable::*set)(int32_t, float, float, float, float)) {
    if (!PushDescriptorField(L, style, key)) return;
    const TextureSpec spec = ReadTextureSpec(L, -1);
    lua_pop(L, 1);
    ApplyTextureSpec(spec, resolve, [raw, set](int32_t index, float u, float v, float uw, float vh) {
      (raw->*set)(index, u, v, uw, vh);
    });
  };
  texture("background_texture", &framework::SFTable::SetBackgroundTexture);
  texture("header_texture", &framework::SFTable::SetHeaderTexture);
  texture("selected_row_texture", &framework::SFTable::SetSelectedRowTexture);
  texture("hover_row_texture", &framework::SFTable::SetHoverRowTexture);
  table.SetBackgroundColor(StyleColour(L, style, "background_color", 0xB8050505u));
  table.SetBorderColor(StyleColour(L, style, "border_color", 0xFF000000u));
  table.SetShowBackground(GetBoolField(L, style, "show_background", true));
  table.SetShowBorder(GetBoolField(L, style, "show_border", true));
  table.SetShowHeaderBackground(GetBoolField(L, style, "show_header_background", true));
  table.SetHeaderColor(StyleColour(L, style, "header_color", 0xEB21212Eu));
  table.SetSelectedRowColor(StyleColour(L, style, "selected_row_color", 0xBF4D2E14u));
  table.SetHoverRowColor(StyleColour(L, style, "hover_row_color", 0x992E2E38u));
  table.SetHeaderTextColor(StyleColour(L, style, "header_text_color", 0xFFFFDCB4u));
  table.SetRowTextColor(StyleColour(L, style, "row_text_color", 0xFFFFFFFFu));
}

std::unique_ptr<framework::SFControl> CompileTableDescriptor(CNewUIScriptWindowManager& manager, int descriptor,
                                                             const std::string& kind,
                                                             const CommonPropertyApplier& common) {
  lua_State* L = manager.Lua();
  std::unique_ptr<framework::SFControl> control =
      kind == "meta_table" ? CompileMetaTable(manager, descriptor) : CompilePlainTable(manager, descriptor);
  auto* table = static_cast<framework::SFTable*>(control.get());
  common(*table);
  table->on_row_selected = MakeLuaIndexCallback(&manager, CallableField(L, descriptor, "on_row_selected"),
                                                 kind == "meta_table" ? "[SFLuaWindow] MetaTable row callback error: "
                                                                      : "[SFLuaWindow] Table row callback error: ");
  if (PushDescriptorField(L, descriptor, "style")) {
    ApplyTableStyle(manager, *table, -1);
    lua_pop(L, 1);
  }
  return control;
}

}  // namespace qx::script
