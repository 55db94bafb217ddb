// The edition settings every subsystem consults: the connection record copy,
// the 308-byte feature block and the custom tables, filled once at start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/ConnectRecord.h"
#include "app/CustomDataRecords.h"

namespace qx::client {

inline constexpr const char* kCustomDataPackPath = "Data\\av-code45.pak";
// The text that follows the path of a file that is missing or refused.
inline constexpr const char* kFileMissingOrInvalid = " - não encontrado ou inválido!";

// Why a pack was refused.
enum class PackResult {
  kLoaded,
  // Shorter than its check value and feature block.
  kTooShort,
  // The check value does not match the feature block.
  kCorrupt,
  // A section's count or records do not fit in the bytes left.
  kSectionDoesNotFit,
};

// A key condition of the custom data: a key, its modifiers and the way it
// is used (the windows test it against the frame's key state).
struct HotKeyCondition {
  uint8_t enabled = 0;    // 0: the condition never holds
  uint8_t modifiers = 0;  // bit 0 Ctrl, bit 1 Alt, bit 2 Shift
  uint16_t key = 0;       // virtual-key code; 0: the modifiers alone
  uint8_t trigger = 0;    // 1 pressed, 2 released, 3 held, else pressed or held
};

class ClientCustomData {
 public:
  static constexpr size_t kFeatureBlockSize = 308;
  // The item-tooltip key condition: enabled, modifiers, key (16-bit), trigger.
  static constexpr size_t kItemTooltipHotKeyOffset = 104;
  // Feature byte n is block byte 224 + n.
  static constexpr size_t kFeatureByteOffset = 224;
  static constexpr int kFeatureByteCount = 84;

  // Defaults in force: the world feature record's defaults, empty tables.
  ClientCustomData();
  ~ClientCustomData();
  ClientCustomData(const ClientCustomData&) = delete;
  ClientCustomData& operator=(const ClientCustomData&) = delete;

  // ---- Loading -------------------------------------------------------------

  // Loads the connection record and the custom data pack of the game folder;
  // false (after its own message) when either, or the deployment keys, is
  // missing or refused.
  bool Load();
  // Reads the pack at path; the feature block goes to featureBlock (308
  // bytes) and the tables to this object, only when the whole pack fits.
  bool LoadSealedPack(const std::string& path, uint8_t* featureBlock);
  // The same over bytes in memory, without messages; a null featureBlock is
  // this object's own. failedSection names the section that did not fit;
  // unread, when given, receives the count of bytes after the last section.
  PackResult ReadPack(const uint8_t* bytes, size_t size, uint8_t* featureBlock, std::string& failedSection,
                      size_t* unread = nullptr);
  // Fills the two stream key bytes from the connection record.
  void ComputeStreamKey();
  // Hands the tables to their owners at asset-loading time and releases the
  // render group and render group link tables. The owners live above the
  // shell, so this goes through the shell hook the roof fills, which runs
  // HandTablesToOwners.
  void ApplyCustomTables();
  void HandTablesToOwners();
  // The path (in the game folder) of the file the last failed Load stopped at.
  const std::string& FailedPath() const { return failedPath_; }

  // ---- Feature block -------------------------------------------------------

  const std::array<uint8_t, kFeatureBlockSize>& FeatureBlock() const { return features_; }
  // Replaces the kept record (tests and tools; the load sets it from the pack).
  void SetFeatureBlock(const std::array<uint8_t, kFeatureBlockSize>& block) { features_ = block; }
  // Takes a whole feature block (the pack reader's once its check passed).
  void SetFeatureBlock(const uint8_t* block) { std::memcpy(features_.data(), block, features_.size()); }
  // Feature byte 0..83; 0 outside.
  uint8_t FeatureByte(int n) const;
  // A little-endian 32-bit word of the block; 0 when it does not fit.
  uint32_t BlockWord(size_t offset) const;
  // The plug-in switch (block bytes 116..119) and library name (120..151).
  bool PluginEnabled() const;
  std::string PluginName() const;
  // The item-tooltip key condition (block bytes 104..108, see HotKeyCondition).
  HotKeyCondition ItemTooltipHotKey() const;
  // Block bytes 220..223: the reconnect window's time budget in
  // milliseconds; 0 switches the automatic reconnect off.
  uint32_t ReconnectBudgetMs() const { return BlockWord(220); }
  // Feature byte 79: the start-up frame-rate dialog is offered.
  bool ShowFpsDialog() const { return FeatureByte(79) != 0; }
  // Feature byte 80: the frame-rate limit (0..255 frames per second).
  void SetFrameRateLimit(int fps);
  int FrameRateLimit() const { return FeatureByte(80); }

