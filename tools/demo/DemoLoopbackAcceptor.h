// The listening side the demo's file servers share: a socket on 127.0.0.1
// whose accepted connections are each served on a thread of their own until
// Stop, which tells the serving loops to end (Stopping) and waits for them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace qx::demo {

// A listening socket on 127.0.0.1:port (0: the system picks; chosen holds
// the port taken), or -1 when it cannot be opened (errno tells why).
int ListenOnLoopback(uint16_t port, uint16_t& chosen);

class DemoLoopbackAcceptor {
 public:
  DemoLoopbackAcceptor() = default;
  ~DemoLoopbackAcceptor() { Stop(); }
  DemoLoopbackAcceptor(const DemoLoopbackAcceptor&) = delete;
  DemoLoopbackAcceptor& operator=(const DemoLoopbackAcceptor&) = delete;

  // Listens on 127.0.0.1:port and hands each connection's socket to serve
  // on a thread of its own (serve closes it); false when the port cannot be
  // opened (errno tells why).
  bool Start(uint16_t port, std::function<void(int socket)> serve);
  // Ends the accepting, waits for every connection's thread and closes the listener.
  void Stop();
  uint16_t Port() const { return port_; }
  // Set by Stop: the serving loops end on it.
  const std::atomic<bool>& Stopping() const { return stop_; }

 private:
  void AcceptLoop();

  std::function<void(int socket)> serve_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptThread_;
  std::vector<std::thread> connections_;
};

}  // namespace qx::demo
