// The demo server's jewel mixer and reroll NPC: talking to the jewel mixer
// raises the jewel boxes (NPC kind 9), talking to the reroll NPC the reroll
// jewel's box (kind 80); a combine or split request (0xBC) is logged and
// answered with a good result, so the client shows its result box. The
// hero's jewels stay where they are: the demo keeps no bundles.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/demo/DemoWorld.h"
#include "tools/writers/PeerFrames.h"

namespace qx::demo {

class DemoJewelMixer {
 public:
  explicit DemoJewelMixer(std::function<void(const std::string&)> log);
  // A talk to one of the two, or a combine or split request.
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> Answer(const test::Bytes& body);

 private:
  std::function<void(const std::string&)> log_;
};

}  // namespace qx::demo
