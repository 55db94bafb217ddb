/*
 * Reads one HTTP request per connection, looks its path up in a table of scripted answers and
 * writes that answer back with the flaws its script asks for. The acceptor hands an accepted
 * socket to ServeConnection, which uses it to the end and closes it. The table, the request counts
 * and the last agent are shared with the caller's thread under mutex_, which is held for the
 * look-up but not while sending, so a stalled answer holds up nobody else. The waits last at most
 * 50 ms at a time, so that a Stop is noticed soon.
 */
#include "tools/demo/DemoShopHttp.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qx::demo {

namespace {

constexpr size_t kMaxRequestBytes = 8192;

// send may take fewer bytes than offered, so the rest is offered again until none is left.
// MSG_NOSIGNAL turns a client that hung up into a failed send; without it the signal could end the
// whole process.
bool SendAll(int socket, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= static_cast<size_t>(sent);
  }
  return true;
}

const char* ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    default: return "Status";
  }
}

}  // namespace

DemoShopHttp::DemoShopHttp(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

DemoShopHttp::~DemoShopHttp() { Stop(); }

void DemoShopHttp::Serve(const std::string& path, ShopHttpAnswer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[path] = std::move(answer);
}

int DemoShopHttp::RequestsOf(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

std::string DemoShopHttp::LastAgent() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastAgent_;
}

bool DemoShopHttp::Start(uint16_t port) {
  if (!acceptor_.Start(port, [this](int socket) { ServeConnection(socket); })) {
    if (log_) log_("shop file server: cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno));
    return false;
  }
  if (log_) log_("shop file server on 127.0.0.1:" + std::to_string(acceptor_.Port()));
  return true;
}

void DemoShopHttp::Stop() { acceptor_.Stop(); }

void DemoShopHttp::ServeConnection(int socket) {
  std::string request;
  char buffer[1024];
  // The request head, within a bound and while the responder runs.
  while (!acceptor_.Stopping() && request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
    pollfd wait{socket, POLLIN, 0};
    // A timeout goes round again, so the loop looks at the stop flag even when the client sends
    // nothing.
    if (::poll(&wait, 1, 50) <= 0) continue;
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    request.append(buffer, static_cast<size_t>(got));
  }
  std::string path;
  // "GET /a HTTP/1.1" has its second space at 6, which leaves "/a". A request of another form
  // keeps the empty path and is looked up and counted under that.
  if (request.compare(0, 4, "GET ") == 0) {
    const size_t end = request.find(' ', 4);
    if (end != std::string::npos) path = request.substr(4, end - 4);
  }
  std::string agent;
  const size_t agentAt = request.find("\r\nUser-Agent: ");
  if (agentAt != std::string::npos) {
    // 14 is the length of the searched text, line break and trailing space included.
    const size_t from = agentAt + 14, to = request.find("\r\n", from);
    agent = request.substr(from, to == std::string::npos ? std::string::npos : to - from);
  }
  ShopHttpAnswer answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++requests_[path];
    lastAgent_ = agent;
    auto found = answers_.find(path);
    if (found != answers_.end()) {
      // Copied under the lock, so a later Serve of the same path does not touch an answer being
      // sent.
      answer = found->second;
    } else {
      answer.status = 404;
      answer.body = "not here\n";
    }
  }
  if (log_) log_("shop file server: GET " + path + " -> " + std::to_string(answer.status));
  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonOf(answer.status) + "\r\n";
  if (answer.sendLength) {
    // A negative announcedLength means the true body size; zero or more is sent as it is, even if
    // it is wrong.
    const long long length = answer.announcedLength >= 0 ? answer.announcedLength
                                                         : static_cast<long long>(answer.body.size());
    head += "Content-Length: " + std::to_string(length) + "\r\n";
  }
  head += "Connection: close\r\n\r\n";
  // A negative stallAfter sends the whole body, 0 sends the head alone. The minimum keeps a larger
  // value from reading past the body.
  const size_t bodyBytes = answer.stallAfter >= 0
                               ? std::min(answer.body.size(), static_cast<size_t>(answer.stallAfter))
                               : answer.body.size();
  bool sent = SendAll(socket, head.data(), head.size());
  if (sent && answer.trickleMs > 0) {
    for (size_t at = 0; sent && at < bodyBytes && !acceptor_.Stopping(); ++at) {
      sent = SendAll(socket, answer.body.data() + at, 1);
      // Waits out the pause, a little at a time so that Stop ends it.
      for (int waited = 0; sent && waited < answer.trickleMs && !acceptor_.Stopping(); waited += 50) {
        pollfd wait{socket, POLLIN, 0};
        // Readable with nothing to receive means that the client hung up; bytes it still sends are
        // dropped.
        if (::poll(&wait, 1, std::min(50, answer.trickleMs - waited)) > 0 &&
            ::recv(socket, buffer, sizeof buffer, 0) <= 0) {
          sent = false;
        }
      }
    }
  } else if (sent) {
    sent = SendAll(socket, answer.body.data(), bodyBytes);
  }
  if (sent && answer.stallAfter >= 0) {
    // Stalls until the client hangs up or the responder stops.
    while (!acceptor_.Stopping()) {
      pollfd wait{socket, POLLIN, 0};
      if (::poll(&wait, 1, 50) > 0 && ::recv(socket, buffer, sizeof buffer, 0) <= 0) break;
    }
  }
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
}

}  // namespace qx::demo

namespace qx::demo {

void ServeDemoShopFiles(DemoShopHttp& http, const std::string& bannerHost) {
  ServeDemoShopFileTable([&http](const std::string& path, ShopFileAnswer answer) { http.Serve(path, std::move(answer)); },
                         "http://" + bannerHost);
}

}  // namespace qx::demo
