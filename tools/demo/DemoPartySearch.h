// The demo's party finder: its limits at the world entry; a list request is
// answered with two published parties ("Brisa", open, and "Torvald", full
// and behind a password); a join of Brisa's party is logged and answered
// with her follow command, which walks the hero to where she waits; the
// other requests are logged. One state per connection.
#pragma once

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "tools/writers/PartySearchFrameWriter.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

inline constexpr uint32_t kDemoOpenPartyId = 1140;
inline constexpr uint32_t kDemoFullPartyId = 1141;
// Where Brisa waits for the hero who joins her party: five cells east of the join cell.
inline constexpr int kDemoPartyLeaderCellOffset = 5;

class DemoPartySearch {
 public:
  explicit DemoPartySearch(std::function<void(const std::string&)> log);
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> EntryFrames() const;
  std::vector<test::Bytes> Answer(const test::Bytes& body, const std::string& heroName);
  static std::vector<test::PartySearchEntryFields> Parties();
  // Where the hero's life is read for his row of the joined party (full when unset), and his maximum (kDemoPartyHeroMaxLife when unset).
  void ReadHeroLifeWith(std::function<uint32_t()> heroLife, std::function<uint32_t()> heroMaxLife = nullptr) {
    heroLife_ = std::move(heroLife);
    heroMaxLife_ = std::move(heroMaxLife);
  }
  // Where the hero's level is read for his row of the joined party (kDemoPartyLevel when unset).
  void ReadHeroLevelWith(std::function<uint16_t()> heroLevel) { heroLevel_ = std::move(heroLevel); }
  // Where the world the hero stands in is read for his row of the joined party (kJoinWorld when unset).
  void ReadHeroWorldWith(std::function<uint8_t()> heroWorld) { heroWorld_ = std::move(heroWorld); }
  // Where the cell the hero stands on is read for his row of the party (the join cell when unset).
  void ReadHeroCellWith(std::function<std::pair<uint8_t, uint8_t>()> heroCell) { heroCell_ = std::move(heroCell); }

 private:
  std::function<void(const std::string&)> log_;
  std::function<uint32_t()> heroLife_;
  std::function<uint32_t()> heroMaxLife_;
  std::function<uint16_t()> heroLevel_;
  std::function<uint8_t()> heroWorld_;
  std::function<std::pair<uint8_t, uint8_t>()> heroCell_;
};

}  // namespace qx::demo
