/*
 * Turns marker objects of the map into posed figures. On the first call for a marker,
 * ShowcaseFigure hides its model, takes a free character slot and fills it with a dressed player
 * character or a monster; later calls find that figure again and pose it anew once its current
 * action allows. The marker itself holds the link: Owner points to the figure's object and SubType
 * is the slot number. FigureOf checks both before each use, since the slot may have gone to
 * another character meanwhile.
 */
#include "world/maps/event/NewTownShowcase.h"

#include <cstring>

#include "assets/BMD.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/creatures/FollowerManager.h"
#include "world/maps/event/GMNewTown.h"
#include "world/pets/DarkSpirit.h"

namespace qx::world::GMNewTown {

namespace {


// A row is found by object, the stand's type. A stand in the character range without a row, such
// as 135, still gets a character, but Dress is not run for it. A part of -1 is written through as
// it stands.
struct Outfit {
  int object;
  uint8_t cls;
  int body[5];
  int bodyLevel;
  int weapon1, weapon1Level;
  int weapon2, weapon2Level;
  int wings;
  int pet;
  int follower;  // the model of the figure's mount, 0 for none
};
const Outfit kOutfits[] = {
    {133, 1, {4897, 5409, 5921, 6433, 6945}, 9, 1318, 9, 4385, 9, -1, -1, 0},
    {134, 1, {4889, 5401, 5913, 6425, 6937}, 10, 1320, 10, 1320, 10, 7453, -1, 0},
    {136, 1, {4917, 5429, 5941, 6453, 6965}, 13, 1321, 13, -1, 0, 7453, 7997, assets::MODEL_FENRIR_BLUE},
    {138, 0, {4891, 5403, 5915, 6427, 6939}, 10, 3869, 10, 4390, 10, 7452, -1, 0},
    {139, 0, {4918, 5430, 5942, 6454, 6966}, 13, 3877, 13, -1, 0, 7485, -1, 0},
    {142, 2, {4919, 5431, 5943, 6455, 6967}, 13, -1, 0, 3374, 13, 7486, -1, 0},
    {144, 3, {4920, 5432, 5944, 6456, 6968}, 13, 1327, 13, -1, 0, 7487, -1, 0},
    {146, 4, {4916, 5428, 5940, 6452, 6964}, 13, 2343, 10, -1, 0, 7990, 7964, assets::MODEL_DARK_HORSE},
    {147, 4, {4921, 5433, 5945, 6457, 6969}, 13, 2342, 13, -1, 0, 7488, -1, 0},
};

bool IsCharacterStand(int type) { return type >= 133 && type <= 147; }
bool IsMonsterStand(int type) { return type >= 149 && type <= 155; }

// Types 152 and 154 have no monster: the 0 makes MakeMonster return early, so the stand is hidden
// and stays empty.
int MonsterOf(int type) {
  switch (type) {
    case 149: return 419;
    case 150: return 420;
    case 151: return 421;
    case 153: return 423;
    case 155: return 425;
    default: return 0;
  }
}

// The first slot that is not live; -1 when every slot is.
int FreeSlot() {
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER* c = GetCharacter(i);
    if (c != nullptr && !c->IsLive()) return i;
  }
  return -1;
}

void SetPart(_PART_t& part, int type, int level) {
  part.Type = static_cast<int16_t>(type);
  part.Level = static_cast<uint8_t>(level);
}

void Dress(CHARACTER& c, const Outfit& outfit) {
  c.Class = outfit.cls;
  for (int i = 0; i < 5; ++i) SetPart(c.BodyPart[i + 1], outfit.body[i], outfit.bodyLevel);
  SetPart(c.Weapon[0], outfit.weapon1, outfit.weapon1Level);
  SetPart(c.Weapon[1], outfit.weapon2, outfit.weapon2Level);
  SetPart(c.Wing, outfit.wings, 0);
  SetPart(c.Helper, outfit.pet, 0);
  if (outfit.follower != 0)
    GetGoboidManager()->SpawnForOwner(outfit.follower, c.Object.Position, &c.Object, 0, 0);
  if (outfit.follower == assets::MODEL_DARK_HORSE) RefreshDarkSpirit(c);
}

// A random frame of the action, when the object is in it and it has keys.
void RandomFrame(OBJECT& o, int actionIndex) {
  if (o.CurrentAction != actionIndex) return;
  assets::BMD* model = assets::GetModel(o.Type);
  const assets::ModelAction* action = model != nullptr ? model->GetAction(actionIndex) : nullptr;
  if (action == nullptr || action->NumKeys <= 0) return;
  // Both frames get the same value, so no difference to an older frame is left over. With 8 keys
  // the draw is 0 to 7.
  o.AnimationFrame = static_cast<float>(client::Rand() % action->NumKeys);
  o.PriorAnimationFrame = o.AnimationFrame;
}

void Place(OBJECT& figure, const OBJECT& stand) {
  std::memcpy(figure.Position, stand.Position, sizeof figure.Position);
  std::memcpy(figure.Angle, stand.Angle, sizeof figure.Angle);
}

// slot must come from FreeSlot, which has ruled out a null character. The order matters:
// SetupCharacter comes first, Dress and Place then replace what it set, and UpdatePlayerLook
// follows the finished outfit.
void MakeCharacter(OBJECT& stand, int slot) {
  CHARACTER& c = *GetCharacter(slot);
  SetupCharacter(c, assets::MODEL_PLAYER, 0, 0, 0.0f);
  c.Object.Light[0] = c.Object.Light[1] = c.Object.Light[2] = 0.3f;
  // Slot 5 gives key 0x8005, which FigureOf later recognises by its high bit.
  c.Key = static_cast<uint16_t>(kShowcaseKeyBit | slot);
  for (const Outfit& outfit : kOutfits)
    if (outfit.object == stand.Type) Dress(c, outfit);
  Place(c.Object, stand);
  UpdatePlayerLook(c);
  SetCharacterAttackAction(c);
  RandomFrame(c.Object, c.Object.CurrentAction);
  stand.Owner = &c.Object;
  stand.SubType = slot;
}

void MakeMonster(OBJECT& stand, int slot) {
  const int type = MonsterOf(stand.Type);
  if (type == 0) return;
  CHARACTER* c = CreateMonster(type, 0, 0, kShowcaseKeyBit | slot);
  if (c == nullptr) return;
  Place(c->Object, stand);
  SetObjectAction(c->Object, 3, 1);
  RandomFrame(c->Object, 3);
  stand.Owner = &c->Object;
  stand.SubType = slot;
}

// The figure of a stand, while it still is the one the stand made.
CHARACTER* FigureOf(const OBJECT& stand) {
  // The slot is range-checked before the lookup, and Owner is only compared, not followed, so a
  // stale link yields null. The key bit rejects a server character that has taken the slot since.
  if (stand.Owner == nullptr || stand.SubType < 0 || stand.SubType >= kMaxCharacters) return nullptr;
  CHARACTER* c = GetCharacter(stand.SubType);
  if (c == nullptr || &c->Object != stand.Owner || !c->IsLive() || (c->Key & kShowcaseKeyBit) == 0) return nullptr;
  return c;
}

// A skill shown at the figure's own cell, against no one.
void ShowSkill(CHARACTER& c, int action, int skill) {
  // A negative action keeps the one already running, for a caller that has just chosen it by other
  // means.
  if (action >= 0) SetObjectAction(c.Object, action, 1);
  c.Skill = static_cast<uint16_t>(skill);
  c.AttackTimer = {1.0, 1.0};
  c.TargetX = c.SkillTargetX = static_cast<uint8_t>(c.PositionX);
  c.TargetY = c.SkillTargetY = static_cast<uint8_t>(c.PositionY);
  c.TargetIndex = -1;
  c.AttackVariant = 0;
}

void Pose(const OBJECT& stand, CHARACTER& c) {
  OBJECT& o = c.Object;
  if (IsCharacterStand(stand.Type)) {
    // An action of 15 or more is left to run, and a new one is chosen only below that; for
    // monsters the limit is 2. Types 136 and 146 have no case, so they get no new action here.
    if (o.CurrentAction >= 15) return;
    switch (stand.Type) {
      case 133:
        c.Helper.Type = -1;
        if (client::Rand() % 2 == 0) SetCharacterAttackAction(c);
        else ShowSkill(c, 65, 41);
        break;
      case 134:
        if (client::Rand() % 2 == 0) ShowSkill(c, 65, 41);
        else ShowSkill(c, 71, 43);
        break;
      case 138:
        if (client::Rand() % 2 == 0) {
          SetCharacterAttackAction(c);
        } else {
          SetCharacterSkillAction(c);
          ShowSkill(c, -1, 14);
        }
        break;
      case 139: case 142: case 144: case 147: SetCharacterStandAction(c); break;
      default: break;
    }
    return;
  }
  if (o.CurrentAction >= 2) return;
  switch (stand.Type) {
    case 149: case 150: case 151: SetObjectAction(o, 0, 1); break;
    case 153: SetObjectAction(o, 3 + client::Rand() % 3, 1); break;
    default: SetObjectAction(o, client::Rand() % 2 == 0 ? 3 : 5, 1); break;
  }
}

}  // namespace

bool ShowcaseFigure(OBJECT& stand) {
  if (!IsCharacterStand(stand.Type) && !IsMonsterStand(stand.Type)) return false;
  if (stand.HiddenMesh != -2) {
    // The value -2 both hides the marker and records that it has been handled. It is set before
    // the slot search, so a marker that finds no free slot is not tried again, and one already at
    // -2 on its first call gets no figure.
    stand.HiddenMesh = -2;
    const int slot = FreeSlot();
    if (slot < 0) return true;
    if (IsCharacterStand(stand.Type)) MakeCharacter(stand, slot);
    else MakeMonster(stand, slot);
    return true;
  }
  if (CHARACTER* figure = FigureOf(stand)) Pose(stand, *figure);
  return true;
}

}  // namespace qx::world::GMNewTown
