#include "html/SciterHost.h"

namespace qx::html {

CSciterHost& CSciterHost::Instance() {
  static CSciterHost host;
  return host;
}

bool CSciterHost::Initialize(qx::client::platform::NativeWindowHandle, int, int) { return false; }

}  // namespace qx::html
