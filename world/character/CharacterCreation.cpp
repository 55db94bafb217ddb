/*
 * Fills character records for a model type and cell, and empties them again when the character
 * goes. CreateCharacter picks a record, releases what its last user left on it and passes it to
 * SetupCharacter, which resets the fields in an order where later steps read earlier ones. The
 * selection-scene and summon functions build on the same setup and then overwrite the parts, name
 * or position they need. Removal by key or by record goes through RemoveCharacterSteps, while
 * ClearCharacters does its own sweep over the pool. Pool slots count as free by Object.Live alone,
 * so whatever ends a character must also release its cloth, bone links and part objects.
 */
#include "world/character/CharacterCreation.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "assets/AttachedParts.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "world/CharacterPool.h"
#include "world/EffectSpawner.h"
#include "world/PhysicsCloth.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/effects/EffectPool.h"

namespace qx::world {

CHARACTER* CreateCharacterTarget = nullptr;
uint8_t g_byCharacterKeyMark[kMarkedMonsterKeys] = {};
int g_iCharacterKeyMarkCount = 0;

namespace {

// One bounding box for the model types first to last, both ends included.
struct BoxRow {
  int first;
  int last;
  float min[3];
  float max[3];
};

// No two rows cover the same type. SetupCharacter scans them all without stopping, so if rows did
// overlap the last match would win. A type found in no row keeps the box from (-60, -60, 0) to
// (50, 50, 150).
constexpr BoxRow kBoxes[] = {
    {779, 779, {-60, -60, 0}, {50, 50, 80}},        {783, 783, {-60, -60, 0}, {50, 50, 80}},
    {786, 786, {-60, -60, 0}, {50, 50, 80}},        {794, 794, {-60, -60, 0}, {50, 50, 80}},
    {796, 797, {-60, -60, 0}, {50, 50, 80}},        {788, 788, {-60, -60, 0}, {70, 70, 250}},
    {808, 808, {-60, -60, 0}, {70, 70, 250}},       {816, 816, {-60, -60, 0}, {70, 70, 250}},
    {819, 819, {-60, -60, 0}, {70, 70, 250}},       {821, 821, {-60, -60, 0}, {70, 70, 250}},
    {814, 814, {-60, -60, 0}, {100, 100, 150}},     {837, 837, {-90, -50, 0}, {90, 50, 200}},
    {838, 838, {-120, -120, 0}, {100, 100, 300}},   {847, 849, {-60, -60, 0}, {40, 40, 120}},
    {1296, 1296, {-60, -60, 0}, {40, 40, 120}},     {927, 927, {-150, -150, 0}, {150, 150, 400}},
    {928, 930, {-100, -100, 0}, {100, 100, 200}},   {934, 934, {-100, -70, 0}, {100, 70, 150}},
    {935, 935, {-100, -100, 50}, {100, 100, 150}},  {936, 936, {-100, -100, 0}, {100, 100, 180}},
    {937, 938, {-80, -80, 0}, {80, 80, 130}},       {939, 940, {-100, -80, 50}, {100, 70, 280}},
    {1266, 1273, {-160, -60, -20}, {10, 80, 50}},
};
constexpr float kDefaultBoxMax[3] = {50, 50, 150};

// -1 leaves the left bone unchanged.
struct LinkBoneRow {
  int type;
  int right;
  int left;
};

constexpr LinkBoneRow kLinkBones[] = {
    {777, 42, 33}, {807, 42, 33}, {778, 19, 14}, {780, 26, 36}, {781, 41, 32}, {782, 41, 32}, {787, 41, 32},
    {785, 29, 38}, {788, 30, 39}, {793, 30, 39}, {806, 30, 39}, {811, 30, 39}, {812, 30, 39}, {830, 30, 39},
    {834, 30, 39}, {795, 26, 35}, {796, 31, 22}, {798, 24, 19}, {799, 25, 16}, {801, 39, 30}, {803, 16, 25},
    {804, 17, 28}, {813, 52, 65}, {817, 20, 33}, {818, 23, -1}, {819, 43, -1}, {821, 55, 70}, {823, 39, 39},
    {824, 27, 38}, {825, 32, 43}, {829, 36, 45}, {832, 27, 18}, {836, 33, 20}, {837, 1, 1},   {847, 33, 42},
    {848, 33, 42}, {849, 33, 42},
};

void SetBox(OBJECT& o, const float* min, const float* max) {
  for (int i = 0; i < 3; ++i) {
    o.BoundingBoxMin[i] = min[i];
    o.BoundingBoxMax[i] = max[i];
  }
}

// Has to run before SetupCharacter on a record that may still be in use: setup overwrites plain
// fields but does not release cloth or bone links, which would then stay attached to the next
// character.
void ReleaseForReuse(CHARACTER& c) {
  // The record becomes another character: the old one's effects let go of it.
  effects::DetachEffectsOfOwner(c.Object);
  RemoveBoneLinks(c);
  DeleteCloth(&c, &c.Object, nullptr);
  DeleteCharacterParts(c);
}

void ReleaseCloth(CPhysicsCloth& cloth) { cloth.Release(); }

// Releases the first count cloths, at most two, and then empties every slot. With count 1, slot 0
// is released and reset while slot 1 only has its pointer dropped.
void ReleasePartCloth(_PART_t& part, int count) {
  for (int i = 0; i < count && i < 2; ++i) {
    if (!part.m_pCloth[i]) continue;
    ReleaseCloth(*part.m_pCloth[i]);
    part.m_pCloth[i].reset();
  }
  for (auto& cloth : part.m_pCloth) cloth.reset();
}

// A null key keeps the one already on the record, which is what a live slot found by key needs.
// GsValue is cleared here because SetupCharacter leaves it alone.
CHARACTER* Finish(CHARACTER& c, int type, int x, int y, float angle, const int* key) {
  SetupCharacter(c, type, x, y, angle);
  c.Object.Buffs.ClearBuffs();
  if (key != nullptr) c.Key = static_cast<uint16_t>(*key);
  c.GsValue = 0;
  return &c;
}

// The shared removal. With a null character only the steps that need just the object run: Live,
// effects, followers and the object's own cloth. The key mark is dropped first, and the counter
// falls only if the flag was really set, so removing a monster twice does not count it twice. The
// mask keeps the index inside the 32768 flags: key 0x8005 uses flag 5.
void RemoveCharacterSteps(CHARACTER* c, OBJECT& o) {
  if (c != nullptr && o.Kind == 2) {
    uint8_t& flag = g_byCharacterKeyMark[c->Key & 0x7FFF];
    if (flag != 0) {
      flag = 0;
      if (g_iCharacterKeyMarkCount > 0) --g_iCharacterKeyMarkCount;
    }
  }
  o.Live = 0;
  effects::DetachEffectsOfOwner(o);
  if (c != nullptr) RemoveBoneLinks(*c);
  CharacterNeighbours().RemoveFollowers(o);
  if (c != nullptr) CharacterNeighbours().RemoveDarkSpirit(*c);
  DeleteCloth(c, &o, nullptr);
  if (c != nullptr) DeleteCharacterParts(*c);
}

}  // namespace

// Looks in a fixed order: the preview target if one is set, then the live slot of this key, then
// the first slot that is not live. Reusing the live slot keeps one key from taking two slots when
// the same character is announced again. A free slot is set up without a release, so it relies on
// removal having already let go of what its last user owned.
CHARACTER* CreateCharacter(int key, int type, int x, int y, float angle) {
  AssertCharacterThread();
  if (CHARACTER* target = CreateCharacterTarget) {
    ReleaseForReuse(*target);
    return Finish(*target, type, x, y, angle, &key);
  }
  const int live = FindCharacterIndex(key);
  if (live != kNoCharacter) {
    CHARACTER& c = *GetCharacter(live);
    ReleaseForReuse(c);
    return Finish(c, type, x, y, angle, nullptr);
  }
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER& c = *GetCharacter(i);
    if (!c.Object.Live) return Finish(c, type, x, y, angle, &key);
  }
  // Callers fill the record they get, so a full pool still answers one; what
  // the spare's last user left on it is released first.
  ClientLogWrite("[Character] pool full: key %d type %d takes the spare record\r\n", key, type);
  CHARACTER& spare = *CGMCharacter::GetInstance().GetSpareCharacter();
  ReleaseForReuse(spare);
  return &spare;
}

