/*
 * Decides which numbered animation action a character shows when it stands, walks, attacks, is hit
 * or dies, and plays the matching sounds. The main choosers take a Look of the character, test
 * riding before weapons, and hand the number to SetObjectAction, which ignores one that is out of
 * range or already playing; AnimateCharacterObject advances the frame. RunCounter ties the walk
 * choice to GetCharacterMoveSpeed, and SwingCount varies successive attacks. A frame of exactly 0
 * tells the attack, hit and death code that the action has just begun and its sound is due.
 */
#include "world/character/CharacterActions.h"
#include "world/character/StanceActions.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelManager.h"
#include "assets/MonsterManager.h"
#include "assets/MonsterSkillTable.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterMotion.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {

namespace {

using client::Rand;

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// What the choosers read of a character, taken once per call.
struct Look {
  int b = 0;
  int w = -1;
  int l = -1;
  bool outside = false;
  bool recent = false;
  int ranged = 0;
  bool alt = false;
  bool wing = false;
  int world = -1;

  // Weapon slot 0 gives w and slot 1 gives l, with -1 for an empty slot; outside means not in a
  // safe zone. This is a snapshot, so a weapon or wing changed after construction does not show in
  // it.
  explicit Look(const CHARACTER& c)
      : b(c.GetBaseClass()),
        w(c.Weapon[0].Type),
        l(c.Weapon[1].Type),
        outside(c.SafeZone == 0),
        recent(c.UsedSkillRecently()),
        ranged(CCharacterManager::GetRangedWeaponTypeOfCharacter(c)),
        alt(CCharacterManager::IsAltAnimationClass(c.Class)),
        wing(c.Wing.Type != -1),
        world(CurrentWorld()) {}

