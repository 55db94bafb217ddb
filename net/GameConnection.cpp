/*
 * Opens, closes and retries the single game link, with its state in the globals below.
 * ConnectToServer records the target and time and registers OnServerSocketEvent, which passes on
 * reads and writes and judges a close. An early close only sets a pending flag; RetryConnect later
 * picks it up and connects again to the remembered address. DisconnectFromServer is the deliberate
 * close and leads to no retry.
 */
#include "net/GameConnection.h"

#include <cstring>

#include "app/ClientClock.h"
#include "app/ExitDiagEvents.h"
#include "net/MessageWindowPopups.h"
#include "net/NetworkWindowHooks.h"
#include "net/ReceivePath.h"
#include "net/SocketClient.h"
#include "platform/ClientLog.h"
#include "text/GlobalText.h"

namespace qx::network {

// Set by the first connect and kept through later closes, so Startup runs once and later connects
// close the old link first.
uint8_t g_bNetworkStarted = 0;
// Lives from RetryConnect to the next ConnectToServer, which reads it to tell a retry from a fresh
// connect.
uint8_t g_bAutoRetryInProgress = 0;
uint8_t g_bAutoRetryPending = 0;
int32_t g_iAutoRetryCount = 0;
char g_szServerAddress[64] = {};
uint16_t g_wServerPort = 0;
uint32_t g_dwConnectTick = 0;
int32_t g_bGameServerLink = 0;
uint8_t g_byPacketSerialSend = 0;
uint8_t g_byPacketSerialRecv = 0;

namespace {
LinkCloseHook g_linkCloseHook = nullptr;
}  // namespace

// Touches the values only: the link, its event handler and the close hook stay as they are.
void ResetGameConnectionState() {
  g_bNetworkStarted = 0;
  g_bAutoRetryInProgress = 0;
  g_bAutoRetryPending = 0;
  g_iAutoRetryCount = 0;
  std::memset(g_szServerAddress, 0, sizeof(g_szServerAddress));
  g_wServerPort = 0;
  g_dwConnectTick = 0;
  g_bGameServerLink = 0;
  g_byPacketSerialSend = 0;
  g_byPacketSerialRecv = 0;
}

int ConnectToServer(const char* address, uint16_t port) {
  // The address may be g_szServerAddress itself (a retry): copy it first.
  char target[sizeof(g_szServerAddress)] = {};
  if (address != nullptr) std::strncpy(target, address, sizeof(target) - 1);

  CWsctlc& link = *g_pNetworkClient;
  // The handler goes before the close, so no event of the old link can be taken for one of the
  // new.
  if (g_bNetworkStarted != 0) {
    SocketEventHub::RemoveHandler(kGameConnectionId);
    link.Close();
  } else {
    g_bNetworkStarted = 1;
    link.Startup();
  }
  ClientLogWrite("[Connect to Server] ip address = %s, port = %d\r\n", target, static_cast<int>(port));
  // A fresh connect gets its full number of retries again; a retry keeps the count, or the limit
  // would never be reached.
  if (g_bAutoRetryInProgress == 0) g_iAutoRetryCount = 0;
  g_bAutoRetryInProgress = 0;

  std::memcpy(g_szServerAddress, target, sizeof(g_szServerAddress));
  g_wServerPort = port;
  g_dwConnectTick = client::GetClientTickCount();

  int result = 1;
  const bool created = link.CreateSocket(1);
  SocketEventHub::SetHandler(kGameConnectionId, OnServerSocketEvent);
  if (!created || !link.Connect(target, port, kGameConnectionId)) {
    ClientLogWrite("Failed to connect. ");
    LogTimestamp(true);
    PopUpMsgWin(kConnectFailedPopup);
    result = 0;
  }
  // Both serials start at 0 on a new link, whatever the last one had reached.
  g_byPacketSerialSend = 0;
  g_byPacketSerialRecv = 0;
  return result;
}

void SetLinkCloseHook(LinkCloseHook hook) { g_linkCloseHook = hook; }

// The hook runs while the link is still open. Closes that OnServerSocketEvent handles do not run
// it.
void DisconnectFromServer() {
  if (g_linkCloseHook != nullptr) g_linkCloseHook();
  SocketEventHub::RemoveHandler(kGameConnectionId);
  g_pNetworkClient->Close();
}

void OnServerSocketEvent(const NetworkSocketEvent& event) {
  switch (event.type) {
    case SOCKET_EVENT_READABLE:
      g_pNetworkClient->OnReadable();
      return;
    case SOCKET_EVENT_WRITABLE:
      g_pNetworkClient->OnWritable();
      return;
    case SOCKET_EVENT_CLOSED:
      break;
    default:
      return;
  }
  // Frames that came just before the close are the server's last answers
  // (a refusal, a list, an address): they are dispatched before the close
  // clears the queue. An answer that moved the link elsewhere ends the old
  // link's story there.
  const SocketConnection* link = g_pNetworkClient->Connection();
  const uint32_t connects = link != nullptr ? link->ConnectCount() : 0;
  DispatchReceivedPackets(g_pNetworkClient, kGameLinkKind, 0);
  // Dispatching may itself have called ConnectToServer. The connect count is compared besides the
  // pointer because the same connection object can carry the new link, which the Close below would
  // otherwise cut.
  if (link != g_pNetworkClient->Connection() || (link != nullptr && link->ConnectCount() != connects)) return;
  ClientLogWrite("[NET] Conexao encerrada pelo servidor/rede (evento Closed, erro=%d) \r\n", event.error);
  LogTimestamp(true);
  client::DumpExitDiagToLog("conexao encerrada pelo servidor/rede");

  g_pNetworkClient->Close();

  const uint32_t sinceConnect = client::GetClientTickCount() - g_dwConnectTick;
  // Each connect renews the tick, so the window counts from the latest attempt. With drops after
  // 3000 ms each, counts 0 and 1 lead to retries; at count 2 the chat line and popup follow.
  if (g_bGameServerLink == 0 && g_wServerPort != 0 && sinceConnect < kAutoRetryWindowMs &&
      g_iAutoRetryCount < kMaxAutoRetries) {
    g_bAutoRetryPending = 1;
    ClientLogWrite("[AUTORETRY] queda imediata na conexao; reconectando sozinho (%d/%d)\r\n",
                        g_iAutoRetryCount + 1, kMaxAutoRetries);
    return;
  }
  AddNetworkSystemLine(text::GetGlobalText(kConnectionLostText));
  PopUpMsgWin(kConnectFailedPopup);
}

void RetryConnect() {
  if (g_bAutoRetryPending == 0) return;
  ++g_iAutoRetryCount;
  g_bAutoRetryPending = 0;
  g_bAutoRetryInProgress = 1;
  ConnectToServer(g_szServerAddress, g_wServerPort);
}

}  // namespace qx::network
