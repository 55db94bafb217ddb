// The jewel bank's data page (the "jewelbank." keys, rewritten when the
// provider's version moves) and the "package.systems.jewelbank" module that
// reads them and passes the deposit and withdraw requests to the provider.
#include "framework/providers/SFDataJewelBank.h"
#include "script/ScriptLuaFunctions.h"
#include "script/ScriptValueConversions.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// Serves twice: as the last choice when the page is written, and as the getter's answer when the
// stored value gives no text.
constexpr const char* kJewelBankDefaultTitle = "Jewel Bank";
constexpr const char* kJewelBankDefaultSummary = "Sistema de jewel bank.";

struct JewelBankColumn {
  const char* key;
  const char* title;
  int width;
  const char* align;
};
// The keys name fields that PushJewelBankRow writes, so renaming a row field means changing its
// column here. The hex escape in the third title ends at the "v"; a following letter from a to f
// would be taken into it.
constexpr JewelBankColumn kJewelBankColumns[] = {
    {"name", "Jewel", 110, "left"},
    {"count_text", "Quantidade", 70, "center"},
    {"level_text", "N\xC3\xADvel", 50, "center"},
};
// PushJewelBankRow copies exactly four of these, so its loop bound and this list must change
// together.
constexpr int kJewelBankOptionValues[] = {1, 10, 20, 30};

// Expects the target table on top of the stack; once the value is pushed, that table sits at -2.
// The stack is level again afterwards.
void SetTextField(lua_State* L, const char* key, const std::string& text) {
  lua_pushlstring(L, text.data(), text.size());
  lua_setfield(L, -2, key);
}

void SetIntegerField(lua_State* L, const char* key, lua_Integer value) {
  lua_pushinteger(L, value);
  lua_setfield(L, -2, key);
}

void PushJewelBankRow(lua_State* L, int row, const framework::JewelBankEntry& entry) {
  lua_createtable(L, 0, 9);
  // Counts from 0, while the row's place in the Lua list counts from 1: the first row has
  // row_index 0 at key 1.
  SetIntegerField(L, "row_index", row);
  SetIntegerField(L, "key_index", entry.key_index);
  SetTextField(L, "name", entry.name);
  SetIntegerField(L, "item_index", entry.item_index);
  SetIntegerField(L, "level", entry.level);
  SetTextField(L, "level_text", std::to_string(entry.level));
  SetIntegerField(L, "count", entry.count);
  SetTextField(L, "count_text", std::to_string(entry.count));
  // Built anew per row, so a script that edits one row's options does not change another's.
  lua_createtable(L, 4, 0);
  for (int i = 0; i < 4; ++i) {
    lua_pushinteger(L, kJewelBankOptionValues[i]);
    lua_rawseti(L, -2, i + 1);
  }
  lua_setfield(L, -2, "option_values");
}

void PushJewelBankColumns(lua_State* L) {
  lua_createtable(L, 3, 0);
  int i = 0;
  for (const JewelBankColumn& column : kJewelBankColumns) {
    lua_createtable(L, 0, 4);
    SetTextField(L, "key", column.key);
    SetTextField(L, "title", column.title);
    SetIntegerField(L, "width", column.width);
    SetTextField(L, "align", column.align);
    lua_rawseti(L, -2, ++i);
  }
}

// The module's readers: refresh, then one key.
void PushJewelBankKey(lua_State* L, const char* key) {
  // The page is brought up to date before the read, so the getters need no earlier
  // request_refresh. One value is left on the stack for the caller.
  CNewUIScriptWindowManager& manager = *ManagerOf(L);
  manager.UpdateJewelBankPage();
  manager.GetData(key).Push(L);
}