// Resets fields but does not release cloth, effects or bone links; callers reusing a busy record
// do that first. Name, Key, Skin and GsValue are not touched here, so a caller has to set those it
// cares about.
void SetupCharacter(CHARACTER& c, int type, int x, int y, float angle) {
  OBJECT& o = c.Object;
  c.PositionX = x;
  c.PositionY = y;
  c.TargetX = static_cast<uint8_t>(x);
  c.TargetY = static_cast<uint8_t>(y);
  c.OverheadParts().Primary.reset();
  CharacterNeighbours().RemoveDarkSpirit(c);
  // Bit 0 of the cell's attribute. It must be read before the ground height further down, which
  // takes the safe-zone state as an input.
  c.SafeZone = static_cast<uint8_t>(CharacterGround().CellAttribute(x, y) & 0x01);
  c.Path.Count = 0;
  c.Path.Step = 0;
  c.Movement = 0;
  c.ArrivalAction = 0;

  o.Live = 1;
  o.Visible = 0;
  o.StateFlagB = 1;
  o.DrawAsShadow = 0;
  o.LightEnable = 1;
  o.CastShadow = 1;
  o.FadeState = 0;

  c.GuildMarkIndex = -1;
  c.DeathEffectDone = 0;
  c.PKLevel = 3;
  c.DieTimer = {};
  c.RunCounter = {};
  o.Type = type;
  o.Scale = 0.9f;
  o.Timer = 0.0f;
  o.Alpha = 1.0f;
  // The per-frame fade moves Alpha toward this: a character shows, and one
  // that enters the view at 0 fades in (left at 0 every character faded out).
  o.AlphaTarget = 1.0f;
  o.AuxScale = 1.0f;
  o.AnimationSpeed = 0.0f;
  o.OutlineScale = 1.2f;
  o.CullRadius = 200.0f;
  o.HiddenMesh = -1;
  o.BlendMesh = -1;
  o.BlendMeshLight = 1.0f;
  o.BlendMeshTexCoordU = 0.0f;
  o.BlendMeshTexCoordV = 0.0f;
  o.SubType = 0;
  o.MountKind = -1;
  o.Kind = 1;

  c.HelperAncientOption = 0;
  c.BattleTeam = 0;
  c.GuildStatus = 255;
  c.GuildType = 0;
  c.GuildRelationship = 0;
  c.FixedFlag = 0;
  c.Transformed = 0;
  c.MonsterIndex = -1;
  c.TargetIndex = -1;
  c.LookVariant = 0;
  c.MoveSpeed = 10;
  c.HelperEffectTimer[0] = 4000.0;
  c.HelperEffectTimer[1] = 0.0;
  c.DeleteCountdown = {-128.0, -128.0};

  // The face models keep the class the record already had; any other type starts at class 0. A
  // caller that wants a class on another model must therefore set it after this call, as
  // CreateSelectCharacter does.
  if (type < MODEL_FACE || type > MODEL_FACE_LAST) c.Class = 0;
  o.CurrentAction = o.PriorAction = type == MODEL_PLAYER ? 1 : 0;
  o.AnimationFrame = o.PriorAnimationFrame = 0.0f;
  o.Buffs.ClearBuffs();

  // Type -1 marks a part as empty. Clearing Helper here also matters for the ground height below,
  // which is then worked out for a character without a helper.
  for (_PART_t* part : {&c.BodyPart[0], &c.BodyPart[1], &c.BodyPart[2], &c.BodyPart[3], &c.BodyPart[4],
                        &c.BodyPart[5], &c.Weapon[0], &c.Weapon[1], &c.Wing, &c.Helper, &c.ExtraPart[0],
                        &c.ExtraPart[1], &c.ExtraPart11, &c.ExtraPart12})
    part->Type = -1;
  for (_PART_t& part : c.BodyPart) {
    part.Level = 0;
    part.ExcellentOption = 0;
    part.AncientOption = 0;
  }
  for (_PART_t& part : c.Weapon) {
    part.Level = 0;
    part.ExcellentOption = 0;
  }

  // Puts the object in the middle of its cell, with 100 world units to a cell: x = 10 gives 1050.
  o.Position[0] = (static_cast<float>(x) + 0.5f) * 100.0f;
  o.Position[1] = (static_cast<float>(y) + 0.5f) * 100.0f;
  o.Position[2] = GetCharacterGroundHeight(CurrentWorld(), c.Helper.Type, c.SafeZone != 0,
                                           CharacterGround().Height(o.Position[0], o.Position[1]));
  o.Angle[0] = 0.0f;
  o.Angle[1] = 0.0f;
  o.Angle[2] = angle;
  o.Light[0] = o.Light[1] = o.Light[2] = 0.0f;
  o.SpawnFrame = CharacterNeighbours().MainSceneFrameCounter();

  static constexpr float kBoxMin[3] = {-60, -60, 0};
  SetBox(o, kBoxMin, kDefaultBoxMax);
  for (const BoxRow& row : kBoxes)
    if (type >= row.first && type <= row.last) SetBox(o, row.min, row.max);

  // The bone buffer is sized from the model, so nothing is allocated while the model is not
  // loaded. Code that reads the buffer has to allow for it being absent, as the focus glow pass
  // does.
  if (const assets::BMD* model = FindLoadedModel(type)) o.AllocateBoneTransform(model->NumBones);

  // The first row for the type ends the function, so the map hook below is asked only about types
  // without a row. Type 777 gets right bone 42 and left bone 33; type 818 gets right bone 23 and
  // keeps its left one.
  for (const LinkBoneRow& row : kLinkBones) {
    if (row.type != type) continue;
    c.Weapon[0].LinkBone = static_cast<uint8_t>(row.right);
    if (row.left >= 0) c.Weapon[1].LinkBone = static_cast<uint8_t>(row.left);
    return;
  }
  // A hook that returns true has chosen the bones itself; otherwise the default pair 33 and 42
  // applies.
  if (!CharacterNeighbours().MapModuleBoneHook(c, type)) {
    c.Weapon[0].LinkBone = 33;
    c.Weapon[1].LinkBone = 42;
  }
}

