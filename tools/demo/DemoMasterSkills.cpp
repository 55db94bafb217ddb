#include "tools/demo/DemoMasterSkills.h"

#include <utility>

#include "tools/writers/MasterSkillTreeWriter.h"

namespace qx::demo {

namespace {

// The sample hero's learned nodes at the entry: the first of tree 0 at level
// 10 (which opens the node below it) and the first of tree 1 at level 3.
const std::map<int, int>& EntryLevels() {
  static const std::map<int, int> levels = {{1, 10}, {9, 3}};
  return levels;
}

const test::MasterNodeRow* NodeOfSkill(uint32_t skill) {
  static const std::vector<test::MasterNodeRow> nodes = test::SampleMasterNodes();
  for (const test::MasterNodeRow& node : nodes)
    if (node.skill == skill) return &node;
  return nullptr;
}

}  // namespace

DemoMasterSkills::DemoMasterSkills(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

std::vector<test::Bytes> DemoMasterSkills::EntryFrames(bool masterHero) {
  masterHero_ = masterHero;
  levels_.clear();
  freePoints_ = 0;
  if (!masterHero) return {test::MakeMasterSkillListFrame({})};
  levels_ = EntryLevels();
  freePoints_ = kDemoMasterFreePoints;
  std::vector<test::MasterListEntry> entries;
  for (const auto& [node, level] : levels_)
    entries.push_back({static_cast<uint8_t>(node), static_cast<uint8_t>(level), static_cast<float>(level),
                       static_cast<float>(level + 1)});
  // A refused learn result carries the free points alone.
  return {test::MakeMasterLearnResultFrame(0, static_cast<uint16_t>(freePoints_), 0, 0, 0, 0),
          test::MakeMasterSkillListFrame(entries)};
}

std::vector<test::Bytes> DemoMasterSkills::Answer(const test::Bytes& body) {
  const auto refuse = [this](const std::string& why) {
    log_("master skill learn refused: " + why);
    return std::vector<test::Bytes>{test::MakeMasterLearnResultFrame(0, static_cast<uint16_t>(freePoints_), 0, 0, 0, 0)};
  };
  if (body.size() < 6) return refuse("the request does not fit");
  const uint32_t skill = static_cast<uint32_t>(body[2]) | (static_cast<uint32_t>(body[3]) << 8) |
                         (static_cast<uint32_t>(body[4]) << 16) | (static_cast<uint32_t>(body[5]) << 24);
  const test::MasterNodeRow* node = masterHero_ ? NodeOfSkill(skill) : nullptr;
  if (node == nullptr) return refuse("skill " + std::to_string(skill) + " is no node of the hero's trees");
  int& level = levels_[node->nodeId];
  if (level >= node->maxLevel) return refuse("skill " + std::to_string(skill) + " is at its maximum");
  if (freePoints_ < node->cost) return refuse("no free point left");
  ++level;
  freePoints_ -= node->cost;
  log_("master skill " + std::to_string(skill) + " learned to level " + std::to_string(level) + ", " +
       std::to_string(freePoints_) + " points left");
  // The result names the node (the learned list and the tree find it by node id).
  const float base = node->baseValue > 0 ? node->baseValue : 1.0f;
  return {test::MakeMasterLearnResultFrame(1, static_cast<uint16_t>(freePoints_), node->nodeId,
                                           static_cast<uint8_t>(level), base * level, base * (level + 1))};
}

}  // namespace qx::demo
