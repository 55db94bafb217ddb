// The master skill trees of the hero's class: the nodes and tooltip records
// picked for the class from the start-up tables, the learned master skills
// with their values, the points spent per tree, the rules for learning a
// node and the learn attempt with its confirmation box and request. The
// packets of the learned list and the learn result fill it; the classic
// window, the HTML panel and the script windows draw from it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ui/hud/MasterSkillTreeFiles.h"

namespace qx::ui::hud {

// The hero's master level state as the master-level answers keep it.
struct MasterLevelReading {
  int level = 0;
  int freePoints = 0;
  uint64_t experience = 0;
  uint64_t levelStart = 0;
  uint64_t nextExperience = 0;
};

// What the tree asks of the floors above: the master level state and the
// skill rule of the hero's equipment. Unset, the state reads 0 and every
// skill is granted.
struct MasterSkillTreeHooks {
  MasterLevelReading (*masterLevel)() = nullptr;
  bool (*grantedByEquipment)(int skill) = nullptr;
};
MasterSkillTreeHooks& GetMasterSkillTreeHooks();
MasterLevelReading ReadMasterLevel();
// The master experience as a percentage of the level's span, 0 to 100
// (100 when the next level's experience is 0 or the span is empty).
float MasterExperiencePercent(const MasterLevelReading& m);

struct LearnedMasterSkill {
  uint8_t Level = 0;
  float Value = 0.0f;
  float NextValue = 0.0f;
};

inline constexpr int kMasterTrees = 3;
inline constexpr int kMasterRanks = 9;
inline constexpr int kLearnConfirmText1 = 1771, kLearnConfirmText2 = 1772;
inline constexpr int kNotEnoughPointsText = 3325, kMaxLevelText = 3326, kRequirementsText = 3327;
inline constexpr int kNotGrantedText = 3336;

class MasterSkillTree {
 public:
  // Selects the class of a class step and rebuilds the node and tooltip
  // maps; an unknown step changes nothing. A node of a tree above 2 or of a
  // rank outside 1 to 9 is left out.
  void SetClassTree(int classStep);
  void ClearLearnedSkills() { learned_.clear(); }
  void ClearTreePoints();
  // One entry of the learned list: a node seen before keeps its first values
  // and is counted once.
  void AddListedSkill(int nodeId, int level, float value, float nextValue);
  // One learn result: the node's entry replaced and its cost counted.
  void ApplyLearnedSkill(uint32_t number, int level, float value, float nextValue);
  // Enters a learned master skill (300 to 608) into the hero's skill list.
  static void AddSkillToHeroList(uint32_t skill);

  static int GetBaseSkillIndex(int skill);
  static int GetLinkedSkill(int skill);
  // The master rank of a skill (0 when none or out of the table).
  static int MasterRankOf(int skill);
  float GetChainValueSum(unsigned skill, uint8_t kind) const;
  uint8_t GetSkillLevel(int skill) const;
  float GetSkillValue(int skill) const;
  bool IsSkillLearned(int skill) const { return learned_.count(skill) != 0; }
  const LearnedMasterSkill* FindLearned(int skill) const;
  uint8_t GetPendingCost() const { return pendingCost_; }
  uint32_t GetPendingSkill() const { return static_cast<uint32_t>(pendingSkill_); }

  const MasterSkillTreeRecord* FindNodeBySkill(int skill) const;
  const MasterSkillTooltipRecord* FindTooltip(int skill) const;
  bool AreRequiredSkillsMet(unsigned skill1, unsigned skill2) const;
  // Raises the rank-levels entry of the node on the way (see the rules).
  bool IsNodeLearnable(const MasterSkillTreeRecord& node, uint8_t level);
  // True when the rank below is complete enough, after raising the node's entry.
  bool IsRankBelowMet(const MasterSkillTreeRecord& node, uint8_t level);
  bool CheckLearnPoints(uint16_t freePoints, int cost, int maxLevel, uint16_t level) const;
  // True when the confirmation box was raised; otherwise one message box says why.
  bool TryLearn(const MasterSkillTreeRecord& node);

  // The highest master rank among the nodes of a tree (at least 1).
  int HighestRank(int tree) const;
  int TreePoints(int tree) const { return tree >= 0 && tree < kMasterTrees ? treePoints_[tree] : 0; }
  int SpentPoints() const { return treePoints_[0] + treePoints_[1] + treePoints_[2]; }
  uint8_t RankLevel(int tree, int rank) const { return rankLevels_[tree][rank]; }
  uint32_t ClassMask() const { return classMask_; }
  int TitleTextBase() const { return titleTextBase_; }
  int ClassNameTextId() const { return classNameTextId_; }
  const std::map<int, MasterSkillTreeRecord>& Nodes() const { return nodes_; }
  const std::map<int, LearnedMasterSkill>& Learned() const { return learned_; }
  int SelectedSkill() const { return selectedSkill_; }
  void SetSelectedSkill(int skill) { selectedSkill_ = skill; }

 private:
  int32_t treePoints_[kMasterTrees] = {};
  uint8_t rankLevels_[kMasterTrees][kMasterRanks + 1] = {};
  uint8_t pendingCost_ = 0;
  int32_t pendingSkill_ = 0;
  uint32_t classMask_ = 0;
  int32_t titleTextBase_ = 0;
  int32_t classNameTextId_ = 0;
  std::map<int, LearnedMasterSkill> learned_;
  std::map<int, MasterSkillTreeRecord> nodes_;
  std::map<int, MasterSkillTooltipRecord> tooltips_;
  int selectedSkill_ = -1;
};

// The hero's tree, alive for the whole run.
MasterSkillTree& GetMasterSkillTree();

}  // namespace qx::ui::hud
