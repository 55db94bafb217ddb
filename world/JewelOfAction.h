// The jewel rules: which items a usable jewel may be applied to, read from
// the jewel section of the custom data pack, with the built-in rules of
// jewels 7413, 7414 and 7416; and the jewels' models.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

// One rule (60 bytes). A bound of 255 is no bound.
struct JewelRule {
  static constexpr size_t kSize = 60;
  int32_t jewelType = 0;
  uint8_t minLevel = 255, maxLevel = 255;
  uint8_t minOption = 255, maxOption = 255;
  uint8_t minExcellent = 255, maxExcellent = 255;
  uint8_t minSockets = 255, maxSockets = 255;
  uint8_t allowWeapons = 0, allowArmour = 0, allowWings = 0;
  char modelName[32] = {};
  // The bytes no rule reads (6, 7, 14, 18..27), carried as read.
  uint8_t unread[13] = {};
};

JewelRule ReadJewelRule(const uint8_t* bytes);
void WriteJewelRule(const JewelRule& rule, uint8_t* bytes);
// The number of set bits among bits 0..5.
int CountExcellentFlags(int optionByte);
// The item tooltip's rule: kind1 6, a wing kind (23..28, 60, 62, 76, 80) or
// an entry of the wing table.
bool HasNoExcellentPrefix(int itemType);

class CGMJewelOfAction {
 public:
  static CGMJewelOfAction& GetInstance();
  virtual ~CGMJewelOfAction() = default;

  // Reads a count and that many scrambled rules (the count bounded by the
  // bytes the section holds), then puts in the built-in rules. False, with
  // the rules as they were, when the section does not fit.
  bool LoadRules(qx::client::ByteReader& reader);
  // The pack reader's name for LoadRules.
  bool ReadPackSection(qx::client::ByteReader& reader) { return LoadRules(reader); }
  // The custom data's apply step: the jewels' models.
  void ApplyPackSection() { LoadJewelModels(); }
  void LoadJewelModels();

  // A rule with that jewel type exists.
  bool IsJewelOfAction(int itemType) const { return FindRule(itemType) != nullptr; }
  const JewelRule* FindRule(int jewelType) const;
  // Whether jewel may be applied to the target item.
  bool CanApply(int jewelType, const assets::ITEM* target) const;

  const std::vector<JewelRule>& Rules() const { return rules_; }
  // A rule for the type with no bound and all kinds allowed (tests).
  void SetJewel(int itemType);
  void ClearJewels() { rules_.clear(); }

 private:
  std::vector<JewelRule> rules_;
};

}  // namespace qx::world
