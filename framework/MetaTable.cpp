/*
 * Converts column metadata and pulls rows into the base table before each draw and each update.
 */
#include "framework/MetaTable.h"

namespace qx::framework {

std::vector<SFTable::Column> SFMetaTable::ToTableColumns(const std::vector<MetaColumn>& meta) {
  std::vector<Column> out;
  out.reserve(meta.size());
  for (const MetaColumn& m : meta) {
    Column column;
    column.key = !m.field.empty() ? m.field : m.title;
    column.title = m.title;
    column.width = m.width > 0 ? m.width : 80;
    column.align = m.align;
    // Zero in all three colours keeps the column from being drawn as a progress bar.
    column.track_color = column.fill_color = column.text_color = 0;
    out.push_back(std::move(column));
  }
  return out;
}

void SFMetaTable::RefreshMeta() {
  if (meta_columns_provider) meta_columns = meta_columns_provider();
  // Runs even without a provider, so columns set directly are replaced by those from meta_columns.
  SetColumns(ToTableColumns(meta_columns));
  if (rows_provider) SetRows(rows_provider());
}

void SFMetaTable::Render() {
  RefreshMeta();
  SFTable::Render();
}

bool SFMetaTable::Update() {
  RefreshMeta();
  return SFTable::Update();
}

}  // namespace qx::framework
