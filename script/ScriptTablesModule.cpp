// The "package.controls.tables" module: table definitions made and edited
// by their "SFTableHandle". Every function but create answers false for a
// handle that names no definition; an argument 1 that is not a table handle
// is a Lua error.
#include <memory>
#include <string>

#include "script/DescriptorReaders.h"
#include "script/ScriptCallbackWrappers.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptUsertypes.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

using Definition = CNewUIScriptWindowManager::TableDefinition;

// Throws when argument 1 is something else, with the function's name in the text, as in
// "tables.setsize: argument 1 is not an SFTableHandle". Whether the handle still names a
// definition is left to the caller.
int32_t TableHandleArgument(lua_State* L, const char* function) {
  int32_t handle = 0;
  if (!ToTableHandle(L, 1, handle))
    throw ScriptError(std::string("tables.") + function + ": argument 1 is not an SFTableHandle");
  return handle;
}

// Null means a proper handle whose definition does not exist; a wrong argument throws instead. The
// pointer leads into the manager's own map, so it is good only until that definition is destroyed
// and must not be kept between calls.
Definition* TableArgument(lua_State* L, const char* function) {
  return ManagerOf(L)->FindTableDefinition(TableHandleArgument(L, function));
}

// Pushes the answer and returns 1, the number of Lua results, so a body can end with it directly.
int PushTablesResult(lua_State* L, bool done) {
  lua_pushboolean(L, done ? 1 : 0);
  return 1;
}

// An empty name is allowed: the manager then makes an id from the handle, such as "meta_table_7"
// for handle 7.
int TablesCreateBody(lua_State* L) {
  PushTableHandle(L, ManagerOf(L)->RegisterMetaTable(ArgString(L, 1)));
  return 1;
}

// Answers true when a definition was removed, so destroying the same handle twice gives true and
// then false.
int TablesDestroyBody(lua_State* L) {
  const int32_t handle = TableHandleArgument(L, "destroy");
  return PushTablesResult(L, ManagerOf(L)->DestroyTableDefinition(handle));
}

// The column records of a list of tables; entries that are not tables add none.
std::vector<framework::SFMetaTable::MetaColumn> ReadHeaderColumns(lua_State* L, int value) {
  std::vector<framework::SFMetaTable::MetaColumn> columns;
  // Anything but a table yields no columns, so passing nil to setheaders clears the headers and
  // still answers true.
  if (!lua_istable(L, value)) return columns;
  const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, value));
  for (lua_Integer i = 1; i <= count; ++i) {
    lua_rawgeti(L, value, i);
    // Kept as an absolute index, so the field readers can use the stack without losing the entry.
    const int entry = lua_gettop(L);
    if (lua_istable(L, entry)) {
      framework::SFMetaTable::MetaColumn column;
      // "header" wins over "title", and below "field" wins over "key"; the second name serves as
      // the fallback of the first.
      column.title = GetStringField(L, entry, "header", GetStringField(L, entry, "title", ""));
      column.field = GetStringField(L, entry, "field", GetStringField(L, entry, "key", ""));
      column.template_text = GetStringField(L, entry, "template", "");
      column.width = GetIntField(L, entry, "width", 80);
      column.align = ParseTextAlign(GetStringField(L, entry, "align", "left"));
      columns.push_back(std::move(column));
    }
    // Runs for skipped entries too, as each pass pushed one value.
    lua_pop(L, 1);
  }
  return columns;
}

// Replaces the whole list. Controls already placed fetch the headers through the handle, so they
// pick up the new columns.
int TablesSetHeadersBody(lua_State* L) {
  Definition* definition = TableArgument(L, "setheaders");
  if (definition == nullptr) return PushTablesResult(L, false);
  definition->headers = ReadHeaderColumns(L, 2);
  return PushTablesResult(L, true);
}

