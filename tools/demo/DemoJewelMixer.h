// The demo server's jewel mixer and reroll NPC: talking to the jewel mixer
// raises the jewel boxes (NPC kind 9), talking to the reroll NPC the reroll
// jewel's box (kind 80). A combine (0xBC/0) takes 10, 20 or 30 loose jewels
// of the kind out of the hero's bag and 50,000 zen for each, and puts the
// bundle (its level 0, 1 or 2 the size) into the first free place; a split
// (0xBC/1) opens a bundle of the bag back into its loose jewels for
// 1,000,000 zen. A done one sends the bag, the money and result 1; too few
// jewels (4) or too little money (5, for a split 8), a bundle that is not
// there (2) or no room for the jewels (7) change nothing. The reroll
// box's choice comes back as the "/rerolljewel <1-4>" chat line: in a room
// whose flags reroll by stars, choice n is for items with n - 1 stars (as
// the box shows it), otherwise for category Tn; the server keeps the
// choice, logs it and the gem cutter says it in the chat.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/demo/DemoItemMoves.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

// The bit of a room's custom option flags that rerolls by stars.
inline constexpr uint8_t kDemoRerollByStarsFlag = 0x40;
inline constexpr const char* kDemoRerollCommand = "/rerolljewel";

class DemoJewelMixer {
 public:
  // The hero's items and money are the demo's one copy (not owned).
  DemoJewelMixer(DemoItemMoves& items, std::function<void(const std::string&)> log);
  // A talk to one of the two, or a combine or split request.
  static bool Takes(const test::Bytes& body);
  // The bag goes out as the enciphered inventory list under the serial.
  std::vector<test::Bytes> Answer(const test::Bytes& body, uint8_t& serial);

  // The room's mode, set at each world entry.
  void RerollByStars(bool on) { rerollByStars_ = on; }
  // The chat line is the reroll command (with or without a choice).
  static bool TakesChat(const std::string& line);
  std::vector<test::Bytes> AnswerChat(const std::string& line);
  // The last choice taken (1-4; 0: none yet) and whether it was by stars.
  int RerollChoice() const { return rerollChoice_; }
  bool RerollChoiceByStars() const { return rerollChoiceByStars_; }

 private:
  std::vector<test::Bytes> Combine(int kind, int sizeCode, uint8_t& serial);
  std::vector<test::Bytes> Split(int kind, int level, int position, uint8_t& serial);
  // The bag, the money and the good result of a sub-code.
  std::vector<test::Bytes> Done(uint8_t subCode, uint8_t& serial) const;

  DemoItemMoves& items_;
  std::function<void(const std::string&)> log_;
  bool rerollByStars_ = false;
  int rerollChoice_ = 0;
  bool rerollChoiceByStars_ = false;
};

}  // namespace qx::demo