  bool NoWeapons() const { return w == -1 && l == -1; }
  bool RightBlade() const { return In(w, 1304, 2839); }
  bool LeftBlade() const { return In(l, 1304, 2839); }
  // Tests only the number, so callers ask it after RightBlade() and TwoHanded() have held, to
  // split that group in two.
  bool GreatBlade() const { return w == 1325 || w == 1327 || w == 1329 || w == 1335; }
  bool Spear() const { return In(w, 2840, 3351); }
  bool Staff() const { return In(w, 3864, 4375); }
  // 3878 to 3884 also pass Staff(), so a chooser that treats them apart must test this first.
  bool SpecialStaff() const { return In(w, 3878, 3884); }
  bool TwoHanded() const {
    // The comparison with MODEL_ITEM comes first so that an empty hand (-1) is never turned into a
    // negative item index.
    return w >= MODEL_ITEM && CGMItemMng::GetInstance().GetItemAttribute(w - MODEL_ITEM).TwoHand != 0;
  }
};

bool IsTransformSubType(int subType) { return In(subType, 362, 364); }
bool IsFlightFormSubType(int subType) { return subType == 374 || subType == 375; }

// Passing 1 for keep leaves the frame of the abandoned action in PriorAnimationFrame, so
// PlayAnimation still receives it; 0 would clear it.
void SetAction(OBJECT& o, int action) { SetObjectAction(o, action, 1); }

void Sound(int id, const OBJECT& o) { audio::PlaySoundEffect(id, &o, false); }

// Entry a or a + 1 at random, when entry a is set.
void PlayModelSoundPair(const OBJECT& o, int first) {
  const assets::BMD* model = assets::GetModel(o.Type);
  // Only the first entry is tested here. PlayModelSound tests the one drawn, so when first + 1 is
  // unset about half of the calls stay silent.
  if (model == nullptr || model->Sounds[first] < 0) return;
  PlayModelSound(o, first + Rand() % 2);
}

bool IsHero(const CHARACTER& c) { return &c == Hero; }

void ScaleBuffSpeed(const OBJECT& o, float& speed) {
  // Buff 56 wins when both are held: the factors 0.5 and 0.33 never multiply.
  if (o.Buffs.HasBuff(56))
    speed *= 0.5f;
  else if (o.Buffs.HasBuff(86))
    speed *= 0.33f;
}

void SetPlayerSpeed(assets::BMD& model, int action, float speed) {
  if (assets::ModelAction* a = model.GetAction(action)) a->PlaySpeed = speed;
}

// Neither hand 0, both 1, right only 2, left only 3.
int HandsIndex(const CHARACTER& c) {
  // The result is added to a base action, so a ride needs four consecutive actions in this order:
  // base 110 with only the right hand filled gives 112.
  const bool r = c.Weapon[0].Type != -1;
  const bool l = c.Weapon[1].Type != -1;
  if (r && l) return 1;
  if (r) return 2;
  if (l) return 3;
  return 0;
}

bool PlayerModelHasAction(int action) {
  const assets::BMD* model = assets::GetModel(MODEL_PLAYER);
  return model != nullptr && action >= 0 && action < model->NumActions;
}

void SetRideAction(CHARACTER& c, OBJECT& o, int base, int baseClass6) {
  const int action = (c.GetBaseClass() == 6 ? baseClass6 : base) + HandsIndex(c);
  if (PlayerModelHasAction(action)) SetAction(o, action);
}

void PlayerDisappears(CHARACTER& c, int first, int firstCount, int second, int secondCount) {
  // Clears Live and leaves the current action alone. The effects are all spawned at the same spot,
  // for example one 378 and ten 379 for a transformed player.
  OBJECT& o = c.Object;
  o.Live = 0;
  for (int i = 0; i < firstCount; ++i)
    GetEffectSpawner().SpawnEffect(first, o.Position, o.Angle, o.Light, 0, &o);
  for (int i = 0; i < secondCount; ++i)
    GetEffectSpawner().SpawnEffect(second, o.Position, o.Angle, o.Light, 0, &o);
  Sound(124, o);
}

// ---- Attack speed table ----------------------------------------------------

enum SpeedBase { kAttack, kMagic, kAttackHalf, kMagicRaw, kFixed };

// A row covers actions first to last, both included, and their play speed is the base plus add.
// With an attack speed of 100 the kAttack base is 0.4, so action 38 gets 1.0 and actions 39 to 49
// get 0.65.
struct AttackSpeedRow {
  int first;
  int last;
  SpeedBase base;
  float add;
};

// No action number appears in two rows, so the row order has no effect. Keep it that way when
// adding one: SetCharacterAttackSpeed writes the rows in turn and a later overlap would win.
constexpr AttackSpeedRow kAttackSpeedRows[] = {
    {38, 38, kAttack, 0.6f},       {39, 49, kAttack, 0.25f},      {54, 57, kAttack, 0.25f},
    {71, 71, kAttack, 0.25f},      {80, 80, kAttack, 0.25f},      {84, 84, kAttack, 0.25f},
    {90, 90, kAttack, 0.25f},      {93, 93, kAttack, 0.25f},      {96, 96, kAttack, 0.25f},
    {99, 100, kAttack, 0.25f},     {145, 145, kAttack, 0.25f},    {50, 53, kAttack, 0.3f},
    {58, 61, kAttack, 0.3f},       {63, 63, kAttack, 0.3f},       {68, 70, kAttack, 0.3f},
    {98, 98, kAttack, 0.3f},       {101, 101, kAttack, 0.3f},     {130, 135, kAttack, 0.3f},
    {137, 137, kAttack, 0.3f},     {62, 62, kAttack, 0.27f},      {64, 65, kAttack, 0.24f},
    {82, 82, kAttack, 0.2f},       {92, 92, kAttack, 0.2f},       {138, 138, kAttack, 0.2f},
    {136, 136, kAttack, 0.4f},     {150, 150, kMagicRaw, 0.25f},  {183, 183, kMagicRaw, 0.55f},
    {146, 149, kMagic, 0.29f},     {151, 151, kMagic, 0.3f},      {155, 159, kMagic, 0.3f},
    {86, 86, kMagic, 0.3f},        {152, 152, kMagic, 0.4f},      {164, 164, kMagic, 0.4f},
    {85, 85, kMagic, 0.4f},        {95, 95, kMagic, 0.4f},        {153, 153, kMagic, 0.6f},
    {154, 154, kMagic, 0.5f},      {72, 72, kMagic, 0.5f},        {97, 97, kMagic, 0.37f},
    {160, 160, kMagic, 0.25f},     {165, 171, kMagic, 0.25f},     {161, 163, kMagic, 0.15f},
    {184, 184, kMagic, 0.69f},     {185, 185, kMagic, 0.35f},     {247, 249, kAttackHalf, 0.4f},
    {252, 252, kAttackHalf, 0.4f}, {250, 251, kAttackHalf, 0.3f}, {253, 253, kAttackHalf, 0.3f},
    {282, 282, kAttackHalf, 0.25f}, {172, 175, kFixed, 0.25f},    {176, 176, kFixed, 0.3f},
    {73, 73, kFixed, 0.3f},        {83, 83, kFixed, 0.3f},        {87, 87, kFixed, 0.3f},
    {94, 94, kFixed, 0.3f},        {246, 246, kFixed, 0.33f},     {177, 177, kFixed, 0.2f},
    {66, 66, kFixed, 0.38f},       {67, 67, kFixed, 0.34f},       {81, 81, kFixed, 0.28f},
    {139, 139, kFixed, 0.28f},     {255, 256, kFixed, 0.35f},     {254, 254, kFixed, 0.74f},
};

// ---- Idle variation table ------------------------------------------------------

int NextIdleAction(int type, OBJECT& o) {
  // Some types look at the current action so that a variation is not drawn twice running: where
  // the test has a != 1, action 1 is followed by 0.
  const int a = o.CurrentAction;
  switch (type) {
    case 1181: case 1182:
      return Rand() % 16 < 12 ? 0 : 1 + Rand() % 2;
    case 1249: {
      // SubType holds the last draw for this type. After a 0, variation 1 comes up in a quarter of
      // the draws; after a 1 the next result is 0.
      const int next = (Rand() % 16 < 4 && o.SubType == 0) ? 1 : 0;
      o.SubType = next;
      return next;
    }
    case 1250: case 1293:
      return Rand() % 5 == 4 ? 1 : 0;
    case 1259: case 1260: case 1280: case 1294:
      return (Rand() % 5 == 4 && a != 1) ? 1 : 0;
    case 1264:
      return (Rand() % 3 == 2 && a == 0) ? 1 + Rand() % 3 : 0;
    case 1265:
      return (Rand() % 3 == 2 && a != 1) ? 1 : 0;
    case 1266: case 1267: case 1268: case 1269:
      // Two draws in five give 0 and the others spread evenly over 2, 3 and 4. The next group does
      // the same with 1 in place of 0.
      return Rand() % 5 < 2 ? 0 : 2 + Rand() % 3;
    case 1270: case 1271: case 1272: case 1273:
      return Rand() % 5 < 2 ? 1 : 2 + Rand() % 3;
    case 1277:
      return 0;
    case 1278:
      return (Rand() % 3 == 2 && a != 1 && a != 2) ? 1 + Rand() % 2 : 0;
    case 1284: case 1285: case 1287: case 1288:
      return Rand() % 5 == 4 ? 1 + Rand() % 2 : 0;
    case 1286: case 1292:
      return Rand() % 5 >= 3 ? 1 + Rand() % 2 : 0;
    default:
      return Rand() % 2;
  }
}

}  // namespace

// ---- Worlds -----------------------------------------------------------------

int CurrentWorld() { return GetMapManager().WorldActive; }
bool IsBloodCastleWorld(int world) { return GetMapManager().IsBloodCastleWorld(world); }
bool IsChaosCastleWorld(int world) { return GetMapManager().IsChaosCastleWorld(world); }
bool IsCursedTempleWorld(int world) { return GetMapManager().IsCursedTempleWorld(world); }
bool IsWaterWorld(int world) { return world == 7 || world == 67 || IsRuzoruWorld(world); }

