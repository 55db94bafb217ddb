// A room link's socket that connects where the test's chat server listens
// (a free port of the scrambled range) instead of 55980, and remembers the
// port the client asked for, so room tests need no fixed port of the machine.
#pragma once

#include <cstdint>
#include <memory>

#include "net/NetworkSocketBackend.h"
#include "net/PosixSocketBackend.h"

namespace qx::network::testing {

struct RoomPortRedirect {
  uint16_t listening = 0;  // where the test's server listens
  uint16_t asked = 0;      // what the last room link asked for
};

inline RoomPortRedirect& RoomPorts() {
  static RoomPortRedirect ports;
  return ports;
}

class RedirectedRoomBackend final : public INetworkSocketBackend {
 public:
  bool Startup() override { return socket_.Startup(); }
  void Cleanup() override { socket_.Cleanup(); }
  bool CreateSocket(int flag) override { return socket_.CreateSocket(flag); }
  bool Connect(const char* host, uint16_t port, uint32_t id) override {
    RoomPorts().asked = port;
    return socket_.Connect(host, RoomPorts().listening, id);
  }
  bool Close() override { return socket_.Close(); }
  int Send(const uint8_t* data, int length) override { return socket_.Send(data, length); }
  int Recv(uint8_t* buffer, int size) override { return socket_.Recv(buffer, size); }
  int Poll(int timeoutMs) override { return socket_.Poll(timeoutMs); }
  int LastError() const override { return socket_.LastError(); }
  bool IsWouldBlock(int error) const override { return socket_.IsWouldBlock(error); }
  bool IsGameServerPort() const override { return socket_.IsGameServerPort(); }
  bool PeerAddress(PeerAddressRecord& out) const override { return socket_.PeerAddress(out); }
  int SocketHandle() const override { return socket_.SocketHandle(); }

 private:
  PosixSocketBackend socket_;
};

inline std::unique_ptr<INetworkSocketBackend> MakeRedirectedRoomBackend() {
  return std::make_unique<RedirectedRoomBackend>();
}

}  // namespace qx::network::testing
