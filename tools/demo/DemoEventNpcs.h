// The demo server's event NPCs, west of the join cell while the server's
// --event-npcs is on: the lucky-coin NPC, whose talk raises its menu (the
// menu opens the registration and exchange windows, whose count, register
// and exchange requests are answered here), the Gold Bowman, whose talk
// opens the code window (a sent code is answered with its registration
// text), and the Reravor gate keeper, whose talk and refreshes are
// answered with the event's state, which opens and fills its window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

inline constexpr uint16_t kDemoLuckyCoinNpcKey = 1130;
inline constexpr uint16_t kDemoGoldBowmanKey = 1131;
inline constexpr uint16_t kDemoReravorGateKey = 1132;
// The lucky coins registered before the first register request.
inline constexpr int32_t kDemoLuckyCoins = 3;
// The Reravor state the gate keeper reports: state 2, detail 4, entry allowed.
inline constexpr uint8_t kDemoReravorState = 2;
inline constexpr uint8_t kDemoReravorDetail = 4;

class DemoEventNpcs {
 public:
  explicit DemoEventNpcs(std::function<void(const std::string&)> log);

  // Whether the request (filter removed, head first) is one of theirs.
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> Answer(const test::Bytes& body);
  // The viewport frame that shows the three NPCs.
  static std::vector<test::Bytes> StandingAround();
  // The cells they stand on (x, y).
  static std::vector<std::pair<uint8_t, uint8_t>> Cells();
  int32_t LuckyCoins() const { return coins_; }

 private:
  std::function<void(const std::string&)> log_;
  int32_t coins_ = kDemoLuckyCoins;
  int stateAnswers_ = 0;
};

}  // namespace qx::demo
