#include "net/NetworkPump.h"

namespace qx::network {

namespace {
NetworkPumpStep g_step = nullptr;
}  // namespace

void PumpNetwork() {
  if (g_step) g_step();
}

void SetNetworkPumpStep(NetworkPumpStep step) { g_step = step; }

}  // namespace qx::network