void PlayModelSound(const OBJECT& o, int entry) {
  const assets::BMD* model = assets::GetModel(o.Type);
  // Entries run from 0 to 4, and a negative value marks a sound that is not set. The stored value
  // is relative: 3 plays sound 213, or 218 when SubType is 9.
  if (model == nullptr || entry < 0 || entry > 4 || model->Sounds[entry] < 0) return;
  Sound(model->Sounds[entry] + (o.SubType == 9 ? 215 : 210), o);
}

// ---- Basic action steps --------------------------------------------------------

void SetObjectAction(OBJECT& o, int action, int keep) {
  const assets::BMD* model = assets::GetModel(o.Type);
  // Asking for the action that is already current changes nothing, so repeated calls do not
  // restart the animation and its frame runs on.
  if (model == nullptr || action < 0 || action >= model->NumActions || action == o.CurrentAction) return;
  // The old action and frame must be saved before they are overwritten below; PlayAnimation is
  // handed both on the next step.
  o.PriorAction = o.CurrentAction;
  o.PriorAnimationFrame = o.AnimationFrame;
  o.CurrentAction = static_cast<uint16_t>(action);
  o.AnimationFrame = 0.0f;
  if (keep == 0) o.PriorAnimationFrame = 0.0f;
}

bool AnimateCharacterObject(CHARACTER& c, OBJECT& o) {
  assets::BMD* model = FindLoadedModel(o.Type);
  if (model == nullptr) return false;
  const int a = o.CurrentAction;
  float speed = 0.0f;
  // A negative play speed counts as 0, and a missing action leaves the speed at 0 as well.
  if (const assets::ModelAction* action = model->GetAction(a)) speed = std::max(action->PlaySpeed, 0.0f);
  const float frame = o.AnimationFrame;
  if (c.Transformed && (a == 3 || a == 4)) speed *= 1.5f;
  // These factors slow a stretch of an action, not all of it: action 81 runs at full speed up to
  // frame 5.5 and at a tenth after that. For base class 4 the slow stretch lies between frames 1
  // and 3, at an eighth of the speed for party members and half for others.
  if (a == 67 && frame > 6.0f)
    speed *= 0.5f;
  else if ((a == 81 || a == 83 || a == 94) && frame > 5.5f)
    speed /= 10.0f;
  else if (c.GetBaseClass() == 4 && (a == 85 || a == 95 || a == 152) && frame > 1.0f && frame < 3.0f)
    speed *= CharacterNeighbours().IsPartyMember(c) ? 0.125f : 0.5f;
  if (a == 72) speed *= 0.5f;
  if (o.Type == 841 && a == 6 && frame > 6.0f)
    speed *= 4.0f;
  else if (In(o.Type, MODEL_FACE, MODEL_FACE_LAST))
    speed *= 2.0f;
  else if (o.Type == 864 && a == 6)
    speed *= 0.5f;
  // Buffs 61 and 72 freeze the animation: the frame is not advanced. The result is the same false
  // as for an action that ended, so false alone does not tell a caller which of the two happened.
  if (o.Buffs.HasBuff(61) || o.Buffs.HasBuff(72)) return false;
  model->CurrentAction = o.CurrentAction;
  const bool running = assets::PlayAnimation(*model, &o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction, speed);
  // Once PlayAnimation reports that 245 or 246 is no longer running, the character goes back to
  // standing, which also clears RunCounter.
  if (!running && (a == 245 || a == 246)) SetCharacterStandAction(c);
  return running;
}

bool IsSafeZoneWalker(const CHARACTER& c) {
  const int world = CurrentWorld();
  // In the three event worlds the SafeZone flag does not make a walker, so RunCounter is not
  // cleared for it there and buff 32 keeps its speed.
  return c.Object.Type == MODEL_PLAYER && c.Object.Kind == 1 && c.SafeZone != 0 && !IsBloodCastleWorld(world) &&
         !IsChaosCastleWorld(world) && !IsCursedTempleWorld(world);
}

// Not a plain getter: it also sets RunCounter, which SetCharacterWalkAction reads to choose
// between walk and run. Later steps override or scale earlier ones, so their order matters.
// Objects other than players of Kind 1 start from MoveSpeed.
float GetCharacterMoveSpeed(CHARACTER& c) {
  OBJECT& o = c.Object;
  float speed = c.MoveSpeed;
  const bool z = IsSafeZoneWalker(c);
  const bool outside = c.SafeZone == 0;
  // Walking counts as running from 40 on, so this skips the build-up.
  const auto run = [&c] { c.RunCounter = {40.0, 40.0}; };
  if (o.Type == MODEL_PLAYER && o.Kind == 1) {
    if (CharacterNeighbours().CursedTempleCarrierTest(c)) {
      run();
      // Returning here leaves the carrier at 8 whatever world or buffs apply to it below.
      return 8.0f;
    }
    if (z) {
      c.RunCounter = {};
      speed = 12.0f;
    } else if (c.IsRidingHelper37() && outside) {
      const double counter = c.RunCounter.current;
      // The ride gathers pace with the counter: 15 below 10, 16 below 20, then 17, or 19 when the
      // helper has an excellent option.
      speed = counter < 10.0 ? 15.0f : counter < 20.0 ? 16.0f : (c.Helper.ExcellentOption != 0 ? 19.0f : 17.0f);
    } else if (c.IsRidingHelper4() && outside) {
      run();
      speed = 17.0f;
    } else if (!IsFlightFormSubType(o.SubType) && (c.Wing.Type != -1 || c.IsRidingHelper2() || c.IsRidingHelper3())) {
      speed = (c.Wing.Type == 7453 || c.Wing.Type == 7484) ? 16.0f : 15.0f;
      run();
    } else {
      speed = c.RunCounter.current < 40.0 ? 12.0f : 15.0f;
    }
  }
  if (IsChaosCastleWorld(CurrentWorld())) {
    run();
    speed = 15.0f;
  }
  // The slowdown applies to the speed picked so far, including the fixed one of Chaos Castle: 15
  // becomes 7.5 with buff 56.
  if (o.Buffs.HasBuff(56))
    speed *= 0.5f;
  else if (o.Buffs.HasBuff(86))
    speed *= 0.33f;
  // This comes after the slowdowns and assigns instead of multiplying, so buff 32 gives 20 even
  // while buff 56 is held.
  if (!z && o.Buffs.HasBuff(32)) {
    run();
    speed = 20.0f;
  }
  return speed;
}

