/*
 * Turns the two master skill data files into the static tables that the rest of the client reads.
 * A load reads the whole file, makes sure the checksum keys are known, verifies the block, and
 * only then unmasks and decodes it record by record. The keys are shared by both loads and are
 * fetched from the deployment file by whichever load needs them first. Failures come back as false
 * up to the loader, which reports the path.
 */
#include "ui/hud/MasterSkillTreeFiles.h"

#include <cstring>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "assets/GameDataTables.h"
#include "platform/ByteReader.h"
#include "platform/ClientLogWrite.h"

namespace qx::ui::hud {

namespace {

struct FileKeys {
  uint16_t tree = 0;
  uint16_t tooltip = 0;
  bool known = false;
};
FileKeys& Keys() {
  static FileKeys keys;
  return keys;
}

// Once keys are set, by an earlier load or by SetMasterSkillFileKeys, the deployment file is not
// read. Both numbers must lie in 1 to 0xFFFF, so the casts to 16 bits below lose nothing. A
// failure leaves known false, and the next load tries again.
bool EnsureKeys() {
  FileKeys& keys = Keys();
  if (keys.known) return true;
  std::string text, error;
  std::vector<unsigned long long> tree, tooltip;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) {
    ClientLogWrite("[MasterSkillTree] cannot read %s\r\n", client::kDeploymentPath);
    return false;
  }
  if (!client::ReadDeploymentNumbers(text, "Data", "MasterSkillTreeKey", 1, 0xFFFFull, tree, error) ||
      !client::ReadDeploymentNumbers(text, "Data", "MasterSkillTooltipKey", 1, 0xFFFFull, tooltip, error)) {
    ClientLogWrite("[MasterSkillTree] %s\r\n", error.c_str());
    return false;
  }
  SetMasterSkillFileKeys(static_cast<uint16_t>(tree[0]), static_cast<uint16_t>(tooltip[0]));
  return true;
}

// The record block (unscrambled in the copy) when the size and checksum hold.
bool CheckedBlock(const uint8_t* bytes, size_t size, size_t blockSize, uint16_t key, std::vector<uint8_t>& block) {
  // The four bytes behind the block hold the checksum, so the tree file needs at least 512 * 24 +
  // 4 = 12292 bytes. Bytes after those are ignored.
  if (bytes == nullptr || size < blockSize + 4) return false;
  uint32_t stored = 0;
  client::ByteReader(bytes + blockSize, 4).U32(stored);
  // The checksum covers the block as stored, so it must be computed before any record is unmasked.
  if (client::ComputeDataChecksum(bytes, blockSize, key) != stored) return false;
  block.assign(bytes, bytes + blockSize);
  return true;
}

void CopyText(char* target, const uint8_t* source, size_t size) {
  std::memcpy(target, source, size);
  // The last byte is overwritten, so a text that fills its field loses one character but stays
  // terminated.
  target[size - 1] = '\0';
}

void LoadFile(const std::string& path, bool (*read)(const uint8_t*, size_t, uint16_t), uint16_t FileKeys::*key) {
  std::string bytes;
  if (!client::ReadDataFileText(path, bytes)) {
    assets::ReportDataTableMissing(path);
    return;
  }
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  // Missing keys are reported like a damaged table, and the reader is then not called, so the
  // table keeps its contents.
  if (!EnsureKeys() || !read(data, bytes.size(), Keys().*key)) assets::ReportDataTableCorrupt(path);
}

}  // namespace

MasterSkillTreeTable& MasterSkillTreeData() {
  static MasterSkillTreeTable table;
  return table;
}

MasterSkillTooltipTable& MasterSkillTooltipData() {
  static MasterSkillTooltipTable table;
  return table;
}

void SetMasterSkillFileKeys(uint16_t treeKey, uint16_t tooltipKey) { Keys() = {treeKey, tooltipKey, true}; }

bool ReadMasterSkillTreeBytes(const uint8_t* bytes, size_t size, uint16_t key, MasterSkillTreeTable& table) {
  // Cleared before the check, so a rejected file leaves no records of an earlier load behind.
  table.fill(MasterSkillTreeRecord{});
  std::vector<uint8_t> block;
  if (!CheckedBlock(bytes, size, kMasterTreeRecords * kMasterTreeRecordSize, key, block)) return false;
  for (int i = 0; i < kMasterTreeRecords; ++i) {
    uint8_t* record = block.data() + static_cast<size_t>(i) * kMasterTreeRecordSize;
    // The mask is applied to each record separately, starting at its first byte, and not to the
    // block as one run.
    client::ApplyXorMask3(record, kMasterTreeRecordSize);
    client::ByteReader reader(record, kMasterTreeRecordSize);
    MasterSkillTreeRecord& r = table[static_cast<size_t>(i)];
    // The reads follow the stored order without gaps: two 16-bit fields, four bytes, three 32-bit
    // fields and a float make the 24 bytes.
    reader.U16(r.NodeId);
    reader.U16(r.ClassMask);
    reader.U8(r.Tree);
    reader.U8(r.Cost);
    reader.U8(r.MaxLevel);
    reader.U8(r.ArrowKind);
    reader.U32(r.RequiredSkill1);
    reader.U32(r.RequiredSkill2);
    reader.U32(r.Skill);
    reader.F32(r.BaseValue);
  }
  return true;
}

bool ReadMasterSkillTooltipBytes(const uint8_t* bytes, size_t size, uint16_t key, MasterSkillTooltipTable& table) {
  table.fill(MasterSkillTooltipRecord{});
  std::vector<uint8_t> block;
  if (!CheckedBlock(bytes, size, kMasterTreeRecords * kMasterTooltipRecordSize, key, block)) return false;
  for (int i = 0; i < kMasterTreeRecords; ++i) {
    uint8_t* record = block.data() + static_cast<size_t>(i) * kMasterTooltipRecordSize;
    client::ApplyXorMask3(record, kMasterTooltipRecordSize);
    client::ByteReader reader(record, kMasterTooltipRecordSize);
    MasterSkillTooltipRecord& r = table[static_cast<size_t>(i)];
    reader.U32(r.Skill);
    reader.U16(r.ClassMask);
    // Each offset is the previous one plus the previous field's size: 6 + 64 = 70, 70 + 256 = 326,
    // 326 + 32 = 358. The last text ends at 614, and the record's final two bytes are not used.
    // Changing a field's size in the struct shifts what must be read here.
    CopyText(r.LevelLine, record + 6, sizeof r.LevelLine);
    CopyText(r.Description, record + 70, sizeof r.Description);
    CopyText(r.PointsLine, record + 326, sizeof r.PointsLine);
    CopyText(r.LinkLine, record + 358, sizeof r.LinkLine);
    CopyText(r.PreviousRankLine, record + 422, sizeof r.PreviousRankLine);
    CopyText(r.Required1Line, record + 486, sizeof r.Required1Line);
    CopyText(r.Required2Line, record + 550, sizeof r.Required2Line);
  }
  return true;
}

void LoadTreeDataFile(const std::string& path) {
  LoadFile(
      path, [](const uint8_t* b, size_t n, uint16_t k) { return ReadMasterSkillTreeBytes(b, n, k, MasterSkillTreeData()); },
      &FileKeys::tree);
}

void LoadSkillTooltipFile(const std::string& path) {
  LoadFile(
      path,
      [](const uint8_t* b, size_t n, uint16_t k) { return ReadMasterSkillTooltipBytes(b, n, k, MasterSkillTooltipData()); },
      &FileKeys::tooltip);
}

}  // namespace qx::ui::hud
