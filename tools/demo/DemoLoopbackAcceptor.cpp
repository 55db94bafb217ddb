/*
 * Opens a TCP socket on the loopback address and accepts from it on one background thread, which
 * starts a further thread per connection. Stop works in a fixed order: the flag, the accept
 * thread, the connection threads, then the listener.
 */
#include "tools/demo/DemoLoopbackAcceptor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace qx::demo {

namespace {

constexpr int kAcceptPollMs = 50;
constexpr int kBacklog = 16;

}  // namespace

int ListenOnLoopback(uint16_t port, uint16_t& chosen) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener < 0) return -1;
  const int yes = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  socklen_t length = sizeof address;
  // getsockname reads back the bound address, so a request for port 0 still yields the number the
  // system picked.
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, kBacklog) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listener);
    return -1;
  }
  chosen = ntohs(address.sin_port);
  return listener;
}

bool DemoLoopbackAcceptor::Start(uint16_t port, std::function<void(int socket)> serve) {
  listener_ = ListenOnLoopback(port, port_);
  if (listener_ < 0) return false;
  serve_ = std::move(serve);
  stop_ = false;
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void DemoLoopbackAcceptor::Stop() {
  stop_ = true;
  // The accept thread goes first because it appends to connections_; once it has ended, the list
  // no longer grows and can be walked.
  if (acceptThread_.joinable()) acceptThread_.join();
  for (std::thread& connection : connections_) connection.join();
  connections_.clear();
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
}

void DemoLoopbackAcceptor::AcceptLoop() {
  while (!stop_) {
    pollfd wait{listener_, POLLIN, 0};
    // The timeout brings the loop back to stop_ after 50 ms without a client; a blocking accept
    // would hold up Stop until the next one.
    if (::poll(&wait, 1, kAcceptPollMs) <= 0) continue;
    const int socket = ::accept(listener_, nullptr, nullptr);
    if (socket < 0) continue;
    connections_.emplace_back([this, socket] { serve_(socket); });
  }
}

}  // namespace qx::demo