// ---- Stand ------------------------------------------------------------------------

void SetCharacterStandAction(CHARACTER& c) {
  OBJECT& o = c.Object;
  // Standing clears the counter, so a character that stops has to build up its run again.
  c.RunCounter = {};
  const Look k(c);
  int action = -1;
  if (o.Type != MODEL_PLAYER) {
    // Bit 0x01 of the map cell decides here, not the character's SafeZone flag.
    const bool safeCell = (CharacterGround().CellAttribute(c.PositionX, c.PositionY) & 0x01) != 0;
    action = (o.Type == 809 && safeCell) ? 7 : 0;
  } else {
    const bool mount = k.outside && !k.recent;
    // A wing alone does not mean flight: it counts only outside a safe zone and not for subtypes
    // 374 and 375. MonsterIndex 257 flies regardless.
    bool flying = c.MonsterIndex == 257 || (!IsFlightFormSubType(o.SubType) && k.outside && k.wing);
    // In scene 5 of a water world a character without wings takes the flying pose too, on cells
    // where bit 0x01 is clear.
    if (!flying && CharacterNeighbours().SceneId() == 5 && IsWaterWorld(k.world))
      flying = (CharacterGround().CellAttribute(c.PositionX, c.PositionY) & 0x01) == 0;
    const bool seated = o.Buffs.HasBuff(26);
    // Mounts are tested first, so a rider keeps the riding pose whatever it wears or holds. A
    // recently used skill or a safe zone turns the mount tests off and lets the later ones decide.
    if (mount && o.MountKind == 5) {
      static constexpr int kByHands[] = {122, 123, 124, 125};
      // Base class 6 has its own four actions 152 further on: with both hands filled, 123 becomes
      // 275.
      action = kByHands[HandsIndex(c)] + (k.b == 6 ? 152 : 0);
    } else if (mount && o.MountKind == 6) {
      action = 78;
    } else if (mount && (o.MountKind == 7 || o.MountKind == 11)) {
      action = k.NoWeapons() ? 13 : (k.b == 6 ? 261 : 14);
    } else if (c.DarkSpirit != nullptr && !k.outside && !IsChaosCastleWorld(k.world)) {
      action = 76;
    } else if (flying && !seated) {
      action = 11;
      if (k.ranged == 2) {
        action = 12;
      } else if (k.ranged == 1) {
        const assets::BMD* player = assets::GetModel(MODEL_PLAYER);
        const assets::ModelAction* a285 = player != nullptr ? const_cast<assets::BMD*>(player)->GetAction(285) : nullptr;
        // Action 285 is taken only if the loaded player model has keys for it; otherwise the
        // general flying action 11 stays.
        if (player != nullptr && player->NumActions > 285 && a285 != nullptr && a285->NumKeys > 0) action = 285;
      }
    } else if (seated) {
      // This test makes the hero send its request on entering the seated action and not on each
      // later call.
      if (o.CurrentAction != 238) {
        SetAction(o, 238);
        // Only the hero's own client tells the server it sat down.
        if (IsHero(c)) {
          // Half a sector of 45 degrees is added so that each direction is centred on its angle: 0
          // degrees gives 1, 90 gives 3, and 315 gives 8, which the mask wraps to 0.
          const int direction = static_cast<int>((o.Angle[2] + 22.5f) / 360.0f * 8.0f + 1.0f) & 7;
          CharacterNeighbours().SendRequestAction(130, direction);
        }
      }
      return;
    } else if (k.NoWeapons() || (!k.outside && !IsBloodCastleWorld(k.world))) {
      // In a safe zone weapons are ignored, except in Blood Castle, so an armed character takes
      // the same pose as an unarmed one of its class.
      action = k.b == 2 ? 2 : k.b == 5 ? (IsChaosCastleWorld(k.world) ? 1 : 3) : k.b == 6 ? 283 : 1;
    } else if (k.RightBlade()) {
      action = k.TwoHanded() ? (k.GreatBlade() ? 142 : 5) : 4;
    } else if (k.w == 2841 || k.w == 2842) {
      // 2841 and 2842 lie inside the Spear() range, so they must be tested before it.
      action = 6;
    } else if (k.Spear()) {
      action = k.TwoHanded() ? 7 : 4;
    } else if (k.SpecialStaff()) {
      action = 10;
    } else if (k.Staff()) {
      action = k.TwoHanded() ? 7 : 4;
    } else {
      action = k.ranged == 1 ? 8 : k.ranged == 2 ? 9 : k.b == 2 ? 2 : k.b == 5 ? 3 : k.b == 6 ? 283 : 1;
    }
  }
  SetAction(o, action);

  // One call in 16 goes on to a sound. Mount kind 5 draws once more, so it is heard about once in
  // 48 calls.
  if (Rand() % 16 != 0) return;
  if (o.Type == MODEL_PLAYER && !IsTransformSubType(o.SubType)) {
    if (o.MountKind == 5 && k.outside && !k.recent && Rand() % 3 == 0) Sound(696 + Rand() % 2, o);
  } else {
    PlayModelSoundPair(o, 0);
  }
}

// ---- Walk ------------------------------------------------------------------------------

