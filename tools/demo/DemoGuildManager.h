// The demo guild's manager figures for the guild manager window: the
// manager information of "Aurora" (its rank, taxes, zen, the next rank's
// price and items, the members' rows) and the guild ranking, sent when the
// window asks; every guild manager request (head F3) is logged, the tax
// save and the zen deposit are kept and confirmed. The garden teleport opens
// the guild garden: its shop (the oracle already bought, the shrine for
// sale, goods above the guild's rank), purchases with the garden budget or
// VCoin, the oracle's buffs with their wait and the shrine's levels, each
// answered with the garden as it now is ("guild garden sent: budget N zen,
// 5 goods" in the log). One state per connection.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

inline constexpr uint64_t kDemoGuildZen = 1250000;
inline constexpr uint64_t kDemoGardenBudget = 3500000;

class DemoGuildManager {
 public:
  explicit DemoGuildManager(std::function<void(const std::string&)> log);
  // One of the guild manager's requests.
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> Answer(const test::Bytes& body, const std::string& heroName);

 private:
  struct GardenGood {
    uint8_t id, bought, maxCount, requiredRank;
    uint64_t zenPrice;
    uint32_t vcoinPrice;
    const char* name;
    const char* description;
  };

  test::Bytes InfoFrame(uint8_t mode, const std::string& heroName) const;
  // The garden as it now is; open asks the client to show it, panel is
  // the panel to show.
  test::Bytes GardenFrame(uint8_t open, uint8_t panel) const;
  std::vector<test::Bytes> GardenBuy(const test::Bytes& body);
  std::vector<test::Bytes> OracleBuff(const test::Bytes& body);
  std::vector<test::Bytes> ShrineUpgrade();
  // Seconds since the oracle was last used (the wait starts there).
  uint32_t SecondsSinceOracle() const;

  std::function<void(const std::string&)> log_;
  std::array<uint8_t, 3> taxes_{3, 2, 1};
  uint64_t zen_ = kDemoGuildZen;
  uint8_t rank_ = 2;
  uint64_t gardenBudget_ = kDemoGardenBudget;
  std::vector<GardenGood> goods_;
  bool hasOracle_ = true, hasShrine_ = false;
  uint8_t shrineLevel_ = 0;
  uint8_t activeBuff_ = 0;
  bool oracleUsed_ = false;
  std::chrono::steady_clock::time_point oracleUsedAt_{};
};

}  // namespace qx::demo
