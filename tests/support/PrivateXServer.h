// An X server (Xvfb) of one test's own, on a display number nobody uses:
// windows of tests running side by side cannot take its focus, and the test
// can take the display away under the client.
#pragma once

#include <memory>
#include <string>

#include "tools/writers/ChildProcess.h"

namespace qx::test {

class PrivateXServer {
 public:
  // Starts the server ("WxHxDepth" screen) and waits for its socket;
  // Running() tells whether it came up.
  explicit PrivateXServer(const std::string& screen = "1024x768x24");
  // Stops the server and removes the lock and socket it leaves.
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;
  bool Running() const { return server_ != nullptr; }
  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }
  // Kills the server the way a crashed X session goes away; true once it ended.
  bool Stop();

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};

}  // namespace qx::test
