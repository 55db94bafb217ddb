// The shop file server of the demo: a small HTTP responder on 127.0.0.1
// that answers GET requests from a table of paths. Each answer is scripted:
// its status, its body, whether it announces a length (or a wrong one), and
// whether it stalls after part of the body or trickles it, so the client's
// download layer can be shown every road. Each connection is served on its
// own thread; Stop ends a stalled or trickling answer at once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "tools/demo/DemoLoopbackAcceptor.h"
#include "tools/demo/DemoShopFiles.h"

namespace qx::demo {

using ShopHttpAnswer = ShopFileAnswer;

class DemoShopHttp {
 public:
  explicit DemoShopHttp(std::function<void(const std::string&)> log = {});
  ~DemoShopHttp();
  DemoShopHttp(const DemoShopHttp&) = delete;
  DemoShopHttp& operator=(const DemoShopHttp&) = delete;

  // Sets the answer of a path (a path without one gets 404).
  void Serve(const std::string& path, ShopHttpAnswer answer);
  // Listens on 127.0.0.1:port (0: the system picks) and serves on a thread
  // of its own; false (with a log line) when the port cannot be opened.
  bool Start(uint16_t port = 0);
  void Stop();
  uint16_t Port() const { return acceptor_.Port(); }
  // How many requests asked for the path so far.
  int RequestsOf(const std::string& path) const;
  // The User-Agent line of the last request (empty before one or without it).
  std::string LastAgent() const;

 private:
  void ServeConnection(int socket);

  std::function<void(const std::string&)> log_;
  mutable std::mutex mutex_;
  std::map<std::string, ShopHttpAnswer> answers_;
  std::map<std::string, int> requests_;
  std::string lastAgent_;
  DemoLoopbackAcceptor acceptor_;
};

// The demo's files (DemoShopFiles) over HTTP; bannerHost ("name:port") is
// where the banner file says the picture lies.
void ServeDemoShopFiles(DemoShopHttp& http, const std::string& bannerHost);

}  // namespace qx::demo