void SetCharacterWalkAction(CHARACTER& c) {
  OBJECT& o = c.Object;
  const bool z = IsSafeZoneWalker(c);
  const Look k(c);
  if (z) c.RunCounter = {};
  const bool guard = In(c.MonsterIndex, 534, 539);
  if (guard) c.RunCounter = {};

  // The counter stops growing at 40, where the run actions begin and a player on foot goes from
  // speed 12 to 15. Safe zone walkers and MonsterIndex 534 to 539 never build it up here.
  if (!z && !guard && c.RunCounter.current < 40.0) {
    const int table = c.GetClassTableIndex();
    const _PART_t& boots = c.BodyPart[5];
    const _PART_t& gloves = c.BodyPart[4];
    const bool water = IsWaterWorld(k.world);
    // Decides who can work up to a run: base classes 3, 4 and 6 anywhere, others by boots of level
    // 5 or more that differ from the class's own body model, or by world, mount or flight form.
    // Boots do not count in water worlds; in world 67 gloves count on the same terms.
    const bool grows = k.b == 3 || k.b == 4 || k.b == 6 ||
                       (!water && boots.Type != MODEL_BODY_BOOTS + table && boots.Level >= 5) ||
                       (k.world == 67 && gloves.Type != MODEL_BODY_GLOVES + table && gloves.Level >= 5) ||
                       k.world == 7 || IsRuzoruWorld(k.world) || (o.MountKind == 5 && !k.recent) ||
                       IsFlightFormSubType(o.SubType);
    if (grows) {
      c.RunCounter.previous = c.RunCounter.current;
      c.RunCounter.current += client::ScaleByFrameTime(1.0);
    }
  }

  if (o.Type != MODEL_PLAYER) {
    SetAction(o, 2);
    CharacterNeighbours().PlayMonsterSound(c, o);
  } else {
    // Play speeds sit on the player model, not on the character, so they are written anew with
    // this character's class and buffs before an action is chosen.
    if (assets::BMD* player = assets::GetModel(MODEL_PLAYER)) {
      for (int a = 15; a <= 22; ++a) {
        float s = k.b == 6 ? 0.32f : 0.33f;
        ScaleBuffSpeed(o, s);
        SetPlayerSpeed(*player, a, s);
      }
      for (int a : {259, 260}) {
        float s = 0.34f;
        ScaleBuffSpeed(o, s);
        SetPlayerSpeed(*player, a, s);
      }
      for (int a = 25; a <= 37; ++a) {
        float s = k.b == 6 ? 0.28f : 0.34f;
        ScaleBuffSpeed(o, s);
        SetPlayerSpeed(*player, a, s);
      }
      SetPlayerSpeed(*player, 245, 0.049f);
      for (int a : {79, 77}) {
        float s = 0.33f;
        ScaleBuffSpeed(o, s);
        SetPlayerSpeed(*player, a, s);
      }
      SetPlayerSpeed(*player, 23, 0.44f);
      // 32 is also in the 25 to 37 loop, so this line has to follow it to replace that value with
      // 0.76. Like 245 and 23, it is not slowed by buffs.
      SetPlayerSpeed(*player, 32, 0.76f);
    }

    const bool mount = k.outside && !k.recent;
    const bool running = c.RunCounter.current >= 40.0;
    const bool inTown = !k.outside && !IsBloodCastleWorld(k.world);
    int action = -1;
    const auto ridingR2 = [&] {
      if (k.b == 6) return k.NoWeapons() ? 259 : 260;
      return k.NoWeapons() ? 36 : 37;
    };
    if (mount && c.IsRidingHelper37()) {
      // This ride switches to its run at 20, half the usual 40. It is the same point at which
      // GetCharacterMoveSpeed gives it full speed.
      if (c.RunCounter.current >= 20.0)
        SetRideRunAction(c, o);
      else
        SetRideWalkAction(c, o);
    } else if (mount && c.IsRidingHelper4()) {
      action = 79;
    } else if (mount && c.IsRidingHelper2()) {
      action = ridingR2();
    } else if (mount && c.IsRidingHelper3()) {
      // In worlds 8 and 10 and on a sky-like stage the action stays at -1, and the test at the end
      // of this branch then leaves the character in the action it has.
      if (!(k.world == 8 || k.world == 10 || CharacterNeighbours().IsSkyLikeStage())) action = ridingR2();
    } else if (c.DarkSpirit != nullptr && !k.outside) {
      action = 77;
    } else if (!IsFlightFormSubType(o.SubType) && k.outside && k.wing) {
      action = k.ranged == 2 ? 35 : 34;
    } else if (k.outside && IsWaterWorld(k.world)) {
      action = running ? 33 : 24;
    } else if (inTown && running) {
      action = 32;
    } else if (k.NoWeapons() || inTown) {
      // In town, armed characters reach this line only while walking, since running there has
      // already been given action 32.
      if (running)
        action = 25;
      else
        action = k.alt ? ((k.b == 5 && IsChaosCastleWorld(k.world)) ? 15 : 16) : 15;
    } else if (running) {
      // The narrower tests come first, because two blades also satisfy RightBlade() and the
      // special staffs also satisfy Staff().
      if (k.RightBlade() && k.LeftBlade())
        action = k.b == 6 ? 25 : 27;
      else if (k.RightBlade() && k.TwoHanded())
        action = k.GreatBlade() ? 144 : 28;
      else if (k.RightBlade())
        action = 26;
      else if (k.SpecialStaff())
        action = 32;
      else if (k.Staff())
        action = k.TwoHanded() ? 29 : 26;
      else if (k.Spear())
        action = 29;
      else
        action = k.ranged == 1 ? 30 : k.ranged == 2 ? 31 : 25;
    } else {
      // Walking has no action of its own for two blades: the right hand decides, so someone with
      // two one-handed blades walks with 17.
      if (k.RightBlade() && k.TwoHanded())
        action = k.GreatBlade() ? 143 : 18;
      else if (k.RightBlade())
        action = 17;
      else if (k.SpecialStaff())
        action = 23;
      else if (k.Staff())
        action = k.TwoHanded() ? 20 : 17;
      else if (k.w == 2841 || k.w == 3354)
        action = 19;
      else if (k.Spear())
        action = 20;
      else
        action = k.ranged == 1 ? 21 : k.ranged == 2 ? 22 : (k.alt ? 16 : 15);
    }
    if (action >= 0) SetAction(o, action);
  }

  if (o.Type == 804) {
    Sound(124, o);
  } else if (o.MountKind == 6 && k.outside && !k.recent) {
    Sound(451 + Rand() % 3, o);
  } else if (o.MountKind == 5 && k.outside && !k.recent) {
    if (o.IsFlyRideWalkAction())
      Sound(690 + Rand() % 2, o);
    else if (o.IsFlyRideRunAction())
      Sound(690 + Rand() % 3, o);
  } else if (Rand() % (IsHero(c) ? 64 : 16) == 0) {
    // The draw lets one call in 64 through for the hero and one in 16 for others. A transformed
    // player gets a fixed sound, other models their own pair.
    if (IsTransformSubType(o.SubType)) Sound(123, o);
    if (o.Type != MODEL_PLAYER) PlayModelSoundPair(o, 0);
  }
}

