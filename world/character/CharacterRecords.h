// The three records every visible thing of the world is made of: the world
// object (`OBJECT`), one equipment part slot (`_PART_t`) and one player,
// monster or NPC (`CHARACTER`, which embeds its object). Records live in fixed
// pools, are built in place and are never copied or moved.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/FrameStepRange.h"
#include "app/Matrix34.h"
#include "world/character/Buff.h"

namespace qx::assets {
struct BMD;
struct PartCarrier;
struct StoredPose;
}

namespace qx::world {

class CPhysicsCloth;

// The model record of a type when it was loaded (has bones, actions or its
// loaded flag); null otherwise.
assets::BMD* FindLoadedModel(int type);

// The monotonic clock in nanoseconds (the injectable client clock).
int64_t SteadyClockNow();

// One key of a curve: from..to between the times start..end.
struct Vec3Key {
  float Start = 0.0f;
  float End = 0.0f;
  float From[3] = {};
  float To[3] = {};
};
struct FloatKey {
  float Start = 0.0f;
  float End = 0.0f;
  float From = 0.0f;
  float To = 0.0f;
};
using VectorCurve = std::vector<Vec3Key>;
using FloatCurve = std::vector<FloatKey>;

// The first key with start <= t < end writes its interpolated value; no key, nothing written.
void SampleVectorCurve(float out[3], float t, const VectorCurve& curve);
void SampleFloatCurve(float* out, float t, const FloatCurve& curve);

// ---- Part slot ----------------------------------------------------------

// The plain values of a part slot; zero by default.
struct PartState {
  int16_t Type = 0;
  uint8_t Level = 0;
  uint8_t ExcellentOption = 0;
  uint8_t AncientOption = 0;
  uint8_t LinkBone = 0;
  uint8_t CurrentAction = 0;
  uint16_t PriorAction = 0;
  float AnimationFrame = 0.0f;
  float PriorAnimationFrame = 0.0f;
  float PlaySpeed = 0.0f;
  uint8_t m_byNumCloth = 0;
};

class _PART_t : public PartState {
 public:
  _PART_t();
  virtual ~_PART_t();
  _PART_t(const _PART_t&) = delete;
  _PART_t& operator=(const _PART_t&) = delete;

