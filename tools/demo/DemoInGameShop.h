// The demo game server's side of the cash shop: at the world entry it
// announces the catalogue and banner version its shop file server holds
// (head 0xD2, 0x0C and 0x15), and it logs the shop requests (the open
// request included) that reach it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrames.h"

namespace qx::demo {

using test::Bytes;

class DemoInGameShop {
 public:
  explicit DemoInGameShop(std::function<void(const std::string&)> log) : log_(std::move(log)) {}
  static bool Takes(const Bytes& body) { return !body.empty() && body[0] == 0xD2; }
  std::vector<Bytes> Answer(const Bytes& body);
  // The version announcements of the world entry.
  static std::vector<Bytes> EntryFrames();

 private:
  std::function<void(const std::string&)> log_;
};

}  // namespace qx::demo
