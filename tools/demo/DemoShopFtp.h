// The shop file server of the demo over FTP: a small responder on 127.0.0.1
// that serves a table of paths with the commands a client of the shop needs
// (USER, PASS, SYST, PWD, CWD, CDUP, TYPE, EPSV, PASV, EPRT, PORT, SIZE,
// MDTM, REST 0, RETR, NOOP, QUIT), passive or active (the data address only
// on 127.0.0.1). Each file's answer is scripted as for the HTTP responder:
// missing, no size, a wrong size, a transfer that stalls after part of the
// file. Each connection is served on its own thread; Stop ends a stalled
// transfer at once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/demo/DemoLoopbackAcceptor.h"
#include "tools/demo/DemoShopFiles.h"

namespace qx::demo {

class DemoShopFtp {
 public:
  explicit DemoShopFtp(std::function<void(const std::string&)> log = {});
  ~DemoShopFtp();
  DemoShopFtp(const DemoShopFtp&) = delete;
  DemoShopFtp& operator=(const DemoShopFtp&) = delete;

  // Sets the answer of a path (a path without one is missing: 550).
  void Serve(const std::string& path, ShopFileAnswer answer);
  // Only this user name and password log in; without it every login does.
  void RequireLogin(const std::string& user, const std::string& password);
  // Listens on 127.0.0.1:port (0: the system picks) and serves on a thread
  // of its own; false (with a log line) when the port cannot be opened.
  bool Start(uint16_t port = 0);
  void Stop();
  uint16_t Port() const { return acceptor_.Port(); }
  // How many retrievals asked for the path so far.
  int RequestsOf(const std::string& path) const;
  // The verbs received so far, in order, on every connection.
  std::vector<std::string> Verbs() const;

 private:
  struct Control;
  void ServeConnection(int socket);
  void Answer(Control& control, const std::string& verb, const std::string& argument);
  void Retrieve(Control& control, const std::string& path);
  bool Find(const std::string& path, ShopFileAnswer& answer) const;
  bool FolderExists(const std::string& folder) const;

  std::function<void(const std::string&)> log_;
  mutable std::mutex mutex_;
  std::map<std::string, ShopFileAnswer> answers_;
  std::map<std::string, int> requests_;
  std::vector<std::string> verbs_;
  std::string user_;
  std::string password_;
  bool loginRequired_ = false;
  DemoLoopbackAcceptor acceptor_;
};

// The demo's files (DemoShopFiles) over FTP; bannerHost ("name:port") is
// where the banner file says the picture lies (an ftp address).
void ServeDemoShopFiles(DemoShopFtp& ftp, const std::string& bannerHost);

}  // namespace qx::demo