  int Mode16() const { return FeatureByte(16); }
  bool Flag17() const { return FeatureByte(17) != 0; }
  bool Flag18() const { return FeatureByte(18) != 0; }
  int Mode19() const { return FeatureByte(19); }
  bool Flag20() const { return FeatureByte(20) != 0; }
  bool Flag23() const { return FeatureByte(23) != 0; }
  bool Flag24() const { return FeatureByte(24) != 0; }
  bool Flag25() const { return FeatureByte(25) != 0; }
  bool Flag26() const { return FeatureByte(26) != 0; }
  // The window is wider than 800 pixels and feature byte 15 is set.
  bool WideHudExtras() const;
  bool ReservedOption() const { return false; }
  // Two switches the pack has no byte for, so they keep their defaults
  // unless a tool or test sets them: the dropped-item label style (1 the
  // boxed new label, anything else the classic one) and the switch that
  // leaves the skill notes out of the classic skill tooltip.
  int DroppedLabelStyle() const { return droppedLabelStyle_; }
  void SetDroppedLabelStyle(int style) { droppedLabelStyle_ = style; }
  bool SkillNoteOff() const { return skillNoteOff_; }
  void SetSkillNoteOff(bool off) { skillNoteOff_ = off; }
  // For a slot value (class code mod 15) of 65535 or more writes 2 (slots
  // 0, 2, 3, 4, 5) or 15 (others); otherwise leaves out as the caller set it.
  void ClassRenderMode(int classCode, int& out) const;

  // ---- Tables --------------------------------------------------------------

  // The first valid record of the type before the first invalid one; null
  // for a type above 8191 or none.
  const CustomItem* FindCustomItem(int itemType) const;
  // The first record of the item index; null for an index outside 0..511 or none.
  const ItemEffectKey* FindItemEffectKey(int itemIndex) const;
  // Copies the name (at most 35 characters and a zero, cut to outSize) of
  // the first matching record before the first invalid one; a qualifier of
  // -1 in the record matches any.
  bool FindCustomName(int kind, char* out, size_t outSize, int firstQualifier, int secondQualifier) const;

  const std::vector<CustomItemTexture>& ItemTextures() const { return itemTextures_; }
  const std::vector<CustomItem>& Items() const { return items_; }
  const std::vector<ItemEffectKey>& ItemEffectKeys() const { return itemEffectKeys_; }
  const RawRecordTable& CustomMonsters() const { return monsters_; }
  const std::vector<CustomName>& CustomNames() const { return names_; }
  const RawRecordTable& RenderGroups() const { return renderGroups_; }
  const RawRecordTable& SpareGroups() const { return spareGroups_; }
  const RawRecordTable& MembershipOffers() const { return membershipOffers_; }
  const RawRecordTable& CommandFilters() const { return commandFilters_; }
  // Replaces the command list (the pack's loader does; tests too).
  void SetCommandFilters(RawRecordTable table) { commandFilters_ = std::move(table); }
  const RawRecordTable& SpareEntries() const { return spareEntries_; }
  const RawRecordTable& RenderGroupLinks() const { return renderGroupLinks_; }
  // Empties all tables.
  void Clear();

  // ---- Connection record copy ----------------------------------------------

  const std::array<uint8_t, ConnectionRecord::kStoredSize>& ConnectRecordCopy() const { return connectRecord_; }
  // Window title (UTF-8, at most 31 bytes).
  std::string TitleText() const;
  // Screenshot file-name format, at most 63 bytes; empty for the default.
  std::string ScreenshotNameFormat() const;
  std::u16string TitleWide() const;
  // Empty when the title suffix is empty, else the title, a blank and the suffix.
  std::string FullTitle() const;

  const std::u16string& ModuleDirectory() const { return moduleDirectory_; }
  const std::array<uint8_t, 2>& StreamKey() const { return streamKey_; }

 private:
  std::array<uint8_t, ConnectionRecord::kStoredSize> connectRecord_{};
  std::u16string moduleDirectory_;
  std::array<uint8_t, 2> streamKey_{};
  std::array<uint8_t, kFeatureBlockSize> features_{};
  int droppedLabelStyle_ = 0;
  bool skillNoteOff_ = false;

  std::vector<CustomItemTexture> itemTextures_;
  std::vector<CustomItem> items_;
  std::vector<ItemEffectKey> itemEffectKeys_;
  RawRecordTable monsters_{144};
  std::vector<CustomName> names_;
  RawRecordTable renderGroups_{40};
  RawRecordTable spareGroups_{40};
  RawRecordTable membershipOffers_{64};
  RawRecordTable commandFilters_{244};
  RawRecordTable spareEntries_{36};
  RawRecordTable renderGroupLinks_{8};

  std::string failedPath_;
};

// The one instance, built on first use.
ClientCustomData& GetClientCustomData();

// Fills a feature block with the values a client without custom data has. Returns record.
uint8_t* InitFeatureBlockDefaults(uint8_t* record);

}  // namespace qx::client
