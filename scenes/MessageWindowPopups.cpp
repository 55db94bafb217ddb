#include "scenes/MessageWindowPopups.h"

#include <utility>

namespace qx::scenes {

namespace {
std::vector<int>& Opened() {
  static std::vector<int> opened;
  return opened;
}
}  // namespace

// The message window is not built yet: the popup is only remembered.
void PopUpMsgWin(int code) { Opened().push_back(code); }

std::vector<int> TakePoppedUpMessages() {
  std::vector<int> taken;
  taken.swap(Opened());
  return taken;
}

}  // namespace qx::scenes
