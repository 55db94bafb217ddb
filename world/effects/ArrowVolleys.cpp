/*
 * Turns one attack into one or more arrow effects. FireArrows chooses between a single arrow and a
 * fan, CreateArrow fills an EffectSpawnArgs from the shooter's object and spawns it, and
 * ArrowTypeForWeapon finds the look, with 0 meaning that no arrow is spawned. A fan is made by
 * turning the shooter's own heading for each arrow, so the object is changed during a volley and
 * restored after it. The last skill is one file-wide value that CreateArrow and SetLastSkill both
 * write.
 */
#include "world/effects/ArrowVolleys.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "app/CustomItemTables.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {

namespace {

constexpr int kBowKind = 8;
constexpr int kCrossbowKind = 9;
constexpr int kSparkWeapon = 3371;
constexpr int kMultiShotMaster = 418;

struct BuiltInArrow {
  int index;
  int arrow;
};

constexpr BuiltInArrow kBuiltInArrows[] = {
    {0, 384},  {1, 384},  {3, 384},  {4, 384},  {5, 384},  {27, 384}, {2, 388},  {6, 390},  {8, 385},
    {9, 385},  {10, 389}, {11, 387}, {12, 386}, {13, 392}, {14, 391}, {16, 412}, {17, 413}, {29, 413},
    {18, 439}, {19, 442}, {26, 442}, {20, 453}, {21, 414}, {22, 415}, {23, 416}, {24, 627}, {28, 761},
    {30, 762}, {31, 763}, {36, 764}, {38, 765}, {40, 766}, {56, 767}, {58, 768}, {61, 769}, {64, 770},
    {67, 771}, {70, 772}, {73, 773},
};

// Bow and crossbow column of each custom arrow style; the first row is "no style".
constexpr int kStyleArrows[10][2] = {
    {384, 385}, {384, 385}, {388, 389}, {390, 387}, {413, 386},
    {453, 392}, {414, 391}, {415, 412}, {416, 439}, {627, 442},
};

// Weapons whose multi-shot fans wider.
constexpr int kWideFanIndices[] = {18, 19, 22, 23, 24, 25, 26, 28, 30, 31, 36, 38, 40, 56, 58};

int g_lastSkill = 0;

// Held in a function-local static, so it exists before its first use whatever the start-up order.
// It stays empty until a query is registered, and calling an empty std::function throws, hence the
// test in ShooterHasMaster.
std::function<bool(int)>& MasterSkillQuery() {
  static std::function<bool(int)> query;
  return query;
}

int BuiltInArrowOf(int weaponModel) {
  const int index = weaponModel - assets::MODEL_BOW;
  if (index < 0 || index >= 512) return 0;
  for (const BuiltInArrow& b : kBuiltInArrows)
    if (b.index == index) return b.arrow;
  return 0;
}

// The custom record's style for the item, 0 for "no style".
int CustomArrowStyleRow(int item) {
  for (const client::SITEM_CROSSBOW& r : client::GetCustomItemCrossbow().Records()) {
    int32_t number = 0;
    uint16_t style = 0;
    // The record is raw bytes: a 4-byte number at offset 0 and a 2-byte style at offset 6, copied
    // out because a direct read could be misaligned.
    std::memcpy(&number, r.bytes.data(), sizeof number);
    std::memcpy(&style, r.bytes.data() + 6, sizeof style);
    if (number != item) continue;
    // Styles 0 to 8 become rows 1 to 9 and anything higher falls back to row 0, which keeps the
    // index inside the ten rows. Style 3 gives row 4: arrow 413 for a bow, 386 for a crossbow.
    return style <= 8 ? style + 1 : 0;
  }
  return 0;
}

bool InWideFanSet(int weaponModel) {
  for (int index : kWideFanIndices)
    if (weaponModel == assets::MODEL_BOW + index) return true;
  return false;
}

// The headings of a multi-shot, relative to the shooter's own, in firing order.
int FanHeadings(bool wide, bool master, float out[5]) {
  // Entries of out past the returned count stay unwritten, so the caller must stop at that count.
  if (wide && master) {
    const float h[5] = {0.0f, 8.0f, 16.0f, -8.0f, -16.0f};
    std::memcpy(out, h, sizeof h);
    return 5;
  }
  if (wide || master) {
    const float h[4] = {5.0f, 15.0f, -5.0f, -15.0f};
    std::memcpy(out, h, sizeof h);
    return 4;
  }
  const float h[3] = {0.0f, 15.0f, -15.0f};
  std::memcpy(out, h, sizeof h);
  return 3;
}

// Only the hero has a master tree to ask.
bool ShooterHasMaster(const CHARACTER& shooter, int skill) {
  return &shooter == Hero && MasterSkillQuery() && MasterSkillQuery()(skill);
}

void CountShot() {
  if (assets::CharacterAttr != nullptr) ++assets::CharacterAttr->ShotCounter;
}

void SparksOnTheWeapon(CHARACTER& shooter, OBJECT& o) {
  if (shooter.Weapon[0].Type != kSparkWeapon) return;
  const int bone = shooter.Weapon[0].LinkBone;
  assets::BMD* model = FindLoadedModel(o.Type);
  // The link bone comes from the weapon record, so it is checked against this model before its
  // transform is fetched.
  if (model == nullptr || bone < 0 || bone >= model->NumBones) return;
  const client::Matrix34* m = o.GetBoneTransform(bone);
  if (m == nullptr) return;
  const float local[3] = {0.0f, 10.0f, -130.0f};
  float p[3];
  assets::TransformPosition(*model, *m, local, p, true);
  const float white[3] = {1.0f, 1.0f, 1.0f};
  IEffectSpawner& spawner = GetEffectSpawner();
  for (int i = 0; i < 15; ++i) {
    const float angle[3] = {static_cast<float>(client::Rand() % 360), 0.0f, 0.0f};
    if (client::Rand() % 2 == 1) spawner.SpawnJointPaced(32222, p, p, angle, 3, nullptr, 10.0f);
    spawner.SpawnParticlePaced(32048, p, angle, white, 0, 1.0f);
  }
}

}  // namespace

