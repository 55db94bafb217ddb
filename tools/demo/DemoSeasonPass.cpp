/*
 * Holds one hero's season in memory: the constructor fills header, rewards, missions and progress,
 * EntryFrames sends them, and Answer changes only the progress. Claims live in two bit masks, one
 * per track, where bit level - 1 stands for a level. Both claim paths go through Claimable before
 * MarkClaimed, which checks nothing itself. Answer expects a body that Takes accepted, since
 * whatever is not a premium request is read as a claim.
 */
#include "tools/demo/DemoSeasonPass.h"

namespace qx::demo {

namespace {

// A fixed clock, so every run shows the same countdown.
constexpr int64_t kDemoSeasonNow = 1767225600;
constexpr int64_t kDemoSeasonDay = 86400;

test::SeasonRewardFields DemoSeasonReward(uint8_t level, uint8_t track, uint8_t kind, uint16_t itemIndex,
                                          std::string name) {
  test::SeasonRewardFields r;
  r.level = level;
  r.track = track;
  r.kind = kind;
  // Only kind 1 gets an item group; the other kinds leave it 0.
  r.itemGroup = kind == 1 ? 14 : 0;
  r.itemIndex = itemIndex;
  r.name = std::move(name);
  return r;
}

test::SeasonMissionFields DemoSeasonMission(uint16_t id, uint8_t category, uint16_t xp, uint32_t target,
                                            std::string icon, std::string title, std::string description) {
  test::SeasonMissionFields m;
  m.id = id;
  m.category = category;
  m.xpReward = xp;
  m.target = target;
  m.iconKey = std::move(icon);
  m.title = std::move(title);
  m.description = std::move(description);
  return m;
}

}  // namespace

DemoSeasonPass::DemoSeasonPass(std::function<void(const std::string&)> log) : log_(std::move(log)) {
  header_.name = kDemoSeasonName;
  header_.serverSeconds = kDemoSeasonNow;
  header_.startSeconds = kDemoSeasonNow - 10 * kDemoSeasonDay;
  // The end lies 12 days, 5 hours and 30 minutes after the fixed clock.
  header_.endSeconds = kDemoSeasonNow + 12 * kDemoSeasonDay + 5 * 3600 + 30 * 60;
  header_.premiumPrice = 500;
  header_.maxLevel = 30;
  header_.thresholds.assign(32, 0);
  // Indexed by level, with entry 0 as filler: level 4 starts at 3000 and level 5 at 4000, so the
  // hero's 3450 below belongs to level 4. Change the two together.
  for (uint32_t level = 1; level < 32; ++level) header_.thresholds[level] = (level - 1) * 1000;
  rewards_ = {
      DemoSeasonReward(1, 0, 2, 0, "100.000 Zen"),
      DemoSeasonReward(1, 1, 3, 0, "50 VCoin"),
      DemoSeasonReward(2, 0, 1, 0, "Poção de Cura x10 x10"),
      DemoSeasonReward(2, 1, 1, 13, "Joia da Bênção"),
      DemoSeasonReward(3, 0, 1, 13, "Joia da Bênção"),
      DemoSeasonReward(3, 1, 2, 0, "500.000 Zen"),
      DemoSeasonReward(4, 0, 2, 0, "200.000 Zen"),
      DemoSeasonReward(4, 1, 2, 0, "300.000 Zen"),
      DemoSeasonReward(5, 0, 1, 0, "Poção de Cura x20"),
      DemoSeasonReward(5, 1, 3, 0, "100 VCoin"),
  };
  missions_ = {
      DemoSeasonMission(1, 2, 150, 50, "monstro_vale", "Caçador do vale", "Caçador do vale: derrote 50 monstros"),
      DemoSeasonMission(2, 1, 80, 60, "booster", "Tempo de jogo", "Fique uma hora no jogo"),
      DemoSeasonMission(3, 3, 100, 10, "item_14_13", "Joias do ferreiro", "Junte 10 Joias da Bênção"),
      DemoSeasonMission(4, 0, 200, 3, "pvp", "Duelista", "Vença 3 duelos"),
      DemoSeasonMission(5, 4, 120, 1, "mix_asas", "Mestre das misturas", "Faça uma mistura no Goblin"),
      DemoSeasonMission(6, 2, 300, 1, "monstro_golden", "Ouro nas brumas", "Derrote um monstro dourado"),
  };
  // These are positions in the list, not ids: missions_[1] is the mission with id 2, so reordering
  // the list moves these settings to another mission.
  missions_[1].daily = 1;
  missions_[1].dailyLimit = 1;
  missions_[3].repeatKind = 2;
  hero_.totalXp = 3450;
  hero_.level = 4;
  // Bits 0, 1 and 3: 1 + 2 + 8 = 0x0B. Bit 2 stays clear, which keeps level 3 open and must agree
  // with kDemoSeasonClaimableLevel.
  hero_.freeClaimed = 0x0B;  // levels 1, 2 and 4
  hero_.progress = {{1, 50, 0, 2}, {2, 30, 0, 1}, {3, 4, 0, 1}, {4, 1, 0, 1}};
}

bool DemoSeasonPass::Takes(const test::Bytes& body) {
  return test::IsSeasonRewardClaim(body) || test::IsSeasonPremiumRequest(body);
}

std::vector<test::Bytes> DemoSeasonPass::EntryFrames() const {
  return {test::MakeSeasonHeaderFrame(header_, rewards_), test::MakeSeasonMissionsFrame(false, missions_),
          test::MakeSeasonProgressFrame(hero_)};
}

bool DemoSeasonPass::Claimable(const test::SeasonRewardFields& r) const {
  // Besides holding back levels not reached, the 1 to 32 range keeps the shift below within a
  // 32-bit mask.
  if (r.level > hero_.level || r.level < 1 || r.level > 32) return false;
  if (r.track == 1 && !hero_.premiumActive) return false;
  const uint32_t mask = r.track == 1 ? hero_.premiumClaimed : hero_.freeClaimed;
  // For level 3 of the free track, 0x0B >> 2 is 2, whose lowest bit is 0: not claimed yet.
  return (mask >> (r.level - 1) & 1u) == 0;
}

// The level must be 1 to 32, or the shift is undefined; callers ensure it through Claimable.
void DemoSeasonPass::MarkClaimed(int level, int track) {
  uint32_t& mask = track == 1 ? hero_.premiumClaimed : hero_.freeClaimed;
  mask |= 1u << (level - 1);
}

std::vector<test::Bytes> DemoSeasonPass::Answer(const test::Bytes& body) {
  if (test::IsSeasonPremiumRequest(body)) {
    hero_.premiumActive = true;
    log_("season premium activated");
    return {test::MakeSeasonProgressFrame(hero_)};
  }
  const int level = test::SeasonClaimLevel(body), track = test::SeasonClaimTrack(body);
  // Level 0 with track 255 asks for everything at once. It is answered with the progress even when
  // nothing was left to claim.
  if (level == 0 && track == 255) {
    int claimed = 0;
    for (const test::SeasonRewardFields& r : rewards_)
      if (Claimable(r)) {
        MarkClaimed(r.level, r.track);
        ++claimed;
      }
    log_("season rewards claimed: " + std::to_string(claimed));
    return {test::MakeSeasonProgressFrame(hero_)};
  }
  for (const test::SeasonRewardFields& r : rewards_) {
    // Searching the reward list means a level or track without a reward is never marked. A second
    // claim of the same reward fails Claimable and ends in the refusal below, with the progress
    // unchanged.
    if (r.level != level || r.track != track || !Claimable(r)) continue;
    MarkClaimed(level, track);
    log_("season reward of level " + std::to_string(level) + " track " + std::to_string(track) + " claimed");
    return {test::MakeSeasonProgressFrame(hero_)};
  }
  log_("a season reward claim of level " + std::to_string(level) + " track " + std::to_string(track) +
       " that cannot be claimed: ignored");
  return {};
}

}  // namespace qx::demo
