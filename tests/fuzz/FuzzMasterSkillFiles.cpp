// The master skill tree's two files: any bytes are read or refused without a
// crash; the bytes are also tried as a record block with its right checksum,
// so every record reaches the reader, and the read tables then feed the
// class pick, the learned list and the learnability rules, which must keep
// every node in trees 0 to 2 and ranks 1 to 9.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/GameDataTables.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/hud/MasterSkillTree.h"
#include "ui/hud/MasterSkillTreeFiles.h"

namespace {

using namespace qx::ui::hud;

constexpr uint16_t kMasterSkillKey = 0x1234;

std::vector<uint8_t> WithChecksum(const uint8_t* data, size_t size, size_t block) {
  std::vector<uint8_t> bytes(data, data + (size < block ? size : block));
  bytes.resize(block, 0);
  const uint32_t sum = qx::client::ComputeDataChecksum(bytes.data(), bytes.size(), kMasterSkillKey);
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(sum >> (8 * i)));
  return bytes;
}

void PrepareSkills() {
  auto& skills = qx::assets::SkillAttributeTable();
  if (skills.size() == 650) return;
  skills.assign(650, qx::assets::SKILL_ATTRIBUTE{});
  for (int i = 1; i < 650; ++i) {
    uint8_t* b = skills[static_cast<size_t>(i)].Bytes;
    b[0] = 'S';
    b[61] = static_cast<uint8_t>(i % 12);  // ranks 0 to 11, some out of range
    b[56] = static_cast<uint8_t>(i * 7);   // links, some cycles
    b[64] = static_cast<uint8_t>(i % 5);
  }
}

void Exercise(const uint8_t* data, size_t size) {
  MasterSkillTree tree;
  for (int step : {26, 28, 41, 54}) {
    tree.SetClassTree(step);
    for (const auto& [id, node] : tree.Nodes()) {
      const int rank = MasterSkillTree::MasterRankOf(static_cast<int>(node.Skill));
      if (node.Tree > 2 || rank < 1 || rank > 9) std::abort();
    }
    for (size_t i = 0; i + 2 < size && i < 64; i += 3) tree.AddListedSkill(data[i], data[i + 1], 1.0f, 2.0f);
    for (const auto& [id, node] : tree.Nodes()) {
      (void)tree.IsNodeLearnable(node, tree.GetSkillLevel(static_cast<int>(node.Skill)));
      (void)tree.GetChainValueSum(node.Skill, 2);
      (void)MasterSkillTree::GetBaseSkillIndex(static_cast<int>(node.Skill));
    }
    if (tree.SpentPoints() < 0) std::abort();
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzMasterSkillFiles)(const uint8_t* data, size_t size) {
  PrepareSkills();
  MasterSkillTreeTable& trees = MasterSkillTreeData();
  MasterSkillTooltipTable& tips = MasterSkillTooltipData();
  ReadMasterSkillTreeBytes(data, size, kMasterSkillKey, trees);
  ReadMasterSkillTooltipBytes(data, size, kMasterSkillKey, tips);
  const std::vector<uint8_t> tree = WithChecksum(data, size, kMasterTreeRecords * kMasterTreeRecordSize);
  if (!ReadMasterSkillTreeBytes(tree.data(), tree.size(), kMasterSkillKey, trees)) std::abort();
  const std::vector<uint8_t> tip = WithChecksum(data, size, kMasterTreeRecords * kMasterTooltipRecordSize);
  if (!ReadMasterSkillTooltipBytes(tip.data(), tip.size(), kMasterSkillKey, tips)) std::abort();
  for (const MasterSkillTooltipRecord& r : tips)
    if (std::memchr(r.Description, 0, sizeof r.Description) == nullptr) std::abort();
  Exercise(data, size);
  return 0;
}
