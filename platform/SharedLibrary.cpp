/*
 * Keeps the dynamic loader's calls in one place; the handle from the first function serves the
 * second.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace qx::client::platform {

void* OpenSharedLibrary(const std::string& path, std::string& error) {
  // Clears any older error, so the text read below belongs to this dlopen.
  dlerror();
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    error = why != nullptr ? why : "unknown error";
  }
  return library;
}

void* FindSharedLibrarySymbol(void* library, const char* name) {
  if (library == nullptr || name == nullptr) return nullptr;
  return dlsym(library, name);
}

}  // namespace qx::client::platform
