/*
 * Decides whether a jewel may be used on an item, from a table of rules read from the pack and
 * completed with built-in ones. LoadRules replaces the table and then enforces the fixed rules;
 * CanApply unpacks the target's level, option and excellent bits and holds them against the rule
 * found. Wing checks go through the wing table, so answers depend on what that table holds at the
 * time of the call. LoadJewelModels walks the same rules to load the models they name.
 */
#include "world/JewelOfAction.h"

#include <cstring>
#include <string>
#include <utility>

#include "app/PackSections.h"
#include "assets/BMD.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogWrite.h"
#include "world/ItemWings.h"
#include "world/character/ItemAttributes.h"
#include "world/items/DataPackModelName.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {

namespace {

constexpr int kJewelRepeatWrap = 0x2901;
constexpr int kJewelNearestFilter = 0x2600;
// Entry i pairs with unread[i], so reading a rule and writing it back gives the same 60 bytes. The
// list has to stay as long as that array.
constexpr size_t kUnreadOffsets[] = {6, 7, 14, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

// Leaves armour and wings disallowed; LoadRules sets those two flags for each jewel.
JewelRule BuiltInRule(int type) {
  JewelRule r;  // every bound 255
  std::memset(r.unread, 255, sizeof(r.unread));
  r.jewelType = type;
  r.minLevel = 0;
  r.maxLevel = 15;
  r.allowWeapons = 1;
  return r;
}

// Both bounds are inclusive, and 255 switches off its own side alone: low 1 with high 255 accepts
// 1 and above.
bool Within(int value, uint8_t low, uint8_t high) {
  if (low != 255 && value < low) return false;
  if (high != 255 && value > high) return false;
  return true;
}

}  // namespace

JewelRule ReadJewelRule(const uint8_t* b) {
  JewelRule r;
  r.jewelType = client::RecordInt32(b, 0);
  r.minLevel = b[4];
  r.maxLevel = b[5];
  r.minOption = b[8];
  r.maxOption = b[9];
  r.minExcellent = b[10];
  r.maxExcellent = b[11];
  r.minSockets = b[12];
  r.maxSockets = b[13];
  r.allowWeapons = b[15];
  r.allowArmour = b[16];
  r.allowWings = b[17];
  std::memcpy(r.modelName, b + 28, sizeof(r.modelName));
  for (size_t i = 0; i < std::size(kUnreadOffsets); ++i) r.unread[i] = b[kUnreadOffsets[i]];
  return r;
}

void WriteJewelRule(const JewelRule& r, uint8_t* b) {
  const uint32_t type = static_cast<uint32_t>(r.jewelType);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(type >> (8 * i));
  b[4] = r.minLevel;
  b[5] = r.maxLevel;
  b[8] = r.minOption;
  b[9] = r.maxOption;
  b[10] = r.minExcellent;
  b[11] = r.maxExcellent;
  b[12] = r.minSockets;
  b[13] = r.maxSockets;
  b[15] = r.allowWeapons;
  b[16] = r.allowArmour;
  b[17] = r.allowWings;
  std::memcpy(b + 28, r.modelName, sizeof(r.modelName));
  for (size_t i = 0; i < std::size(kUnreadOffsets); ++i) b[kUnreadOffsets[i]] = r.unread[i];
}

// 0x43 has bits 0, 1 and 6 set and counts as 2, because bit 6 belongs to the option and not to the
// excellent flags.
int CountExcellentFlags(int optionByte) {
  int count = 0;
  for (int bit = 0; bit < 6; ++bit) count += (optionByte >> bit) & 1;
  return count;
}

bool HasNoExcellentPrefix(int itemType) {
  const ITEM_ATTRIBUTE& a = CGMItemMng::GetInstance().GetItemAttribute(itemType);
  if (a.Kind1 == 6) return true;
  switch (a.Kind) {
    case 23: case 24: case 25: case 26: case 27: case 28: case 60: case 62: case 76: case 80:
      return true;
    default:
      // Any type in the wing table counts, so adding a wing entry also changes which items the
      // jewels accept.
      return CGMItemWings::GetInstance().FindWing(itemType) != nullptr;
  }
}

CGMJewelOfAction& CGMJewelOfAction::GetInstance() {
  static CGMJewelOfAction jewels;
  return jewels;
}

bool CGMJewelOfAction::LoadRules(qx::client::ByteReader& reader) {
  // The count comes from the file; ReadScrambledRecords takes it only when
  // the section holds that many rules.
  std::vector<uint8_t> run;
  // The old rules are cleared only after this succeeds.
  if (!client::ReadScrambledRecords(reader, JewelRule::kSize, run)) return false;
  rules_.clear();
  for (size_t at = 0; at < run.size(); at += JewelRule::kSize) rules_.push_back(ReadJewelRule(run.data() + at));
  bool has7416 = false;
  for (JewelRule& rule : rules_) {
    // Whatever the pack says for these two is overwritten in place, its model name included. 7413
    // ends with weapons alone, 7414 with weapons, armour and wings.
    if (rule.jewelType == 7413 || rule.jewelType == 7414) {
      JewelRule built = BuiltInRule(rule.jewelType);
      const uint8_t flag = rule.jewelType == 7414 ? 1 : 0;
      built.allowArmour = flag;
      built.allowWings = flag;
      rule = built;
    }
    if (rule.jewelType == 7416) has7416 = true;
  }
  // Unlike the two above, a 7416 rule from the pack is kept; the built-in one is added only when
  // none was read.
  if (!has7416) {
    JewelRule built = BuiltInRule(7416);
    built.minExcellent = 1;
    built.maxExcellent = 3;
    built.allowArmour = 1;
    built.allowWings = 0;
    rules_.push_back(built);
  }
  return true;
}

// The first match wins when the table holds a type twice.
const JewelRule* CGMJewelOfAction::FindRule(int jewelType) const {
  for (const JewelRule& rule : rules_)
    if (rule.jewelType == jewelType) return &rule;
  return nullptr;
}

void CGMJewelOfAction::SetJewel(int itemType) {
  JewelRule rule;
  rule.jewelType = itemType;
  rule.allowWeapons = rule.allowArmour = rule.allowWings = 1;
  rules_.push_back(rule);
}

bool CGMJewelOfAction::CanApply(int jewel, const assets::ITEM* target) const {
  if (target == nullptr) return false;
  const int type = target->Type;
  // Level packs several values: bits 3 to 6 are the level, and bits 0 and 1 are the low part of
  // the option, with bit 6 of ExcellentOption adding 4. Level 0x6E with ExcellentOption 0x43 gives
  // level 13, option 4 + 2 = 6 and two excellent flags.
  const int level = (target->Level >> 3) & 15;
  const int option = 4 * ((target->ExcellentOption >> 6) & 1) + (target->Level & 3);
  const int excellent = CountExcellentFlags(target->ExcellentOption);
  // 7416 is settled by these fixed conditions and returns before any rule is looked up. The target
  // needs one to three excellent flags and must not be a socket item.
  if (jewel == 7416) {
    const bool kindOk = (type >= 0 && type <= 6143) || type == 6664 || type == 6665 || type == 6668 || type == 6669 ||
                        (type >= 6677 && type <= 6684);
    return kindOk && !HasNoExcellentPrefix(type) && excellent >= 1 && excellent <= 3 &&
           !GetSocketItemManager().IsSocketItem(*target);
  }
  const JewelRule* rule = FindRule(jewel);
  if (rule == nullptr) return false;
  // Limits that no rule can lift: 7413 stops at type 3071 and refuses a target with bit 7 of Level
  // set, while 7414 refuses one with bit 2 set.
  if (jewel == 7413 && (type > 3071 || (target->Level & 0x80) != 0)) return false;
  if (jewel == 7414 && (target->Level & 0x04) != 0) return false;
  // Types 0 to 3583 answer to the weapon flag and 3584 to 6143 to the armour flag; higher types
  // meet neither test and go on to the wing flag and the bounds.
  if (type >= 0 && type <= 3583 && rule->allowWeapons == 0) return false;
  if (type >= 3584 && type <= 6143 && rule->allowArmour == 0) return false;
  if (rule->allowWings == 0 && HasNoExcellentPrefix(type)) return false;
  return Within(level, rule->minLevel, rule->maxLevel) && Within(option, rule->minOption, rule->maxOption) &&
         Within(excellent, rule->minExcellent, rule->maxExcellent) &&
         Within(target->SocketCount, rule->minSockets, rule->maxSockets);
}

void CGMJewelOfAction::LoadJewelModels() {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  for (const JewelRule& rule : rules_) {
    const int t = rule.jewelType;
    // These jewels are acquired by model number alone, so a model name in their rule is not used.
    if (t == 7413 || t == 7414 || t == 7416 || t == 7457) {
      models.AcquireModel(t + assets::MODEL_ITEM);
      continue;
    }
    if (rule.modelName[0] == '\0') continue;
    std::string name;
    // Checks the type's range and the name together; a refused jewel gets no model here, but its
    // rule still applies.
    if (t < 0 || t >= 8192 || !DataPackModelName(rule.modelName, sizeof(rule.modelName), name)) {
      ClientLogWrite("[Jewels] jewel %d: model name refused (unterminated, a separator or \"..\")\r\n", t);
      continue;
    }
    models.OpenModel(t + assets::MODEL_ITEM, "Data\\Item\\", name, -1);
    models.LoadModelTextures(t + assets::MODEL_ITEM, "Item\\", kJewelRepeatWrap, kJewelNearestFilter, true);
  }
  for (const auto& [model, name] : {std::pair{8717, "jewelofskill"}, std::pair{8718, "jewelofluck"}}) {
    assets::BMD* record = models.TableRecord(model);
    // A model that already has meshes is kept; a missing or empty record is opened from the item
    // folder.
    if (record != nullptr && record->NumMeshs > 0) continue;
    models.OpenModel(model, "Data\\Item\\", name, -1);
    models.LoadModelTextures(model, "Item\\", kJewelRepeatWrap, kJewelNearestFilter, true);
  }
}

}  // namespace qx::world
