/*
 * Answers questions about the edition settings from three stores: raw bytes of the feature block,
 * text fields of the connection record copy, and the custom tables. Getters decode the bytes at
 * each call instead of keeping parsed values, so a changed block takes effect at the next query.
 * Construction fills the block with defaults, which serve until a block is set. Table lookups are
 * linear scans and return pointers into the vectors, which stay valid only while those vectors are
 * unchanged.
 */
#include "app/ClientCustomData.h"

#include <algorithm>
#include <cstring>

#include "app/ClientConfigPlatformService.h"
#include "app/ClientWindowContext.h"
#include "app/ShellHooks.h"
#include "platform/TextConversion.h"

namespace qx::client {

namespace {

constexpr size_t kPluginSwitchOffset = 116;
constexpr size_t kPluginNameOffset = 120;
constexpr size_t kPluginNameSize = 32;
constexpr size_t kClassRenderModeOffset = 160;
constexpr int kClassSlots = 15;
constexpr int kMaxCustomItemType = 8191;
constexpr int kItemIndexLimit = 512;
constexpr size_t kCustomNameChars = 35;

std::string TextAt(const std::array<uint8_t, ConnectionRecord::kStoredSize>& record, size_t offset, size_t maxLength) {
  const char* text = reinterpret_cast<const char*>(record.data() + offset);
  // strnlen bounds the read, so a field that fills its whole width without a closing zero is still
  // cut at maxLength.
  return std::string(text, strnlen(text, maxLength));
}

}  // namespace

// The folder is requested here, so the platform service has to be registered before the first
// GetClientCustomData call; the null service would give an empty folder.
ClientCustomData::ClientCustomData() : moduleDirectory_(GetClientConfigPlatformService().ModuleDirectory()) {
  InitFeatureBlockDefaults(features_.data());
}

ClientCustomData::~ClientCustomData() { Clear(); }

uint8_t ClientCustomData::FeatureByte(int n) const {
  if (n < 0 || n >= kFeatureByteCount) return 0;
  return features_[kFeatureByteOffset + static_cast<size_t>(n)];
}

uint32_t ClientCustomData::BlockWord(size_t offset) const {
  // Written as a subtraction from the size so that a huge offset cannot wrap around; 304 is the
  // last offset that fits.
  if (offset > kFeatureBlockSize - 4) return 0;
  return static_cast<uint32_t>(features_[offset]) | static_cast<uint32_t>(features_[offset + 1]) << 8 |
         static_cast<uint32_t>(features_[offset + 2]) << 16 | static_cast<uint32_t>(features_[offset + 3]) << 24;
}

HotKeyCondition ClientCustomData::ItemTooltipHotKey() const {
  const size_t at = kItemTooltipHotKeyOffset;
  HotKeyCondition condition;
  condition.enabled = features_[at];
  condition.modifiers = features_[at + 1];
  // Low byte first: the bytes 0x34, 0x12 make 0x1234.
  condition.key = static_cast<uint16_t>(features_[at + 2] | features_[at + 3] << 8);
  condition.trigger = features_[at + 4];
  return condition;
}

bool ClientCustomData::PluginEnabled() const { return BlockWord(kPluginSwitchOffset) != 0; }

std::string ClientCustomData::PluginName() const {
  const char* name = reinterpret_cast<const char*>(features_.data() + kPluginNameOffset);
  return std::string(name, strnlen(name, kPluginNameSize));
}

void ClientCustomData::SetFrameRateLimit(int fps) {
  // Clamping keeps 300 at 255, where a bare cast would wrap it to 44. The value lands in block
  // byte 304.
  features_[kFeatureByteOffset + 80] = static_cast<uint8_t>(std::clamp(fps, 0, 255));
}

bool ClientCustomData::WideHudExtras() const { return WindowPixelWidth > 800 && FeatureByte(15) != 0; }

void ClientCustomData::ClassRenderMode(int classCode, int& out) const {
  // The second modulo brings negative codes into range: -1 % 15 is -1, plus 15 gives slot 14.
  const int slot = ((classCode % kClassSlots) + kClassSlots) % kClassSlots;
  // Read as signed, so a word with its top bit set is negative and leaves out untouched.
  const auto value = static_cast<int32_t>(BlockWord(kClassRenderModeOffset + 4 * static_cast<size_t>(slot)));
  if (value < 65535) return;
  out = (slot == 0 || (slot >= 2 && slot <= 5)) ? 2 : 15;
}

const CustomItem* ClientCustomData::FindCustomItem(int itemType) const {
  if (itemType > kMaxCustomItemType) return nullptr;
  for (const CustomItem& item : items_) {
    if (!item.IsValid()) break;
    if (item.itemType == itemType) return &item;
  }
  return nullptr;
}

const ItemEffectKey* ClientCustomData::FindItemEffectKey(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= kItemIndexLimit) return nullptr;
  for (const ItemEffectKey& key : itemEffectKeys_)
    if (key.itemIndex == itemIndex) return &key;
  return nullptr;
}

