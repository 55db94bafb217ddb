#include "tools/demo/DemoGuildManager.h"

#include "tools/demo/DemoSocial.h"
#include "tools/writers/GuildManagerFrameWriter.h"

namespace qx::demo {

namespace {

constexpr uint8_t kDemoGuildMaxRank = 5;
constexpr uint64_t kDemoGuildUpgradePrice = 5000000;

enum : uint8_t {
  kDemoGuildInfo = 0xA8,
  kDemoGuildRanking = 0xA9,
  kDemoGuildRankUp = 0xAA,
  kDemoGuildTaxSave = 0xAB,
  kDemoGuildDeposit = 0xAC,
  kDemoGuildGardenTp = 0xAD,
  kDemoGuildGardenBuy = 0xB6,
  kDemoGuildOracle = 0xB7,
  kDemoGuildShrine = 0xB8,
};

}  // namespace

DemoGuildManager::DemoGuildManager(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

bool DemoGuildManager::Takes(const test::Bytes& body) {
  if (body.size() < 2 || body[0] != 0xF3) return false;
  switch (body[1]) {
    case kDemoGuildInfo: case kDemoGuildRanking: case kDemoGuildRankUp: case kDemoGuildTaxSave:
    case kDemoGuildDeposit: case kDemoGuildGardenTp: case kDemoGuildGardenBuy: case kDemoGuildOracle:
    case kDemoGuildShrine:
      return true;
    default:
      return false;
  }
}

test::Bytes DemoGuildManager::InfoFrame(uint8_t mode, const std::string& heroName) const {
  test::GuildManagerInfoFields f;
  f.mode = mode;
  f.canManage = 1;
  f.rank = rank_;
  f.maxRank = kDemoGuildMaxRank;
  f.taxes = taxes_;
  f.zen = zen_;
  f.capacity = 30;
  f.allowGarden = 1;
  f.nextCapacity = 40;
  f.nextAllowGarden = 1;
  f.nextAllowCastleSiege = 1;
  f.upgradePrice = kDemoGuildUpgradePrice;
  f.requirements[0] = {14, 13, 5};
  f.rows = {{heroName, 12, 3}, {kDemoFriendName, 4, 1}};
  return test::MakeGuildManagerInfoFrame(f);
}

std::vector<test::Bytes> DemoGuildManager::Answer(const test::Bytes& body, const std::string& heroName) {
  const uint8_t sub = body[1];
  switch (sub) {
    case kDemoGuildInfo:
      log_(std::string("guild manager information of ") + kDemoGuildName + " sent");
      return {InfoFrame(1, heroName)};
    case kDemoGuildRanking: {
      const uint8_t type = body.size() > 2 ? body[2] : 0;
      log_("guild ranking " + std::to_string(type) + " sent");
      return {test::MakeGuildRankingFrame(type, {{"Boreal", 4800000}, {kDemoGuildName, zen_}, {"Cometa", 90000}})};
    }
    case kDemoGuildRankUp:
      log_(std::string("guild rank upgrade of ") + kDemoGuildName + " asked: the guild lacks the items");
      return {InfoFrame(2, heroName)};
    case kDemoGuildTaxSave:
      if (body.size() < 5) {
        log_("a guild tax save that does not fit: ignored");
        return {};
      }
      for (size_t i = 0; i < 3; ++i) taxes_[i] = static_cast<uint8_t>(body[2 + i] > 10 ? 10 : body[2 + i]);
      log_("guild taxes saved: " + std::to_string(taxes_[0]) + "% " + std::to_string(taxes_[1]) + "% " +
           std::to_string(taxes_[2]) + "%");
      return {InfoFrame(3, heroName)};
    case kDemoGuildDeposit: {
      if (body.size() < 6) {
        log_("a guild zen deposit that does not fit: ignored");
        return {};
      }
      const uint32_t amount = static_cast<uint32_t>(body[2]) | static_cast<uint32_t>(body[3]) << 8 |
                              static_cast<uint32_t>(body[4]) << 16 | static_cast<uint32_t>(body[5]) << 24;
      zen_ += amount;
      log_("guild zen deposit of " + std::to_string(amount) + " kept");
      return {InfoFrame(7, heroName)};
    }
    case kDemoGuildGardenTp: log_("guild garden teleport asked: the demo has no garden"); return {};
    case kDemoGuildGardenBuy: log_("guild garden purchase asked: the demo has no garden"); return {};
    case kDemoGuildOracle: log_("guild oracle buff asked: the demo has no garden"); return {};
    default: log_("guild shrine upgrade asked: the demo has no garden"); return {};
  }
}

}  // namespace qx::demo