// ---- Attacks and skills ---------------------------------------------------------------------

void SetCharacterAttackSpeed(CHARACTER& c) {
  AssertCharacterThread();
  assets::BMD* player = assets::GetModel(MODEL_PLAYER);
  if (player == nullptr) return;
  int a = c.AttackSpeed;
  int m = c.MagicSpeed;
  // For the hero the attribute record replaces the speeds stored on the character.
  if (IsHero(c) && assets::CharacterAttr != nullptr) {
    a = assets::CharacterAttr->attack_speed;
    m = assets::CharacterAttr->magic_speed;
  }
  const float ca = static_cast<float>(a) * 0.004f;
  const float cm = static_cast<float>(m) * 0.0019f;
  const float ta = static_cast<float>(a) * 0.002f;
  const float mr = static_cast<float>(m) * 0.004f;
  // The results go to the player model, so the attack and skill choosers call this method just
  // before they pick a player action.
  for (const AttackSpeedRow& row : kAttackSpeedRows) {
    float base = 0.0f;
    switch (row.base) {
      case kAttack: base = ca; break;
      case kMagic: base = cm; break;
      case kAttackHalf: base = ta; break;
      case kMagicRaw: base = mr; break;
      case kFixed: base = 0.0f; break;
    }
    for (int action = row.first; action <= row.last; ++action) SetPlayerSpeed(*player, action, base + row.add);
  }
}

void SetCharacterAttackAction(CHARACTER& c) {
  OBJECT& o = c.Object;
  const Look k(c);
  // Stays true for the types handled in the switch, so they skip both the map module hook and the
  // general swing below.
  bool byType = true;
  switch (o.Type) {
    case 39:
      GetEffectSpawner().SpawnEffect(377, o.Position, o.Angle, o.Light, 0, &o);
      Sound(16, o);
      break;
    case 40:
      SetAction(o, 1);
      Sound(16, o);
      break;
    case 51:
      GetEffectSpawner().SpawnEffect(32072, o.Position, o.Angle, o.Light, 0, &o);
      Sound(121, o);
      break;
    case 809: {
      const int r = Rand() % 8;
      SetAction(o, r == 0 ? 9 : (r == 1 || r == 2) ? 8 : 3 + Rand() % 2);
      break;
    }
    default:
      byType = false;
  }

  if (o.Type == MODEL_PLAYER) {
    SetCharacterAttackSpeed(c);
    const bool rightSet = k.w != -1;
    const bool leftSet = k.l != -1;
    // 38 is also the result when none of the weapon tests below matches.
    int action = 38;
    // Outside a safe zone a ride overrides the weapon actions. Unlike standing and walking, a
    // recently used skill makes no difference here.
    if (k.outside && c.IsRidingHelper37()) {
      if (k.b == 4) action = 93;
      else if (In(k.w, 2840, 2844)) action = 99;
      else if (k.ranged == 1) action = 101;
      else if (k.ranged == 2) action = 98;
      else if (rightSet) action = leftSet ? 96 : 100;
      else if (leftSet) action = k.b == 6 ? 282 : 100;
      else action = 90;
    } else if (k.outside && (c.IsRidingHelper2() || c.IsRidingHelper3())) {
      if (In(k.w, 2840, 2844)) action = 56;
      else if (In(k.w, 2845, 3351)) action = 57;
      else if (k.ranged == 1) action = 58;
      else if (k.ranged == 2) action = 59;
      else if (!rightSet) action = k.b == 6 ? 257 : 54;
      else if (k.TwoHanded()) action = k.b == 6 ? 258 : 55;
      else action = k.b == 6 ? 257 : 54;
    } else if (k.outside && c.IsRidingHelper4()) {
      action = k.ranged == 1 ? 58 : k.ranged == 2 ? 59 : 84;
    } else if (k.NoWeapons()) {
      action = 38;
    } else if (k.RightBlade()) {
      if (k.TwoHanded())
        action = k.GreatBlade() ? 145 : 43 + c.SwingCount % 3;
      else if (k.LeftBlade()) {
        static constexpr int kDual[] = {39, 41, 40, 42};
        // A right blade alone swings with 39 and 40, a left one alone with 41 and 42. Two blades
        // strike in turn: counts 0 to 3 give 39, 41, 40, 42.
        action = kDual[c.SwingCount & 3];
      } else {
        action = 39 + (c.SwingCount & 1);
      }
    } else if (k.LeftBlade()) {
      action = 41 + Rand() % 2;
    } else if (k.Staff()) {
      action = k.TwoHanded() ? 148 + Rand() % 2 : 39 + Rand() % 2;
    } else if (k.w == 2841 || k.w == 2842) {
      action = 46;
    } else if (k.Spear()) {
      action = 47 + c.SwingCount % 3;
    } else if (k.ranged == 1) {
      action = k.wing ? 52 : 50;
    } else if (k.ranged == 2) {
      action = k.wing ? 53 : 51;
    }
    SetAction(o, action);
  } else if (!byType) {
    if (!CharacterNeighbours().MapModuleAttackHook(c, o)) {
      // SwingCount goes up here and again at the end of the method, so it grows by two per swing.
      // From 0 it reads 0, 2, 4, 6, which gives actions 3, 4, 4, 3: action 3 still comes once in
      // three swings.
      SetAction(o, c.SwingCount % 3 != 0 ? 4 : 3);
      ++c.SwingCount;
    }
  }

  // A swing whose frame has moved past 0 makes no second sound, because SetAction does not restart
  // an action already playing. In world 73 this part is skipped altogether.
  if (k.world != 73 && o.AnimationFrame == 0.0f) {
    if (o.Type == MODEL_PLAYER && !IsTransformSubType(o.SubType)) {
      if (k.ranged == 1) Sound(85, o);
      else if (k.ranged == 2) Sound(86, o);
      else if (k.w == 3365 || k.w == 3366) Sound(118, o);
      else if (k.w == 1314 || k.w == 2840) Sound(62, o);
      else if (!k.NoWeapons()) Sound(60 + Rand() % 2, o);
    } else {
      if (IsTransformSubType(o.SubType)) Sound(60 + Rand() % 2, o);
      PlayModelSoundPair(o, 2);
    }
  }
  ++c.SwingCount;
}