int JewelBankGetTitleBody(lua_State* L) {
  PushJewelBankKey(L, "jewelbank.title");
  // The text is held in a C++ string before the pop, then pushed again, so the script receives a
  // string even where the stored value was of another type.
  const std::string text = ScriptValueToString(L, -1, kJewelBankDefaultTitle);
  lua_pop(L, 1);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int JewelBankGetSummaryBody(lua_State* L) {
  PushJewelBankKey(L, "jewelbank.summary");
  const std::string text = ScriptValueToString(L, -1, kJewelBankDefaultSummary);
  lua_pop(L, 1);
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int JewelBankGetRowsBody(lua_State* L) {
  // The stored value is returned as it is, with no conversion or default, unlike the title and the
  // count.
  PushJewelBankKey(L, "jewelbank.rows");
  return 1;
}

int JewelBankGetTableBody(lua_State* L) {
  PushJewelBankKey(L, "jewelbank.table");
  return 1;
}

int JewelBankIsLoadedBody(lua_State* L) {
  PushJewelBankKey(L, "jewelbank.loaded");
  const bool loaded = ScriptValueToBool(L, -1, false);
  lua_pop(L, 1);
  lua_pushboolean(L, loaded ? 1 : 0);
  return 1;
}

int JewelBankGetCountBody(lua_State* L) {
  PushJewelBankKey(L, "jewelbank.count");
  const int32_t count = ScriptValueToInt(L, -1, 0);
  lua_pop(L, 1);
  lua_pushinteger(L, count);
  return 1;
}

int JewelBankRequestRefreshBody(lua_State* L) {
  // Runs the same version check as the getters and sends the provider no request; the result is
  // true even when nothing was rewritten.
  ManagerOf(L)->UpdateJewelBankPage();
  lua_pushboolean(L, 1);
  return 1;
}

int JewelBankRequestDepositBody(lua_State* L) {
  lua_pushboolean(L, framework::SFDataJewelBank::Instance().RequestDeposit(ArgInt(L, 1, "count")) ? 1 : 0);
  return 1;
}

int JewelBankRequestWithdrawBody(lua_State* L) {
  const int32_t row = ArgInt(L, 1, "row");
  // Scripts pass row, mode, count, but the provider call below takes row, count, mode; keep the
  // swap in mind when editing either.
  const int32_t mode = ArgInt(L, 2, "mode");
  int32_t count = ArgInt(L, 3, "count");
  // Zero and negative counts are raised to 1: a count of -5 asks for one.
  if (count < 1) count = 1;
  lua_pushboolean(L, framework::SFDataJewelBank::Instance().RequestWithdraw(row, count, mode) ? 1 : 0);
  return 1;
}

// The native jewel bank window is not the script's to drive.
int JewelBankNativeWindowBody(lua_State* L) {
  // The open, close, toggle and query names all share this body, so each answers false.
  lua_pushboolean(L, 0);
  return 1;
}

}  // namespace

void CNewUIScriptWindowManager::UpdateJewelBankPage() {
  // Leaves before the version is recorded, so the page is still written by a later call once the
  // store holds something.
  if (dataStore_.Empty()) return;
  const framework::SFDataJewelBank& bank = framework::SFDataJewelBank::Instance();
  // An unchanged version makes the call cheap, which matters because the getters come through here
  // every time.
  if (static_cast<int64_t>(bank.GetVersion()) == jewelBankVersion_) return;
  jewelBankVersion_ = bank.GetVersion();
  lua_State* L = Lua();
  // The height is saved so that the rows and the page table, left on the stack below, can be
  // dropped together at the end.
  const int top = lua_gettop(L);
  const std::vector<framework::JewelBankEntry>& entries = bank.GetRows();
  // The order is the provider's title, then the one already stored, then the default. The stored
  // title has to be read before the next line overwrites it.
  const std::string title =
      !bank.GetTitle().empty() ? bank.GetTitle() : GetDataString("jewelbank.title", kJewelBankDefaultTitle);
  SetDataString("jewelbank.title", title);
  // With three entries and no summary from the provider, the text is "Itens carregados: 3".
  SetDataString("jewelbank.summary", !bank.GetSummary().empty()
                                         ? bank.GetSummary()
                                         : "Itens carregados: " + std::to_string(entries.size()));
  lua_pushboolean(L, bank.IsLoaded() ? 1 : 0);
  SetData("jewelbank.loaded", -1);
  lua_pop(L, 1);
  SetDataInteger("jewelbank.count", static_cast<int64_t>(entries.size()));
  lua_createtable(L, static_cast<int>(entries.size()), 0);
  // An absolute index, since the row being added sits above the list and would shift a relative
  // one.
  const int rows = lua_gettop(L);
  for (size_t i = 0; i < entries.size(); ++i) {
    PushJewelBankRow(L, static_cast<int>(i), entries[i]);
    lua_rawseti(L, rows, static_cast<lua_Integer>(i) + 1);
  }
  SetData("jewelbank.rows", rows);
  lua_createtable(L, 0, 3);
  PushJewelBankColumns(L);
  lua_setfield(L, -2, "columns");
  // Pushes a reference to the list built above, so the rows are not built a second time for the
  // table page.
  lua_pushvalue(L, rows);
  lua_setfield(L, -2, "rows");
  lua_pushboolean(L, bank.IsLoaded() ? 1 : 0);
  lua_setfield(L, -2, "loaded");
  SetData("jewelbank.table", -1);
  lua_settop(L, top);
}

void CNewUIScriptWindowManager::RegisterJewelBankModule() {
  RegisterModule("package.systems.jewelbank", [this](lua_State* L, int table) {
    SetManagerFunction(L, table, "get_title", Guarded<JewelBankGetTitleBody>, this);
    SetManagerFunction(L, table, "get_summary", Guarded<JewelBankGetSummaryBody>, this);
    SetManagerFunction(L, table, "get_rows", Guarded<JewelBankGetRowsBody>, this);
    SetManagerFunction(L, table, "get_table", Guarded<JewelBankGetTableBody>, this);
    SetManagerFunction(L, table, "is_loaded", Guarded<JewelBankIsLoadedBody>, this);
    SetManagerFunction(L, table, "get_count", Guarded<JewelBankGetCountBody>, this);
    SetManagerFunction(L, table, "request_refresh", Guarded<JewelBankRequestRefreshBody>, this);
    SetManagerFunction(L, table, "request_deposit", Guarded<JewelBankRequestDepositBody>, this);
    SetManagerFunction(L, table, "request_withdraw", Guarded<JewelBankRequestWithdrawBody>, this);
    // These four names stay callable for scripts, though they have no effect.
    for (const char* name : {"open_native", "close_native", "toggle_native", "is_native_open"})
      SetManagerFunction(L, table, name, Guarded<JewelBankNativeWindowBody>, this);
  });
}

}  // namespace qx::script
