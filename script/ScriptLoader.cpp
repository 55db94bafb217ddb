// Finding and running the window scripts of the two script folders.
#include <algorithm>
#include <map>
#include <utility>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogWrite.h"
#include "platform/GameFolderListing.h"
#include "script/DescriptorReaders.h"
#include "script/ScriptDebugLog.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

constexpr const char* kSkinScriptNames[] = {"skin.lua", "skins.lua", "_skin.lua", "_skins.lua", "default_skin.lua"};

// Carries the C++ arguments of the compile through Lua as one light userdata. It points at the
// loader's locals, so it is valid only during that protected call.
struct RootCompile {
  CNewUIScriptWindowManager* manager;
  const std::string* scriptName;
};

// Compiles the descriptor (argument 2) inside a protected call, so a
// failing allocation or metamethod ends only this script's compile.
int CompileRootInProtection(lua_State* L) {
  const auto* job = static_cast<const RootCompile*>(lua_touserdata(L, 1));
  job->manager->CompileRootDescriptor(2, *job->scriptName);
  return 0;
}

// Expects a key that is already lower-cased, since the comparison is exact.
bool IsSkinScriptKey(const std::string& key) {
  return std::find_if(std::begin(kSkinScriptNames), std::end(kSkinScriptNames),
                      [&key](const char* name) { return key == name; }) != std::end(kSkinScriptNames);
}

bool EndsWithLua(const std::string& key) { return key.size() >= 4 && key.compare(key.size() - 4, 4, ".lua") == 0; }

}  // namespace

std::vector<std::string> CNewUIScriptWindowManager::FindWindowScripts() const {
  // Lower-cased name to path; the first folder, and the first listing, win.
  std::map<std::string, std::string> found;
  // The folder order sets the priority: a name found in an earlier folder hides the same name in a
  // later one.
  for (const char* folder : kScriptFolders) {
    std::vector<std::string> names = client::data::ListGameFolderFiles(folder);
    // The listing's own order is the file system's: sorted, a repeat in
    // another case resolves the same way on every machine.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      const std::string key = ToLowerCopy(name);
      if (!EndsWithLua(key) || found.count(key) != 0) continue;
      found.emplace(key, std::string(folder) + name);
    }
  }
  std::vector<std::string> paths;
  // Two passes put the skin scripts ahead of the others, each group in key order, so a caller that
  // runs the paths in sequence has the skins first. The keys a.lua, b.lua and skin.lua come out as
  // skin.lua, a.lua, b.lua.
  for (const bool skins : {true, false})
    for (const auto& [key, path] : found)
      if (IsSkinScriptKey(key) == skins) paths.push_back(path);
  return paths;
}

bool CNewUIScriptWindowManager::LoadWindowScript(const std::string& path) {
  std::string text;
  // An unreadable file returns before the Lua stack or the object list is touched, and without a
  // log line here.
  if (!client::ReadDataFileText(path, text)) return false;
  lua_State* L = Lua();
  const int top = lua_gettop(L);
  // The leading "=" makes Lua use the path itself as the chunk's name in error messages, rather
  // than quoting the source text.
  const std::string chunkName = "=" + path;
  std::string error;
  // The objects this script makes belong to the window it returns.
  std::vector<int32_t> madeObjects;
  // The previous list is kept so that a script loaded while another one runs collects its own
  // objects. Each return below must put it back, because madeObjects is a local.
  std::vector<int32_t>* outerObjects = std::exchange(loadingObjects_, &madeObjects);
  const size_t windowsBefore = windows_.size();
  // Mode "t" accepts source text only; a precompiled chunk is refused with an error.
  bool ran = luaL_loadbufferx(L, text.data(), text.size(), chunkName.c_str(), "t") == LUA_OK;
  if (!ran) {
    const char* message = lua_tostring(L, -1);
    error = message != nullptr ? message : "chunk refused";
    lua_settop(L, top);
  } else {
    ran = ProtectedCall(L, 0, LUA_MULTRET, error);
  }
  if (!ran) {
    // The client log always names what the scripts did: a window that does
    // not appear is otherwise a mystery.
    ClientLogWrite("[SFLuaWindow] Script error in %s: %s\r\n", path.c_str(), error.c_str());
    lua_settop(L, top);
    loadingObjects_ = outerObjects;
    return false;
  }
  // Only the first result counts as the descriptor; further ones are dropped when the stack is
  // reset. A script that returns nothing is still a successful load.
  if (lua_gettop(L) > top) {
    const int result = top + 1;
    if (lua_type(L, result) == LUA_TTABLE || lua_type(L, result) == LUA_TUSERDATA) {
      // The job becomes argument 1 and the descriptor argument 2, the positions
      // CompileRootInProtection reads. A failure here is reported, but the load still returns true
      // because the script itself ran.
      RootCompile job{this, &path};
      lua_pushcfunction(L, CompileRootInProtection);
      lua_pushlightuserdata(L, &job);
      lua_pushvalue(L, result);
      if (!ProtectedCall(L, 2, 0, error)) ScriptCallFailureWrite("[SFLuaWindow] Window compile error in " + path + ": ", error);
    } else
      ScriptDebugWrite("[RUDE.dsl] " + path + " did not return a table descriptor.");
  }
  lua_settop(L, top);
  loadingObjects_ = outerObjects;
  // Ownership goes to the newest window, and only if the list grew during this load. Handles the
  // script destroyed again are skipped, so no owner entry is made for a missing object.
  if (windows_.size() > windowsBefore && windows_.back())
    for (const int32_t handle : madeObjects)
      if (objects_.count(handle) != 0) objectOwners_[handle] = windows_.back()->Id();
  ClientLogWrite("[SFLuaWindow] Loaded script: %s\r\n", path.c_str());
  return true;
}

// Slashes, backslashes and colons are outside the accepted set and ".." is refused, so the name
// stays a plain file name inside a script folder: "shop-1.lua" passes, "a/b.lua" does not.
bool CNewUIScriptWindowManager::IsScriptNameAllowed(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '#' ||
           u == '.' || u == '-';
  });
}

bool CNewUIScriptWindowManager::LoadWindowScriptByName(const std::string& name) {
  if (!IsScriptNameAllowed(name)) {
    ScriptDebugWrite("[SFLuaWindow] Script name refused: " + name);
    return false;
  }
  // The first folder whose script loads ends the search. A script that fails to compile or run
  // counts as not loaded, so the next folder is tried then too.
  for (const char* folder : kScriptFolders)
    if (LoadWindowScript(std::string(folder) + name)) return true;
  return false;
}

bool CNewUIScriptWindowManager::CompileRootDescriptor(int index, const std::string& scriptName) {
  lua_State* L = Lua();
  // Made absolute because the field reads below may push values, which would shift a negative
  // index.
  index = lua_absindex(L, index);
  if (lua_type(L, index) != LUA_TTABLE && lua_type(L, index) != LUA_TUSERDATA) {
    ScriptDebugWrite("[RUDE.dsl] " + scriptName + " did not return a table descriptor.");
    return false;
  }
  // "kind" wins, "type" is its fallback, and case does not matter: a table with only type =
  // "Window" is accepted.
  const std::string kind = ToLowerCopy(GetStringField(L, index, "kind", GetStringField(L, index, "type", "")));
  if (kind != "window") {
    ScriptDebugWrite("[RUDE.dsl] " + scriptName + " returned unsupported root kind: " + kind);
    return false;
  }
  return CompileWindowDescriptor(index, scriptName) != nullptr;
}

}  // namespace qx::script
