// The network tests run with the receive path's dispatchers and the windows'
// hooks of the network wired as the boot wires them.
#include "answers/GamePacketDispatcher.h"
#include "ui/NetworkWindowRegistration.h"

namespace {

const bool g_netWiredForNetTests = [] {
  qx::network::RegisterReceivePathDispatchers();
  qx::ui::RegisterNetworkWindowHooks();
  return true;
}();

}  // namespace