int ArrowTypeForWeapon(int weaponModel) {
  // The built-in table goes first, so a custom record can't change the arrow of a weapon listed
  // there.
  if (const int builtIn = BuiltInArrowOf(weaponModel)) return builtIn;
  const int item = weaponModel - MODEL_ITEM;
  const int kind = CGMItemMng::GetInstance().GetItemKind(item);
  if (kind != kBowKind && kind != kCrossbowKind) return 0;
  return kStyleArrows[CustomArrowStyleRow(item)][kind == kBowKind ? 0 : 1];
}

void CreateArrow(CHARACTER& shooter, OBJECT& object, OBJECT* target, int skillValue, int mode, int skill) {
  const int weapon = shooter.Weapon[0].Type;
  int subType = 0;
  if (skill == 52 || skill == 416) {
    audio::PlaySoundEffect(85, &object, false);
    subType = 2;
  }
  // Stored before the early returns below, so the skill is remembered even when no arrow comes
  // out.
  g_lastSkill = skill;
  if (skill == 51 || skill == 424) audio::PlaySoundEffect(130, &object, false);
  EffectSpawnArgs a;
  a.position = object.Position;
  a.angle = object.Angle;
  a.light = object.Light;
  a.characterIndex = object.CharacterIndex;
  a.skill = static_cast<uint16_t>(skillValue);
  a.flag = static_cast<uint8_t>(mode);
  // The impact belongs to the target and does not depend on the weapon, so this case leaves before
  // the arrow type is looked up.
  if (skill == 46) {
    a.type = assets::MODEL_ARROW_IMPACT;
    a.owner = target;
    SpawnEffect(a);
    return;
  }
  // Mode 2 replaces the sub-type 2 that skills 52 and 416 set above.
  a.subType = mode == 2 ? 99 : subType;
  a.type = ArrowTypeForWeapon(weapon);
  if (a.type == 0) return;
  a.owner = &object;
  SpawnEffect(a);
}

void FireArrows(CHARACTER& shooter, OBJECT& object, OBJECT* target, int skillValue, int mode, int skill) {
  // These skills shoot once even in mode 1, and they leave before the sparks.
  if (skill == 46 || skill == 51 || skill == 52 || skill == 416 || skill == 424) {
    CreateArrow(shooter, object, target, skillValue, mode, skill);
    CountShot();
    return;
  }
  if (mode == 1) {
    float headings[5];
    const int n = FanHeadings(InWideFanSet(shooter.Weapon[0].Type), ShooterHasMaster(shooter, kMultiShotMaster),
                              headings);
    const float start = object.Angle[2];
    for (int i = 0; i < n; ++i) {
      // CreateArrow copies the angle from the object, so the object itself is turned. From a
      // heading of 90, a wide weapon without the master skill shoots at 95, 105, 85 and 75.
      object.Angle[2] = start + headings[i];
      CreateArrow(shooter, object, target, skillValue, 1, skill);
    }
    // The shooter faces where it did before the fan.
    object.Angle[2] = start;
    // The whole fan counts as one shot.
    CountShot();
  } else {
    CreateArrow(shooter, object, target, skillValue, mode, skill);
  }
  SparksOnTheWeapon(shooter, object);
}

int LastSkill() { return g_lastSkill; }
void SetLastSkill(int skill) { g_lastSkill = skill; }

void SetArrowMasterSkillQuery(std::function<bool(int skill)> query) { MasterSkillQuery() = std::move(query); }

}  // namespace qx::world::effects
