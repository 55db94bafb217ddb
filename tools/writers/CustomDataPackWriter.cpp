#include "tools/writers/CustomDataPackWriter.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/IniWriter.h"

namespace qx::test {

namespace {

void PutPackText(ByteWriter& out, std::string_view text, size_t size) {
  const size_t length = std::min(text.size(), size);
  out.Bytes(text.substr(0, length));
  out.Fill(0, size - length);
}

void PutI32(ByteWriter& out, int32_t value) { out.U32(static_cast<uint32_t>(value)); }
void PutI16(ByteWriter& out, int16_t value) { out.U16(static_cast<uint16_t>(value)); }

std::string Hex(uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof(text), "0x%0*X", digits, value);
  return text;
}

}  // namespace

FeatureBlock DefaultFeatureBlock() {
  FeatureBlock block{};
  for (size_t i = 224; i <= 240; ++i) block[i] = 1;
  for (size_t i = 244; i <= 247; ++i) block[i] = 1;
  block[254] = 1;
  block[255] = 2;
  block[269] = 1;
  block[270] = 1;
  return block;
}

CustomDataPackWriter::CustomDataPackWriter(const std::array<uint8_t, 3>& mask, uint16_t key)
    : mask_(mask), key_(key), features_(DefaultFeatureBlock()) {}

CustomDataPackWriter& CustomDataPackWriter::FeatureByte(int n, uint8_t value) {
  features_.at(224 + static_cast<size_t>(n)) = value;
  return *this;
}

CustomDataPackWriter& CustomDataPackWriter::ItemTooltipHotKey(uint8_t enabled, uint8_t modifiers, uint16_t key,
                                                              uint8_t trigger) {
  features_.at(104) = enabled;
  features_.at(105) = modifiers;
  features_.at(106) = static_cast<uint8_t>(key & 0xFF);
  features_.at(107) = static_cast<uint8_t>(key >> 8);
  features_.at(108) = trigger;
  return *this;
}

CustomDataPackWriter& CustomDataPackWriter::ItemTexture(int32_t number, std::string_view fileName, int32_t filter,
                                                        int32_t wrapMode) {
  ByteWriter out;
  PutI32(out, number);
  PutPackText(out, fileName, 32);
  PutI32(out, filter);
  PutI32(out, wrapMode);
  return Records(PackSection::kItemTextures, out.Bytes(), 1);
}

CustomDataPackWriter& CustomDataPackWriter::Item(int32_t itemType, int16_t substitute, int16_t kind, int16_t value,
                                                 float scale, std::string_view modelFile, std::string_view secondName) {
  ByteWriter out;
  PutI32(out, itemType);
  PutI16(out, substitute);
  PutI16(out, kind);
  PutI16(out, value);
  out.Fill(0, 2);
  uint32_t bits = 0;
  std::memcpy(&bits, &scale, sizeof(bits));
  out.U32(bits);
  PutPackText(out, modelFile, 16);
  PutPackText(out, secondName, 16);
  return Records(PackSection::kItems, out.Bytes(), 1);
}

CustomDataPackWriter& CustomDataPackWriter::EffectKey(int32_t itemIndex, int32_t value) {
  ByteWriter out;
  PutI32(out, itemIndex);
  PutI32(out, value);
  return Records(PackSection::kEffectKeys, out.Bytes(), 1);
}

CustomDataPackWriter& CustomDataPackWriter::CustomMap(int32_t mapIndex, int32_t baseWorld, int32_t nameText,
                                                      int32_t heightSwitch, std::string_view banner,
                                                      std::string_view music) {
  ByteWriter out;
  PutI32(out, mapIndex);
  PutI32(out, baseWorld);
  PutI32(out, nameText);
  PutI32(out, heightSwitch);
  PutPackText(out, banner, 32);
  PutPackText(out, music, 32);
  return Records(PackSection::kCustomMaps, out.Bytes(), 1);
}

