// The demo hero's season pass of the season pass window: the season "Brumas
// de Inverno" (30 levels, premium for 500 VCoin), its rewards, six missions
// and the hero's progress at level 4, sent after the world entry. A claim
// (one reward or all) marks what can be claimed as claimed, a premium
// activation turns the premium track on; each is answered with the new
// progress. One state per connection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"
#include "tools/writers/SeasonPassWindowFrameWriter.h"

namespace qx::demo {

inline constexpr const char* kDemoSeasonName = "Brumas de Inverno";
// The one free reward the hero can claim at the entry (level 3).
inline constexpr int kDemoSeasonClaimableLevel = 3;

class DemoSeasonPass {
 public:
  explicit DemoSeasonPass(std::function<void(const std::string&)> log);
  // A claim or premium request of the window.
  static bool Takes(const test::Bytes& body);
  // The header with its rewards, the missions and the progress.
  std::vector<test::Bytes> EntryFrames() const;
  std::vector<test::Bytes> Answer(const test::Bytes& body);

 private:
  bool Claimable(const test::SeasonRewardFields& reward) const;
  void MarkClaimed(int level, int track);

  std::function<void(const std::string&)> log_;
  test::SeasonHeaderFields header_;
  std::vector<test::SeasonRewardFields> rewards_;
  std::vector<test::SeasonMissionFields> missions_;
  test::SeasonHeroFields hero_;
};

}  // namespace qx::demo
