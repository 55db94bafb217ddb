// The demo server's master skills: at the world entry every hero gets the
// learned master list (the master-class hero her free points and two learned
// nodes, the others an empty list), and a learn request (0xF3/0x52) of a
// node of the sample trees raises it one level for one free point and
// answers with the learn result. Each answer is logged.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

inline constexpr int kDemoMasterFreePoints = 5;

class DemoMasterSkills {
 public:
  explicit DemoMasterSkills(std::function<void(const std::string&)> log);

  // The entry's frames; the learned levels start again from the sample's.
  std::vector<test::Bytes> EntryFrames(bool masterHero);
  static bool Takes(const test::Bytes& body) { return body.size() >= 2 && body[0] == 0xF3 && body[1] == 0x52; }
  // [0xF3, 0x52, skill u32]: refused (result 0, the points unchanged) for a
  // skill that is no node, a node at its maximum or no free point left.
  std::vector<test::Bytes> Answer(const test::Bytes& body);
  int FreePoints() const { return freePoints_; }

 private:
  std::function<void(const std::string&)> log_;
  bool masterHero_ = false;
  int freePoints_ = 0;
  std::map<int, int> levels_;  // node id -> learned level
};

}  // namespace qx::demo
