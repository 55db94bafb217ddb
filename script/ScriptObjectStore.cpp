// The object store: control descriptions scripts prepare by handle.
#include "script/DescriptorReaders.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// The value must be a string: lua_tolstring gives null for a table or nil, and would change a
// number into a string in place. Both callers test the type first.
std::string StringAt(lua_State* L, int index) {
  size_t size = 0;
  const char* text = lua_tolstring(L, index, &size);
  return std::string(text, size);
}

// data[key] = text without metamethods (the skin resolver's table may have some).
void RawSetText(lua_State* L, int data, const char* key, const std::string& text) {
  // The index must be absolute, because the two pushes would shift a negative one.
  lua_pushstring(L, key);
  lua_pushlstring(L, text.data(), text.size());
  lua_rawset(L, data);
}

}  // namespace

// A source index of 0 means there is no source table. The object's name is the given id, else the
// table's own string "id", else one built from type and handle: type "Button" with handle 7 gives
// "button_7".
int32_t CNewUIScriptWindowManager::CreateObject(const std::string& type, const std::string& id, int sourceIndex) {
  lua_State* L = Lua();
  if (sourceIndex != 0) sourceIndex = lua_absindex(L, sourceIndex);
  const int32_t handle = nextObjectHandle_++;
  const std::string kind = ToLowerCopy(type);
  lua_newtable(L);
  if (sourceIndex != 0 && lua_istable(L, sourceIndex)) CopyTableFields(L, -1, sourceIndex);
  ResolveDefaultSkin(kind, -1);
  // Read after the skin resolver has run, so the table it leaves on top becomes the object's data.
  const int data = lua_gettop(L);
  std::string name = id;
  if (name.empty()) {
    lua_pushliteral(L, "id");
    lua_rawget(L, data);
    if (lua_type(L, -1) == LUA_TSTRING)
      name = StringAt(L, -1);
    else
      name = kind + "_" + std::to_string(handle);
    lua_pop(L, 1);
  }
  // Written last so that id and type in the table agree with the record, whatever the source table
  // held.
  RawSetText(L, data, "id", name);
  RawSetText(L, data, "type", kind);
  ScriptObjectRecord record;
  record.id = name;
  record.type = kind;
  record.data = LuaRef::FromTop(L);
  objects_[handle] = std::move(record);
  // Set only while a window script loads; LoadWindowScript then assigns these handles to the new
  // window.
  if (loadingObjects_ != nullptr) loadingObjects_->push_back(handle);
  return handle;
}

bool CNewUIScriptWindowManager::DestroyObject(int32_t handle) {
  objectOwners_.erase(handle);
  return objects_.erase(handle) != 0;
}

bool CNewUIScriptWindowManager::SetObjectData(int32_t handle, int sourceIndex, bool merge) {
  const auto it = objects_.find(handle);
  if (it == objects_.end()) return false;
  lua_State* L = Lua();
  sourceIndex = lua_absindex(L, sourceIndex);
  ScriptObjectRecord& record = it->second;
  // A replace starts from an empty table, so old fields vanish; a merge writes into the stored one
  // and keeps the fields the source does not name.
  if (record.data.Empty() || !merge) {
    lua_newtable(L);
  } else {
    record.data.Push(L);
  }
  const int data = lua_gettop(L);
  if (lua_istable(L, sourceIndex)) CopyTableFields(L, data, sourceIndex);
  lua_pushliteral(L, "id");
  lua_rawget(L, data);
  // Without a string "id" in the table the record's id stays and is written back, so a replace
  // does not lose the name.
  const std::string id = lua_type(L, -1) == LUA_TSTRING ? StringAt(L, -1) : record.id;
  lua_pop(L, 1);
  if (!id.empty()) {
    record.id = id;
    RawSetText(L, data, "id", id);
  }
  record.data = LuaRef::FromTop(L);
  return true;
}

// The pointer leads into the store and is valid only until the object is destroyed.
const CNewUIScriptWindowManager::ScriptObjectRecord* CNewUIScriptWindowManager::FindObject(int32_t handle) const {
  const auto it = objects_.find(handle);
  return it == objects_.end() ? nullptr : &it->second;
}

}  // namespace qx::script
