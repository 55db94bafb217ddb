#include "scenes/SavedAccountList.h"

namespace qx::scenes {

namespace {

int g_reloads = 0;

}  // namespace

void SavedAccountList::Reload() { ++g_reloads; }

int SavedAccountList::ReloadCount() { return g_reloads; }

}  // namespace qx::scenes
