/*
 * Wraps one SocketConnection and its backend, and returns a fallback value when either is missing.
 * CreateSocket remembers its flag, which the connection's closed callback later reads to decide
 * whether a lost game link is reported. Packets go through the connection, while SendRaw and Recv
 * go straight to the backend. One shared CWsctlc serves the callers of GetSocketClient.
 */
#include "net/SocketClient.h"

#include <cstdio>
#include <utility>

#include "net/GameConnection.h"
#include "net/NetworkWindowHooks.h"
#include "net/PosixSocketBackend.h"
#include "net/SocketErrors.h"
#include "net/SocketEvents.h"
#include "platform/ClientLogWrite.h"
#include "platform/MessageQueue.h"
#include "platform/ServiceShortcuts.h"

namespace qx::network {

CNetworkSocketClient::CNetworkSocketClient() : CNetworkSocketClient(std::make_unique<PosixSocketBackend>()) {}

CNetworkSocketClient::CNetworkSocketClient(std::unique_ptr<INetworkSocketBackend> backend) {
  CreateSocketConnection(std::move(backend));
}

CNetworkSocketClient::~CNetworkSocketClient() {
  // Closed while this object is still whole, since the closed callback refers back to it.
  if (connection_) connection_->Close();
  connection_.reset();
}

void CNetworkSocketClient::CreateSocketConnection(std::unique_ptr<INetworkSocketBackend> backend) {
  connection_ = std::make_unique<SocketConnection>(std::move(backend));
  // The callback captures this, so the client must stay at its address as long as the connection
  // lives.
  connection_->SetClosedCallback([this] { OnConnectionClosed(); });
}

bool CNetworkSocketClient::Startup() {
  if (!connection_ || !connection_->Backend()) return false;
  if (connection_->Backend()->Startup()) return true;
  if (GetLastError() == kSocketErrorVersionNotSupported) {
    ClientLogWrite("Winsock version low.\r\n");
    client::platform::ShowMessageBoxA("WINSOCK", "Erro", 0);
  } else {
    ClientLogWrite("Winsock DLL Initialize error.\r\n");
    client::platform::ShowMessageBoxA("WINSOCK DLL", "Erro", 0);
  }
  return false;
}

void CNetworkSocketClient::Cleanup() {
  if (connection_ && connection_->Backend()) connection_->Backend()->Cleanup();
}

bool CNetworkSocketClient::CreateSocket(int flag) {
  if (!connection_) return false;
  gameLinkFlag_ = flag;
  // Cleared before the socket is made, so a failed attempt also leaves the game link marked as
  // down.
  if (flag != 0) g_bGameServerLink = 0;
  if (connection_->CreateSocket(flag)) return true;
  char text[64];
  std::snprintf(text, sizeof(text), "WSAGetLastError %d", GetLastError());
  ClientLogWrite("%s\r\n", text);
  client::platform::ShowMessageBoxA(text, "Erro", 0);
  return false;
}

bool CNetworkSocketClient::Close() { return connection_ ? connection_->Close() : true; }

bool CNetworkSocketClient::Connect(const char* host, uint16_t port, uint32_t connectionId) {
  return connection_ && connection_->Connect(host, port, connectionId);
}

// Returns -1 without a backend, like a failed socket call, whereas SendPacket returns 0 without a
// connection.
int CNetworkSocketClient::SendRaw(const uint8_t* data, int length) {
  if (!connection_ || !connection_->Backend()) return -1;
  return connection_->Backend()->Send(data, length);
}

int CNetworkSocketClient::Recv(uint8_t* buffer, int size) {
  if (!connection_ || !connection_->Backend()) return -1;
  return connection_->Backend()->Recv(buffer, size);
}

int CNetworkSocketClient::GetLastError() {
  if (!connection_ || !connection_->Backend()) return SystemLastSocketError();
  return connection_->Backend()->LastError();
}

bool CNetworkSocketClient::IsWouldBlock(int error) {
  if (!connection_ || !connection_->Backend()) return error == kSocketErrorWouldBlock;
  return connection_->Backend()->IsWouldBlock(error);
}

void CNetworkSocketClient::OnConnectionClosed() {
  if (gameLinkFlag_ == 0) return;
  // Only a link that was up, on a game server port, is reported. The flag is cleared afterwards,
  // so a second close stays silent.
  if (g_bGameServerLink == 1 && IsGameServerPort()) ReportGameLinkLost();
  g_bGameServerLink = 0;
}

int CNetworkSocketClient::Poll(int timeoutMs) { return connection_ ? connection_->Poll(timeoutMs) : 0; }

int CNetworkSocketClient::OnReadable() { return connection_ ? connection_->ReceivePackets() : 0; }

int CNetworkSocketClient::OnWritable() { return connection_ ? connection_->FlushSendBuffer() : 0; }

int CNetworkSocketClient::SendPacket(const uint8_t* data, int length) {
  return connection_ ? connection_->Send(data, length) : 0;
}

bool CNetworkSocketClient::IsSocketOpen() const {
  // Descriptor 0 is valid on POSIX systems, so only negative handles count as closed.
  return connection_ && connection_->Backend() && connection_->Backend()->SocketHandle() >= 0;
}

bool CNetworkSocketClient::IsGameServerPort() const {
  return connection_ && connection_->Backend() && connection_->Backend()->IsGameServerPort();
}

CWsctlc::~CWsctlc() = default;

namespace {

CWsctlc& GameLink() {
  // The queues its close touches must outlive it, so they are made first.
  SocketEventQueue::Empty();
  client::platform::MainMessageQueue();
  static CWsctlc link;
  return link;
}

}  // namespace

// The pointer is null until this initialiser has run, so static initialisers in other files must
// not rely on GetSocketClient.
CWsctlc* g_pNetworkClient = &GameLink();

CNetworkSocketClient& GetSocketClient() { return *g_pNetworkClient; }

}  // namespace qx::network
