// The demo server's siege battle: a hero who arrives in the siege world
// finds the battle running. He fights on the second side and, being the
// master of his guild, leads it: the castle's map shows him the commander's
// view with the time left, three group orders and the points of his side.
// When he leaves the siege world the battle ends for him, and with it the
// side marks over the fighters' heads; its clock keeps running from his
// first arrival, so coming back he finds less time left.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

// The battle's time left when the hero first arrives.
inline constexpr uint8_t kDemoSiegeHoursLeft = 1;
inline constexpr uint8_t kDemoSiegeMinutesLeft = 30;
// The hero's siege side (its costume is the side of buff 15).
inline constexpr uint8_t kDemoSiegeSide = 2;

class DemoSiegeBattle {
 public:
  explicit DemoSiegeBattle(std::function<void(const std::string&)> log);

  // What the hero (its key) gets on arriving in the siege world at nowMs:
  // the time left is what the battle's clock left since the first arrival.
  std::vector<test::Bytes> Arrive(uint16_t heroKey, int64_t nowMs);
  // What the hero gets on leaving it: the battle's end.
  std::vector<test::Bytes> Leave();

 private:
  std::function<void(const std::string&)> log_;
  // When the battle's clock started (the first arrival); -1 before.
  int64_t startMs_ = -1;
};

}  // namespace qx::demo
