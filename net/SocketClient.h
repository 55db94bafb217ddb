// The socket clients: the rest of the client's view of one connection. The
// game link (connection id 0, to the connect server or a game server) is one
// process-wide CWsctlc; each chat room has a CWsctlc of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "net/NetworkSocketBackend.h"
#include "net/SocketConnection.h"

namespace qx::network {

class CNetworkClientBridge {
 public:
  CNetworkClientBridge() = default;
  virtual ~CNetworkClientBridge() = default;
  CNetworkClientBridge(const CNetworkClientBridge&) = delete;
  CNetworkClientBridge& operator=(const CNetworkClientBridge&) = delete;

  // Prepares the socket layer.
  virtual bool Startup() = 0;
  // Releases what Startup prepared.
  virtual void Cleanup() = 0;
  // Creates the socket; a non-zero flag marks the game link.
  virtual bool CreateSocket(int flag) = 0;
  // Closes the connection.
  virtual bool Close() = 0;
  // Starts connecting; the outcome arrives as socket events of connectionId.
  virtual bool Connect(const char* host, uint16_t port, uint32_t connectionId) = 0;
  // One unbuffered send: bytes sent or -1.
  virtual int SendRaw(const uint8_t* data, int length) = 0;
  // One unbuffered receive: bytes received, 0 when the peer closed, or -1.
  virtual int Recv(uint8_t* buffer, int size) = 0;
  // The back end's last error.
  virtual int GetLastError() = 0;
  // True for the error that means "try again later".
  virtual bool IsWouldBlock(int error) = 0;
  // Runs while a closing connection still has its socket.
  virtual void OnConnectionClosed() {}

 protected:
  int gameLinkFlag_ = 0;
  std::unique_ptr<SocketConnection> connection_;
};

class CNetworkSocketClient : public CNetworkClientBridge {
 public:
  // With a connection over a new PosixSocketBackend.
  CNetworkSocketClient();
  // With a connection over the given back end.
  explicit CNetworkSocketClient(std::unique_ptr<INetworkSocketBackend> backend);
  ~CNetworkSocketClient() override;

  bool Startup() override;
  void Cleanup() override;
  bool CreateSocket(int flag) override;
  bool Close() override;
  bool Connect(const char* host, uint16_t port, uint32_t connectionId) override;
  int SendRaw(const uint8_t* data, int length) override;
  int Recv(uint8_t* buffer, int size) override;
  int GetLastError() override;
  bool IsWouldBlock(int error) override;
  // A lost game-server link goes to the reconnect window; the link stops
  // being a game-server link.
  void OnConnectionClosed() override;

  // Replaces the connection (destroying the old one) with one over backend.
  void CreateSocketConnection(std::unique_ptr<INetworkSocketBackend> backend);
  // The oldest received frame; null when none.
  const ReceivedPacketBlock* PopPacket() { return connection_ ? connection_->PopPacket() : nullptr; }
  int Poll(int timeoutMs);
  // The work of a readable and a writable event.
  int OnReadable();
  int OnWritable();
  // Sends a finished frame; the one path by which frames leave.
  int SendPacket(const uint8_t* data, int length);
  bool IsSocketOpen() const;
  bool IsGameServerPort() const;
  int GameLinkFlag() const { return gameLinkFlag_; }
  SocketConnection* Connection() const { return connection_.get(); }
};

class CWsctlc final : public CNetworkSocketClient {
 public:
  using CNetworkSocketClient::CNetworkSocketClient;
  ~CWsctlc() override;
};

// The game link, through which every request leaves.
extern CWsctlc* g_pNetworkClient;

// The game link.
CNetworkSocketClient& GetSocketClient();

}  // namespace qx::network
