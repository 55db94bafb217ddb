#include "html/SciterLibrary.h"

#include <utility>

#include "app/DataFileHelpers.h"
#include "platform/DialogKinds.h"
#include "platform/ServiceShortcuts.h"

namespace qx::html {

namespace {

constexpr unsigned kSciterExpectedVersion[4] = {6, 0, 4, 5};

struct SciterLibraryState {
  SciterLibraryLoader loader;
  ISciterEngine* library = nullptr;
  ISciterEngine* api = nullptr;
  // The table was asked for since the library was loaded.
  bool apiTaken = false;
};

SciterLibraryState& LibraryState() {
  static SciterLibraryState state;
  return state;
}

}  // namespace

void SetSciterLibraryLoader(SciterLibraryLoader loader) {
  SciterLibraryState& state = LibraryState();
  state = SciterLibraryState{};
  state.loader = std::move(loader);
}

ISciterEngine* LoadSciterLibrary() {
  SciterLibraryState& state = LibraryState();
  if (state.library != nullptr || !state.loader) return state.library;
  state.library = state.loader(qx::client::ModulePathJoin("sciter.dll"));
  if (state.library == nullptr) state.library = state.loader("sciter.dll");
  return state.library;
}

ISciterEngine* GetSciterApi() {
  SciterLibraryState& state = LibraryState();
  if (state.apiTaken || state.library == nullptr) return state.api;
  state.apiTaken = true;
  ISciterEngine* table = state.library;
  for (unsigned word = 0; word < 4; ++word) {
    if (table->SciterVersion(word) == kSciterExpectedVersion[word]) continue;
    qx::client::platform::ShowMessageBoxS("Sciter version mismatch, quiting", "Error",
                                          qx::client::platform::kDialogError);
    state.library = nullptr;
    return nullptr;
  }
  state.api = table;
  return state.api;
}

}  // namespace qx::html