CustomDataPackWriter& CustomDataPackWriter::Name(int32_t kind, int32_t firstQualifier, int32_t secondQualifier,
                                                 std::string_view name) {
  ByteWriter out;
  PutI32(out, kind);
  PutI32(out, firstQualifier);
  PutI32(out, secondQualifier);
  PutPackText(out, name, 36);
  return Records(PackSection::kNames, out.Bytes(), 1);
}

CustomDataPackWriter& CustomDataPackWriter::Command(int32_t id, std::string_view command,
                                                    std::string_view information, std::string_view hint) {
  return Records(PackSection::kCommandFilters, CommandRecordBytes(id, command, information, hint), 1);
}

CustomDataPackWriter& CustomDataPackWriter::MembershipOffer(int32_t id, const std::array<int32_t, 3>& benefits,
                                                            int32_t level, const std::array<int32_t, 3>& prices,
                                                            std::string_view name) {
  ByteWriter out;
  PutI32(out, id);
  for (int32_t value : benefits) PutI32(out, value);
  PutI32(out, level);
  for (int32_t price : prices) PutI32(out, price);
  PutPackText(out, name, 32);
  return Records(PackSection::kMembershipOffers, out.Bytes(), 1);
}

CustomDataPackWriter& CustomDataPackWriter::StackableRule(int32_t itemType, int16_t itemLevel, int16_t maxCount,
                                                          uint16_t showCount, uint8_t canSplit,
                                                          uint8_t countsAsQuantity) {
  ByteWriter out;
  PutI32(out, itemType);
  PutI16(out, itemLevel);
  PutI16(out, maxCount);
  PutI16(out, static_cast<int16_t>(showCount));
  out.U8(canSplit);
  out.U8(countsAsQuantity);
  return Records(PackSection::kStackableItems, out.Bytes(), 1);
}