void SetCharacterSkillAction(CHARACTER& c) {
  OBJECT& o = c.Object;
  if (o.Type != MODEL_PLAYER) {
    // Other models show action 3 once in three calls and 4 otherwise. Only this branch advances
    // SwingCount; a player's skill leaves it alone.
    SetAction(o, c.SwingCount % 3 != 0 ? 4 : 3);
    ++c.SwingCount;
    return;
  }
  SetCharacterAttackSpeed(c);
  const bool outside = c.SafeZone == 0;
  // Action 150 follows magic speed more steeply than the other actions chosen here: 0.004 per
  // point (kMagicRaw) against 0.0019 (kMagic).
  int action;
  if (outside && c.IsRidingHelper37())
    action = 97;
  else if (outside && (c.IsRidingHelper2() || c.IsRidingHelper3()))
    action = 155;
  else if (outside && c.IsRidingHelper4())
    action = 86;
  else
    action = CCharacterManager::IsAltAnimationClass(c.Class) ? 150 : 146 + Rand() % 2;
  SetAction(o, action);
}

void SetCharacterRangedSkillAction(CHARACTER& c) {
  OBJECT& o = c.Object;
  const int ranged = CCharacterManager::GetRangedWeaponTypeOfCharacter(c);
  // Without a ranged weapon, or for another model, the action does not change, but the swing is
  // still counted at the end.
  if (o.Type == MODEL_PLAYER && (ranged == 1 || ranged == 2)) {
    SetCharacterAttackSpeed(c);
    const bool riding = c.IsRidingHelper37() || c.IsRidingHelper3() || c.IsRidingHelper2() || c.IsRidingHelper4();
    const bool wing = c.Wing.Type != -1;
    int action;
    if (riding && c.SafeZone == 0 && !c.UsedSkillRecently())
      action = ranged == 1 ? 134 : 135;
    else if (ranged == 1)
      action = wing ? 132 : 130;
    else
      action = wing ? 133 : 131;
    SetAction(o, action);
  }
  ++c.SwingCount;
}

bool SetMonsterSkillAction(CHARACTER& c, OBJECT& o) {
  const int skill = c.MonsterSkill;
  // The stored skill is overwritten on every path, so a second call does not find the same one
  // again.
  c.MonsterSkill = 0xFFFF;
  if (c.MonsterIndex == 364) {
    CharacterNeighbours().Monster364SkillHandler(skill);
    return true;
  }
  static constexpr int kActionByPosition[] = {3, 4, 8, 9, 11};
  if (const assets::MonsterSkillRow* row = assets::GetMonsterSkillRow(c.MonsterIndex)) {
    for (int position = 0; position < 10; ++position) {
      // The position of the first match picks the action: position 2 gives 8. Positions 5 to 9
      // share action 11 and are the one case that returns false.
      if (row->Skills[position] != skill) continue;
      if (position < 5) {
        SetAction(o, kActionByPosition[position]);
        return true;
      }
      SetAction(o, 11);
      return false;
    }
  }
  // Action 3 is the fallback when the monster has no row or its row does not list the skill.
  SetAction(o, 3);
  return true;
}

// ---- Death, hits and blocks ------------------------------------------------------------------

void SetCharacterDieAction(CHARACTER& c) {
  OBJECT& o = c.Object;
  if (IsHero(c) && assets::CharacterAttr != nullptr) assets::CharacterAttr->ActionState = 0;
  const int world = CurrentWorld();
  if (o.Type == MODEL_PLAYER || o.Type == 807) {
    if (o.Type == 807 || IsTransformSubType(o.SubType))
      PlayerDisappears(c, 378, 1, 379, 10);
    else
      SetAction(o, 231);
  } else if (o.Type == 802) {
    PlayerDisappears(c, 394, 8, 395, 8);
  } else if (o.Type == 887 || o.Type == 892) {
    if (world == 39 && CharacterNeighbours().ReravorDirectionState() == 2) {
      FallStep(c, o);
      SetAction(o, 1);
    } else {
      SetAction(o, 6);
    }
  } else if (o.Type == 895 || o.Type == 896) {
    SetAction(o, world == 39 && CharacterNeighbours().ReravorDirectionNext() > 13 ? 1 : 6);
  } else if (o.Type == 968) {
    // A character of this type already in action 7 is not sent back to 6.
    if (o.CurrentAction != 7) SetAction(o, 6);
  } else {
    SetAction(o, 6);
  }

  if (o.AnimationFrame != 0.0f) return;
  CharacterNeighbours().PlayMonsterSound(c, o);
  if (IsChaosCastleWorld(world)) {
    Sound(94 + Rand() % 2, o);
  } else if (o.Type == MODEL_PLAYER && !IsTransformSubType(o.SubType)) {
    const int b = c.GetBaseClass();
    Sound(CCharacterManager::IsAltAnimationClass(c.Class) ? 110 : b == 4 ? 455 : 108, o);
    if (c.IsRidingHelper37()) Sound(695, o);
  } else {
    PlayModelSound(o, 4);
  }
  // The tiny non-zero frame marks the death sounds as played. SetAction ignores an action already
  // playing, so without it a second call before the animation advances would find frame 0 again
  // and repeat them.
  o.AnimationFrame = 0.001f;
}

