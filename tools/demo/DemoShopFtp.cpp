/*
 * Speaks a small part of FTP on the loopback address, answering from a table of paths in memory.
 * Each accepted socket runs through ServeConnection, which splits the input into commands and
 * passes them to Answer; RETR goes on to Retrieve, which opens the data connection. The served
 * answers, login, request counts and recorded verbs are shared and guarded by mutex_, while a
 * Control belongs to one connection. A client must send USER and PASS, then choose a data port
 * anew before each RETR.
 */
#include "tools/demo/DemoShopFtp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "tools/demo/DemoFtpCommand.h"
#include "tools/demo/DemoLoopbackAcceptor.h"

namespace qx::demo {

namespace {

// The waiting loops look at the stop flag between polls, so this bounds how long a quiet
// connection delays a stop.
constexpr int kPollMs = 50;
// How long a retrieval waits for the client's data connection.
constexpr int kDataWaitMs = 5000;
// Verbs past this count are still answered but no longer recorded.
constexpr size_t kVerbRecordLimit = 4096;
constexpr char kModifiedTime[] = "20260101000000";

// Sends everything unless the peer goes or the responder stops.
bool SendAll(int socket, const char* data, size_t size, const std::atomic<bool>& stop) {
  // A stop with bytes still unsent leaves size above zero, so the result is false.
  while (size > 0 && !stop) {
    pollfd wait{socket, POLLOUT, 0};
    if (::poll(&wait, 1, kPollMs) <= 0) continue;
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE that
    // would end the process. send may take only part of the data, hence the advance below.
    const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= static_cast<size_t>(sent);
  }
  return size == 0;
}

// Returns a connected socket that the caller must close, or -1.
int ConnectToLoopback(uint16_t port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(socket);
    return -1;
  }
  return socket;
}

// Resets the caller's variable to -1, so a second call does nothing and the number cannot close a
// descriptor reused elsewhere.
void CloseSocket(int& socket) {
  if (socket < 0) return;
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
  socket = -1;
}

// An absolute argument ignores the folder. The root is handled apart to avoid a double slash: "/"
// with "a.txt" gives "/a.txt", "/x" with "a.txt" gives "/x/a.txt".
std::string Resolved(const std::string& folder, const std::string& argument) {
  if (!argument.empty() && argument[0] == '/') return argument;
  return folder == "/" ? "/" + argument : folder + "/" + argument;
}

}  // namespace

// One control connection's state.
struct DemoShopFtp::Control {
  int socket = -1;
  // Cleared by QUIT, a failed reply or a stalled transfer; ServeConnection then leaves its loop
  // and closes the sockets.
  bool open = true;
  bool loggedIn = false;
  std::string user;
  std::string folder = "/";
  int passiveListener = -1;  // set by EPSV or PASV
  uint16_t activePort = 0;   // set by EPRT or PORT
};

