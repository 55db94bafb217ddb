/*
 * Maps ids to window pointers without owning them: removal erases the entry and leaves the window
 * alive.
 */
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

bool CNewUIObjManager::AddUIObj(int id, INewUIBase* window) {
  if (window == nullptr) return false;
  // An id already in use keeps its first window, and the call returns false.
  return windows_.emplace(id, window).second;
}

void CNewUIObjManager::RemoveUIObj(INewUIBase* window) {
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    if (it->second == window) {
      windows_.erase(it);
      return;
    }
  }
}

INewUIBase* CNewUIObjManager::FindUIObj(int id) const {
  const auto found = windows_.find(id);
  return found != windows_.end() ? found->second : nullptr;
}

}  // namespace qx::ui
