// The season pass as the game server last sent it: the season header with
// its level thresholds, the reward table, the missions by id and the hero's
// progress and claims; the two answers that fill it (F3 A4 and A5), the
// claimable-reward count the window and the HUD read and the reward pages.
// One record for the process: it is only overwritten by new answers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qx::ui::seasonpass {

inline constexpr int kSeasonHeaderBytes = 193;
inline constexpr int kSeasonRewardBytes = 57;
inline constexpr int kSeasonMissionBytes = 181;
inline constexpr int kSeasonProgressBytes = 9;
inline constexpr int kSeasonDataHeadBytes = 10;
inline constexpr int kSeasonHeaderPacketBytes = kSeasonDataHeadBytes + kSeasonHeaderBytes;  // 203
inline constexpr int kSeasonProgressHeadBytes = 25;
inline constexpr uint16_t kNoSeasonMission = 0xFFFF;
inline constexpr int kMinSeasonProgressSlots = 256;
// No server sends mission ids this high; a larger id would grow the lists
// to whatever a packet says.
inline constexpr int kMaxSeasonMissionId = 1023;
// The claim masks hold one bit per level up to this one.
inline constexpr int kSeasonClaimBitLevels = 32;
inline constexpr int kDefaultSeasonMaxLevel = 30;
inline constexpr int kSeasonRewardPageLevels = 5;
inline constexpr uint8_t kSeasonTrackFree = 0;
inline constexpr uint8_t kSeasonTrackPremium = 1;
inline constexpr uint8_t kSeasonClaimAllTrack = 255;
inline constexpr uint8_t kSeasonRewardItem = 1;
inline constexpr uint8_t kSeasonRewardZen = 2;
inline constexpr uint8_t kSeasonRepeatOncePerSeason = 2;
inline constexpr int kSeasonMissionCategories = 5;

struct SeasonPassHeader {
  std::array<char, 32> name{};
  int64_t startSeconds = 0;
  int64_t endSeconds = 0;
  int64_t serverSeconds = 0;
  int32_t premiumPrice = 0;
  uint8_t maxLevel = 0;
  std::array<uint32_t, 32> thresholds{};
};

struct SeasonReward {
  uint8_t level = 0;
  uint8_t track = 0;
  uint8_t kind = 0;
  uint8_t itemGroup = 0;
  uint16_t itemIndex = 0;
  uint8_t itemLevel = 0;
  std::array<char, 48> name{};

  int ItemType() const { return itemGroup * 512 + itemIndex; }
};

struct SeasonMission {
  uint16_t id = kNoSeasonMission;
  uint8_t category = 0;
  uint8_t repeatKind = 0;
  uint16_t xpReward = 0;
  uint32_t target = 0;
  uint16_t dailyLimit = 0;
  uint8_t daily = 0;
  std::array<char, 24> iconKey{};
  std::array<char, 48> title{};
  std::array<char, 96> description{};

  bool Empty() const { return id == kNoSeasonMission; }
};

struct SeasonMissionProgress {
  uint16_t id = kNoSeasonMission;
  uint32_t total = 0;
  uint16_t today = 0;
  uint8_t state = 0;
};

struct SeasonPassState {
  bool loaded = false;
  SeasonPassHeader header;
  uint32_t headerTick = 0;
  std::vector<SeasonReward> rewards;
  std::vector<SeasonMission> missions;  // by mission id
  int32_t totalXp = 0;
  int32_t level = 1;
  bool premiumActive = false;
  uint32_t freeClaimed = 0;
  uint32_t premiumClaimed = 0;
  std::vector<SeasonMissionProgress> progress;  // by mission id
  int32_t version = 0;

  // The maximum level: the header's once one arrived, else 30.
  int MaxLevel() const { return loaded ? header.maxLevel : kDefaultSeasonMaxLevel; }
  // The claim bit of the level on the track; levels above 32 are never claimed.
  bool Claimed(int rewardLevel, uint8_t track) const;
  // The first reward record of the level and track, or null.
  const SeasonReward* FindReward(int rewardLevel, uint8_t track) const;
  // The mission's progress slot, or null when it has none.
  const SeasonMissionProgress* FindProgress(uint16_t missionId) const;
  bool MissionCompleted(const SeasonMission& mission) const;
  int NonEmptyMissions() const;
};

SeasonPassState& GetSeasonPassState();
// Back to the state before any answer (tests).
void ResetSeasonPassState();

// F3 A4 (the season header and rewards, or missions) and F3 A5 (progress),
// each with the whole packet from its C2 byte on.
void ReceiveSeasonPassData(const uint8_t* packet, int size);
void ReceiveSeasonPassProgress(const uint8_t* packet, int size);

// The (level, track) pairs that can be claimed now, each once.
int CountClaimableSeasonRewards();
// First level index of the last five-level page.
int GetSeasonRewardLastPage();
// The page that holds the first level with an unclaimed reward.
int GetSeasonRewardStartPage();

}  // namespace qx::ui::seasonpass
