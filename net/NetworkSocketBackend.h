// The operating-system side of one TCP connection: what a SocketConnection
// asks of its socket. Implemented over POSIX sockets by PosixSocketBackend;
// tests put scripted back ends behind the same interface.
#pragma once

#include <cstdint>

namespace qx::network {

// The peer of a connected socket: IPv4 address bytes in network order, port in host order.
struct PeerAddressRecord {
  uint8_t address[4] = {};
  uint16_t port = 0;
};

class INetworkSocketBackend {
 public:
  virtual ~INetworkSocketBackend() = default;

  // Prepares the socket layer; false with LastError set when it cannot.
  virtual bool Startup() = 0;
  // Releases what Startup prepared.
  virtual void Cleanup() = 0;
  // Creates an IPv4 stream socket; the flag is ignored.
  virtual bool CreateSocket(int flag) = 0;
  // Starts a non-blocking connect; true when it was started. Its outcome
  // arrives later as socket events of connectionId.
  virtual bool Connect(const char* host, uint16_t port, uint32_t connectionId) = 0;
  // Closes the socket and drops its pending events; always true.
  virtual bool Close() = 0;
  // One send call: bytes sent, or -1.
  virtual int Send(const uint8_t* data, int length) = 0;
  // One receive call: bytes received, 0 when the peer closed, or -1.
  virtual int Recv(uint8_t* buffer, int size) = 0;
  // Advances a pending connect and reports readiness: 1 connected, -1 failed, 0 otherwise.
  virtual int Poll(int timeoutMs) = 0;
  // The stored error, else the system's last socket error.
  virtual int LastError() const = 0;
  // True for the error that means "try again later".
  virtual bool IsWouldBlock(int error) const = 0;
  // True when the peer's port lies in the scrambled game-server range.
  virtual bool IsGameServerPort() const = 0;
  // Fills out with the peer's address; false without a connected socket.
  virtual bool PeerAddress(PeerAddressRecord& out) const = 0;
  // The socket handle, -1 when there is none.
  virtual int SocketHandle() const = 0;
};

}  // namespace qx::network