  // The part's cloth simulations; released by DeleteCloth.
  std::unique_ptr<CPhysicsCloth> m_pCloth[2];
};

// ---- World object ---------------------------------------------------------

// The plain values of an object; Initialize puts them back to these.
struct ObjectState {
  uint8_t Live = 0;
  uint8_t CastShadow = 0;
  uint8_t DrawAsShadow = 0;
  uint8_t LightEnable = 0;
  uint8_t EventFlag = 0;
  uint8_t DrawAfter = 0;
  uint8_t Visible = 0;
  uint8_t StateFlagB = 0;
  uint16_t CurrentAction = 0;
  uint16_t PriorAction = 0;
  uint8_t StatusByte = 0;
  // The hero's dark horse status came: 1 summoned, 2 dismissed; the wisp
  // shows it once and clears it.
  uint8_t PetEventFlag = 0;
  uint8_t FadeState = 0;
  uint8_t Kind = 0;
  uint8_t m_byNumCloth = 0;
  uint8_t ShockTicks = 0;
  uint8_t WeaponLevel = 0;
  uint8_t EffectState = 0;
  uint8_t JointVariant = 0;
  uint16_t EventState = 0;
  int16_t WeaponItemType = 0;
  int32_t Type = 0;
  int32_t SubType = 0;
  int32_t SubType2 = 0;
  int32_t HiddenMesh = 0;
  client::FrameStepRange AuxTimer;
  int32_t BlendMesh = 0;
  uint32_t SpawnFrame = 0;
  uint32_t CreateTime = 0;
  float Scale = 0.0f;
  float BlendMeshLight = 0.0f;
  float BlendMeshTexCoordU = 0.0f;
  float BlendMeshTexCoordV = 0.0f;
  float Timer = 0.0f;
  float OutlineScale = 0.0f;
  float AnimationSpeed = 0.0f;
  float CullRadius = 0.0f;
  float Gravity = 0.0f;
  float PhaseOffset = 0.0f;
  float AnimationFrame = 0.0f;
  float PriorAnimationFrame = 0.0f;
  float AuxScale = 0.0f;
  float Alpha = 0.0f;
  float Light[3] = {};
  float Direction[3] = {};
  float StrikePoint[3] = {};
  float TrailOrigin[3] = {};
  float BoundingBoxMin[3] = {};
  float BoundingBoxMax[3] = {};
  float FlightAngle[3] = {};
  float StartPosition[3] = {};
  float Position[3] = {};
  float Angle[3] = {};
  float HeadTurn[3] = {};
  float HeadTurnTarget[2] = {};
  float BoneAnchor[6][3] = {};
  float WorldBox[12] = {};
  void* Owner = nullptr;
  class OBJECT* NextInBlock = nullptr;
  // Map objects: the previous object of the block list, the block's index,
  // the late-pass flag, the alpha faded towards, the draw distance and the
  // rest pose of swinging and sliding doors.
  class OBJECT* Prev = nullptr;
  uint8_t BlockIndex = 0;
  uint8_t DrawLate = 0;
  // Map objects: the object's visibility is tested on its own (a map class
  // sets it for objects it draws mesh by mesh).
  uint8_t OwnVisibilityTest = 0;
  float AlphaTarget = 0.0f;
  float Distance = 0.0f;
  float SavedPosition[3] = {};
  // Map objects: fade in fixed steps instead of easing; the state a map
  // module keeps on its objects.
  uint8_t FadeLinear = 0;
  int32_t ExtState = 0;
  uint16_t LinkedTargetIndex = 0;
  uint32_t PartStyle = 0;
  int32_t ShotLock = 0;
  int32_t MountKind = 0;
  int64_t LastSkillTime = 0;
  // Drawing: 128 selects the chrome body; the item type whose render groups
  // draw the object instead of its recipe (-1 for none).
  int32_t RenderType = 0;
  int32_t RenderGroupKey = -1;
  // Map objects: a per-object step byte some looks choose their meshes by,
  // the countdown a dying look fades over, and the logic tick the object
  // started at.
  uint8_t Counter = 0;
  double LifeTimer = 0.0;
  uint32_t StartTick = 0;
  // Effects: the life in 25 Hz ticks and in frames, the countdown of logic
  // ticks, the creator's values handed to the type's set-up, the draw passes'
  // view test, a per-type phase, a secondary rotation, the second ground
  // layer's brightness, a fall speed, the hero's skill serial and (on an
  // owner) the number of live skill wheels it holds.
  client::FrameStepRange LifeTime;
  int32_t LifeFrames = 0;
  int32_t TickCount = 0;
  uint8_t Flag = 0;
  uint16_t Skill = 0;
  uint8_t AuxByte = 0;
  int16_t CharacterIndex = -1;
  int16_t LastChoice = -1;
  float PlaySpeed = 0.0f;
  int32_t RenderMode = 0;
  int32_t HitDelay = 0;
  uint8_t Targetable = 0;
  // A landed catapult stone makes sparks while its life is above this.
  uint8_t SparkLife = 0;
  int32_t Phase = 0;
  float AuxVector[3] = {};
  // The point an arrow's trail follows, and a tumbling effect's turn per frame.
  float LastPosition[3] = {};
  float Spin[3] = {};
  float GroundGlow = 0.0f;
  float VerticalSpeed = 0.0f;
  uint16_t SkillSerial = 0;
  int32_t WheelCount = 0;
  // A caster's charge stage (the spirit circles start earlier by it), an
  // effect's kept size value and the point a hunting effect aims at.
  uint8_t SkillStage = 0;
  float Sway = 0.0f;
  float AimPoint[3] = {};
  // Effects that follow keyframe tracks: a role's whole life in ticks, and
  // 1 while a held effect is drawn in its owner's hand.
  uint8_t OnceFlag = 0;
  uint8_t Attached = 0;
  // Set by the object's own logic while a map cloud of it lives; the cloud
  // clears it when it ends, so the object may emit a new one.
  int32_t CloudMarker = 0;
  // Monsters: a shield buff broke and the break is still to be shown (33
  // the buff-4 shield, 34 the buff-2 shield, 0 none).
  uint8_t ShieldBreakMark = 0;
  // Monsters: two counters a look swells its flares with.
  int16_t EffectParamA = 0;
  int16_t EffectParamB = 0;
};

class OBJECT : public ObjectState {
 public:
  OBJECT();
  virtual ~OBJECT();
  OBJECT(const OBJECT&) = delete;
  OBJECT& operator=(const OBJECT&) = delete;

