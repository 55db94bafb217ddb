#include "html/SciterHost.h"

namespace qx::html {

CSciterHost& CSciterHost::Instance() {
  static CSciterHost host;
  return host;
}

bool CSciterHost::Initialize(qx::client::platform::NativeWindowHandle, int, int) { return false; }

bool CSciterHost::HandleWindowMessage(qx::client::platform::NativeWindowHandle, unsigned, uintptr_t, intptr_t) {
  return false;
}

void CSciterHost::OnWindowResized(int, int) {}

}  // namespace qx::html
