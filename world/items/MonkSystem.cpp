/*
 * Keeps the table that ties each paired fist weapon to its two hand models, and uses it to turn a
 * hand model back into its weapon, to judge what the hero may hold or cast, and to pick the model
 * drawn in each hand. The table is the source for two derived copies: a hash index, rebuilt on the
 * next lookup after the table's size changes, and a list of item indices, refreshed only by
 * RebuildWeaponList. The checks on rings, mounts and classes and the armour part mapping work from
 * fixed numbers and touch no state.
 */
#include "world/items/MonkSystem.h"

#include <algorithm>

#include "app/ConfigCache.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "world/character/CharacterRecords.h"
#include "world/object/PartObject.h"

namespace qx::world {

namespace {

constexpr int kMonkRepeatWrap = 0x2901;
constexpr int kMonkNearestFilter = 0x2600;

// 1336 and 1344 share the hand models 728 and 729, so MapId gives 1336 for either of them.
constexpr MonkWeapon kBuiltInWeapons[] = {
    {1336, 728, 729}, {1337, 730, 731}, {1338, 732, 733}, {1339, 734, 735}, {1344, 728, 729},
};

struct MonkModelFile {
  int model;
  const char* folder;
  const char* baseName;
};

constexpr MonkModelFile kModelFiles[] = {
    {1336, "Data\\Item\\", "Sword33"},           {728, "Data\\Item\\", "SwordL33"},
    {729, "Data\\Item\\", "SwordR33"},           {1337, "Data\\Item\\", "Sword34"},
    {730, "Data\\Item\\", "SwordL34"},           {731, "Data\\Item\\", "SwordR34"},
    {1338, "Data\\Item\\", "Sword35"},           {732, "Data\\Item\\", "SwordL35"},
    {733, "Data\\Item\\", "SwordR35"},           {1339, "Data\\Item\\", "Sword36"},
    {734, "Data\\Item\\", "Sword36L"},           {735, "Data\\Item\\", "Sword36R"},
    {1344, "Data\\Item\\", "Sword33"},           {738, "Data\\player\\", "Armor_inventory60"},
    {739, "Data\\player\\", "ArmorMale61_inventory"}, {740, "Data\\player\\", "ArmorMale62_inventory"},
    {760, "Data\\player\\", "ArmorMale74_inven"},
};

// Together with the list below this names each model of kModelFiles once; a model added there
// needs a place in one of the two to get its textures.
constexpr int kPlayerTextureModels[] = {1336, 728, 729, 1338, 732, 733, 1344, 1339, 734, 735, 738, 739, 740, 760};
constexpr int kItemTextureModels[] = {1337, 730, 731};
// The position in this array is the column within a row of four armour part models, so the order
// matters to both mapping directions.
constexpr int kArmourIndices[] = {5, 6, 8, 9};
constexpr int kLastMonkPart = 9521;

IMonkHandModelRegistry g_nullRegistry;
IMonkHandModelRegistry* g_registry = nullptr;

bool UseHashLookup() { return clientconfig::ReadConfigIntCached("FPS", "MonkLookup", 1) != 0; }

// Without a hero the answer is -1, the same as for an empty hand: CanEquipInHand then allows
// anything, while IsSkillUsableWithWeapons refuses the skills that need a weapon.
int HeroHandType(int slot) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  return hero != nullptr ? hero->equipment[slot].Type : -1;
}

}  // namespace

void SetMonkHandModelRegistry(IMonkHandModelRegistry* registry) { g_registry = registry; }
IMonkHandModelRegistry& GetMonkHandModelRegistry() { return g_registry != nullptr ? *g_registry : g_nullRegistry; }

uint32_t MonkModelHash(int model) {
  uint32_t hash = 2166136261u;
  const uint32_t value = static_cast<uint32_t>(model);
  for (int i = 0; i < 4; ++i) {
    hash ^= (value >> (8 * i)) & 0xFFu;
    hash *= 16777619u;
  }
  return hash;
}

CMonkSystem::CMonkSystem() { Reset(); }

