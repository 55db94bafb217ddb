// The season pass window's answers (head F3: A4 the season header and
// rewards or the missions, A5 the hero's progress) for tests, the demo
// server and the fuzz corpus, and readers of its claim and premium requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct SeasonHeaderFields {
  std::string name = "Temporada";
  int64_t startSeconds = 0, endSeconds = 0, serverSeconds = 0;
  int32_t premiumPrice = 0;
  uint8_t maxLevel = 30;
  std::vector<uint32_t> thresholds;  // entry L: the XP at which level L begins; the rest 0
};

struct SeasonRewardFields {
  uint8_t level = 1;
  uint8_t track = 0;
  uint8_t kind = 1;
  uint8_t itemGroup = 0;
  uint16_t itemIndex = 0;
  uint8_t itemLevel = 0;
  std::string name = "Reward";
};

struct SeasonMissionFields {
  uint16_t id = 0;
  uint8_t category = 0;
  uint8_t repeatKind = 0;
  uint16_t xpReward = 0;
  uint32_t target = 1;
  uint16_t dailyLimit = 0;
  uint8_t daily = 0;
  std::string iconKey, title = "Mission", description;
};

struct SeasonProgressFields {
  uint16_t id = 0;
  uint32_t total = 0;
  uint16_t today = 0;
  uint8_t state = 0;
};

struct SeasonHeroFields {
  int32_t totalXp = 0;
  uint8_t level = 1;
  bool premiumActive = false;
  uint32_t freeClaimed = 0, premiumClaimed = 0;
  std::vector<SeasonProgressFields> progress;
};

// recordCount -1 writes the number of records given.
Bytes MakeSeasonHeaderFrame(const SeasonHeaderFields& header, const std::vector<SeasonRewardFields>& rewards,
                            int recordCount = -1);
Bytes MakeSeasonMissionsFrame(bool append, const std::vector<SeasonMissionFields>& missions, int recordCount = -1);
Bytes MakeSeasonProgressFrame(const SeasonHeroFields& hero, int recordCount = -1);

// The window's requests as the peer receives them (head and data, no C1 or
// size): F3, the claim sub-code, level, track; F3, the premium sub-code.
bool IsSeasonRewardClaim(const Bytes& body);
bool IsSeasonPremiumRequest(const Bytes& body);
inline int SeasonClaimLevel(const Bytes& body) { return body.size() >= 4 ? body[2] : -1; }
inline int SeasonClaimTrack(const Bytes& body) { return body.size() >= 4 ? body[3] : -1; }

}  // namespace qx::test