  // Every plain field to 0, MountKind -1, LinkedTargetIndex kept, LastSkillTime now.
  void Initialize();

  // Frees any old buffer and makes one 3 × 4 matrix per bone.
  client::Matrix34* AllocateBoneTransform(int count);
  // The matrix of a bone below the model's bone count and the buffer's; null otherwise.
  client::Matrix34* GetBoneTransform(int bone);
  const client::Matrix34* GetBoneTransform(int bone) const;
  client::Matrix34* GetBoneBuffer() { return BoneTransform.get(); }
  const client::Matrix34* GetBoneBuffer() const { return BoneTransform.get(); }
  int BoneBufferCount() const { return boneCount_; }

  float GetBoundingRadius() const;
  float GetCellX() const { return Position[0] * 0.01f; }
  float GetCellY() const { return Position[1] * 0.01f; }

  // Remembers when a player used a skill that counts for the recent-skill test.
  void MarkSkillUse(int skill);
  // A player whose last marked skill use is less than 2 seconds old.
  bool UsedSkillRecently() const;

  // False only for a player model in an action of the table.
  bool IsPlayerFreeAction() const;
  bool IsPlayerMoveAction() const;
  bool IsPlayerInterruptibleAction() const;
  bool IsFlyRideWalkAction() const;
  bool IsFlyRideRunAction() const;

  std::unique_ptr<client::Matrix34[]> BoneTransform;
  // The bones posed ahead of the drawing (the character pass fills it on its
  // lanes); the drawing's pose takes them when they were made for its request.
  std::unique_ptr<assets::StoredPose> PrecomputedPose;
  // The object's own cloth array; released by DeleteCloth.
  std::unique_ptr<CPhysicsCloth[]> m_pCloth;
  Buff Buffs;
  VectorCurve VectorCurves[2];
  FloatCurve FloatCurves[2];

