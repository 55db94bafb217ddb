// Loading of shared libraries (plug-ins) and lookup of their exports.
#pragma once

#include <string>

namespace qx::client::platform {

// Opens the library at path with every symbol bound at once and kept local
// to it; null with the loader's error text on failure. Never unloaded.
void* OpenSharedLibrary(const std::string& path, std::string& error);
// The address of an exported symbol; null when the library or the name is null or it is not exported.
void* FindSharedLibrarySymbol(void* library, const char* name);

}  // namespace qx::client::platform