bool ClientCustomData::FindCustomName(int kind, char* out, size_t outSize, int firstQualifier,
                                      int secondQualifier) const {
  for (const CustomName& name : names_) {
    if (!name.IsValid()) break;
    if (name.kind != kind) continue;
    if (name.firstQualifier != -1 && name.firstQualifier != firstQualifier) continue;
    if (name.secondQualifier != -1 && name.secondQualifier != secondQualifier) continue;
    if (out != nullptr && outSize > 0) {
      // The copy stops at the shortest of the stored name, 35 characters and the buffer less its
      // closing zero. With outSize 8, at most 7 characters arrive, and the result is still true. A
      // null out turns the call into a mere existence test.
      const size_t length = std::min({strnlen(name.name.data(), name.name.size()), kCustomNameChars, outSize - 1});
      std::memcpy(out, name.name.data(), length);
      out[length] = '\0';
    }
    return true;
  }
  return false;
}

void ClientCustomData::Clear() {
  // Only the tables are emptied; the feature block, connection record copy and stream key remain.
  itemTextures_.clear();
  items_.clear();
  itemEffectKeys_.clear();
  monsters_.Clear();
  names_.clear();
  renderGroups_.Clear();
  spareGroups_.Clear();
  membershipOffers_.Clear();
  commandFilters_.Clear();
  spareEntries_.Clear();
  renderGroupLinks_.Clear();
}

std::string ClientCustomData::TitleText() const { return TextAt(connectRecord_, ConnectionRecord::kTitleOffset, 31); }

std::string ClientCustomData::ScreenshotNameFormat() const {
  return TextAt(connectRecord_, ConnectionRecord::kScreenshotFormatOffset, 63);
}

std::u16string ClientCustomData::TitleWide() const { return platform::Utf8ToWide(TitleText()); }

std::string ClientCustomData::FullTitle() const {
  const std::string suffix = TextAt(connectRecord_, ConnectionRecord::kTitleSuffixOffset, 255);
  if (suffix.empty()) return {};
  return TitleText() + " " + suffix;
}

uint8_t* InitFeatureBlockDefaults(uint8_t* record) {
  if (record == nullptr) return record;
  std::memset(record, 0, ClientCustomData::kFeatureBlockSize);
  // In feature byte numbers these are 0 to 16, and the next loop sets 20 to 23. Bytes 17 to 19
  // keep the zero from the memset, which therefore has to come first.
  for (size_t i = 224; i <= 240; ++i) record[i] = 1;
  for (size_t i = 244; i <= 247; ++i) record[i] = 1;
  record[254] = 1;
  record[255] = 2;
  record[269] = 1;
  record[270] = 1;
  return record;
}

ClientCustomData& GetClientCustomData() {
  static ClientCustomData data;
  return data;
}

void ClientCustomData::ApplyCustomTables() {
  // Without the hook nothing is handed over and the tables stay here.
  if (GetShellHooks().applyCustomTables != nullptr) GetShellHooks().applyCustomTables(*this);
}

}  // namespace qx::client
