// The row sources and record layouts meta tables read, and the rows they
// build: the built-in "rankings.entries" over the ranking provider with its
// layout "ranking_entry", or a data-store value of the source's name.
#include <string>
#include <utility>

#include "framework/providers/SFDataRanking.h"
#include "script/RowTextTemplates.h"
#include "script/ScriptWindowManager.h"
#include "script/TableDescriptorReaders.h"

namespace qx::script {

namespace {

// The byte distance from the start of the row to one of its members. The member must lie inside
// that same row, or the result means nothing.
size_t RankingFieldOffset(const framework::RankingRow& row, const void* member) {
  return static_cast<size_t>(static_cast<const char*>(member) - reinterpret_cast<const char*>(&row));
}

// Offsets are measured on a local sample and hold for every RankingRow, as all share one layout.
// The kind beside each offset must match the member's real type, because the layout receives
// nothing else to tell how to read the bytes.
RecordLayout RankingEntryLayout() {
  const framework::RankingRow sample;
  RecordLayout layout;
  layout.AddField("name", RankingFieldOffset(sample, &sample.name), RecordLayout::kText);
  layout.AddField("class_name", RankingFieldOffset(sample, &sample.className), RecordLayout::kText);
  layout.AddField("vip", RankingFieldOffset(sample, &sample.vip), RecordLayout::kU8);
  layout.AddField("score", RankingFieldOffset(sample, &sample.score), RecordLayout::kU32);
  // The row's place in the provider's list, from 1.
  layout.AddComputedField("idx", [](const void* record) {
    // The record is found by address, so it must point into the provider's own entries; a copy of
    // a row gives empty text. Each lookup walks the list from its start.
    const auto& entries = framework::SFDataRanking::Instance().GetEntries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (&entries[i] == record) return std::to_string(i + 1);
    return std::string();
  });
  return layout;
}

}  // namespace

// Both callbacks are required because BuildMetaTableRows calls them without a check. Registering a
// name again replaces the earlier source.
void CNewUIScriptWindowManager::RegisterRowSource(const std::string& name, RowSource source) {
  if (!name.empty() && source.count && source.row) rowSources_[name] = std::move(source);
}

void CNewUIScriptWindowManager::RegisterRecordLayout(const std::string& name, RecordLayout layout) {
  if (!name.empty()) recordLayouts_[name] = std::move(layout);
}

// The source's schema must equal the name the layout is registered under, or BuildMetaTableRows
// finds no layout and returns no rows.
void CNewUIScriptWindowManager::RegisterRowSources() {
  RegisterRecordLayout("ranking_entry", RankingEntryLayout());
  RowSource rankings;
  rankings.schema = "ranking_entry";
  rankings.count = [] { return framework::SFDataRanking::Instance().GetEntryCount(); };
  // Gives a pointer into the provider's entries, not a copy, so it must not be kept once that list
  // changes. An index outside the list gives null.
  rankings.row = [](int index) -> const void* {
    const auto& entries = framework::SFDataRanking::Instance().GetEntries();
    return index >= 0 && static_cast<size_t>(index) < entries.size() ? &entries[static_cast<size_t>(index)]
                                                                      : nullptr;
  };
  RegisterRowSource("rankings.entries", std::move(rankings));
}

std::vector<framework::SFTable::Row> CNewUIScriptWindowManager::BuildMetaTableRows(const MetaTableQuery& query) {
  std::vector<framework::SFTable::Row> rows;
  if (query.columns.empty() || query.source.empty()) return rows;
  const auto source = rowSources_.find(query.source);
  // A registered source wins over a store value of the same name; the store is asked only when no
  // source matches.
  if (source == rowSources_.end()) {
    lua_State* L = Lua();
    LuaRef value = GetData(query.source);
    value.Push(L);
    rows = BuildStoreMetaRows(L, -1, query.columns);
    lua_pop(L, 1);
    return rows;
  }
  // A schema named by the query overrides the source's own. An unknown one ends in an empty table.
  const std::string& schemaName = query.schema.empty() ? source->second.schema : query.schema;
  const auto schema = recordLayouts_.find(schemaName);
  if (schema == recordLayouts_.end()) return rows;
  const RecordLayout& layout = schema->second;
  const int count = source->second.count();
  for (int i = 0; i < count; ++i) {
    const void* record = source->second.row(i);
    // Numbers follow the source's positions, not the rows built: if the second of three records is
    // null, the remaining rows are numbered 1 and 3.
    if (record == nullptr) continue;
    const std::string number = std::to_string(i + 1);
    framework::SFTable::Row row;
    for (const framework::SFMetaTable::MetaColumn& column : query.columns) {
      const std::string& spec = MetaCellSpec(column);
      // This test must precede the general dollar case, which would ask the layout instead. Any
      // other spec starting with a dollar sign is passed whole as one field reference; the rest
      // are expanded as templates.
      if (spec == "$idx") {
        row.push_back(number);
      } else if (!spec.empty() && spec[0] == '$') {
        row.push_back(layout.FormatField(record, spec));
      } else {
        row.push_back(ExpandTextTemplate(spec, [&](const std::string& reference) {
          if (reference == "$idx" || reference == "idx") return number;
          return layout.FormatField(record, reference);
        }));
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace qx::script
