/*
 * Records each requested popup code and then calls the registered opener, if there is one. The
 * list grows until TakePoppedUpMessages empties it.
 */
#include "net/MessageWindowPopups.h"

#include <utility>

namespace qx::network {

namespace {

std::vector<int>& Opened() {
  static std::vector<int> opened;
  return opened;
}

MessagePopupOpener g_opener = nullptr;

}  // namespace

void SetMessagePopupOpener(MessagePopupOpener opener) { g_opener = opener; }

bool MessagePopupOpenerRegistered() { return g_opener != nullptr; }

void PopUpMsgWin(int code, const char* text) {
  // Recorded before the opener runs, so the code is listed even without one.
  Opened().push_back(code);
  if (g_opener != nullptr) g_opener(code, text);
}

std::vector<int> TakePoppedUpMessages() {
  std::vector<int> taken;
  taken.swap(Opened());
  return taken;
}

}  // namespace qx::network
