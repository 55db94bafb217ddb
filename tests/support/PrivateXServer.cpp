#include "tests/support/PrivateXServer.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace qx::test {

namespace {

using namespace std::chrono_literals;

constexpr const char* kXvfb = "/usr/bin/Xvfb";

std::string SocketPath(int number) { return "/tmp/.X11-unix/X" + std::to_string(number); }
std::string LockPath(int number) { return "/tmp/.X" + std::to_string(number) + "-lock"; }

// The process the display's lock names: 0 when there is no lock, -1 when
// it cannot be read.
long LockPid(int number) {
  std::ifstream lock(LockPath(number));
  if (!lock) return 0;
  long pid = 0;
  if (!(lock >> pid) || pid <= 0) return -1;
  return pid;
}

// True when the display's lock names a process that still runs (or one we
// cannot read): a server killed outright leaves its lock and socket behind,
// and such a display is free again, as an X server itself would take it.
bool DisplayInUse(int number) {
  const long pid = LockPid(number);
  if (pid == 0) return access(SocketPath(number).c_str(), F_OK) == 0;
  if (pid < 0) return true;
  if (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) return true;
  unlink(LockPath(number).c_str());
  unlink(SocketPath(number).c_str());
  return false;
}

}  // namespace

PrivateXServer::PrivateXServer(const std::string& screen) {
  if (access(kXvfb, X_OK) != 0) return;
  for (int number = 150 + getpid() % 50; number < 400 && !server_; number += 7) {
    const std::string socket = SocketPath(number);
    if (DisplayInUse(number)) continue;
    auto server = std::make_unique<ChildProcess>(
        kXvfb, std::vector<std::string>{":" + std::to_string(number), "-screen", "0", screen, "-nolisten", "tcp"},
        "/");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline && access(socket.c_str(), F_OK) != 0 && !server->WaitFor(0ms))
      std::this_thread::sleep_for(20ms);
    if (access(socket.c_str(), F_OK) != 0) continue;
    // Another process may have taken the same free number a moment before:
    // its server then owns the lock and socket, and ours stops on its own.
    if (LockPid(number) != static_cast<long>(server->Pid())) {
      server->Signal(SIGKILL);
      server->WaitFor(10s);
      continue;
    }
    server_ = std::move(server);
    display_ = ":" + std::to_string(number);
  }
}

PrivateXServer::~PrivateXServer() { Stop(); }

bool PrivateXServer::Stop() {
  if (!server_) return false;
  server_->Signal(SIGKILL);
  if (!server_->WaitFor(10s)) return false;
  // A killed server cannot clean up: its lock and socket go with it here.
  const int number = std::stoi(display_.substr(1));
  unlink(LockPath(number).c_str());
  unlink(SocketPath(number).c_str());
  return true;
}

}  // namespace qx::test
