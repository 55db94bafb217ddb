// The children of window and container descriptors compiled one by one into
// controls of the window: kinds normalised (rows, columns and grids are
// panels), ids, parents and geometry filled in, named actions bound to the
// control's event, the object registered, its control attached, then its
// own children. The walk is bounded in depth, and a table met again on the
// way down (a descriptor that lists itself) is skipped.
#include <string>
#include <vector>

#include "script/DescriptorReaders.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// Deeper nesting than any window needs; the bound keeps the native stack small.
constexpr size_t kMaxChildDepth = 32;
// A descriptor may list one table many times on every level; the walk of one
// window stops after this many children rather than multiply them.
constexpr size_t kMaxChildrenPerWalk = 4096;

int32_t ChildIndexInt(lua_State* L, int table, lua_Integer i, int32_t fallback) {
  lua_rawgeti(L, table, i);
  const int32_t value = lua_isnil(L, -1) ? fallback : ToInt(L, -1, fallback);
  lua_pop(L, 1);
  return value;
}

void SetIntegerField(lua_State* L, int table, const char* key, int32_t value) {
  lua_pushstring(L, key);
  lua_pushinteger(L, value);
  lua_rawset(L, table);
}

void SetTextField(lua_State* L, int table, const char* key, const std::string& text) {
  lua_pushstring(L, key);
  lua_pushlstring(L, text.data(), text.size());
  lua_rawset(L, table);
}

// The handler field an action binds to for the kind; null when none.
const char* ActionHandlerField(const std::string& kind) {
  if (kind == "button") return "on_click";
  if (kind == "table" || kind == "meta_table") return "on_row_selected";
  if (kind == "list" || kind == "item_list") return "on_item_selected";
  if (kind == "selector" || kind == "combobox" || kind == "combo_box" || kind == "combo" || kind == "checkbox" ||
      kind == "check_box")
    return "on_change";
  return nullptr;
}

// The handler: runs the action named by upvalue 2 with the first argument
// (if any) as its payload. This closure (manager, action name) is the
// ActionInvoker handed to scripts.
int RunBoundAction(lua_State* L) {
  auto* manager = static_cast<CNewUIScriptWindowManager*>(lua_touserdata(L, lua_upvalueindex(1)));
  size_t size = 0;
  const char* name = lua_tolstring(L, lua_upvalueindex(2), &size);
  if (manager == nullptr || name == nullptr) return 0;
  const bool payload = lua_gettop(L) >= 1;
  manager->RunAction(std::string(name, size), payload ? 1 : 0);
  return 0;
}

bool IsChildEntry(lua_State* L, int index) { return lua_istable(L, index) || lua_isuserdata(L, index); }

}  // namespace

struct CNewUIScriptWindowManager::ChildWalk {
  std::string scriptName;
  std::vector<const void*> path;  // the tables on the way down
  size_t visited = 0;
  bool cutShort = false;
};

bool CNewUIScriptWindowManager::CompileChildren(SFLuaWindow& window, int descriptor, const std::string& parent,
                                                const std::string& scriptName) {
  ChildWalk walk{scriptName, {}};
  lua_State* L = Lua();
  descriptor = lua_absindex(L, descriptor);
  walk.path.push_back(lua_topointer(L, descriptor));
  return CompileChildrenOf(window, descriptor, parent, walk);
}

bool CNewUIScriptWindowManager::CompileUIControl(SFLuaWindow& window, int child, const std::string& parent,
                                                 const std::string& scriptName) {
  ChildWalk walk{scriptName, {}};
  return CompileChild(window, child, parent, walk);
}

bool CNewUIScriptWindowManager::CompileChildrenOf(SFLuaWindow& window, int descriptor, const std::string& parent,
                                                  ChildWalk& walk) {
  lua_State* L = Lua();
  descriptor = lua_absindex(L, descriptor);
  if (!lua_istable(L, descriptor)) return false;
  bool any = false;
  const auto compileList = [&](int list) {
    // The length is read once: a child's callback cannot grow the walk.
    const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, list));
    for (lua_Integer i = 1; i <= count; ++i) {
      if (!lua_checkstack(L, 4)) return;
      lua_rawgeti(L, list, i);
      if (IsChildEntry(L, -1) && CompileChild(window, lua_gettop(L), parent, walk)) any = true;
      lua_pop(L, 1);
    }
  };
  lua_pushliteral(L, "children");
  lua_rawget(L, descriptor);
  if (lua_istable(L, -1)) compileList(lua_gettop(L));
  lua_pop(L, 1);
  compileList(descriptor);
  return any;
}

