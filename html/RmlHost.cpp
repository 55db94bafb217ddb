#include "html/RmlHost.h"

namespace qxrml {

bool HandleWindowMessage(qx::client::platform::NativeWindowHandle, unsigned, uintptr_t, intptr_t) { return false; }

void ResizeContexts(int, int) {}

}  // namespace qxrml
