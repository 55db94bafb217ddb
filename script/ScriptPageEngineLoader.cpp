/*
 * Picks the engine that drives the script HTML windows. The file name the host asks for becomes a
 * bare library name, the game folder is searched for it, and the library's exported entry is
 * called for the engine. A step that fails leaves through the fallback, which logs the reason and
 * hands out the in-process engine, so the caller gets a non-null pointer either way.
 */
#include "script/ScriptPageEngineLoader.h"

#include <filesystem>
#include <system_error>

#include "app/PluginModule.h"
#include "platform/ClientLogWrite.h"
#include "platform/GamePathResolver.h"
#include "platform/SharedLibrary.h"
#include "script/ScriptPageEngine.h"

namespace qx::script {

namespace {

html::ISciterEngine* BuiltIn(const char* why) {
  ClientLogWrite("[Sciter] page engine: the built-in one (%s)\r\n", why);
  return &ScriptPageEngine::Instance();
}

}  // namespace

// Both separators count, so "bin\Sciter.DLL" gives "Sciter.so": the extension is compared without
// case and the stem keeps its own. A name of four characters or fewer keeps its form.
std::string PageEngineLibraryName(const std::string& fileName) {
  const size_t slash = fileName.find_last_of("/\\");
  std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  if (name.size() > 4) {
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".dll") name.replace(name.size() - 4, 4, ".so");
  }
  return name;
}

html::ISciterEngine* LoadScriptPageEngine(const std::string& fileName) {
  const std::string name = PageEngineLibraryName(fileName);
  if (!qx::client::IsPluginFileName(name)) return BuiltIn("the library name is not a plain .so name");
  std::string diskPath;
  std::error_code error;
  if (!qx::client::data::ResolveGamePath(name, diskPath) || !std::filesystem::is_regular_file(diskPath, error))
    return BuiltIn(("no " + name + " in the game folder").c_str());
  // A path with a folder keeps the loader from searching the library path.
  const std::string fullPath = std::filesystem::absolute(diskPath, error).string();
  std::string why;
  void* library = qx::client::platform::OpenSharedLibrary(fullPath, why);
  if (library == nullptr) {
    ClientLogWrite("[Sciter] %s does not load: %s\r\n", name.c_str(), why.c_str());
    return BuiltIn((name + " does not load").c_str());
  }
  // The engine's code lives in the library, so the library must stay open while the engine is in
  // use.
  auto entry = reinterpret_cast<PageEngineEntry>(
      qx::client::platform::FindSharedLibrarySymbol(library, kPageEngineEntryName));
  html::ISciterEngine* engine = entry != nullptr ? entry() : nullptr;
  if (engine == nullptr) return BuiltIn((name + " gives no engine through " + kPageEngineEntryName).c_str());
  ClientLogWrite("[Sciter] page engine: %s of the game folder\r\n", fullPath.c_str());
  return engine;
}

}  // namespace qx::script
