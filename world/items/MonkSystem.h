// The Monk class support (base class 6): the table of paired fist weapons
// with their left- and right-hand models, the rules of which hand may hold
// what, the skills the weapons and mounts allow, and the class's own armour
// part models.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace qx::assets {
class BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;
class _PART_t;

struct MonkWeapon {
  int weapon = 0;  // the item model, 1304 + item type
  int left = 0;
  int right = 0;
};

// Where the hand models of a weapon registered from the item table are kept
// and loaded (the custom item registry); by default nowhere.
class IMonkHandModelRegistry {
 public:
  virtual ~IMonkHandModelRegistry() = default;
  // The weapon of item index is drawn with the two hand models.
  virtual void AddHandModels(int /*itemIndex*/, int /*leftModel*/, int /*rightModel*/) {}
};
// Registers the registry (not owned); null restores the default.
void SetMonkHandModelRegistry(IMonkHandModelRegistry* registry);
IMonkHandModelRegistry& GetMonkHandModelRegistry();

// Sends the skill request of a Monk skill on a character key (the link's
// sender, registered by the boot); none registered = nothing is sent.
using MonkSkillRequestSender = void (*)(int skill, int key);
void SetMonkSkillRequestSender(MonkSkillRequestSender sender);

// A straight stretch of the chain dash: where it starts, the target it runs
// to, the unit direction between them and the alpha its after-image draws with.
struct MonkDashPath {
  float start[3] = {};
  float target[3] = {};
  float direction[3] = {};
  float scale = 0.0f;
};

// One hit waiting for the combo's damage numbers.
struct MonkQueuedDamage {
  int damage = 0;
  int type = 0;
  uint8_t flag = 0;
};

class CMonkSystem {
 public:
  // The five built-in weapons, the weapon list and the hand model counter at 400.
  CMonkSystem();
  virtual ~CMonkSystem() = default;

  // The weapon model whose left or right model is the argument; the argument
  // itself when it is no hand model. [FPS] MonkLookup picks the hash (non-zero,
  // the default) or the walk of the table (0); both answer alike.
  int MapId(int model);
  // MapId of the model is a weapon of the table.
  bool IsRegisteredWeaponModel(int model);
  // Adds the weapon of group 0 item index with the next pair of hand models
  // (nothing when it is in the table already) and tells the hand model registry.
  void RegisterWeapon(int itemIndex);
  // The item indices of the table, in table order.
  void RebuildWeaponList();
  bool IsMonkWeaponIndex(int itemIndex) const;
  // With the item in the hero's other hand slot: Monk weapons pair only with
  // Monk weapons; anything goes next to an empty hand.
  bool CanEquipInHand(int handSlot, int itemIndex) const;
  // Skills 262, 264, 265, 558 and 560 need a Monk weapon in a hand.
  bool IsSkillUsableWithWeapons(int skill) const;
  static bool HasBlockingRing(int ringType11, int ringType10, int levelByte11, int levelByte10);
  static bool IsMountedSkillBlocked(int skill, int mountModel);
  static bool IsClassHeldWeaponModel(int classCode, int model);
  // Armour part models of groups 7..11, index 5, 6, 8 or 9 → 9506..9521, and back.
  static int MapArmourPartModel(int model);
  static int UnmapArmourPartModel(int model);
  // Draws one hand of a character holding a registered weapon: its left-hand
  // model for hand slot 1, its right-hand model for slot 0 (the model itself
  // when it is no weapon of the table), as a part object with the hand's part
  // record, the character's light and the alpha.
  void DrawHandWeapon(CHARACTER& character, int weaponModel, int handSlot, float alpha, bool translate, int glowMode);
  // The weapon, hand and armour models of the class, and their textures.
  void LoadModels();
  void LoadModelTextures();

  const std::map<int, MonkWeapon>& Weapons() const { return weapons_; }
  const std::vector<int>& WeaponList() const { return weaponList_; }
  // Back to the built-in state (tests).
  void Reset();