// Setup runs on cell (0, 0) and only x and y are replaced afterwards, so the height stays that of
// cell (0, 0). Class, skin and parts have to follow setup because it resets the class and empties
// the parts, and the look and stand action come last, once the equipment is in place.
CHARACTER* CreateSelectCharacter(int slot, int characterClass, int skin, float x, float y, float angle) {
  CHARACTER* r = GetCharacter(slot);
  if (r == nullptr) return nullptr;
  SetupCharacter(*r, MODEL_PLAYER, 0, 0, angle);
  OBJECT& o = r->Object;
  o.Light[0] = o.Light[1] = o.Light[2] = 0.3f;
  r->Key = static_cast<uint16_t>(slot);
  o.Position[0] = x;
  o.Position[1] = y;
  r->Class = static_cast<uint8_t>(characterClass);
  r->Skin = static_cast<uint8_t>(skin);
  o.Buffs.ClearBuffs();

  if (CharacterNeighbours().SceneId() == 2 && CharacterNeighbours().ShowcaseSwitch() != 1) {
    static constexpr int kShowcase[5] = {4916, 5428, 5940, 6452, 6964};
    for (int i = 0; i < 5; ++i) {
      // Body part 0 is skipped in both branches and stays empty from setup.
      r->BodyPart[i + 1].Type = static_cast<int16_t>(kShowcase[i]);
      r->BodyPart[i + 1].Level = 7;
    }
    r->Weapon[0].Type = 2342;
    r->Weapon[0].Level = 13;
    r->Weapon[1].Type = 7965;
    r->Wing.Type = 7990;
    r->Helper.Type = 7964;
  } else {
    static constexpr int kDefaults[5] = {MODEL_BODY_HELM, MODEL_BODY_ARMOR, MODEL_BODY_PANTS, MODEL_BODY_GLOVES,
                                         MODEL_BODY_BOOTS};
    // The base class is added to the first model id of each body part, so base class 2 wears
    // MODEL_BODY_HELM + 2 and so on.
    for (int i = 0; i < 5; ++i) r->BodyPart[i + 1].Type = static_cast<int16_t>(kDefaults[i] + r->GetBaseClass());
    r->Weapon[0].Type = -1;
    r->Weapon[1].Type = -1;
    r->Wing.Type = -1;
    r->Helper.Type = -1;
  }
  r->ExtraPart[0].Type = -1;
  r->ExtraPart[1].Type = -1;
  o.Buffs.UnregisterBuff(28);
  DeleteCharacterParts(*r);
  UpdatePlayerLook(*r);
  SetCharacterStandAction(*r);
  return r;
}