 private:
  int boneCount_ = 0;
};

// ---- Character --------------------------------------------------------------

class CSPetDarkSpirit;

struct CharacterPath {
  uint16_t Count = 0;
  uint8_t Step = 0;
  uint8_t X[15] = {};
  uint8_t Y[15] = {};
  uint32_t Time = 0;
  uint16_t SubStep = 0;
  uint32_t Flags = 0;
};

struct PetInfoRecord {
  int32_t PetType = 0;
  int32_t Level = 0;
  int32_t Life = 0;
  int64_t Experience = 0;
  uint32_t NextExperience = 0;
};

struct RepeatShotRecord {
  uint8_t Flag = 0;
  int32_t Remaining = 0;
};

// The plain values of a character; Initialize puts them back to these.
struct CharacterState {
  uint8_t DeathEffectDone = 0;
  uint8_t SkillBuffFlag = 0;
  uint32_t FixedFlag = 0;
  uint16_t ActionStep = 0;
  uint8_t SafeZone = 0;
  uint8_t Transformed = 0;
  uint8_t LookFlag = 0;
  uint8_t Class = 0;
  uint8_t Skin = 0;
  uint8_t HelperAncientOption = 0;
  uint8_t GuildStatus = 0;
  uint8_t GuildType = 0;
  uint8_t GuildRelationship = 0;
  uint8_t BattleTeam = 0;
  uint8_t PKLevel = 0;
  uint8_t AttackVariant = 0;
  client::FrameStepRange AttackTimer;
  uint8_t FacingDirection = 0;
  uint8_t CurrentSkillSlot = 0;
  client::FrameStepRange DieTimer;
  client::FrameStepRange RunCounter;
  uint16_t Skill = 0;
  uint8_t SwingCount = 0;
  uint8_t DeathKind = 0;
  uint8_t SpinTicks = 0;
  uint8_t SlideStep = 0;
  uint8_t TargetX = 0;
  uint8_t TargetY = 0;
  uint8_t SkillTargetX = 0;
  uint8_t SkillTargetY = 0;
  float PathStartDelay = 0.0f;
  uint16_t MonsterSkill = 0;
  // The skill answers: bit 15 of the target key, the summon skills' second
  // target, the monk skills' target (pool indexes, -1 none) and the area
  // skill's state byte.
  uint8_t SkillSuccess = 0;
  int16_t SecondTargetIndex = -1;
  int16_t MonkTargetIndex = -1;
  uint8_t AreaSkillState = 0;
  char Name[64] = {};
  // The control code of the server's record: 0x20 and 0x08 mark game masters.
  uint8_t CtlCode = 0;
  // The walking flag, and the hero's arrival action next to it (non-zero
  // while it walks to act on something when it arrives).
  uint8_t Movement = 0;
  uint8_t ArrivalAction = 0;
  int16_t GuildMarkIndex = 0;
  // 0 none, 1 the hero's guild, 2 the guild at war with the hero's.
  uint8_t GuildRelationMark = 0;
  // Set by buffs (5: the costume of buff 28); kept across a re-creation.
  uint8_t CostumeKind = 0;
  // 0x80 when the monster viewport record that made it carried the new-key
  // bit (a life stone so marked is the one the siege aura gathers at).
  uint8_t ViewportFlag = 0;
  // The gens the character belongs to (0 none), its rank and its gens value.
  uint8_t GensFamily = 0;
  uint8_t GensRank = 0;
  int32_t GensValue = 0;
  // Bytes the castle world's answers set: a counter (10 at set-up), a
  // second state byte, and the hero's siege skill count.
  uint8_t SiegeCounter = 10;
  uint8_t SiegeStateByte = 0;
  uint8_t SiegeSkillCount = 0;
  // The siege skill the siege HUD selected, and the skill slot that Shift's
  // switch to it replaced (0xFF: none saved).
  uint8_t SiegeSkill = 0;
  uint8_t SavedSkillSlot = 0xFF;
  // The damage of the last hit the server reported.
  int32_t LastDamage = 0;
  // The hero's last kill: 2 once it delivered the last blow, and the pool
  // index of the character it killed.
  uint8_t KillState = 0;
  int16_t LastKillIndex = 0;
  uint16_t Key = 0;
  int16_t TargetIndex = 0;
  int16_t LookVariant = 0;
  int16_t MonsterIndex = 0;
  int16_t SkillSerial = 0;
  uint32_t ShowsHitBlood = 0;
  int16_t MoveSpeed = 0;
  double HelperEffectTimer[2] = {};
  int32_t PendingActionValue = 0;
  int32_t PositionX = 0;
  int32_t PositionY = 0;
  client::FrameStepRange DeleteCountdown;
  float MarkEffectTime = 0.0f;
  float DecayCounter = 0.0f;
  float DeathFade = 0.0f;
  float SkillTargetPosition[2] = {};
  float PartLight[3] = {};
  CharacterPath Path;
  CSPetDarkSpirit* DarkSpirit = nullptr;
  PetInfoRecord PetInfo[2] = {};
  double WeaponBuffTimer[2] = {};
  int32_t AttackSpeed = 0;
  int32_t MagicSpeed = 0;
  uint8_t BowAttackPending = 0;
  int32_t GsValue = 0;
  // Set by the character draw pass before each draw, for other players only:
  // beyond the simplified-drawing distance, and the hidden set, weapon, wing
  // and glow of the crowd options.
  bool CrowdFarPlayer = false;
  bool CrowdHideSet = false;
  bool CrowdHideWeapon = false;
  bool CrowdHideWing = false;
  bool CrowdHideGlow = false;
  // Bit value 4 on the hero hides it from the character draw pass.
  uint8_t StatusFlags = 0;
  // The key of the player's current seasonal transformation character (-1 none).
  int32_t TransformationKey = -1;
};

class CHARACTER : public CharacterState {
 public:
  CHARACTER();
  virtual ~CHARACTER();
  CHARACTER(const CHARACTER&) = delete;
  CHARACTER& operator=(const CHARACTER&) = delete;

