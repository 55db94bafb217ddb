// Writes custom data packs (Data/av-code45.pak): a check value, the 308-byte
// feature block scrambled with the 3-byte mask, then every section in file
// order as a uint32 count and its records, each run scrambled from mask
// index 0. Also the test keys of the custom data and the files of the
// minimal game folder.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/writers/ConnectRecordWriter.h"

namespace qx::test {

// The sections after the feature block, in file order.
enum class PackSection {
  kCustomMaps,
  kItemEffects,
  kJewels,
  kItemTextures,
  kWings,
  kCapes,
  kItems,
  kJsonMessages,
  kTransforms,
  kCrossbows,
  kEffectKeys,
  kMonsters,
  kNames,
  kModelEffects1,
  kModelEffects2,
  kModelEffects3,
  kModelEffects4,
  kModelEffects5,
  kModelEffects6,
  kRenderGroups,
  kSpareGroups,
  kMembershipOffers,
  kCommandFilters,
  kSpareEntries,
  kRenderGroupLinks,
  // Not in the older layout: added after the render group links.
  kStackableItems,
  kCount,
};

using FeatureBlock = std::array<uint8_t, 308>;

// One wing entry of the wings section (116 bytes): the type, the 20 values
// from the defence per level to the drawing class, the model name field.
struct WingEntryRow {
  int32_t type = -1;
  std::array<int32_t, 20> values{};
  std::string modelName;  // written into 32 bytes; longer names fill the field unterminated
};

// One rule of the jewel section (60 bytes); 255 is no bound.
struct JewelRuleRow {
  int32_t jewelType = 0;
  uint8_t minLevel = 255, maxLevel = 255, minOption = 255, maxOption = 255;
  uint8_t minExcellent = 255, maxExcellent = 255, minSockets = 255, maxSockets = 255;
  uint8_t allowWeapons = 0, allowArmour = 0, allowWings = 0;
  std::string modelName;  // written into 32 bytes
};

// One bone effect record of the model effect sections (28 bytes); the kind
// field is written as given (the client takes the section's).
struct ModelEffectRow {
  int32_t key = 0;  // item type or monster type
  int32_t effectType = 0;
  int32_t subType = 0;
  int16_t bone = 0;
  int16_t kind = 0;
  uint8_t red = 255, green = 255, blue = 255;
  float scale = 1.0f;
  float rotation = 0.0f;
};

// The feature block a client has before loading: all 0 except bytes
// 224..240, 244..247, 254, 269 and 270 (1) and 255 (2).
FeatureBlock DefaultFeatureBlock();

class CustomDataPackWriter {
 public:
  CustomDataPackWriter(const std::array<uint8_t, 3>& mask, uint16_t key);

  // The plain feature block written (starts as DefaultFeatureBlock).
  FeatureBlock& Features() { return features_; }
  CustomDataPackWriter& FeatureByte(int n, uint8_t value);
  // The item-tooltip key condition (block bytes 104..108).
  CustomDataPackWriter& ItemTooltipHotKey(uint8_t enabled, uint8_t modifiers, uint16_t key, uint8_t trigger);

