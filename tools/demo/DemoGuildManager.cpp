/*
 * Answers the guild manager's requests from figures held in memory and sends back a whole frame
 * showing the state after each one. A caller first asks Takes, then hands the same body to Answer,
 * which picks the work by the second byte. Information requests end in InfoFrame, while garden,
 * oracle and shrine requests end in GardenFrame, even when a purchase or upgrade is refused.
 * Bodies that are too short or name an unknown good or buff change nothing and get an empty list.
 * Deposits raise zen_, while garden purchases and shrine levels draw on the separate
 * gardenBudget_.
 */
#include "tools/demo/DemoGuildManager.h"

#include <cstdint>

#include "tools/demo/DemoSocial.h"
#include "tools/writers/GuildManagerFrameWriter.h"

namespace qx::demo {

namespace {

constexpr uint8_t kDemoGuildMaxRank = 5;
constexpr uint64_t kDemoGuildUpgradePrice = 5000000;
// These ids tie the shop rows built in the constructor to the flags GardenBuy sets, so a row's id
// and its constant must change together.
constexpr uint8_t kDemoOracleGood = 1, kDemoShrineGood = 2;
constexpr uint32_t kDemoOracleWaitHours = 4, kDemoOracleBuffMinutes = 30;
constexpr uint8_t kDemoShrineMaxLevel = 5, kDemoShrineBonusPerLevel = 2;
constexpr uint64_t kDemoShrineLevelPrice = 1500000;
constexpr const char* kDemoOracleBuffNames[3] = {"Dano", "Defesa", "EXP"};

// The second byte of a request. A new code needs a line in Takes and a case in Answer, because
// Answer sends any code it does not name to the shrine upgrade.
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

DemoGuildManager::DemoGuildManager(std::function<void(const std::string&)> log) : log_(std::move(log)) {
  // Each row gives id, bought, maxCount, requiredRank, zenPrice, vcoinPrice, name and description.
  // The oracle starts with 1 of 1 bought, which has to agree with hasOracle_ starting true, and
  // the shrine with 0 of 1, as hasShrine_ starts false.
  goods_ = {
      {kDemoOracleGood, 1, 1, 1, 1000000, 300, "Guild Oracle",
       "Libera o Oracle: buffs de dano, defesa ou EXP para você ou para a guild online."},
      {kDemoShrineGood, 0, 1, 2, 2000000, 500, "Guild Shrine",
       "Libera o Shrine: bônus permanente de dano e defesa para todos os membros."},
      {3, 0, 3, 1, 250000, 80, "Estandarte da Guild", "Um estandarte com a marca da guild para o jardim."},
      {4, 0, 1, 3, 600000, 150, "Fonte do Jardim", "Uma fonte de pedra para o centro do jardim da guild."},
      {5, 0, 5, 0, 50000, 20, "Banco de Pedra", "Um banco simples para os membros descansarem."},
  };
}

bool DemoGuildManager::Takes(const test::Bytes& body) {
  // The head 0xF3 is shared with other requests, such as the guild emblem's, so the sub-code
  // decides; the size test comes first because both bytes are read.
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

// The mode is the only part that tells the answers apart: 1 for the plain request, 2 for the rank
// upgrade, 3 for saved taxes and 7 for a deposit. The rest is read afresh, so a change must be
// stored before this is called.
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
  // Read without a size check, so Answer relies on Takes having accepted the body.
  const uint8_t sub = body[1];
  switch (sub) {
    case kDemoGuildInfo:
      log_(std::string("guild manager information of ") + kDemoGuildName + " sent");
      return {InfoFrame(1, heroName)};
    case kDemoGuildRanking: {
      // A request without a type byte counts as type 0, the ranking by zen, where earlier deposits
      // show through zen_.
      const uint8_t type = body.size() > 2 ? body[2] : 0;
      log_("guild ranking " + std::to_string(type) + " sent");
      if (type == 0)
        return {test::MakeGuildRankingFrame(type, {{"Boreal", 4800000}, {kDemoGuildName, zen_}, {"Cometa", 90000}})};
      // The other categories count wins: the demo guild leads the first two.
      const uint64_t wins = type == 3 ? 9 : 41;
      return {test::MakeGuildRankingFrame(type, {{kDemoGuildName, wins}, {"Cometa", 27}, {"Boreal", 8}})};
    }
    case kDemoGuildRankUp:
      log_(std::string("guild rank upgrade of ") + kDemoGuildName + " asked: the guild lacks the items");
      return {InfoFrame(2, heroName)};
    case kDemoGuildTaxSave:
      if (body.size() < 5) {
        log_("a guild tax save that does not fit: ignored");
        return {};
      }
      // Each rate is capped at 10 rather than refused: 12, 5, 0 is kept as 10, 5, 0.
      for (size_t i = 0; i < 3; ++i) taxes_[i] = static_cast<uint8_t>(body[2 + i] > 10 ? 10 : body[2 + i]);
      log_("guild taxes saved: " + std::to_string(taxes_[0]) + "% " + std::to_string(taxes_[1]) + "% " +
           std::to_string(taxes_[2]) + "%");
      return {InfoFrame(3, heroName)};
    case kDemoGuildDeposit: {
      if (body.size() < 6) {
        log_("a guild zen deposit that does not fit: ignored");
        return {};
      }
      // The amount arrives low byte first: 40 42 0F 00 in hex is 0x000F4240, or 1000000. The casts
      // come before the shifts so that the top byte is shifted as an unsigned value.
      const uint32_t amount = static_cast<uint32_t>(body[2]) | static_cast<uint32_t>(body[3]) << 8 |
                              static_cast<uint32_t>(body[4]) << 16 | static_cast<uint32_t>(body[5]) << 24;
      zen_ += amount;
      log_("guild zen deposit of " + std::to_string(amount) + " kept");
      return {InfoFrame(7, heroName)};
    }
    case kDemoGuildGardenTp:
      log_(std::string("guild garden of ") + kDemoGuildName + " opened");
      return {GardenFrame(1, 0)};
    case kDemoGuildGardenBuy: return GardenBuy(body);
    case kDemoGuildOracle: return OracleBuff(body);
    default: return ShrineUpgrade();
  }
}

uint32_t DemoGuildManager::SecondsSinceOracle() const {
  // An oracle never used reports the largest value, which is beyond both the wait and the buff
  // time, so callers see no cooldown and no running buff without testing oracleUsed_ themselves.
  if (!oracleUsed_) return UINT32_MAX;
  const auto since = std::chrono::steady_clock::now() - oracleUsedAt_;
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

test::Bytes DemoGuildManager::GardenFrame(uint8_t open, uint8_t panel) const {
  test::GuildGardenFields f;
  f.openGarden = open;
  f.initialPanel = panel;
  f.canAct = 1;
  f.rank = rank_;
  f.budget = gardenBudget_;
  f.shrineLevel = shrineLevel_;
  f.shrineMaxLevel = kDemoShrineMaxLevel;
  f.shrineBonusPerLevel = kDemoShrineBonusPerLevel;
  // The price of the next level, by the same formula ShrineUpgrade charges, so the two must stay
  // equal: level 0 shows 1500000 and level 2 shows 4500000.
  f.shrinePrice = kDemoShrineLevelPrice * (shrineLevel_ + 1u);
  const uint32_t since = SecondsSinceOracle();
  const uint32_t wait = kDemoOracleWaitHours * 3600;
  // The comparison keeps the unsigned subtraction from wrapping. An hour after use, 14400 - 3600
  // leaves 10800 seconds; from four hours on it is 0.
  f.oracleCooldownSecs = since < wait ? wait - since : 0;
  f.oracleWaitHours = static_cast<uint8_t>(kDemoOracleWaitHours);
  f.oracleBuffMinutes = static_cast<uint16_t>(kDemoOracleBuffMinutes);
  f.oracleBuffPercent = {10, 10, 20};
  // The buff runs from the same moment as the wait but ends sooner: 600 seconds after use, 1200 of
  // its 1800 remain. Once it is over activeBuff_ keeps its old value, and this test is what holds
  // it out of the frame.
  if (since < kDemoOracleBuffMinutes * 60) {
    f.activeBuffType = activeBuff_;
    f.activeBuffSecs = kDemoOracleBuffMinutes * 60 - since;
  }
  f.hasOracle = hasOracle_ ? 1 : 0;
  f.hasShrine = hasShrine_ ? 1 : 0;
  for (const GardenGood& g : goods_) {
    test::GuildShopItemFields item;
    item.id = g.id;
    item.bought = g.bought;
    item.maxCount = g.maxCount;
    item.requiredRank = g.requiredRank;
    item.zenPrice = g.zenPrice;
    item.vcoinPrice = g.vcoinPrice;
    item.name = g.name;
    item.description = g.description;
    f.items.push_back(item);
  }
  log_("guild garden sent: budget " + std::to_string(gardenBudget_) + " zen, " + std::to_string(goods_.size()) +
       " goods");
  return test::MakeGuildGardenFrame(f);
}

// Byte 2 names the good and byte 3 the payment, where 0 means the garden budget and anything else
// VCoin.
std::vector<test::Bytes> DemoGuildManager::GardenBuy(const test::Bytes& body) {
  if (body.size() < 4) {
    log_("a guild garden purchase that does not fit: ignored");
    return {};
  }
  // Points into goods_, so the purchase counts on the stored row; nothing here may resize the
  // vector while it is in use.
  GardenGood* good = nullptr;
  for (GardenGood& g : goods_)
    if (g.id == body[2]) good = &g;
  if (good == nullptr) {
    log_("a guild garden purchase of good " + std::to_string(body[2]) + ", which the garden does not sell: ignored");
    return {};
  }
  const bool vcoin = body[3] != 0;
  // The limit is tested before rank and budget, so only the first reason is logged. With rank 2,
  // the good with id 4 is refused because it asks for rank 3.
  if (good->bought >= good->maxCount) {
    log_(std::string("guild garden purchase of ") + good->name + " refused: bought to its limit");
  } else if (rank_ < good->requiredRank) {
    log_(std::string("guild garden purchase of ") + good->name + " refused: the guild's rank is too low");
  } else if (!vcoin && gardenBudget_ < good->zenPrice) {
    log_(std::string("guild garden purchase of ") + good->name + " refused: the garden budget is too small");
  } else {
    // The budget test above has already passed for a zen payment, so the unsigned budget cannot
    // wrap. No VCoin balance is held here, so a VCoin purchase only counts the good.
    if (!vcoin) gardenBudget_ -= good->zenPrice;
    ++good->bought;
    if (good->id == kDemoOracleGood) hasOracle_ = true;
    if (good->id == kDemoShrineGood) hasShrine_ = true;
    log_(std::string("guild garden purchase of ") + good->name + " kept, paid with " +
         (vcoin ? std::to_string(good->vcoinPrice) + " VCoin" : "the garden budget"));
  }
  return {GardenFrame(0, 0)};
}

std::vector<test::Bytes> DemoGuildManager::OracleBuff(const test::Bytes& body) {
  // The range test also guards the name lookup below, which uses the buff less one as its index:
  // buff 2 reads entry 1, "Defesa".
  if (body.size() < 4 || body[2] < 1 || body[2] > 3) {
    log_("a guild oracle buff that does not fit: ignored");
    return {};
  }
  if (!hasOracle_) {
    log_("guild oracle buff refused: the guild has no oracle");
  } else if (SecondsSinceOracle() < kDemoOracleWaitHours * 3600) {
    log_("guild oracle buff refused: the oracle still waits");
  } else {
    oracleUsed_ = true;
    oracleUsedAt_ = std::chrono::steady_clock::now();
    // One buff is remembered at a time, and byte 3 only changes the wording of the log line.
    activeBuff_ = body[2];
    log_(std::string("guild oracle buff ") + kDemoOracleBuffNames[body[2] - 1] + " given to " +
         (body[3] != 0 ? "the online guild" : "the master"));
  }
  return {GardenFrame(0, 1)};
}

std::vector<test::Bytes> DemoGuildManager::ShrineUpgrade() {
  // Worked out before the level rises, so it is the price of the level being bought. The starting
  // budget of 3500000 pays for the shrine at 2000000 and then exactly for level 1 at 1500000.
  const uint64_t price = kDemoShrineLevelPrice * (shrineLevel_ + 1u);
  if (!hasShrine_) {
    log_("guild shrine upgrade refused: the guild has no shrine");
  } else if (shrineLevel_ >= kDemoShrineMaxLevel) {
    log_("guild shrine upgrade refused: the shrine is at its top level");
  } else if (gardenBudget_ < price) {
    log_("guild shrine upgrade refused: the garden budget is too small");
  } else {
    gardenBudget_ -= price;
    ++shrineLevel_;
    log_("guild shrine upgraded to level " + std::to_string(shrineLevel_));
  }
  return {GardenFrame(0, 2)};
}

}  // namespace qx::demo