// The first key holding a number wins, whatever that number is: with width 0 and w 200 the result
// is 0, and "w" is not looked at.
int32_t FirstIntField(lua_State* L, int table, std::initializer_list<const char*> keys, int32_t fallback) {
  for (const char* key : keys) {
    lua_Number number = 0;
    if (GetNumberField(L, table, key, number)) return GetIntField(L, table, key, fallback);
  }
  return fallback;
}

// A definition's size (SetMetaTableSize): "width", else "w", else "x"
// (120), and "height", "h", "y" (90); a size below 1 keeps the old one.
int TablesSetSizeBody(lua_State* L) {
  Definition* definition = TableArgument(L, "setsize");
  if (definition == nullptr) return PushTablesResult(L, false);
  // A missing dimension takes the default here, not the current size: {w = 200} gives 200 by 90
  // even if the height was 300 before.
  const int32_t width = FirstIntField(L, 2, {"width", "w", "x"}, 120);
  const int32_t height = FirstIntField(L, 2, {"height", "h", "y"}, 90);
  if (width > 0) definition->width = width;
  if (height > 0) definition->height = height;
  return PushTablesResult(L, true);
}

// The source is read through the handle each time rows are built, so a change also reaches
// controls already placed. The same holds for the binder.
int TablesSetSourceBody(lua_State* L) {
  Definition* definition = TableArgument(L, "setsource");
  if (definition != nullptr) definition->source = ArgString(L, 2);
  return PushTablesResult(L, definition != nullptr);
}

// Stores just the name; it is put to use with the source and headers when a control asks for its
// rows.
int TablesSetBinderBody(lua_State* L) {
  Definition* definition = TableArgument(L, "setbinder");
  if (definition != nullptr) definition->binder = ArgString(L, 2);
  return PushTablesResult(L, definition != nullptr);
}

// The height is read even when the definition is gone. A value of 0 or less keeps the old height
// and still answers true, because the answer tells whether the definition exists.
int TablesSetHeaderHeightBody(lua_State* L) {
  Definition* definition = TableArgument(L, "setheaderheight");
  const int32_t height = ArgInt(L, 2, "height");
  if (definition != nullptr && height > 0) definition->headerHeight = height;
  return PushTablesResult(L, definition != nullptr);
}

// Follows the header height's rule: -5 changes nothing and the answer is still true for a live
// definition.
int TablesSetRowHeightBody(lua_State* L) {
  Definition* definition = TableArgument(L, "setrowheight");
  const int32_t height = ArgInt(L, 2, "height");
  if (definition != nullptr && height > 0) definition->rowHeight = height;
  return PushTablesResult(L, definition != nullptr);
}

// Placed controls took this flag when they were attached, so a change shows in those attached
// later.
int TablesSetShowHeaderBody(lua_State* L) {
  Definition* definition = TableArgument(L, "setshowheader");
  if (definition != nullptr) definition->showHeader = ArgBool(L, 2);
  return PushTablesResult(L, definition != nullptr);
}

// Both a field that cannot be pushed and one that is nil give the fallback. The pop belongs to the
// path where a value was pushed, and the colour has to be read before it.
uint32_t TableStyleColour(lua_State* L, int style, const char* key, uint32_t fallback) {
  if (!PushDescriptorField(L, style, key)) return fallback;
  const uint32_t colour = lua_isnil(L, -1) ? fallback : ReadColor(L, -1, fallback);
  lua_pop(L, 1);
  return colour;
}

