#include "tests/support/PrivateXServer.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace qx::test {

namespace {

using namespace std::chrono_literals;

constexpr const char* kXvfb = "/usr/bin/Xvfb";

}  // namespace

PrivateXServer::PrivateXServer(const std::string& screen) {
  if (access(kXvfb, X_OK) != 0) return;
  for (int number = 150 + getpid() % 50; number < 400 && !server_; number += 7) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    if (access(socket.c_str(), F_OK) == 0 || access(lock.c_str(), F_OK) == 0) continue;
    auto server = std::make_unique<ChildProcess>(
        kXvfb, std::vector<std::string>{":" + std::to_string(number), "-screen", "0", screen, "-nolisten", "tcp"},
        "/");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline && access(socket.c_str(), F_OK) != 0 && !server->WaitFor(0ms))
      std::this_thread::sleep_for(20ms);
    if (access(socket.c_str(), F_OK) != 0) continue;
    server_ = std::move(server);
    display_ = ":" + std::to_string(number);
  }
}

bool PrivateXServer::Stop() {
  if (!server_) return false;
  server_->Signal(SIGKILL);
  return server_->WaitFor(10s);
}

}  // namespace qx::test
