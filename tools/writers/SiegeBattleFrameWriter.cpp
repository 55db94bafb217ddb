#include "tools/writers/SiegeBattleFrameWriter.h"

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

constexpr uint8_t kCastleHead = 0xB2;
constexpr uint8_t kMapPointsHead = 0xB6;
constexpr uint8_t kMapTeamPointsHead = 0xBB;

}  // namespace

Bytes MakeSiegeBattleStateAnswer(bool on) { return MakeC1Frame(kCastleHead, {0x17, static_cast<uint8_t>(on ? 1 : 0)}); }

Bytes MakeSiegeSideAnswer(uint8_t side) { return MakeC1Frame(kCastleHead, {0x19, side}); }

Bytes MakeSiegeGroupOrderAnswer(uint8_t group, uint8_t x, uint8_t y, uint8_t command) {
  return MakeC1Frame(kCastleHead, {0x1D, group, x, y, command});
}

Bytes MakeSiegeTimeLeftAnswer(uint8_t hours, uint8_t minutes) { return MakeC1Frame(kCastleHead, {0x1E, hours, minutes}); }

Bytes MakeSiegeMapPointsAnswer(const std::vector<SiegeMapPointFields>& points) {
  const auto count = static_cast<uint32_t>(points.size());
  Bytes data{static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count >> 16),
             static_cast<uint8_t>(count >> 24)};
  for (const SiegeMapPointFields& p : points) {
    data.push_back(p.x);
    data.push_back(p.y);
  }
  return MakeC2Frame(kMapPointsHead, data);
}

Bytes MakeSiegeMapTeamPointsAnswer(const std::vector<SiegeMapPointFields>& points) {
  Bytes data{static_cast<uint8_t>(points.size())};
  for (const SiegeMapPointFields& p : points) {
    data.push_back(p.team);
    data.push_back(p.x);
    data.push_back(p.y);
  }
  return MakeC2Frame(kMapTeamPointsHead, data);
}

}  // namespace qx::test
