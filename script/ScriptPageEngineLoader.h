// Where the script HTML windows' engine comes from: the library the host
// asks for, as a plug-in library of the game folder (its name with ".so"
// for ".dll", so "sciter.so"), whose export "SciterAPI" gives the engine;
// without such a library, or when it does not load, the client's built-in
// engine (ScriptPageEngine). The log says which one runs.
#pragma once

#include <string>

#include "html/SciterEngine.h"

namespace qx::script {

// The export a page engine library gives its engine through.
using PageEngineEntry = html::ISciterEngine* (*)();
inline constexpr const char* kPageEngineEntryName = "SciterAPI";

// The game folder's library name for the file the host names (a path or a
// bare name): its last component, ".dll" turned into ".so".
std::string PageEngineLibraryName(const std::string& fileName);
// The host's library loader (html::SetSciterLibraryLoader): never null.
html::ISciterEngine* LoadScriptPageEngine(const std::string& fileName);

}  // namespace qx::script