  // ---- Skill state
  void ClearSkillOnce() { skillOnce_ = false; }
  bool SkillOnce() const { return skillOnce_; }
  // Counts one use while fewer than 4 were counted.
  bool TryUseCharge();
  int GetChargeCount() const { return charges_; }
  void ResetCharges() { charges_ = 0; }
  void SetSkillPhases(float start, float end, int state);
  // True only when the state changed (1 inside [start, end), 2 from end on).
  bool AdvanceSkillPhase(float value);
  int SkillPhaseState() const { return phaseState_; }
  void ResetChainTargets();
  // The chain of skill 263: keys of 10000, and keys of characters not in the
  // pool, are no targets.
  void SetChainTargets(const uint16_t (&keys)[5]);
  bool SendNextChainHit(const CHARACTER* caster);
  void AdvanceChainHit() { ++chainHitsSent_; }
  int ChainTargetCount() const { return chainTargetCount_; }
  int ChainHitsSent() const { return chainHitsSent_; }
  const std::vector<int>& ChainIndices() const { return chainIndices_; }
  bool QueueDamageNumber(int damage, int type, uint8_t flag, bool allowFourth);
  const std::vector<MonkQueuedDamage>& QueuedDamage() const { return damageQueue_; }
  // Shows the queued hits as floating numbers from the target's position,
  // each 40 units aside of the one before (alternately -y and +y) and a
  // little lower; then the queue is empty.
  void FlushDamageNumbers(int targetKey, const OBJECT& target);

  // ---- Skill effects
  // The caster's group of effects and sound for the skill, aimed at the
  // character at the caster object's target index (LinkedTargetIndex).
  // Once-only skills make nothing while the once flag is set. False for
  // skills that have no group, and for 263, 264, 269 and 270.
  bool CreateSkillEffect(OBJECT& caster, int skill);
  // The skills whose action the skill answer sets on its own.
  static bool IsTargetedSkill(int skill);
  // The caster's action of a Monk skill (247..254); -1 for other skills.
  static int SkillAction(int skill);
  // Sets that action, keeping the animation frame; false for other skills.
  static bool SetSkillAction(int skill, OBJECT& caster);
  // Draws a part model of the object in the look of the Monk skill actions
  // 250, 251, 255 and 256, inside a model batch; false (nothing drawn) for
  // the other actions.
  bool DrawSkillPose(OBJECT& object, int modelType);
  // The blade trail of a character holding a registered weapon: ten poses of
  // the current action from a step before the frame, while that lies within
  // the first 5.5 frames, each adding the hand bone's two points.
  void DrawWeaponTrail(CHARACTER& character, OBJECT& object, assets::BMD& model);
  // Draws one part of a Monk caster in the chain skill (action 250 with a
  // skill target): the caster dashing to the current chain target, its
  // after-images round the target once hits were sent, then the part as it
  // stands. The dash advances once per frame, whichever part draws first.
  void DrawChainDash(CHARACTER& character, _PART_t& part, bool translate, int glowMode);
  // Moves the object toward the target by time² × 0.05 (never past it) and
  // turns it to face the target; true (and the arrived flag set) when this
  // step stops short of the target but the look-ahead step would reach it.
  bool StepTowardTarget(OBJECT& object, const float target[3], float time, float lookAhead);
  int DashTarget() const { return dashTarget_; }
  size_t AfterImageCount() const { return afterImages_.size(); }
  void ClearDamageQueue() { damageQueue_.clear(); }

 private:
  int MapIdByHash(int model);
  int MapIdByWalk(int model) const;

  std::map<int, MonkWeapon> weapons_;
  std::vector<int> weaponList_;
  int counter_ = 400;
  std::unordered_map<uint32_t, std::vector<std::pair<int, int>>> hash_;
  size_t hashBuiltFor_ = 0;
  bool hashBuilt_ = false;

  bool skillOnce_ = false;
  int charges_ = 0;
  float phaseStart_ = 0.0f;
  float phaseEnd_ = 0.0f;
  int phaseState_ = 0;
  std::vector<uint16_t> chainKeys_;
  std::vector<int> chainIndices_;
  int chainTargetCount_ = 0;
  int chainHitsSent_ = 0;
  int dashTarget_ = 0;
  float dashFrame_ = 0.1f;
  float dashTime_ = 0.0f;
  float dashLookAhead_ = 0.0f;
  bool trailStarted_ = false;
  bool arrived_ = false;
  std::map<int, MonkDashPath> afterImages_;
  // Nothing advances it once an after-image is added: the timed after-image
  // effects wait on values it never reaches.
  float afterImageTimer_ = 0.0f;
  uint32_t dashFrameSerial_ = 0xFFFFFFFFu;
  std::vector<MonkQueuedDamage> damageQueue_;
};

CMonkSystem& GetMonkSystem();
// The 32-bit FNV-1a hash of a model number, least significant byte first.
uint32_t MonkModelHash(int model);

}  // namespace qx::world
