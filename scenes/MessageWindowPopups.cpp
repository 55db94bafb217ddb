/*
 * Notes every popup code before passing it to the window manager, so TakePoppedUpMessages also
 * returns codes whose popup the manager refused.
 */
#include "scenes/MessageWindowPopups.h"

#include <utility>

#include "scenes/UIMng.h"

namespace qx::scenes {

namespace {
std::vector<int>& Opened() {
  static std::vector<int> opened;
  return opened;
}
}  // namespace

void PopUpMsgWin(int code, const char* text) {
  Opened().push_back(code);
  CUIMng::GetInstance().PopUpMsgWin(code, text);
}

std::vector<int> TakePoppedUpMessages() {
  std::vector<int> taken;
  taken.swap(Opened());
  return taken;
}

}  // namespace qx::scenes
