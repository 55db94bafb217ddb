#include "script/TableDescriptorReaders.h"

#include "script/DescriptorReaders.h"
#include "script/RowTextTemplates.h"

namespace qx::script {

namespace {

// "first" ?? "second" ?? fallback, as text.
std::string EitherStringField(lua_State* L, int table, const char* first, const char* second,
                              const std::string& fallback) {
  return GetStringField(L, table, first, GetStringField(L, table, second, fallback));
}

uint32_t EitherColourField(lua_State* L, int table, const char* first, const char* second, uint32_t fallback) {
  for (const char* key : {first, second}) {
    if (!PushDescriptorField(L, table, key)) return fallback;
    const bool present = !lua_isnil(L, -1);
    const uint32_t colour = present ? ReadColor(L, -1, fallback) : fallback;
    lua_pop(L, 1);
    if (present) return colour;
  }
  return fallback;
}

// Pushes the table's field when it is a table, else the value itself.
void PushListOf(lua_State* L, int value, const char* field) {
  if (lua_istable(L, value) && PushDescriptorField(L, value, field)) {
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
  }
  lua_pushvalue(L, value);
}

std::string FieldText(lua_State* L, int table, const std::string& key) {
  if (!PushDescriptorField(L, table, key.c_str())) return {};
  std::string text = ToText(L, -1, "");
  lua_pop(L, 1);
  return text;
}

}  // namespace

std::vector<framework::SFTable::Column> ReadTableColumns(lua_State* L, int index,
                                                         const std::vector<framework::SFTable::Column>& fallback) {
  index = lua_absindex(L, index);
  PushListOf(L, index, "columns");
  const int list = lua_gettop(L);
  std::vector<framework::SFTable::Column> columns;
  if (lua_istable(L, list)) {
    const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, list));
    for (lua_Integer i = 1; i <= count; ++i) {
      lua_rawgeti(L, list, i);
      const int element = lua_gettop(L);
      framework::SFTable::Column column;
      column.key = GetStringField(L, element, "key", "");
      column.title = GetStringField(L, element, "title", column.key);
      column.type = ToLowerCopy(GetStringField(L, element, "type", ""));
      column.width = GetIntField(L, element, "width", 80);
      column.align = ParseTextAlign(GetStringField(L, element, "align", "left"));
      column.track_color = EitherColourField(L, element, "progress_track_color", "track_color", 0xCC101010u);
      column.fill_color = EitherColourField(L, element, "progress_fill_color", "fill_color", 0xFF4A9E25u);
      column.text_color = EitherColourField(L, element, "progress_text_color", "text_color", 0xFFFFFFFFu);
      columns.push_back(std::move(column));
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
  return columns.empty() ? fallback : columns;
}

std::vector<framework::SFTable::Row> ReadTableRows(lua_State* L, int index,
                                                   const std::vector<framework::SFTable::Column>& columns) {
  index = lua_absindex(L, index);
  std::vector<framework::SFTable::Row> rows;
  if (!lua_istable(L, index)) return rows;
  PushListOf(L, index, "rows");
  const int list = lua_gettop(L);
  const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, list));
  for (lua_Integer r = 1; r <= count; ++r) {
    lua_rawgeti(L, list, r);
    const int element = lua_gettop(L);
    framework::SFTable::Row row;
    if (lua_istable(L, element) && columns.empty()) {
      const lua_Integer cells = static_cast<lua_Integer>(lua_rawlen(L, element));
      for (lua_Integer c = 1; c <= cells; ++c) {
        lua_rawgeti(L, element, c);
        row.push_back(ToText(L, -1, ""));
        lua_pop(L, 1);
      }
    } else if (lua_istable(L, element)) {
      lua_Integer position = 1;
      for (const framework::SFTable::Column& column : columns) {
        if (column.key.empty())
          lua_rawgeti(L, element, position);
        else
          PushDescriptorField(L, element, column.key.c_str());
        row.push_back(ToText(L, -1, ""));
        lua_pop(L, 1);
        ++position;
      }
    } else {
      row.push_back(ToText(L, element, ""));
    }
    rows.push_back(std::move(row));
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return rows;
}

std::vector<framework::SFMetaTable::MetaColumn> ReadMetaColumns(
    lua_State* L, int index, const std::vector<framework::SFMetaTable::MetaColumn>& fallback) {
  index = lua_absindex(L, index);
  std::vector<framework::SFMetaTable::MetaColumn> columns;
  if (lua_istable(L, index)) {
    const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, index));
    for (lua_Integer i = 1; i <= count; ++i) {
      lua_rawgeti(L, index, i);
      const int element = lua_gettop(L);
      framework::SFMetaTable::MetaColumn column;
      column.title = EitherStringField(L, element, "header", "title", "");
      column.field = EitherStringField(L, element, "field", "key", "");
      column.template_text = GetStringField(L, element, "template", "");
      column.width = GetIntField(L, element, "width", 80);
      column.align = ParseTextAlign(GetStringField(L, element, "align", "left"));
      columns.push_back(std::move(column));
      lua_pop(L, 1);
    }
  }
  return columns.empty() ? fallback : columns;
}

const std::string& MetaCellSpec(const framework::SFMetaTable::MetaColumn& column) {
  return column.template_text.empty() ? column.field : column.template_text;
}

std::string ResolveRowField(lua_State* L, int row, const std::string& reference) {
  row = lua_absindex(L, row);
  if (lua_isnoneornil(L, row)) return {};
  if (!lua_istable(L, row)) return ToText(L, row, "");
  const std::string name = !reference.empty() && reference[0] == '$' ? reference.substr(1) : reference;
  return FieldText(L, row, name);
}

std::vector<framework::SFTable::Row> BuildStoreMetaRows(
    lua_State* L, int value, const std::vector<framework::SFMetaTable::MetaColumn>& columns) {
  value = lua_absindex(L, value);
  std::vector<framework::SFTable::Row> rows;
  if (columns.empty() || lua_isnoneornil(L, value)) return rows;
  if (!lua_istable(L, value)) {
    rows.push_back({ToText(L, value, "")});
    return rows;
  }
  PushListOf(L, value, "rows");
  const int list = lua_gettop(L);
  const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, list));
  for (lua_Integer r = 1; r <= count; ++r) {
    lua_rawgeti(L, list, r);
    const int element = lua_gettop(L);
    framework::SFTable::Row row;
    for (const framework::SFMetaTable::MetaColumn& column : columns) {
      const std::string& spec = MetaCellSpec(column);
      if (spec == "$idx" || spec == "{$idx}")
        row.push_back(std::to_string(r));
      else if (spec.empty())
        row.emplace_back();
      else if (spec[0] == '$')
        row.push_back(ResolveRowField(L, element, spec));
      else
        row.push_back(ExpandTextTemplate(
            spec, [L, element](const std::string& reference) { return ResolveRowField(L, element, reference); }));
    }
    rows.push_back(std::move(row));
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return rows;
}

}  // namespace qx::script
