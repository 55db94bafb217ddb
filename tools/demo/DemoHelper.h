// The demo server's side of the auto-hunt helper: the settings block a
// character saves (head 0xAE) is kept by account and character for as long
// as the server runs and goes back at every world entry; a character that
// never saved one gets a demo block that hunts with its first attack skill
// around its start. A start or stop request (0xBF, 0x51) is answered with
// the start (result 0) or the stop (result 1).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/writers/HelperFrameWriter.h"

namespace qx::demo {

using test::Bytes;
using DemoHelperBlocks = std::map<std::string, test::HelperBlock>;

class DemoHelper {
 public:
  explicit DemoHelper(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

  // Where the saved blocks are kept (not owned), so they outlive the connection.
  void KeepBlocksIn(DemoHelperBlocks* store) { store_ = store; }
  static bool Takes(const Bytes& body);
  // The answers to a helper request of the character (owner: "account/name").
  std::vector<Bytes> Answer(const Bytes& body, const std::string& owner);
  // The block frame of the world entry; basicSkill names the demo block's skill.
  Bytes EntryFrame(const std::string& owner, int basicSkill);

 private:
  DemoHelperBlocks& Blocks() { return store_ != nullptr ? *store_ : own_; }

  std::function<void(const std::string&)> log_;
  DemoHelperBlocks own_;
  DemoHelperBlocks* store_ = nullptr;
};

}  // namespace qx::demo
