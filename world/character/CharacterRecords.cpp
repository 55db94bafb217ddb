/*
 * Implements the life cycle and the small queries of the object, part and character records, with
 * the curve sampling and colour choices that go with them. A reset assigns a fresh plain-state
 * base over the record, so members outside that base, such as buffers, curves and cloth, change
 * only where a line names them. Constructors run the same Initialize that reuse of a record does.
 * The player action tests and the skill marking compare Type with the player model first, and the
 * skill time they keep is read back through the same injectable clock.
 */
#include "world/character/CharacterRecords.h"

#include <cassert>
#include <cmath>
#include <thread>

#include "app/ClientClock.h"
#include "assets/AttachedParts.h"
#include "assets/BonePose.h"
#include "assets/PartCarrier.h"
#include "assets/ModelManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/PhysicsCloth.h"
#include "world/character/CharacterClasses.h"
#include "world/fx/ParticlePool.h"

namespace qx::world {

namespace {

constexpr int64_t kRecentSkillNs = 2'000'000'000;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The same four kinds the IsRidingHelper tests of CHARACTER accept.
bool IsRidingMountKind(int kind) { return kind == 5 || kind == 6 || kind == 7 || kind == 11; }

// The skill families whose use counts as recent skill use.
bool IsMarkedSkillFamily(int skill) {
  static constexpr int kFamilies[] = {43, 336, 339, 342, 232, 337, 340, 343, 42, 331, 333};
  for (int s : kFamilies)
    if (s == skill) return true;
  return false;
}

}  // namespace

assets::BMD* FindLoadedModel(int type) {
  assets::BMD* model = assets::GetModel(type);
  if (model == nullptr || !(model->Loaded || model->NumBones > 0 || model->NumActions > 0)) return nullptr;
  return model;
}

// The clock's milliseconds keep their fraction: 1.5 ms becomes 1,500,000 ns.
int64_t SteadyClockNow() { return static_cast<int64_t>(client::GetClockSource().NowMs() * 1'000'000.0); }

// A key covers its start but not its end, so where two keys join the later one answers, and a key
// of zero length never matches and never divides by zero. A key from 2 to 6 over times 0 to 10
// gives 3 at 2.5. Outside the keys out keeps its old value, so the caller must fill it beforehand.
void SampleVectorCurve(float out[3], float t, const VectorCurve& curve) {
  for (const Vec3Key& key : curve) {
    if (!(key.Start <= t && t < key.End)) continue;
    const float f = (t - key.Start) / (key.End - key.Start);
    for (int i = 0; i < 3; ++i) out[i] = key.From[i] + (key.To[i] - key.From[i]) * f;
    return;
  }
}

// Follows the same rule as the vector form: where keys overlap, the first in list order wins, and
// at the end of the last key nothing is written.
void SampleFloatCurve(float* out, float t, const FloatCurve& curve) {
  for (const FloatKey& key : curve) {
    if (!(key.Start <= t && t < key.End)) continue;
    *out = key.From + (key.To - key.From) * (t - key.Start) / (key.End - key.Start);
    return;
  }
}

// ---- _PART_t --------------------------------------------------------------

_PART_t::_PART_t() = default;
// Defined here because the header only forward-declares the cloth class, and its unique_ptr needs
// the full type to delete it.
_PART_t::~_PART_t() = default;

// ---- OBJECT ---------------------------------------------------------------

OBJECT::OBJECT() {
  AuxTimer = {};
  LastSkillTime = 0;
  Initialize();
}

OBJECT::~OBJECT() {
  MountKind = -1;
  // The particles this object owned must not read it any more.
  fx::DetachParticleOwner(this);
}

void OBJECT::Initialize() {
  const uint16_t keptTarget = LinkedTargetIndex;
  // Overwrites only the ObjectState part. The curves and PrecomputedPose lie outside it and stay
  // as they were.
  static_cast<ObjectState&>(*this) = ObjectState{};
  LinkedTargetIndex = keptTarget;
  MountKind = -1;
  // A player record therefore passes UsedSkillRecently for the first two seconds after a reset,
  // without having used a skill.
  LastSkillTime = SteadyClockNow();
  Buffs.SetOwner(this);
  // What an earlier use left behind is freed here rather than lost.
  BoneTransform.reset();
  boneCount_ = 0;
  m_pCloth.reset();
}

// The old buffer goes first in every case, so pointers into it end here, and a count of 0 or less
// just frees it.
client::Matrix34* OBJECT::AllocateBoneTransform(int count) {
  BoneTransform.reset();
  boneCount_ = 0;
  if (count <= 0) return nullptr;
  BoneTransform = std::make_unique<client::Matrix34[]>(static_cast<size_t>(count));
  boneCount_ = count;
  return BoneTransform.get();
}

const client::Matrix34* OBJECT::GetBoneTransform(int bone) const {
  const assets::BMD* model = assets::GetModel(Type);
  if (model == nullptr || !BoneTransform) return nullptr;
  // Both limits are needed because Type can change after the buffer was made: with 40 matrices and
  // a model of 60 bones, bone 45 gives null.
  if (bone < 0 || bone >= model->NumBones || bone >= boneCount_) return nullptr;
  return &BoneTransform[static_cast<size_t>(bone)];
}

client::Matrix34* OBJECT::GetBoneTransform(int bone) {
  return const_cast<client::Matrix34*>(static_cast<const OBJECT*>(this)->GetBoneTransform(bone));
}

// Half the diagonal of the bounding box: sides of 30, 40 and 120 have a diagonal of 130 and give
// 65.
float OBJECT::GetBoundingRadius() const {
  float sum = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float d = BoundingBoxMax[i] - BoundingBoxMin[i];
    sum += d * d;
  }
  return std::sqrt(sum) * 0.5f;
}

