#include "net/SocketClient.h"

namespace qx::network {

// No connection is ever opened until the transport exists.
bool CNetworkSocketClient::Close() { return true; }

CNetworkSocketClient& GetSocketClient() {
  static CNetworkSocketClient client;
  return client;
}

}  // namespace qx::network
