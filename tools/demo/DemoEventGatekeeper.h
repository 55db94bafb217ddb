// The demo server's event gatekeeper: an NPC beside the smith whose talk
// sends the blood castle's bracket list, gives the hero an entry ticket when
// he holds none (each hero of the account, after a switch too) and opens the
// castle's entry window (NPC window kind 6). The entry request (0x9A) is
// accepted and spends the ticket it names: the hero moves into the first
// blood castle and the castle's clock runs there, one state frame a second,
// until the hero leaves or the time is up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/demo/DemoItemMoves.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

// South-west of the vault keeper, on screen and two cells clear of every
// other NPC (a press on one never lands on another), out of the monsters'
// wander boxes; the blood castle's own NPC type.
inline constexpr Dweller kEventGatekeeper = {1121, 232, 124, 121, 3};
// The ticket that admits any level and its wire place.
inline constexpr int kDemoCastleTicketType = test::kSampleCastleTicketItemType;
inline constexpr int kDemoCastleTicketPosition = 45;
// The bracket the hero's levels fall in: levels 1 to 400, event level 0.
inline constexpr int32_t kDemoCastleBracketMax = 400;
// The castle's clock at the entry, in seconds.
inline constexpr uint16_t kDemoCastleSeconds = 600;
inline constexpr int kDemoCastleClockStepMs = 1000;
// The clock's step that the server log names (the end-to-end run waits for it).
inline constexpr uint16_t kDemoCastleLoggedAfter = 5;

class DemoEventGatekeeper {
 public:
  DemoEventGatekeeper(DemoItemMoves& hero, DemoWorld& world, std::function<void(const std::string&)> log);

  // A talk to the gatekeeper or a blood castle entry request.
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> Answer(const test::Bytes& body, int64_t nowMs);
  // The castle's clock frames due by nowMs while the hero is in the castle.
  std::vector<test::Bytes> Tick(int64_t nowMs);
  bool InCastle() const { return running_; }

 private:
  bool HeroHoldsATicket() const;

  DemoItemMoves& hero_;
  DemoWorld& world_;
  std::function<void(const std::string&)> log_;
  bool running_ = false;
  uint16_t secondsLeft_ = 0;
  int64_t nextStepMs_ = 0;
};

}  // namespace qx::demo