// Skill 47 counts only on a mount: it marks with MountKind 7 but not with -1. An unmarked skill
// leaves the earlier time standing, so it does not shorten the recent-skill window.
void OBJECT::MarkSkillUse(int skill) {
  if (Type != MODEL_PLAYER) return;
  bool mark = false;
  if (skill == 14 || skill == 42 || InRange(skill, 44, 46) || skill == 49 || skill == 236)
    mark = true;
  else if (skill == 47)
    mark = IsRidingMountKind(MountKind);
  else
    mark = skill != 230 && !InRange(skill, 260, 270) && !InRange(skill, 326, 329) && IsMarkedSkillFamily(skill);
  if (mark) LastSkillTime = SteadyClockNow();
}

bool OBJECT::UsedSkillRecently() const {
  return Type == MODEL_PLAYER && SteadyClockNow() - LastSkillTime < kRecentSkillNs;
}

// The numbers listed are the actions that block; a model other than the player's always passes.
// The ranges of the two fly-ride tests below lie wholly within these, so a player in one of those
// actions is not free.
bool OBJECT::IsPlayerFreeAction() const {
  if (Type != MODEL_PLAYER) return true;
  const int a = CurrentAction;
  return !(InRange(a, 90, 129) || a == 159 || a == 163 || a == 167 || a == 171 || a == 175 || InRange(a, 262, 282));
}

bool OBJECT::IsPlayerMoveAction() const {
  if (Type != MODEL_PLAYER) return true;
  const int a = CurrentAction;
  return !(a == 58 || a == 59 || a == 78 || a == 79 || a == 82 || a == 84 || InRange(a, 86, 89));
}

bool OBJECT::IsPlayerInterruptibleAction() const {
  if (Type != MODEL_PLAYER) return true;
  const int a = CurrentAction;
  return !(a == 13 || a == 14 || a == 36 || a == 37 || InRange(a, 54, 59) || InRange(a, 68, 70) || a == 74 ||
           a == 75 || a == 82 || a == 83 || a == 85 || a == 86 || a == 134 || a == 135 || a == 155 ||
           InRange(a, 257, 261));
}

// Unlike the three tests above, the fly-ride tests do not look at Type, so another model with the
// same action number matches too.
bool OBJECT::IsFlyRideWalkAction() const {
  return InRange(CurrentAction, 126, 129) || InRange(CurrentAction, 266, 269);
}

bool OBJECT::IsFlyRideRunAction() const {
  return InRange(CurrentAction, 110, 121) || InRange(CurrentAction, 270, 273);
}

// ---- CHARACTER ---------------------------------------------------------------

CHARACTER::CHARACTER() : overheadParts_(std::make_unique<assets::PartCarrier>()) { Initialize(); }

CHARACTER::~CHARACTER() = default;