// Plain text replacement, not printf: only the first "%d" changes and any other percent sign stays
// as it is. "Golem %d" with 3 gives "Golem 3", and a size of 5 cuts that to "Gole". A null name
// counts as empty, and size 0 writes nothing.
void FormatSummonName(const char* name, int number, char* out, size_t size) {
  if (size == 0) return;
  std::string text = name != nullptr ? name : "";
  const size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  const size_t n = std::min(text.size(), size - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

// Asks the neighbours for a monster first and falls back to a bare MODEL_MONSTER record, which
// CreateCharacter supplies even when the pool is full.
CHARACTER* CreateNamedSummon(int number, int key, int type, int x, int y, bool withJoints) {
  CHARACTER* r = CharacterNeighbours().CreateMonster(type, x, y, key);
  if (r == nullptr) {
    r = CreateCharacter(key, MODEL_MONSTER, x, y, 0.0f);
    r->MonsterIndex = static_cast<int16_t>(type);
    r->Object.Kind = 2;
  }
  // Type 158 gives variant 7, the one that gets SubType 1 below.
  r->LookVariant = static_cast<int16_t>(type - 151);
  const char* name = CharacterNeighbours().MonsterName(type);
  // The template is copied out first because it may be the record's own Name, the same buffer the
  // result is written to. The zeroed array and the one-byte margin keep the copy terminated.
  char base[sizeof r->Name] = {};
  const char* source = name != nullptr ? name : r->Name;
  std::memcpy(base, source, strnlen(source, sizeof base - 1));
  // At most 32 bytes of the numbered name go back into the name field.
  FormatSummonName(base, number, r->Name, 33);
  if (r->LookVariant == 7) r->Object.SubType = 1;
  if (withJoints) {
    OBJECT& o = r->Object;
    const int sizes[4] = {60 + client::Rand() % 10, 50 + client::Rand() % 10, 50 + client::Rand() % 10,
                          60 + client::Rand() % 10};
    for (int s : sizes)
      GetEffectSpawner().SpawnJoint(32135, o.Position, o.Position, o.Angle, 0, &o, static_cast<float>(s));
  }
  return r;
}

void DeleteCharacter(int key) {
  const int index = FindCharacterIndex(key);
  if (index == kNoCharacter) return;
  CHARACTER* c = GetCharacter(index);
  RemoveCharacterSteps(c, c->Object);
}

// A given object takes precedence over the character's own; with both null nothing happens.
void DeleteCharacterRecord(CHARACTER* c, OBJECT* o) {
  if (c != nullptr && o == nullptr) o = &c->Object;
  if (o == nullptr) return;
  RemoveCharacterSteps(c, *o);
}

void ResetCharacterRecord(CHARACTER& c) {
  AssertCharacterThread();
  // Must come before Initialize, because the removal steps still need the key, the kind and the
  // owned cloth and links that the reset wipes.
  RemoveCharacterSteps(&c, c.Object);
  c.Initialize();
  // Initialize keeps these two for a record that goes on being the same
  // character; a record given to another one starts them afresh.
  c.Path = CharacterPath{};
  c.GsValue = 0;
}

// The kept character stays live with its effects, bone links and followers, but it too loses its
// companion, cloth and part objects, since those lines run for every slot.
void ClearCharacters(int keepKey) {
  AssertCharacterThread();
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER& c = *GetCharacter(i);
    if (c.Object.Live && c.Key != keepKey) {
      c.Object.Live = 0;
      effects::DetachEffectsOfOwner(c.Object);
      RemoveBoneLinks(c);
      CharacterNeighbours().RemoveFollowers(c.Object);
    }
    CharacterNeighbours().RemoveDarkSpirit(c);
    DeleteCloth(&c, &c.Object, nullptr);
    DeleteCharacterParts(c);
  }
}

// Each argument may be null and is handled on its own. Pointers are emptied after release, so a
// second call finds nothing to do, and passing a body part that the character loop has just
// released is harmless. Parts are recognised by their first cloth slot: if that is empty, the part
// is skipped.
void DeleteCloth(CHARACTER* c, OBJECT* o, _PART_t* part) {
  if (o != nullptr && o->m_pCloth) {
    for (int i = 0; i < o->m_byNumCloth; ++i) ReleaseCloth(o->m_pCloth[static_cast<size_t>(i)]);
    o->m_pCloth.reset();
    o->m_byNumCloth = 0;
  }
  if (c != nullptr) {
    for (_PART_t& body : c->BodyPart)
      if (body.m_pCloth[0]) ReleasePartCloth(body, body.m_byNumCloth);
  }
  if (part != nullptr && part->m_pCloth[0] && part->m_byNumCloth > 0) ReleasePartCloth(*part, part->m_byNumCloth);
}

void DeleteCharacterParts(CHARACTER& c) { assets::DeleteCharacterParts(c.OverheadParts()); }

}  // namespace qx::world
