#include "net/KeepAlive.h"

namespace qx::network {

namespace {
bool g_ready = false;
}  // namespace

void SendCheck() {
  if (!g_ready) return;
  // No game connection can be up until the transport exists, so there is
  // nothing to send on yet.
}

void SetKeepAliveReady(bool ready) { g_ready = ready; }
bool IsKeepAliveReady() { return g_ready; }

}  // namespace qx::network