  // Resets a record that holds neither a companion nor repeated shots.
  void Initialize();

  int GetBaseClass() const { return Class & 0x0F; }
  int GetClassStepIndex() const;
  int GetClassTableIndex() const;
  int GetEvolutionStage() const;
  bool IsHighEvolution() const { return (Class & 0x60) != 0; }
  bool IsFirstEvolved() const { return (Class & 0x10) != 0; }
  int GetBodyArmorModel(int n) const;
  int GetKind() const { return Object.Kind; }
  bool IsLive() const { return Object.Live != 0; }
  int GetCurrentAction() const { return Object.CurrentAction; }
  int GetMountKind() const { return Object.MountKind; }
  bool IsVisible() const { return Object.Visible != 0; }
  void SetVisible(int b) { Object.Visible = b != 0 ? 1 : 0; }
  float GetPositionX() const { return Object.Position[0]; }
  float GetPositionY() const { return Object.Position[1]; }
  bool UsedSkillRecently() const { return Object.UsedSkillRecently(); }

  PetInfoRecord& GetPetInfo(int i) { return PetInfo[i & 1]; }
  void ClearPetInfo(int i);

  void StartRepeatShots(int count);
  bool HasRepeatShots() const { return RepeatShots != nullptr; }
  bool ConsumeRepeatShot();

  bool IsRidingHelper2() const;
  bool IsRidingHelper3() const;
  bool IsRidingHelper4() const;
  bool IsRidingHelper37() const;
  bool IsRidingHelper() const;

  uint32_t GetPKColor() const;
  uint32_t GetGuildColor() const;

  // The overhead part objects (OverheadPart, ExtraOverheadPart and their kind);
  // made with the record and held apart from it, so a change to the carrier
  // recompiles only the sources that place or draw the parts.
  assets::PartCarrier& OverheadParts() { return *overheadParts_; }
  const assets::PartCarrier& OverheadParts() const { return *overheadParts_; }

 private:
  // Before the parts and the object, as the carrier stood: it goes last.
  std::unique_ptr<assets::PartCarrier> overheadParts_;

 public:
  _PART_t BodyPart[6];
  _PART_t Weapon[2];
  _PART_t Wing;
  _PART_t Helper;
  _PART_t ExtraPart[2];
  _PART_t ExtraPart12;
  _PART_t ExtraPart11;
  std::unique_ptr<RepeatShotRecord> RepeatShots;
  OBJECT Object;
};

// Name plate guild line colours for the relationship code r.
uint32_t GetGuildPlateBackColor(int r);
uint32_t GetGuildPlateTextColor(int r);

// Debug builds stop when the shared character scratch values are touched off
// the thread that built the pool.
void AssertCharacterThread();

}  // namespace qx::world
