// A table whose columns come as metadata records (title, field, width,
// alignment) from one provider and whose finished rows come from another;
// both are pulled every frame and handed to the table, which does the rest.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Table.h"

namespace qx::framework {

class SFMetaTable : public SFTable {
 public:
  struct MetaColumn {
    std::string title;
    std::string field;
    std::string template_text;  // the row source's pattern; not read here
    int width = 80;
    int align = 1;
  };

  void SetColumnsProvider(std::function<std::vector<MetaColumn>()> provider) {
    meta_columns_provider = std::move(provider);
  }
  void SetRowsProvider(std::function<std::vector<Row>()> provider) { rows_provider = std::move(provider); }
  void SetColumns(const std::vector<Column>& newColumns) { columns = newColumns; }

  // Keyed by the field (else the title), never a progress column, a width
  // of 0 or less as 80.
  static std::vector<Column> ToTableColumns(const std::vector<MetaColumn>& meta);
  // Pulls both providers into the table.
  void RefreshMeta();

  void Render() override;
  bool Update() override;

  std::vector<MetaColumn> meta_columns;
  std::function<std::vector<MetaColumn>()> meta_columns_provider;
  // The table's own providers stay empty.
  std::function<std::vector<Row>()> rows_provider;
};

}  // namespace qx::framework
