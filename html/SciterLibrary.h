// The engine library of the script HTML windows and its function table. The
// host loads no code of its own finding: a library comes only from the
// loader installed here (the boot installs script/ScriptPageEngineLoader,
// tests a scripted engine), so without one every load fails as a missing
// library.
#pragma once

#include <functional>
#include <string>

#include "html/SciterEngine.h"

namespace qx::html {

// Gives the engine of the library file (a path, or a bare name); null when
// there is none.
using SciterLibraryLoader = std::function<ISciterEngine*(const std::string& fileName)>;

// Installs the loader (null: none, the default) and forgets the loaded
// library and its table, so the next load starts over.
void SetSciterLibraryLoader(SciterLibraryLoader loader);
// Loads "sciter.dll" from the executable's folder, else by name, once; the
// loaded library stays loaded. Null when neither loads.
ISciterEngine* LoadSciterLibrary();
// The engine table, taken from the loaded library on the first call after a
// load and kept: its version words 0 to 3 must read 6, 0, 4, 5, else the
// message box "Sciter version mismatch, quiting" shows, the table is
// forgotten and the library freed. Null without a table.
ISciterEngine* GetSciterApi();

}  // namespace qx::html
