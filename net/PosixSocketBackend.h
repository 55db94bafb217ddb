// The socket back end of every connection, over non-blocking POSIX sockets.
// Connects without blocking the frame: host names are resolved on detached
// threads (at most 8 at once), a pending connect is completed by a
// zero-time-out poll once a frame, and gives up after 10 seconds. Once
// connected, each frame's Poll asks the socket for readiness and posts it to
// the main window as the connection's socket message (WM_USER + id, event
// bit and error packed as the window procedure expects): read and write
// readiness once each until the socket is read or fills up again, close once.
// Bytes to and from ports 55901..56000 pass through the stream scramble.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/NetworkSocketBackend.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::network {

// Shared by a back end and its resolver thread; the thread writes error and
// address, then sets done.
struct PendingResolve;

// Resolves a host name to an IPv4 address in network byte order; returns 0
// or the socket error of the failure. Runs on the resolver threads.
using HostResolver = int (*)(const std::string& host, uint32_t& address);
// Replaces the system resolver (null puts it back); for tests.
void SetHostResolver(HostResolver resolver);
// Resolver threads running now.
int RunningResolverThreads();

inline constexpr uint64_t kConnectTimeLimitMs = 10000;
inline constexpr int kMaxResolverThreads = 8;

class PosixSocketBackend final : public INetworkSocketBackend {
 public:
  PosixSocketBackend();
  ~PosixSocketBackend() override;
  PosixSocketBackend(const PosixSocketBackend&) = delete;
  PosixSocketBackend& operator=(const PosixSocketBackend&) = delete;

  bool Startup() override;
  void Cleanup() override;
  bool CreateSocket(int flag) override;
  bool Connect(const char* host, uint16_t port, uint32_t connectionId) override;
  bool Close() override;
  int Send(const uint8_t* data, int length) override;
  int Recv(uint8_t* buffer, int size) override;
  int Poll(int timeoutMs) override;
  int LastError() const override;
  bool IsWouldBlock(int error) const override;
  bool IsGameServerPort() const override;
  bool PeerAddress(PeerAddressRecord& out) const override;
  int SocketHandle() const override { return socket_; }

  bool IsConnecting() const { return connecting_; }
  bool IsResolving() const { return resolving_; }

 private:
  bool ConnectAddress(uint32_t address);
  bool RegisterAsyncSelect();
  void FailConnect(int error);
  void PurgePendingEvents();
  void PostReadiness();
  void PostSocketMessage(unsigned eventBit, int error);
  int StoreSystemError();

  int socket_ = -1;
  std::vector<uint8_t> scrambled_;
  std::shared_ptr<PendingResolve> pendingResolve_;
  bool connecting_ = false;
  bool resolving_ = false;
  bool eventsRegistered_ = false;
  client::platform::NativeWindow* window_ = nullptr;
  uint32_t connectionId_ = 0;
  uint16_t port_ = 0;
  uint64_t connectStartMs_ = 0;
  int lastError_ = 0;
  // Readiness notices, as the window messages of an asynchronous select:
  // posting them is on once connected; read is posted again only after a
  // receive, write only after a send that could not send everything, close once.
  bool asyncSelect_ = false;
  bool readPosted_ = false;
  bool writeWanted_ = false;
  bool closePosted_ = false;
};

}  // namespace qx::network