namespace {

void PutNameField(ByteWriter& out, const std::string& name) {
  for (size_t i = 0; i < 32; ++i) out.U8(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
}

}  // namespace

CustomDataPackWriter& CustomDataPackWriter::Wing(const WingEntryRow& row) {
  ByteWriter out;
  PutI32(out, row.type);
  for (int32_t value : row.values) PutI32(out, value);
  PutNameField(out, row.modelName);
  return Records(PackSection::kWings, out.Bytes(), 1);
}

CustomDataPackWriter& CustomDataPackWriter::JewelRule(const JewelRuleRow& row) {
  ByteWriter out;
  PutI32(out, row.jewelType);
  for (uint8_t b : {row.minLevel, row.maxLevel, uint8_t{0}, uint8_t{0}, row.minOption, row.maxOption, row.minExcellent,
                    row.maxExcellent, row.minSockets, row.maxSockets, uint8_t{0}, row.allowWeapons, row.allowArmour,
                    row.allowWings})
    out.U8(b);
  for (int i = 0; i < 10; ++i) out.U8(0);
  PutNameField(out, row.modelName);
  return Records(PackSection::kJewels, out.Bytes(), 1);
}

CustomDataPackWriter& CustomDataPackWriter::ModelEffect(PackSection section, const ModelEffectRow& row) {
  ByteWriter out;
  PutI32(out, row.key);
  PutI32(out, row.effectType);
  PutI32(out, row.subType);
  out.U16(static_cast<uint16_t>(row.bone));
  out.U16(static_cast<uint16_t>(row.kind));
  out.U8(row.red).U8(row.green).U8(row.blue).U8(0);
  out.F32(row.scale);
  out.F32(row.rotation);
  return Records(section, out.Bytes(), 1);
}

CustomDataPackWriter& CustomDataPackWriter::Records(PackSection section, const std::vector<uint8_t>& plain,
                                                    uint32_t recordCount) {
  Section& s = At(section);
  s.plain.insert(s.plain.end(), plain.begin(), plain.end());
  s.count += recordCount;
  return *this;
}

CustomDataPackWriter& CustomDataPackWriter::ClaimCount(PackSection section, uint32_t count) {
  At(section).claimed = count;
  return *this;
}

CustomDataPackWriter& CustomDataPackWriter::CheckValue(uint32_t value) {
  checkValue_ = value;
  return *this;
}

std::vector<uint8_t> CustomDataPackWriter::Bytes() const {
  std::vector<uint8_t> block(features_.begin(), features_.end());
  ScrambleXor3(block, 0, block.size(), mask_);
  ByteWriter out;
  out.U32(checkValue_.value_or(DataChecksum(block.data(), block.size(), key_)));
  out.Bytes(std::string_view(reinterpret_cast<const char*>(block.data()), block.size()));
  for (size_t n = 0; n < sections_.size(); ++n) {
    const std::vector<uint8_t> section = SectionBytes(static_cast<PackSection>(n));
    out.Bytes(std::string_view(reinterpret_cast<const char*>(section.data()), section.size()));
  }
  return out.Take();
}

std::vector<uint8_t> CustomDataPackWriter::SectionBytes(PackSection section) const {
  const Section& s = sections_[static_cast<size_t>(section)];
  ByteWriter out;
  out.U32(s.claimed.value_or(s.count));
  std::vector<uint8_t> run = s.plain;
  ScrambleXor3(run, 0, run.size(), mask_);
  out.Bytes(std::string_view(reinterpret_cast<const char*>(run.data()), run.size()));
  return out.Take();
}

uint16_t TestConnectRecordKey() { return 0x4A1D; }
uint16_t TestPackKey() { return 0x2C73; }
uint32_t TestCheckSeed() { return 0x6B29E3D1u; }

const std::array<uint32_t, 4>& TestMachineIdKey() {
  static const std::array<uint32_t, 4> key{0x0F1E2D3Cu, 0x4B5A6978u, 0x8796A5B4u, 0xC3D2E1F0u};
  return key;
}

std::string CustomDataKeysIniText() {
  const std::array<uint32_t, 4>& id = TestMachineIdKey();
  IniWriter ini;
  ini.Section("CustomData")
      .Key("ConnectRecordKey", Hex(TestConnectRecordKey(), 4))
      .Key("PackKey", Hex(TestPackKey(), 4))
      .Key("CheckSeed", Hex(TestCheckSeed(), 8))
      .Key("MachineIdKey", Hex(id[0], 8) + "," + Hex(id[1], 8) + "," + Hex(id[2], 8) + "," + Hex(id[3], 8));
  return ini.Text();
}

const ConnectRecordFields& SampleConnectRecord() {
  static const ConnectRecordFields fields{};
  return fields;
}

void WriteCustomDataFiles(const std::filesystem::path& root) {
  const std::filesystem::path deployment = root / "Data/Custom/deployment.ini";
  std::filesystem::create_directories(deployment.parent_path());
  {
    std::ofstream out(deployment, std::ios::binary | std::ios::app);
    out << "\r\n" << CustomDataKeysIniText();
    if (!out) throw std::runtime_error("cannot write " + deployment.string());
  }
  WriteFileUnder(root, "Data/Local/Connect.msil",
                 WriteConnectRecordFile(SampleConnectRecord(), TestXorMask3(), TestConnectRecordKey()));
  WriteFileUnder(root, "Data/av-code45.pak", SampleCustomDataPack().Bytes());
}

void PutBlockWord(FeatureBlock& block, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) block.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

CustomDataPackWriter SampleCustomDataPack() {
  CustomDataPackWriter pack(TestXorMask3(), TestPackKey());
  // The modern HUD look; inventory extension pages on, two of them allowed;
  // the helper's buttons and settings key; the master skill tree on; the
  // cash shop's key and button; the event timer's H key; Ctrl held shows
  // the tooltip of the item on the ground under the mouse.
  pack.FeatureByte(16, 6).FeatureByte(20, 1).FeatureByte(21, 2).FeatureByte(24, 1).FeatureByte(25, 1).FeatureByte(26, 1);
  pack.FeatureByte(66, 1);
  // The fourteen classes; the last class index names no class, so the
  // creation window does not offer it.
  pack.FeatureByte(kSampleNoClassIndex, 0);
  // The chat input's block list button (bit 1 of its extra buttons): in the
  // classic row, and as a padlock at the right end of the wide layout's strip.
  pack.FeatureByte(17, 2);
  pack.ItemTooltipHotKey(1, 1, 0, 0);
  // The inventory's jewel bank button and its J key; F8 opens the ranking
  // panel; the window menu's reset and master-reset panels.
  pack.FeatureByte(67, 1).FeatureByte(64, 1).FeatureByte(68, 1);
  // The inventory's earring, core and flag slots.
  pack.FeatureByte(40, 1).FeatureByte(41, 1).FeatureByte(42, 1);
  // The players' guild emblems beside their names.
  pack.FeatureByte(50, 1);
  // A lost game link is taken up again within a minute.
  PutBlockWord(pack.Features(), kSampleReconnectBudgetOffset, kSampleReconnectBudgetMs);
  AddSampleCommandList(pack);
  AddSampleStackableRules(pack);
  // The utility menu's event timer, VIP purchase, ranking and options buttons, and two VIP plans.
  pack.FeatureByte(58, 1).FeatureByte(59, 1).FeatureByte(60, 1).FeatureByte(62, 1);
  pack.MembershipOffer(1, {10, 5, 30}, 1, {0, 50, 0}, "VIP Bronze").MembershipOffer(2, {25, 10, 30}, 2, {90000, 120, 0},
                                                                                    "VIP Prata");
  return pack;
}

std::vector<uint8_t> CommandRecordBytes(int32_t id, std::string_view command, std::string_view information,
                                        std::string_view hint) {
  ByteWriter out;
  PutI32(out, id);
  out.Fill(0, 1);  // colour code
  out.Fill(1, 4);  // open to every VIP level
  out.Fill(0, 1);  // a player command
  PutPackText(out, command, 32);
  PutPackText(out, information, 100);
  PutPackText(out, hint, 100);
  out.Fill(0, 2);
  return out.Bytes();
}

std::vector<SampleCommandRow> SampleCommandRows() {
  return {
      // The add-points box's entries, one per stat.
      {2, "/forca", "Pontos de força", "/forca <pontos>"},
      {3, "/agilidade", "Pontos de agilidade", "/agilidade <pontos>"},
      {4, "/vitalidade", "Pontos de vitalidade", "/vitalidade <pontos>"},
      {5, "/energia", "Pontos de energia", "/energia <pontos>"},
      {6, "/comando", "Pontos de comando", "/comando <pontos>"},
      {10, kSampleVaultPageCommand, "Outra página do baú", "/bau <página>"},
  };
}

CustomDataPackWriter& AddSampleCommandList(CustomDataPackWriter& pack) {
  int32_t next = 0;
  for (const SampleCommandRow& row : SampleCommandRows()) {
    for (; next < row.id; ++next) pack.Command(-1, {});
    pack.Command(row.id, row.command, row.information, row.hint);
    next = row.id + 1;
  }
  return pack;
}

CustomDataPackWriter& AddSampleStackableRules(CustomDataPackWriter& pack) {
  // Healing potions (group 14, index 0) pile up to 20 at any level; the
  // group-14 jewel of index 13 piles up to 50 and counts as its quantity in mixes.
  pack.StackableRule(14 * 512 + 0, -1, 20, 1, 1, 0).StackableRule(14 * 512 + 13, -1, 50, 1, 1, 1);
  // The larger healing potions (1 to 3) and the mana potions (4 to 6) pile
  // the same way: a cell shows the count the item hot-key bar shows.
  for (int index = 1; index <= 6; ++index) pack.StackableRule(14 * 512 + index, -1, 20, 1, 1, 0);
  return pack;
}

}  // namespace qx::test