// Every style field from the table; an absent key takes its default, never
// the definition's earlier value.
int TablesSetStyleBody(lua_State* L) {
  // Checked ahead of the style table, so a wrong handle argument throws before any field is read.
  const int32_t handle = TableHandleArgument(L, "setstyle");
  // A fresh definition supplies the default colours, so they are kept in one place, the struct
  // itself.
  const Definition defaults;
  Definition style;
  // An absent flag means true: {show_border = false} hides the border and turns both backgrounds
  // back on.
  style.showBackground = GetBoolField(L, 2, "show_background", true);
  style.showBorder = GetBoolField(L, 2, "show_border", true);
  style.showHeaderBackground = GetBoolField(L, 2, "show_header_background", true);
  style.backgroundColor = TableStyleColour(L, 2, "background_color", defaults.backgroundColor);
  style.borderColor = TableStyleColour(L, 2, "border_color", defaults.borderColor);
  style.headerColor = TableStyleColour(L, 2, "header_color", defaults.headerColor);
  style.selectedRowColor = TableStyleColour(L, 2, "selected_row_color", defaults.selectedRowColor);
  style.hoverRowColor = TableStyleColour(L, 2, "hover_row_color", defaults.hoverRowColor);
  style.headerTextColor = TableStyleColour(L, 2, "header_text_color", defaults.headerTextColor);
  style.rowTextColor = TableStyleColour(L, 2, "row_text_color", defaults.rowTextColor);
  // Looked up after the reading is done, so no pointer into the map is held while the script's
  // table is read.
  Definition* definition = ManagerOf(L)->FindTableDefinition(handle);
  if (definition == nullptr) return PushTablesResult(L, false);
  // Copied field by field, because assigning the whole struct would also overwrite the handle, id,
  // headers, source, binder, sizes and row callback.
  definition->showBackground = style.showBackground;
  definition->showBorder = style.showBorder;
  definition->showHeaderBackground = style.showHeaderBackground;
  definition->backgroundColor = style.backgroundColor;
  definition->borderColor = style.borderColor;
  definition->headerColor = style.headerColor;
  definition->selectedRowColor = style.selectedRowColor;
  definition->hoverRowColor = style.hoverRowColor;
  definition->headerTextColor = style.headerTextColor;
  definition->rowTextColor = style.rowTextColor;
  return PushTablesResult(L, true);
}

int TablesSetOnRowSelectedBody(lua_State* L) {
  Definition* definition = TableArgument(L, "setonrowselected");
  if (definition == nullptr) return PushTablesResult(L, false);
  // Brings the stack to exactly two values: a missing callback becomes nil and extra arguments are
  // dropped. The copy pushed next is then sure to be argument 2 when the reference is taken from
  // the top.
  lua_settop(L, 2);
  lua_pushvalue(L, 2);
  // Shared ownership lets copies of the callback hold one Lua reference. The control runs such a
  // copy, so the function stays alive even if the callback destroys its own definition.
  auto function = std::make_shared<LuaRef>(LuaRef::FromTop(L));
  definition->onRowSelected =
      MakeLuaIndexCallback(ManagerOf(L), std::move(function), "[SFLuaWindow] MetaTable row callback error: ");
  return PushTablesResult(L, true);
}

}  // namespace

// The names registered here are repeated in the bodies for their error texts, so renaming a
// function means changing both.
void CNewUIScriptWindowManager::RegisterTablesModule() {
  RegisterModule("package.controls.tables", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "create", Guarded<TablesCreateBody>, this);
    SetManagerFunction(L, table, "destroy", Guarded<TablesDestroyBody>, this);
    SetManagerFunction(L, table, "setheaders", Guarded<TablesSetHeadersBody>, this);
    SetManagerFunction(L, table, "setsize", Guarded<TablesSetSizeBody>, this);
    SetManagerFunction(L, table, "setsource", Guarded<TablesSetSourceBody>, this);
    SetManagerFunction(L, table, "setbinder", Guarded<TablesSetBinderBody>, this);
    SetManagerFunction(L, table, "setheaderheight", Guarded<TablesSetHeaderHeightBody>, this);
    SetManagerFunction(L, table, "setrowheight", Guarded<TablesSetRowHeightBody>, this);
    SetManagerFunction(L, table, "setshowheader", Guarded<TablesSetShowHeaderBody>, this);
    SetManagerFunction(L, table, "setstyle", Guarded<TablesSetStyleBody>, this);
    SetManagerFunction(L, table, "setonrowselected", Guarded<TablesSetOnRowSelectedBody>, this);
  });
}

}  // namespace qx::script