void SetCharacterDamageAction(CHARACTER& c, int damage) {
  OBJECT& o = c.Object;
  const int a = o.CurrentAction;
  if (!c.DieTimer.Passes(0)) return;
  if (c.IsRidingHelper2() || c.IsRidingHelper3() || c.IsRidingHelper4()) return;
  // These actions are not broken off by a hit. Damage of 0 or less gives no reaction at all: no
  // action, no sound, and Movement stays as it is.
  if (a == 66 || a == 67 || a == 72 || a == 249 || In(a, 253, 256) || damage < 1) return;

  const bool player = o.Type == MODEL_PLAYER;
  if (player) {
    if (c.IsRidingHelper37()) {
      SetCharacterIdleAction(c, o);
      if (Rand() % 3 == 0) Sound(698 + Rand() % 2, o);
    } else {
      SetAction(o, 230);
    }
    // Only the player model has its Movement cleared. For other models a hit changes just the
    // action, and not even that during attack actions 3 and 4.
    c.Movement = 0;
  } else if (a != 3 && a != 4) {
    SetAction(o, 5);
  }

  // A further hit while the hit action is under way stays silent, since SetAction did not restart
  // it.
  if (o.AnimationFrame == 0.0f) {
    CharacterNeighbours().PlayMonsterSound(c, o);
    if (!player || IsTransformSubType(o.SubType)) {
      if (player) Sound(123, o);
      if (o.Type != 791) PlayModelSoundPair(o, 2);
    } else {
      const int b = c.GetBaseClass();
      // Outside the alternative animation classes, base class 4 has a voice of its own: one hit in
      // five uses 105 to 107 and the rest 454, which is left out on helper 37.
      if (CCharacterManager::IsAltAnimationClass(c.Class))
        Sound(105 + Rand() % 2, o);
      else if (b != 4)
        Sound(105 + Rand() % 3, o);
      else if (Rand() % 5 == 0)
        Sound(105 + Rand() % 3, o);
      else if (!c.IsRidingHelper37())
        Sound(454, o);
    }
  }

  if (o.Type == 838) {
    for (int i = -1; i <= 1; ++i) {
      // Each of the three spots, 64 units apart, is used on half of the draws, so a hit gives from
      // none to three particles. The sound below comes in either case.
      if (Rand() % 2 == 0) continue;
      const float p[3] = {o.Position[0] + 64.0f * static_cast<float>(i), o.Position[1],
                          o.Position[2] + 200.0f + static_cast<float>(Rand() % 50)};
      GetEffectSpawner().SpawnParticle(32102, p, o.Angle, o.Light, 0, 1.0f);
    }
    Sound(134, o);
  }
}

// For models other than the player a block looks like a hit: both use action 5.
void SetCharacterBlockAction(CHARACTER& c) { SetAction(c.Object, c.Object.Type == MODEL_PLAYER ? 151 : 5); }

// ---- Ride actions ----------------------------------------------------------------------------

void SetRideRunAction(CHARACTER& c, OBJECT& o) { SetRideAction(c, o, 110, 270); }
void SetRideWalkAction(CHARACTER& c, OBJECT& o) { SetRideAction(c, o, 126, 266); }

// ---- Idle variations ---------------------------------------------------------------------------

void PlayIdleVariation(CHARACTER& c, OBJECT& o) {
  if (o.Type == 350) {
    // Written directly and not through SetAction, so the frame and the prior action stay as they
    // are.
    o.CurrentAction = 1;
    return;
  }
  // A result of 1 means that no variation is chosen here; the animation is only advanced by one
  // step.
  if (CharacterNeighbours().MapModuleIdleHook(c, o) == 1) {
    AnimateCharacterObject(c, o);
    return;
  }
  if (CurrentWorld() == 1 && o.Type == 40) {
    SetAction(c.Object, 0);
    return;
  }
  // The index is tested before the lookup, so a negative one never reaches IsKindTwo.
  const bool monster = In(o.Type, 777, 1176) || (c.MonsterIndex >= 0 && assets::CGMMonsterMng::GetInstance().IsKindTwo(c.MonsterIndex));
  if (monster) {
    const int a = o.CurrentAction;
    // A monster in the death action 6 stays in it. DeathEffectDone lets the burst appear once,
    // however often this is called.
    if (a == 6) {
      if (c.DeathEffectDone == 0) {
        c.DeathEffectDone = 1;
        GetEffectSpawner().SpawnDeathBurst(o);
      }
    } else if (a == 1 || a == 3 || a == 4 || a == 5 || a == 8 || a == 9 || a == 11) {
      SetAction(o, 0);
    } else if (a == 7 && (o.Type == 895 || o.Type == 896 || o.Type == 927)) {
      SetAction(o, 0);
    }
    // Other actions, the walk (2) among them, are left as they are, and monsters never reach the
    // random variations below.
    return;
  }
  if (In(o.Type, MODEL_FACE, MODEL_FACE_LAST)) return;
  // The draw may return the action already playing; SetObjectAction then does nothing and the
  // animation goes on without a restart.
  SetAction(o, NextIdleAction(o.Type, o));
}

}  // namespace qx::world
