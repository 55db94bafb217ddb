// The manager's table definitions: meta table records scripts prepare with
// the tables module and place into windows by handle. A control made from
// one copies its geometry and style once and reads its columns, rows and
// row callback through the handle, so a destroyed definition leaves an
// empty table that ignores selections.
#include <memory>
#include <string>
#include <utility>

#include "framework/MetaTable.h"
#include "script/SFLuaWindow.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

int32_t CNewUIScriptWindowManager::RegisterMetaTable(const std::string& id) {
  const int32_t handle = nextTableHandle_++;
  TableDefinition definition;
  definition.handle = handle;
  definition.id = id.empty() ? "meta_table_" + std::to_string(handle) : id;
  tableDefinitions_[handle] = std::move(definition);
  return handle;
}

bool CNewUIScriptWindowManager::DestroyTableDefinition(int32_t handle) { return tableDefinitions_.erase(handle) > 0; }

CNewUIScriptWindowManager::TableDefinition* CNewUIScriptWindowManager::FindTableDefinition(int32_t handle) {
  const auto it = tableDefinitions_.find(handle);
  return it == tableDefinitions_.end() ? nullptr : &it->second;
}

bool CNewUIScriptWindowManager::AttachMetaTable(SFLuaWindow& window, int32_t handle, int x, int y) {
  const TableDefinition* definition = FindTableDefinition(handle);
  if (definition == nullptr) return false;
  auto control = std::make_unique<framework::SFMetaTable>();
  control->SetPosition(x, y);
  control->SetSize(definition->width, definition->height);
  control->SetHeaderHeight(definition->headerHeight);
  control->SetRowHeight(definition->rowHeight);
  control->SetShowHeader(definition->showHeader);
  control->SetShowBackground(definition->showBackground);
  control->SetShowBorder(definition->showBorder);
  control->SetShowHeaderBackground(definition->showHeaderBackground);
  control->SetBackgroundColor(definition->backgroundColor);
  control->SetBorderColor(definition->borderColor);
  control->SetHeaderColor(definition->headerColor);
  control->SetSelectedRowColor(definition->selectedRowColor);
  control->SetHoverRowColor(definition->hoverRowColor);
  control->SetHeaderTextColor(definition->headerTextColor);
  control->SetRowTextColor(definition->rowTextColor);
  control->SetColumnsProvider([this, handle]() {
    const TableDefinition* current = FindTableDefinition(handle);
    return current == nullptr ? std::vector<framework::SFMetaTable::MetaColumn>() : current->headers;
  });
  control->SetRowsProvider([this, handle]() {
    const TableDefinition* current = FindTableDefinition(handle);
    if (current == nullptr) return std::vector<framework::SFTable::Row>();
    return BuildMetaTableRows({current->source, current->binder, current->headers});
  });
  control->on_row_selected = [this, handle](int row) {
    const TableDefinition* current = FindTableDefinition(handle);
    if (current == nullptr || !current->onRowSelected) return;
    // The callback may replace or destroy its own definition: run a copy.
    const std::function<void(int)> callback = current->onRowSelected;
    callback(row);
  };
  return window.AddToNamedParent(definition->id, std::move(control), "") != nullptr;
}

}  // namespace qx::script
