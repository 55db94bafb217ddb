/*
 * Holds the master skill trees of the hero's class, what is learned in them and the rules for
 * learning more. SetClassTree must run before learned skills arrive, because they come in by node
 * id and are dropped when the node is unknown; learned skills and tooltips are then kept by skill
 * number. TryLearn only checks a node and raises the confirmation box, while ApplyLearnedSkill
 * records the result. The rank levels rise as nodes are checked, so the learn rules depend on
 * earlier calls. The chain functions follow the links of the skill table.
 */
#include "ui/hud/MasterSkillTree.h"

#include <cstring>

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "app/InputState.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/MessageBoxBase.h"
#include "ui/hud/MasterSkillTreeLearnBox.h"
#include "ui/kit/MessageBoxHelpers.h"

namespace qx::ui::hud {

namespace {

constexpr int kSkillCount = 650;
constexpr int kFirstMasterSkill = 300, kLastMasterSkill = 608;
// A link to this number ends a chain just as 0 does; the skill itself is not entered when reached
// through a link.
constexpr int kChainEnd = 75;
constexpr int kHeroListSlots = 150;
constexpr uint32_t kBoxColor = 0xFFFFFFFF;

// Gives null for a number outside the table, so callers can pass links and record numbers
// unchecked.
const assets::SKILL_ATTRIBUTE* SkillRecord(int skill) {
  const auto& table = assets::SkillAttributeTable();
  if (skill < 0 || static_cast<size_t>(skill) >= table.size()) return nullptr;
  return &table[static_cast<size_t>(skill)];
}

struct ClassStepRow {
  uint32_t mask;
  int32_t titleBase;  // -1 keeps the texts
  int32_t nameText;
};

// Steps 26 to 39 (second evolution) and 41 to 54 (third) by base class.
constexpr ClassStepRow kClassSteps[] = {
    {2, 1751, 1669},  {1, 1755, 1668},  {4, 1759, 1670},  {16, 1763, 1671},   {32, 1767, 1672},
    {8, 3136, 1689},  {64, 3330, 3151}, {128, 3330, 3151}, {256, 3330, 3151}, {512, 3330, 3151},
    {1024, -1, -1},   {2048, -1, -1},   {4096, -1, -1},   {8192, -1, -1},
};

void ShowText(int textId) { CreateCommonMessageBox(text::GetGlobalText(textId), kBoxColor); }

}  // namespace

MasterSkillTreeHooks& GetMasterSkillTreeHooks() {
  static MasterSkillTreeHooks hooks;
  return hooks;
}

MasterLevelReading ReadMasterLevel() {
  const MasterSkillTreeHooks& hooks = GetMasterSkillTreeHooks();
  // Without a hook the free points read 0, so TryLearn then refuses a node that costs anything.
  return hooks.masterLevel != nullptr ? hooks.masterLevel() : MasterLevelReading{};
}

float MasterExperiencePercent(const MasterLevelReading& m) {
  if (m.nextExperience == 0) return 100.0f;
  // The unsigned values become doubles before the subtraction, since experience below levelStart
  // would otherwise wrap to a huge number; here it goes negative and is clamped to 0. Start 1000,
  // next 3000 and experience 1500 give 500 / 2000 = 25 percent.
  const double span = static_cast<double>(m.nextExperience) - static_cast<double>(m.levelStart);
  if (span <= 0) return 100.0f;
  const double p = (static_cast<double>(m.experience) - static_cast<double>(m.levelStart)) / span * 100.0;
  return static_cast<float>(p < 0 ? 0 : p > 100 ? 100 : p);
}

MasterSkillTree& GetMasterSkillTree() {
  static MasterSkillTree tree;
  return tree;
}

// Learned skills, tree points and rank levels are not touched here; they have their own clear
// methods.
void MasterSkillTree::SetClassTree(int classStep) {
  int row = -1;
  // Both evolutions share the rows: step 28 and step 43 both give row 2, with mask 4 and title
  // base 1759. Step 40 lies between the ranges and changes nothing.
  if (classStep >= 26 && classStep <= 39) row = classStep - 26;
  if (classStep >= 41 && classStep <= 54) row = classStep - 41;
  if (row < 0) return;
  classMask_ = kClassSteps[row].mask;
  if (kClassSteps[row].titleBase >= 0) {
    titleTextBase_ = kClassSteps[row].titleBase;
    classNameTextId_ = kClassSteps[row].nameText;
  }
  nodes_.clear();
  for (const MasterSkillTreeRecord& record : MasterSkillTreeData()) {
    // Node id 0 ends the table.
    if (record.NodeId == 0) break;
    if ((record.ClassMask & classMask_) == 0 || record.Skill < 1 || record.Skill > 649) continue;
    const assets::SKILL_ATTRIBUTE* skill = SkillRecord(static_cast<int>(record.Skill));
    if (skill == nullptr || skill->MasterRank() == 0 || skill->Name()[0] == '\0') continue;
    // No table is indexed past its end: trees 0 to 2 and ranks 1 to 9 only.
    if (record.Tree >= kMasterTrees || skill->MasterRank() > kMasterRanks) continue;
    // A repeated node id among the accepted records ends the scan: the first record stays and the
    // rest of the table is not read. The tooltips below follow the same rule by skill number.
    if (nodes_.count(record.NodeId) != 0) break;
    nodes_[record.NodeId] = record;
  }
  tooltips_.clear();
  for (const MasterSkillTooltipRecord& record : MasterSkillTooltipData()) {
    if (record.Skill == 0) break;
    if ((record.ClassMask & classMask_) == 0) continue;
    if (tooltips_.count(static_cast<int>(record.Skill)) != 0) break;
    tooltips_[static_cast<int>(record.Skill)] = record;
  }
  ClientLogWrite("[MASTER] class step %d: %d nodes, %d tooltips\r\n", classStep, static_cast<int>(nodes_.size()),
                 static_cast<int>(tooltips_.size()));
}

// The only place where rank levels go down, as IsRankBelowMet just raises them. Call it together
// with ClearLearnedSkills before a new list, or the listed levels are added on top of the old
// points.
void MasterSkillTree::ClearTreePoints() {
  std::memset(treePoints_, 0, sizeof treePoints_);
  std::memset(rankLevels_, 0, sizeof rankLevels_);
}

void MasterSkillTree::AddListedSkill(int nodeId, int level, float value, float nextValue) {
  const auto node = nodes_.find(nodeId);
  if (node == nodes_.end()) return;
  const int skill = static_cast<int>(node->second.Skill);
  if (learned_.count(skill) != 0) return;  // the first entry holds
  learned_[skill] = {static_cast<uint8_t>(level), value, nextValue};
  // The list counts a skill's whole level as points: an entry of level 10 adds 10 to its tree.
  treePoints_[node->second.Tree] += static_cast<uint8_t>(level);
}

// The number is a node id, not a skill number; the skill is taken from the node.
void MasterSkillTree::ApplyLearnedSkill(uint32_t number, int level, float value, float nextValue) {
  if (number > 0xFFFF) return;
  const auto node = nodes_.find(static_cast<int>(number));
  if (node == nodes_.end()) return;
  learned_[static_cast<int>(node->second.Skill)] = {static_cast<uint8_t>(level), value, nextValue};
  // Adds the cost of this one step, not the new level, because the earlier levels are already in
  // the sum.
  treePoints_[node->second.Tree] += node->second.Cost;
  ClientLogWrite("[MASTER] skill %u learned to level %d\r\n", node->second.Skill, level);
}

void MasterSkillTree::AddSkillToHeroList(uint32_t skill) {
  if (skill < kFirstMasterSkill || skill > kLastMasterSkill || assets::CharacterAttr == nullptr) return;
  const assets::SKILL_ATTRIBUTE* record = SkillRecord(static_cast<int>(skill));
  int32_t* list = assets::CharacterAttr->skills;
  // A skill of kind 4 takes the slot of the skill it links to; others take the first slot holding
  // 0. With the list 5, 0 a kind 4 skill linked to 5 goes into slot 0, another kind into slot 1.
  // When no slot matches, the list stays as it is.
  const bool replaces = record != nullptr && record->Kind() == 4;
  const int32_t wanted = replaces ? static_cast<int32_t>(record->Link()) : 0;
  for (int i = 0; i < kHeroListSlots && i < assets::kHeroSkillSlots; ++i) {
    if (list[i] == wanted) {
      list[i] = static_cast<int32_t>(skill);
      return;
    }
  }
}

int MasterSkillTree::GetLinkedSkill(int skill) {
  const assets::SKILL_ATTRIBUTE* record = SkillRecord(skill);
  return record != nullptr ? static_cast<int>(record->Link()) : 0;
}

int MasterSkillTree::MasterRankOf(int skill) {
  const assets::SKILL_ATTRIBUTE* record = SkillRecord(skill);
  return record != nullptr ? record->MasterRank() : 0;
}

// Follows the links down to the last skill before an end mark: if 400 links to 320, 320 to 41 and
// 41 to 0, the result is 41. A skill without a link is its own base, and one out of range gives 0.
int MasterSkillTree::GetBaseSkillIndex(int skill) {
  if (skill < 0 || skill >= kSkillCount) return 0;
  int current = skill;
  // A chain never has more steps than the table has skills: a cycle stops there.
  for (int steps = 0; steps < kSkillCount; ++steps) {
    const int link = GetLinkedSkill(current);
    if (link == 0 || link == kChainEnd || link < 0 || link >= kSkillCount) break;
    current = link;
  }
  return current;
}

// Adds up the learned values along the chain, counting only skills whose value kind matches; an
// unlearned skill adds 0. If 400 (kind 1, value 5) links to 350 (kind 2, value 3) and that to 310
// (kind 1, value 2), kind 1 gives 7. Only the starting skill must lie in 300 to 608, and the step
// limit ends a cycle.
float MasterSkillTree::GetChainValueSum(unsigned skill, uint8_t kind) const {
  if (skill == 0 || skill < kFirstMasterSkill || skill > kLastMasterSkill || kind == 0 || kind > 4) return 0.0f;
  float sum = 0.0f;
  int current = static_cast<int>(skill);
  for (int steps = 0; steps < kSkillCount && current != 0 && current != kChainEnd; ++steps) {
    const assets::SKILL_ATTRIBUTE* record = SkillRecord(current);
    if (record == nullptr) break;
    if (record->ValueKind() == kind) sum += GetSkillValue(current);
    current = static_cast<int>(record->Link());
  }
  return sum;
}

// The pointer leads into the map: it holds until ClearLearnedSkills, and a later learn result
// changes the entry behind it.
const LearnedMasterSkill* MasterSkillTree::FindLearned(int skill) const {
  const auto it = learned_.find(skill);
  return it != learned_.end() ? &it->second : nullptr;
}

uint8_t MasterSkillTree::GetSkillLevel(int skill) const {
  const LearnedMasterSkill* learned = FindLearned(skill);
  return learned != nullptr ? learned->Level : 0;
}

float MasterSkillTree::GetSkillValue(int skill) const {
  const LearnedMasterSkill* learned = FindLearned(skill);
  return learned != nullptr ? learned->Value : 0.0f;
}

// The map is keyed by node id, so finding a skill means a walk through the nodes. The pointer is
// good until the next SetClassTree that rebuilds them.
const MasterSkillTreeRecord* MasterSkillTree::FindNodeBySkill(int skill) const {
  for (const auto& [id, node] : nodes_)
    if (static_cast<int>(node.Skill) == skill) return &node;
  return nullptr;
}

const MasterSkillTooltipRecord* MasterSkillTree::FindTooltip(int skill) const {
  const auto it = tooltips_.find(skill);
  return it != tooltips_.end() ? &it->second : nullptr;
}

bool MasterSkillTree::AreRequiredSkillsMet(unsigned skill1, unsigned skill2) const {
  for (unsigned skill : {skill1, skill2}) {
    // 0 stands for no requirement, so a node with two zeros passes. Otherwise each skill needs at
    // least level 10.
    if (skill == 0) continue;
    if (skill > 0x7FFFFFFF || GetSkillLevel(static_cast<int>(skill)) < 10) return false;
  }
  return true;
}

bool MasterSkillTree::IsRankBelowMet(const MasterSkillTreeRecord& node, uint8_t level) {
  const int rank = MasterRankOf(static_cast<int>(node.Skill));
  // Checked before the array is touched, as tree and rank are its indexes; ranks start at 1, so
  // column 0 stays unused.
  if (node.Tree >= kMasterTrees || rank < 1 || rank > kMasterRanks) return false;
  uint8_t& entry = rankLevels_[node.Tree][rank];
  // Keeps the highest level seen in the rank, not a sum, so one skill at level 10 opens the next
  // rank while two at level 5 do not.
  if (entry < level) entry = level;
  // The rank below is known only from earlier calls for its nodes. Visit lower ranks first after a
  // clear, or a rank 3 node fails because the rank 2 entry still reads 0.
  return rank == 1 || rankLevels_[node.Tree][rank - 1] >= 10;
}

bool MasterSkillTree::IsNodeLearnable(const MasterSkillTreeRecord& node, uint8_t level) {
  // A node that fails here returns before its rank entry is raised.
  if (!AreRequiredSkillsMet(node.RequiredSkill1, node.RequiredSkill2)) return false;
  if (!IsRankBelowMet(node, level)) return false;
  const MasterSkillTreeHooks& hooks = GetMasterSkillTreeHooks();
  return hooks.grantedByEquipment == nullptr || hooks.grantedByEquipment(static_cast<int>(node.Skill));
}

// Shows its own message on failure, so the caller must not add another. The maximum level is
// tested first and hides a lack of points; with 3 free points and a cost of 5 the text gets the
// missing 2.
bool MasterSkillTree::CheckLearnPoints(uint16_t freePoints, int cost, int maxLevel, uint16_t level) const {
  if (level == maxLevel) {
    ShowText(kMaxLevelText);
    return false;
  }
  if (freePoints >= cost) return true;
  CreateCommonMessageBox(text::FormatTextArgs(text::GetGlobalText(kNotEnoughPointsText), {cost - freePoints}),
                         kBoxColor);
  return false;
}

bool MasterSkillTree::TryLearn(const MasterSkillTreeRecord& node) {
  const uint8_t level = GetSkillLevel(static_cast<int>(node.Skill));
  const int freePoints = ReadMasterLevel().freePoints;
  if (!CheckLearnPoints(static_cast<uint16_t>(freePoints), node.Cost, node.MaxLevel, level)) return false;
  // The same rules as in IsNodeLearnable, but split up so that each refusal gets its own text.
  if (!AreRequiredSkillsMet(node.RequiredSkill1, node.RequiredSkill2) || !IsRankBelowMet(node, level)) {
    ShowText(kRequirementsText);
    return false;
  }
  const MasterSkillTreeHooks& hooks = GetMasterSkillTreeHooks();
  if (hooks.grantedByEquipment != nullptr && !hooks.grantedByEquipment(static_cast<int>(node.Skill))) {
    ShowText(kNotGrantedText);
    return false;
  }
  // Stored before the box is raised, so the pending skill and cost are in place once it exists. No
  // points or levels change here.
  pendingCost_ = node.Cost;
  pendingSkill_ = static_cast<int32_t>(node.Skill);
  RaiseMasterLevelLearnBox();
  ClientLogWrite("[MASTER] learn of skill %d asked\r\n", pendingSkill_);
  // Clears the click that asked for the skill, so code reading the button later in the frame does
  // not act on it again.
  client::LeftButtonDown = 0;
  client::LeftButtonPressed = 0;
  client::LeftButtonReleased = 0;
  return true;
}

int MasterSkillTree::HighestRank(int tree) const {
  // Starts at 1, so a tree without nodes still reports one rank.
  int highest = 1;
  for (const auto& [id, node] : nodes_) {
    if (node.Tree != tree) continue;
    const int rank = MasterRankOf(static_cast<int>(node.Skill));
    if (rank > highest) highest = rank;
  }
  return highest;
}

}  // namespace qx::ui::hud
