// The demo server's jewel mixer and reroll NPC: talking to the jewel mixer
// raises the jewel boxes (NPC kind 9), talking to the reroll NPC the reroll
// jewel's box (kind 80); a combine or split request (0xBC) is logged and
// answered with a good result, so the client shows its result box. The
// hero's jewels stay where they are: the demo keeps no bundles. The reroll
// box's choice comes back as the "/rerolljewel <1-4>" chat line: in a room
// whose flags reroll by stars, choice n is for items with n - 1 stars (as
// the box shows it), otherwise for category Tn; the server keeps the
// choice, logs it and the gem cutter says it in the chat.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/demo/DemoWorld.h"
#include "tools/writers/PeerFrames.h"

namespace qx::demo {

// The bit of a room's custom option flags that rerolls by stars.
inline constexpr uint8_t kDemoRerollByStarsFlag = 0x40;
inline constexpr const char* kDemoRerollCommand = "/rerolljewel";

class DemoJewelMixer {
 public:
  explicit DemoJewelMixer(std::function<void(const std::string&)> log);
  // A talk to one of the two, or a combine or split request.
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> Answer(const test::Bytes& body);

  // The room's mode, set at each world entry.
  void RerollByStars(bool on) { rerollByStars_ = on; }
  // The chat line is the reroll command (with or without a choice).
  static bool TakesChat(const std::string& line);
  std::vector<test::Bytes> AnswerChat(const std::string& line);
  // The last choice taken (1-4; 0: none yet) and whether it was by stars.
  int RerollChoice() const { return rerollChoice_; }
  bool RerollChoiceByStars() const { return rerollChoiceByStars_; }

 private:
  std::function<void(const std::string&)> log_;
  bool rerollByStars_ = false;
  int rerollChoice_ = 0;
  bool rerollChoiceByStars_ = false;
};

}  // namespace qx::demo
