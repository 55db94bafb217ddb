// A socket back end over bytes in memory: what it receives was fed to it,
// what is sent is kept. It stands in for a socket where none is wanted (the
// receive-path benchmark and fuzz target); on a "game-server port" it removes
// the stream scramble from what it receives, as the socket back end does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/NetworkSocketBackend.h"

namespace qx::network {

class MemorySocketBackend final : public INetworkSocketBackend {
 public:
  // chunkLimit caps the bytes of one receive (0: no cap).
  explicit MemorySocketBackend(bool gameServerPort = false, size_t chunkLimit = 0)
      : gameServerPort_(gameServerPort), chunkLimit_(chunkLimit) {}

  // Bytes the following receives hand out.
  void Feed(const uint8_t* data, size_t size);
  // Points the receives at external bytes (not copied; they must outlive the use).
  void FeedExternal(const uint8_t* data, size_t size);
  size_t Remaining() const { return size_ - position_; }
  const std::vector<uint8_t>& Sent() const { return sent_; }

  bool Startup() override { return true; }
  void Cleanup() override {}
  bool CreateSocket(int) override;
  bool Connect(const char*, uint16_t, uint32_t) override { return open_; }
  bool Close() override;
  int Send(const uint8_t* data, int length) override;
  // Hands out fed bytes; would block when none are left.
  int Recv(uint8_t* buffer, int size) override;
  int Poll(int) override { return 0; }
  int LastError() const override { return lastError_; }
  bool IsWouldBlock(int error) const override;
  bool IsGameServerPort() const override { return open_ && gameServerPort_; }
  bool PeerAddress(PeerAddressRecord& out) const override;
  int SocketHandle() const override { return open_ ? 0 : -1; }

 private:
  bool gameServerPort_;
  size_t chunkLimit_;
  bool open_ = true;
  std::vector<uint8_t> fed_;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t position_ = 0;
  std::vector<uint8_t> sent_;
  int lastError_ = 0;
};

}  // namespace qx::network