DemoShopFtp::DemoShopFtp(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

DemoShopFtp::~DemoShopFtp() { Stop(); }

// A later answer for the same path replaces the earlier one. Transfers already running keep the
// copy they took in Find.
void DemoShopFtp::Serve(const std::string& path, ShopFileAnswer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[path] = std::move(answer);
}

void DemoShopFtp::RequireLogin(const std::string& user, const std::string& password) {
  std::lock_guard<std::mutex> lock(mutex_);
  user_ = user;
  password_ = password;
  loginRequired_ = true;
}

// Counts RETR commands only, those for paths that are not served included; SIZE and MDTM do not
// count.
int DemoShopFtp::RequestsOf(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

std::vector<std::string> DemoShopFtp::Verbs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return verbs_;
}

bool DemoShopFtp::Start(uint16_t port) {
  if (!acceptor_.Start(port, [this](int socket) { ServeConnection(socket); })) {
    if (log_) log_("shop file server (ftp): cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno));
    return false;
  }
  if (log_) log_("shop file server (ftp) on 127.0.0.1:" + std::to_string(acceptor_.Port()));
  return true;
}

void DemoShopFtp::Stop() { acceptor_.Stop(); }

// Copies the answer out, so the lock is not held during a slow transfer.
bool DemoShopFtp::Find(const std::string& path, ShopFileAnswer& answer) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = answers_.find(path);
  if (found == answers_.end() || found->second.status != 200) return false;
  answer = found->second;
  return true;
}

// Folders exist only as prefixes of served paths. In the sorted table, lower_bound gives the first
// path not below the prefix, so if any path starts with it, this one does. The closing slash keeps
// "/Glob" from matching "/Global/...". The folder must not be empty, since back() is read.
bool DemoShopFtp::FolderExists(const std::string& folder) const {
  if (folder == "/") return true;
  const std::string prefix = folder.back() == '/' ? folder : folder + "/";
  std::lock_guard<std::mutex> lock(mutex_);
  auto at = answers_.lower_bound(prefix);
  return at != answers_.end() && at->first.compare(0, prefix.size(), prefix) == 0;
}

void DemoShopFtp::ServeConnection(int socket) {
  Control control;
  control.socket = socket;
  const auto reply = [&](const std::string& text) {
    const std::string line = text + "\r\n";
    if (!SendAll(socket, line.data(), line.size(), acceptor_.Stopping())) control.open = false;
  };
  reply("220 Demo shop file server ready");
  DemoFtpCommandReader reader;
  char buffer[1024];
  while (!acceptor_.Stopping() && control.open) {
    pollfd wait{socket, POLLIN, 0};
    if (::poll(&wait, 1, kPollMs) <= 0) continue;
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    if (!reader.Take(buffer, static_cast<size_t>(got))) {
      reply("500 Line too long");
      break;
    }
    DemoFtpCommand command;
    // One recv may bring several commands or part of one, so all complete ones are drained before
    // reading again.
    while (control.open && reader.Next(command)) {
      {
        // The lock ends with this block because Answer takes mutex_ itself for PASS and file
        // lookups; holding it across that call would deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        if (verbs_.size() < kVerbRecordLimit) verbs_.push_back(command.verb);
      }
      Answer(control, command.verb, command.argument);
    }
  }
  // Closes a data listener that was opened but not used by a RETR.
  CloseSocket(control.passiveListener);
  CloseSocket(socket);
}

void DemoShopFtp::Answer(Control& control, const std::string& verb, const std::string& argument) {
  const auto reply = [&](const std::string& text) {
    const std::string line = text + "\r\n";
    if (!SendAll(control.socket, line.data(), line.size(), acceptor_.Stopping())) control.open = false;
  };
  if (verb == "QUIT") {
    reply("221 Goodbye");
    control.open = false;
    return;
  }
  if (verb == "USER") {
    // A new USER drops the earlier login, so PASS must follow before other commands work again.
    control.user = argument;
    control.loggedIn = false;
    reply("331 Password required for " + argument.substr(0, 64));
    return;
  }
  if (verb == "PASS") {
    // PASS without a user name fails. Unless a login is required, any non-empty name passes with
    // any password.
    bool accepted = !control.user.empty();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (loginRequired_) accepted = accepted && control.user == user_ && argument == password_;
    }
    control.loggedIn = accepted;
    reply(accepted ? "230 Logged in" : "530 Login incorrect");
    return;
  }
  // QUIT, USER and PASS are handled above this gate; everything below it can rely on a login.
  if (!control.loggedIn) {
    reply(verb.empty() ? "500 Syntax error" : "530 Please log in with USER and PASS");
    return;
  }
  if (verb == "SYST") {
    reply("215 UNIX Type: L8");
  } else if (verb == "NOOP") {
    reply("200 NOOP ok");
  } else if (verb == "PWD") {
    reply("257 \"" + control.folder + "\" is the current folder");
  } else if (verb == "CWD" || verb == "CDUP") {
    // CDUP cuts at the last slash: "/a/b" becomes "/a", and "/a" becomes empty, which the next
    // step turns into "/".
    std::string target = verb == "CDUP" ? control.folder.substr(0, control.folder.find_last_of('/'))
                                        : Resolved(control.folder, argument);
    if (target.empty()) target = "/";
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    // Parent steps are refused, not resolved, because the table is searched by literal path.
    if (target.find("..") != std::string::npos || !FolderExists(target)) {
      reply("550 No such folder");
    } else {
      control.folder = target;
      reply("250 Folder changed to " + target);
    }
  } else if (verb == "TYPE") {
    if (argument == "I" || argument == "A" || argument == "L 8") {
      reply("200 Type set to " + argument);
    } else {
      reply("504 Type not offered");
    }
  } else if (verb == "EPSV" || verb == "PASV") {
    // A new passive request discards the earlier data port of either kind, even when it is then
    // refused with 522. Retrieve thus finds at most one of the two set.
    CloseSocket(control.passiveListener);
    control.activePort = 0;
    uint16_t port = 0;
    if (verb == "EPSV" && !argument.empty() && argument != "1" && argument != "ALL") {
      reply("522 Only IPv4, use (1)");
      return;
    }
    control.passiveListener = ListenOnLoopback(0, port);
    if (control.passiveListener < 0) {
      reply("425 Cannot open a data port");
    } else if (verb == "EPSV") {
      reply("229 Entering Extended Passive Mode (|||" + std::to_string(port) + "|)");
    } else {
      // PASV sends the port as two decimal bytes: 50000 becomes 195,80, since 195 × 256 + 80 =
      // 50000.
      reply("227 Entering Passive Mode (127,0,0,1," + std::to_string(port / 256) + "," + std::to_string(port % 256) +
            ")");
    }
  } else if (verb == "EPRT" || verb == "PORT") {
    // Zero stands for a refused address; the earlier data port then stays in force.
    const uint16_t port = DemoFtpLoopbackDataPort({verb, argument});
    if (port == 0) {
      reply("501 Only a data address on 127.0.0.1");
    } else {
      CloseSocket(control.passiveListener);
      control.activePort = port;
      reply("200 " + verb + " command successful");
    }
  } else if (verb == "SIZE" || verb == "MDTM") {
    ShopFileAnswer answer;
    const std::string path = Resolved(control.folder, argument);
    if (!Find(path, answer)) {
      reply("550 " + path.substr(0, 200) + ": No such file");
    } else if (verb == "MDTM") {
      reply(std::string("213 ") + kModifiedTime);
    } else if (!answer.sendLength) {
      reply("500 SIZE not understood");
    } else {
      // The announced length may differ from the body on purpose; RETR still sends by the body's
      // real size.
      const long long size =
          answer.announcedLength >= 0 ? answer.announcedLength : static_cast<long long>(answer.body.size());
      reply("213 " + std::to_string(size));
    }
  } else if (verb == "REST") {
    reply(argument == "0" ? "350 Restarting at 0" : "501 Only REST 0");
  } else if (verb == "RETR") {
    Retrieve(control, Resolved(control.folder, argument));
  } else {
    reply(verb.empty() ? "500 Syntax error" : "502 Command not implemented");
  }
}

