// Loading of the plug-in library that the custom data may name: a plain
// ".so" file of the game folder whose entry runs once with the client's
// function lookup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx::client {

// The client's lookup of its functions by name (GetFunctionOffset).
using GetFunctionOffsetFn = uintptr_t (*)(const char* name);
// The plug-in's exported entry. A library cannot see the executable's own
// symbols here, so the entry is handed the lookup instead of finding it.
using PluginEntryFn = void (*)(GetFunctionOffsetFn getFunctionOffset);
inline constexpr const char* kPluginEntryName = "EntryProc";

// A name without '/', '\' or "..", ending in ".so" after at least one character.
bool IsPluginFileName(std::string_view name);

// Loads the named library from the game folder and runs its entry once when
// it has one (true also without an entry). False with the error text for
// the user when the name is null, refused, not found or does not load. Every
// step is logged with "[PLUGIN]".
bool LoadPluginModule(const char* name, std::string& error);
// The same; an empty name counts as null.
bool LoadPluginModule(const std::string& name, std::string& error);

}  // namespace qx::client