// The state reset sets the DarkSpirit pointer to null without destroying the companion, so it must
// be removed before this runs. Path and GsValue are copied out first and survive.
void CHARACTER::Initialize() {
  Object.Initialize();
  const CharacterPath keptPath = Path;
  const int32_t keptGs = GsValue;
  static_cast<CharacterState&>(*this) = CharacterState{};
  Path = keptPath;
  GsValue = keptGs;
  // Helper, both ExtraPart slots and ExtraPart12 are not in this list and keep their values. The
  // cloth pointers of the listed parts stay too, as they lie outside PartState.
  for (_PART_t* part : {&BodyPart[0], &BodyPart[1], &BodyPart[2], &BodyPart[3], &BodyPart[4], &BodyPart[5],
                        &Weapon[0], &Weapon[1], &Wing, &ExtraPart11}) {
    static_cast<PartState&>(*part) = PartState{};
    part->Type = -1;
  }
  PetInfo[0].PetType = -1;
  PetInfo[1].PetType = -1;
  HelperEffectTimer[0] = 4000.0;
  WeaponBuffTimer[0] = 1600.0;
  RepeatShots.reset();
}

int CHARACTER::GetClassStepIndex() const { return CCharacterManager::GetClassStepIndex(Class); }
int CHARACTER::GetClassTableIndex() const { return CCharacterManager::GetClassTableIndex(Class); }

// Each n covers a row of 15 models, indexed by the base class: with n 2 and base class 3 the
// result is MODEL_BODY_ARMOR + 33.
int CHARACTER::GetBodyArmorModel(int n) const { return MODEL_BODY_ARMOR + 15 * n + GetBaseClass(); }
int CHARACTER::GetEvolutionStage() const { return CCharacterManager::GetEvolutionStage(Class); }

void CHARACTER::ClearPetInfo(int i) {
  // The mask keeps any index inside the two records: 2 clears the first and 3 the second.
  PetInfo[i & 1] = PetInfoRecord{};
  PetInfo[i & 1].PetType = -1;
}

// Replaces a running series instead of adding to it.
void CHARACTER::StartRepeatShots(int count) {
  RepeatShots = std::make_unique<RepeatShotRecord>();
  RepeatShots->Remaining = count;
}

// Started with 2, this returns true twice. The third call returns false and frees the record, so
// HasRepeatShots stays true until then.
bool CHARACTER::ConsumeRepeatShot() {
  if (!RepeatShots) return false;
  if (RepeatShots->Remaining == 0) {
    RepeatShots.reset();
    return false;
  }
  --RepeatShots->Remaining;
  return true;
}

// Either sign is enough: the helper slot's model or the mount kind of the object.
bool CHARACTER::IsRidingHelper2() const { return Helper.Type == 7962 || Object.MountKind == 11; }
bool CHARACTER::IsRidingHelper3() const { return Helper.Type == 7963 || Object.MountKind == 7; }
bool CHARACTER::IsRidingHelper4() const { return Helper.Type == 7964 || Object.MountKind == 6; }
bool CHARACTER::IsRidingHelper37() const { return Helper.Type == 7997 || Object.MountKind == 5; }
bool CHARACTER::IsRidingHelper() const {
  return IsRidingHelper2() || IsRidingHelper3() || IsRidingHelper4() || IsRidingHelper37();
}

uint32_t CHARACTER::GetPKColor() const {
  static constexpr uint32_t kColours[] = {0xFF00FF96, 0xFFEE8C56, 0xFFEEB18C, 0xFF00DCFF, 0xFF0096FF, 0xFF0044FF};
  // Kind 4 takes the first colour whatever its PKLevel; levels from 6 up fall past the table to
  // the fixed colour.
  const int level = Object.Kind == 4 ? 0 : PKLevel;
  return level < 6 ? kColours[level] : 0xFF0000FF;
}

// The hero test comes first, so its own relationship code never matters. Codes 2 and 8 share a
// colour, and codes other than 0, 2 and 8 get the hero's. The two plate functions below split the
// codes the same way.
uint32_t CHARACTER::GetGuildColor() const {
  if (this == Hero) return 0xFF00FFC8;
  if (GuildRelationship == 0) return 0xFFFFFFFF;
  if (GuildRelationship == 2 || GuildRelationship == 8) return 0xFF0000FF;
  return 0xFF00FFC8;
}

uint32_t GetGuildPlateBackColor(int r) {
  if (r == 0) return 0x96321E0A;
  if (r == 2 || r == 8) return 0x96000000;
  return 0x96503214;
}

uint32_t GetGuildPlateTextColor(int r) {
  if (r == 0) return 0xFFFFE6E6;
  if (r == 2 || r == 8) return 0xFF001EFF;
  return 0xFF00FFC8;
}

void AssertCharacterThread() {
#ifndef NDEBUG
  // The first call fixes the owner, so it has to come from the main thread. With NDEBUG defined
  // the function is empty.
  static const std::thread::id owner = std::this_thread::get_id();
  assert(std::this_thread::get_id() == owner && "character records are main-thread only");
#endif
}

}  // namespace qx::world