bool CNewUIScriptWindowManager::CompileChild(SFLuaWindow& window, int child, const std::string& parent,
                                             ChildWalk& walk) {
  lua_State* L = Lua();
  child = lua_absindex(L, child);
  const std::string& script = walk.scriptName;
  const void* identity = lua_topointer(L, child);
  for (const void* seen : walk.path)
    if (seen == identity) {
      ScriptDebugWrite("[RUDE.dsl] " + script + " child holds itself: skipped.");
      return false;
    }
  if (++walk.visited > kMaxChildrenPerWalk) {
    if (!walk.cutShort)
      ScriptDebugWrite("[RUDE.dsl] " + script + " lists more than " + std::to_string(kMaxChildrenPerWalk) +
                       " children: the rest are skipped.");
    walk.cutShort = true;
    return false;
  }
  if (walk.path.size() > kMaxChildDepth) {
    ScriptDebugWrite("[RUDE.dsl] " + script + " children nested deeper than " + std::to_string(kMaxChildDepth) +
                     " levels: skipped.");
    return false;
  }
  const std::string ownKind = ToLowerCopy(GetStringField(L, child, "kind", ""));
  std::string kind = ownKind.empty() ? ToLowerCopy(GetStringField(L, child, "type", "")) : ownKind;
  if (kind.empty()) {
    ScriptDebugWrite("[RUDE.dsl] " + script + " has child without kind.");
    return false;
  }
  if (kind == "window" || kind == "styles") return false;
  const bool container = kind == "row" || kind == "column" || kind == "grid";
  if (container) kind = "panel";

  const int top = lua_gettop(L);
  lua_newtable(L);
  const int copy = lua_gettop(L);
  if (lua_istable(L, child)) CopyTableFields(L, copy, child);
  // The grandchildren are compiled from the script's table as objects of
  // their own: the copy leaves them out, so skinning a child never walks
  // (or copies) the whole subtree below it.
  lua_pushliteral(L, "children");
  lua_pushnil(L);
  lua_rawset(L, copy);
  for (lua_Integer i = static_cast<lua_Integer>(lua_rawlen(L, copy)); i >= 1; --i) {
    lua_pushnil(L);
    lua_rawseti(L, copy, i);
  }
  SetTextField(L, copy, "type", kind);
  if (ownKind == "row" || ownKind == "column" || ownKind == "grid") {
    for (const char* flag : {"header_visible", "show_background", "show_border"}) {
      lua_pushstring(L, flag);
      lua_rawget(L, copy);
      const bool absent = lua_isnil(L, -1);
      lua_pop(L, 1);
      if (absent) {
        lua_pushstring(L, flag);
        lua_pushboolean(L, 0);
        lua_rawset(L, copy);
      }
    }
  }
  std::string id = GetStringField(L, copy, "id", "");
  if (id.empty()) {
    id = kind + "_" + std::to_string(nextObjectHandle_);
    SetTextField(L, copy, "id", id);
  }
  if (!parent.empty()) SetTextField(L, copy, "parent", parent);

  // Geometry: "rect", then "position" and "size" over it; an index wins
  // over the named field of the same table.
  int32_t x = GetIntField(L, copy, "x", 0), y = GetIntField(L, copy, "y", 0);
  int32_t w = GetIntField(L, copy, "width", 0), h = GetIntField(L, copy, "height", 0);
  if (PushDescriptorField(L, copy, "rect")) {
    if (lua_istable(L, -1)) {
      const int rect = lua_gettop(L);
      x = ChildIndexInt(L, rect, 1, x);
      y = ChildIndexInt(L, rect, 2, y);
      w = ChildIndexInt(L, rect, 3, w);
      h = ChildIndexInt(L, rect, 4, h);
    }
    lua_pop(L, 1);
  }
  if (PushDescriptorField(L, copy, "position")) {
    if (lua_istable(L, -1)) {
      const int position = lua_gettop(L);
      x = ChildIndexInt(L, position, 1, GetIntField(L, position, "x", x));
      y = ChildIndexInt(L, position, 2, GetIntField(L, position, "y", y));
    }
    lua_pop(L, 1);
  }
  if (PushDescriptorField(L, copy, "size")) {
    if (lua_istable(L, -1)) {
      const int size = lua_gettop(L);
      w = ChildIndexInt(L, size, 1, GetIntField(L, size, "width", w));
      h = ChildIndexInt(L, size, 2, GetIntField(L, size, "height", h));
    }
    lua_pop(L, 1);
  }
  SetIntegerField(L, copy, "x", x);
  SetIntegerField(L, copy, "y", y);
  SetIntegerField(L, copy, "width", w);
  SetIntegerField(L, copy, "height", h);

  const std::string action = GetStringField(L, copy, "action", "");
  if (const char* handler = ActionHandlerField(kind); handler != nullptr && !action.empty()) {
    lua_pushstring(L, handler);
    lua_pushlightuserdata(L, this);
    lua_pushlstring(L, action.data(), action.size());
    lua_pushcclosure(L, RunBoundAction, 2);
    lua_rawset(L, copy);
  }

  const int32_t handle = CreateObject(kind, id, copy);
  const std::string parentName = GetStringField(L, copy, "parent", "");
  lua_settop(L, top);
  if (!AttachControl(window, handle, x, y, parentName)) {
    ScriptDebugWrite("[RUDE.dsl] " + script + " failed to attach control: " + id);
    DestroyObject(handle);
    return false;
  }
  walk.path.push_back(identity);
  CompileChildrenOf(window, child, id, walk);
  walk.path.pop_back();
  return true;
}

}  // namespace qx::script