void CMonkSystem::Reset() {
  weapons_.clear();
  for (const MonkWeapon& w : kBuiltInWeapons) weapons_.emplace(w.weapon, w);
  counter_ = 400;
  hash_.clear();
  // The size test in MapIdByHash alone could miss this reset if the new table had as many entries
  // as the one the index was built for.
  hashBuilt_ = false;
  hashBuiltFor_ = 0;
  // The list is copied from the table, so the table has to be filled by now.
  RebuildWeaponList();
  skillOnce_ = false;
  charges_ = 0;
  SetSkillPhases(0.0f, 0.0f, 0);
  ResetChainTargets();
  damageQueue_.clear();
}

// The index is built on first use and again when the number of weapons differs. That is enough
// because the table is only added to by RegisterWeapon or refilled by Reset, which clears
// hashBuilt_.
int CMonkSystem::MapIdByHash(int model) {
  if (!hashBuilt_ || hashBuiltFor_ != weapons_.size()) {
    hash_.clear();
    for (const auto& [key, w] : weapons_) {
      for (int hand : {w.left, w.right}) {
        auto& bucket = hash_[MonkModelHash(hand)];
        // The first entry for a model number stays: a hand model shared by two
        // weapons maps to the one with the smaller weapon model.
        if (std::none_of(bucket.begin(), bucket.end(), [hand](const auto& e) { return e.first == hand; }))
          bucket.emplace_back(hand, w.weapon);
      }
    }
    hashBuilt_ = true;
    hashBuiltFor_ = weapons_.size();
  }
  const auto it = hash_.find(MonkModelHash(model));
  if (it == hash_.end()) return model;
  // Different model numbers can share a hash, so the number itself is compared within the bucket.
  for (const auto& [hand, weapon] : it->second)
    if (hand == model) return weapon;
  return model;
}

// The map is walked in rising order of weapon model, so a shared hand model gives the smallest
// weapon, as the hash does.
int CMonkSystem::MapIdByWalk(int model) const {
  for (const auto& [key, w] : weapons_)
    if (w.left == model || w.right == model) return w.weapon;
  return model;
}

int CMonkSystem::MapId(int model) { return UseHashLookup() ? MapIdByHash(model) : MapIdByWalk(model); }

// A weapon's own model is normally no hand model and maps to itself, so both weapon and hand
// models are accepted.
bool CMonkSystem::IsRegisteredWeaponModel(int model) {
  const auto it = weapons_.find(MapId(model));
  return it != weapons_.end();
}

// Item index 40 gives model 1344, which is built in, so nothing happens. The first new weapon gets
// the hand models 1704 and 1705, the next 1706 and 1707. The item index list is not refreshed
// here, so IsMonkWeaponIndex knows the weapon only after RebuildWeaponList.
void CMonkSystem::RegisterWeapon(int itemIndex) {
  const int weapon = assets::MODEL_ITEM + itemIndex;
  const int mapped = MapId(weapon);
  const auto it = weapons_.find(mapped);
  if (it != weapons_.end() && it->second.weapon == mapped) return;
  const int left = counter_ + assets::MODEL_ITEM;
  const int right = counter_ + assets::MODEL_ITEM + 1;
  counter_ += 2;
  weapons_.emplace(weapon, MonkWeapon{weapon, left, right});
  GetMonkHandModelRegistry().AddHandModels(itemIndex, left, right);
}

void CMonkSystem::RebuildWeaponList() {
  weaponList_.clear();
  // The remainder turns a model back into its item index, 1336 into 32, which holds for indices
  // below 1304.
  for (const auto& [key, w] : weapons_) weaponList_.push_back(w.weapon % assets::MODEL_ITEM);
}

bool CMonkSystem::IsMonkWeaponIndex(int itemIndex) const {
  return std::find(weaponList_.begin(), weaponList_.end(), itemIndex) != weaponList_.end();
}

bool CMonkSystem::CanEquipInHand(int handSlot, int itemIndex) const {
  const int other = HeroHandType(handSlot == 0 ? 1 : 0);
  if (other == -1) return true;
  const bool otherIsMonk = IsMonkWeaponIndex(other);
  return IsMonkWeaponIndex(itemIndex) ? otherIsMonk : !otherIsMonk;
}

bool CMonkSystem::IsSkillUsableWithWeapons(int skill) const {
  if (skill != 262 && skill != 264 && skill != 265 && skill != 558 && skill != 560) return true;
  if (weaponList_.empty()) return false;
  for (int slot : {1, 0}) {
    const int type = HeroHandType(slot);
    if (type != -1 && IsMonkWeaponIndex(type)) return true;
  }
  return false;
}