void DemoShopFtp::Retrieve(Control& control, const std::string& path) {
  const auto reply = [&](const std::string& text) {
    const std::string line = text + "\r\n";
    if (!SendAll(control.socket, line.data(), line.size(), acceptor_.Stopping())) control.open = false;
  };
  ShopFileAnswer answer;
  const bool found = Find(path, answer);
  {
    // Counted before the missing-file reply, so failed requests show up in RequestsOf too.
    std::lock_guard<std::mutex> lock(mutex_);
    ++requests_[path];
  }
  if (log_) log_("shop file server (ftp): RETR " + path + " -> " + (found ? "150" : "550"));
  if (!found) {
    reply("550 " + path.substr(0, 200) + ": No such file");
    return;
  }
  int data = -1;
  if (control.passiveListener >= 0) {
    // The steady clock keeps the deadline unaffected by changes to the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDataWaitMs);
    while (data < 0 && !acceptor_.Stopping() && std::chrono::steady_clock::now() < until) {
      pollfd wait{control.passiveListener, POLLIN, 0};
      if (::poll(&wait, 1, kPollMs) > 0) data = ::accept(control.passiveListener, nullptr, nullptr);
    }
    // Closed whether or not the client connected: a listener serves one RETR, as does an active
    // port.
    CloseSocket(control.passiveListener);
  } else if (control.activePort != 0) {
    data = ConnectToLoopback(control.activePort);
    control.activePort = 0;
  }
  if (data < 0) {
    reply("425 Cannot open the data connection; use EPSV, PASV, EPRT or PORT first");
    return;
  }
  reply("150 Opening BINARY mode data connection for " + path.substr(0, 200) + " (" +
        std::to_string(answer.body.size()) + " bytes)");
  // With a body of 100 bytes, a stallAfter of 40 sends 40 and one of 500 sends 100; both stall
  // afterwards.
  const size_t bytes = answer.stallAfter >= 0 ? std::min(answer.body.size(), static_cast<size_t>(answer.stallAfter))
                                              : answer.body.size();
  const bool sent = SendAll(data, answer.body.data(), bytes, acceptor_.Stopping());
  if (sent && answer.stallAfter >= 0) {
    // Stalls until the client hangs up (on either connection) or the responder stops.
    char scratch[256];
    while (!acceptor_.Stopping()) {
      pollfd waits[2] = {{data, POLLIN, 0}, {control.socket, POLLIN, 0}};
      if (::poll(waits, 2, kPollMs) <= 0) continue;
      // Bytes on the data connection are read and dropped, while the control connection is only
      // peeked at, enough to tell a hang-up from a new command.
      if ((waits[0].revents != 0 && ::recv(data, scratch, sizeof scratch, 0) <= 0) ||
          (waits[1].revents != 0 && ::recv(control.socket, scratch, sizeof scratch, MSG_PEEK) <= 0)) {
        break;
      }
      if (waits[1].revents != 0) break;  // the client speaks again: it gave up on the transfer
    }
    CloseSocket(data);
    // A stalled transfer gets no closing reply; the whole control connection ends with it.
    control.open = false;
    return;
  }
  // Closing the data connection marks the end of the file for the client, so it comes before the
  // 226 reply.
  CloseSocket(data);
  reply(sent ? "226 Transfer complete" : "426 Transfer aborted");
}

// bannerHost comes without a scheme, which is added here so the banner file points to this FTP
// server's kind of address. The lambda's reference to ftp is used while the table is being
// registered.
void ServeDemoShopFiles(DemoShopFtp& ftp, const std::string& bannerHost) {
  ServeDemoShopFileTable([&ftp](const std::string& path, ShopFileAnswer answer) { ftp.Serve(path, std::move(answer)); },
                         "ftp://" + bannerHost);
}

}  // namespace qx::demo