  // One record of the pack's own tables, fields at their offsets.
  CustomDataPackWriter& ItemTexture(int32_t number, std::string_view fileName, int32_t filter, int32_t wrapMode);
  CustomDataPackWriter& Item(int32_t itemType, int16_t substitute, int16_t kind, int16_t value, float scale,
                             std::string_view modelFile, std::string_view secondName);
  CustomDataPackWriter& EffectKey(int32_t itemIndex, int32_t value);
  // One custom map (80 bytes): the map index, the world whose module serves
  // it, its name's global text, the wide height file switch, the banner
  // image and the music track (32 bytes each).
  CustomDataPackWriter& CustomMap(int32_t mapIndex, int32_t baseWorld, int32_t nameText, int32_t heightSwitch = 0,
                                  std::string_view banner = {}, std::string_view music = {});
  CustomDataPackWriter& Name(int32_t kind, int32_t firstQualifier, int32_t secondQualifier, std::string_view name);
  // One stackable-item rule (12 bytes: type, level or -1, largest count, show-count, split, quantity flags).
  CustomDataPackWriter& StackableRule(int32_t itemType, int16_t itemLevel, int16_t maxCount, uint16_t showCount,
                                      uint8_t canSplit, uint8_t countsAsQuantity);
  // One entry of the server's command list (244 bytes: id, colour code, four
  // VIP-level flags, kind, command, information and hint texts); id -1 is an
  // empty entry.
  CustomDataPackWriter& Command(int32_t id, std::string_view command, std::string_view information = {},
                                std::string_view hint = {});
  // One VIP plan (64 bytes: id, three benefit values, VIP level, three prices, name).
  CustomDataPackWriter& MembershipOffer(int32_t id, const std::array<int32_t, 3>& benefits, int32_t level,
                                        const std::array<int32_t, 3>& prices, std::string_view name);
  CustomDataPackWriter& Wing(const WingEntryRow& row);
  CustomDataPackWriter& JewelRule(const JewelRuleRow& row);
  // One record of a model effect section (kModelEffects1 .. kModelEffects6).
  CustomDataPackWriter& ModelEffect(PackSection section, const ModelEffectRow& row);
  // Any section: plain record bytes (recordCount records of equal size).
  CustomDataPackWriter& Records(PackSection section, const std::vector<uint8_t>& plain, uint32_t recordCount);
  // Writes this count for the section instead of the number of its records.
  CustomDataPackWriter& ClaimCount(PackSection section, uint32_t count);
  // Writes this check value instead of the right one.
  CustomDataPackWriter& CheckValue(uint32_t value);

  std::vector<uint8_t> Bytes() const;
  // One section alone as the pack holds it: its count and its scrambled run.
  std::vector<uint8_t> SectionBytes(PackSection section) const;

 private:
  struct Section {
    std::vector<uint8_t> plain;
    uint32_t count = 0;
    std::optional<uint32_t> claimed;
  };
  Section& At(PackSection section) { return sections_[static_cast<size_t>(section)]; }

  std::array<uint8_t, 3> mask_;
  uint16_t key_;
  FeatureBlock features_;
  std::array<Section, static_cast<size_t>(PackSection::kCount)> sections_{};
  std::optional<uint32_t> checkValue_;
};

// ---- Test keys and the minimal game folder's custom data ---------------------

uint16_t TestConnectRecordKey();
uint16_t TestPackKey();
uint32_t TestCheckSeed();
const std::array<uint32_t, 4>& TestMachineIdKey();
// The [CustomData] section of Data/Custom/deployment.ini with the test keys.
std::string CustomDataKeysIniText();
// The connection record of the sample folder.
const ConnectRecordFields& SampleConnectRecord();
// Appends the [CustomData] keys to root's Data/Custom/deployment.ini and
// writes the sample connection record and the pack of SampleCustomDataPack.
void WriteCustomDataFiles(const std::filesystem::path& root);
// The minimal game folder's pack: its features (the reconnect budget
// among them), the sample stackable-item rules and command list.
CustomDataPackWriter SampleCustomDataPack();
// The feature block's reconnect budget (block bytes 220..223) of the sample pack.
inline constexpr size_t kSampleReconnectBudgetOffset = 220;
inline constexpr uint32_t kSampleReconnectBudgetMs = 60000;
// The class availability byte the sample pack clears: the last class index,
// whose class name is the text of no class.
inline constexpr int kSampleNoClassIndex = 14;
// Writes a little-endian 32-bit word into the block.
void PutBlockWord(FeatureBlock& block, size_t offset, uint32_t value);
// The vault page command of the sample command list (its entry 10), which
// the demo server answers with the vault's page.
inline constexpr const char* kSampleVaultPageCommand = "/bau";
// One filled entry of the sample command list: its number, the command,
// the line that explains it and its usage hint.
struct SampleCommandRow {
  int32_t id;
  const char* command;
  const char* information;
  const char* hint;
};
// The sample command list's filled entries: 2..6 the add-points box's stat
// commands, 10 the vault page command.
std::vector<SampleCommandRow> SampleCommandRows();
// The sample command list: the rows above, the other entries up to 10 empty.
CustomDataPackWriter& AddSampleCommandList(CustomDataPackWriter& pack);
// One plain record of the command list (244 bytes), as Command writes it.
std::vector<uint8_t> CommandRecordBytes(int32_t id, std::string_view command, std::string_view information = {},
                                        std::string_view hint = {});
// The sample pack's stackable-item rules added to a writer.
CustomDataPackWriter& AddSampleStackableRules(CustomDataPackWriter& pack);

}  // namespace qx::test