// Type 6724 blocks at any level, while 6666 blocks only at the listed level bytes: 8 and 24 block,
// 16 does not.
bool CMonkSystem::HasBlockingRing(int ringType11, int ringType10, int levelByte11, int levelByte10) {
  if (ringType11 == 6724 || ringType10 == 6724) return true;
  auto blocks = [](int type, int level) {
    return type == 6666 && (level == 0 || level == 8 || level == 24 || level == 32 || level == 40);
  };
  return blocks(ringType11, levelByte11) || blocks(ringType10, levelByte10);
}

// Both the mount and the skill must be listed, so 263, 264 and 270 stay usable on these mounts.
bool CMonkSystem::IsMountedSkillBlocked(int skill, int mountModel) {
  if (mountModel != 7962 && mountModel != 7963 && mountModel != 7997) return false;
  switch (skill) {
    case 260: case 261: case 262: case 265: case 269: case 551: case 552: case 554: case 555: case 558:
      return true;
    default:
      return false;
  }
}

bool CMonkSystem::IsClassHeldWeaponModel(int classCode, int model) {
  // Only the low four bits name the base class, so 0x16 and 0x26 count as class 6 too.
  if ((classCode & 0x0F) != 6) return false;
  switch (model) {
    case 1304: case 1305: case 1816: case 1817: case 1819: case 2328: case 2329: case 2330: case 2331: case 2332:
      return true;
    default:
      return false;
  }
}

// Model 4896 is group 7, index 8, which gives 9478 + 28 + 2 = 9508. Models outside groups 7 to 11,
// or with another index, come back unchanged.
int CMonkSystem::MapArmourPartModel(int model) {
  const int item = model - assets::MODEL_ITEM;
  if (item < 7 * 512 || item >= 12 * 512) return model;
  const int group = item / 512;
  const int index = item % 512;
  const int* at = std::find(std::begin(kArmourIndices), std::end(kArmourIndices), index);
  if (at == std::end(kArmourIndices)) return model;
  // Group 11 shares the row of group 10, 9518 to 9521.
  const int g = group == 11 ? 10 : group;
  return 9478 + 4 * g + static_cast<int>(at - std::begin(kArmourIndices));
}

int CMonkSystem::UnmapArmourPartModel(int model) {
  // 9522 is accepted as the mapping's own range does; it falls into group 11's row.
  if (model < assets::MODEL_HELM_MONK || model > kLastMonkPart + 1) return model;
  const int offset = model - assets::MODEL_HELM_MONK;
  // The shared last row is read as group 11; the plain formula would give 10 for it.
  const int group = (model >= 9518) ? 11 : offset / 4 + 7;
  return assets::MODEL_ITEM + 512 * group + kArmourIndices[offset % 4];
}

void CMonkSystem::DrawHandWeapon(CHARACTER& c, int weaponModel, int handSlot, float alpha, bool translate,
                                 int glowMode) {
  const int slot = handSlot == 1 ? 1 : 0;
  int model = weaponModel;
  // The table is searched by weapon model without MapId, so a hand model passed in is drawn as it
  // is.
  const auto it = weapons_.find(weaponModel);
  if (it != weapons_.end()) model = slot == 1 ? it->second.left : it->second.right;
  _PART_t& part = c.Weapon[slot];
  RenderPartObject(c.Object, model, &part, c.PartLight, alpha, part.Level * 8, part.ExcellentOption,
                   part.AncientOption, false, false, translate, glowMode, 2);
}

void CMonkSystem::LoadModels() {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  for (const MonkModelFile& file : kModelFiles) manager.OpenModel(file.model, file.folder, file.baseName, -1);
}

void CMonkSystem::LoadModelTextures() {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  for (int model : kPlayerTextureModels)
    manager.LoadModelTextures(model, "player\\", kMonkRepeatWrap, kMonkNearestFilter, true);
  for (int model : kItemTextureModels) manager.LoadModelTextures(model, "Item\\", kMonkRepeatWrap, kMonkNearestFilter, true);
}

// The object is built on the first call, and its constructor runs Reset, so the built-in weapons
// are there for the first caller.
CMonkSystem& GetMonkSystem() {
  static CMonkSystem system;
  return system;
}

}  // namespace qx::world
