// The answers that move characters and show their fights: walking,
// position corrections, the hero's teleports and warps, terrain attribute
// and rain changes, actions, skills on a target, monster skills, area
// skills, chain hits and the end of a skill's buff. Also the animation
// rules several of them share.
#pragma once

#include <cstdint>
#include <span>

#include "answers/AnswerRoutes.h"

namespace qx::world {
class CHARACTER;
class OBJECT;
}  // namespace qx::world

namespace qx::network {

inline constexpr uint8_t kRainHead = 0x0F;
inline constexpr uint8_t kPositionHead = 0x15;
inline constexpr uint8_t kActionHead = 0x18;
inline constexpr uint8_t kSkillOnTargetHead = 0x19;
inline constexpr uint8_t kChainHitHead = 0x1A;
inline constexpr uint8_t kSkillEndHead = 0x1B;
inline constexpr uint8_t kTeleportHead = 0x1C;
inline constexpr uint8_t kAreaSkillHead = 0x1E;
inline constexpr uint8_t kTerrainAttributeHead = 0x46;
inline constexpr uint8_t kMonsterSkillHead = 0x69;
inline constexpr uint8_t kMoveCharacterHead = 0xD4;

// ---- Movement, position, teleport and terrain ----
int ReceiveMoveCharacter(const uint8_t* packet, int size, bool enciphered);
int ReceivePosition(const uint8_t* packet, int size, bool enciphered);
int ReceiveTeleport(const uint8_t* packet, int size, bool enciphered);
// The number of entries the frame's size allows.
int ReceiveTerrainAttribute(const uint8_t* packet, int size, bool enciphered);
int ReceiveRain(const uint8_t* packet, int size, bool enciphered);

// The rain level the weather update moves towards (0..90).
int RainTargetLevel();
void SetRainTargetLevel(int level);

// ---- Actions and skills ----
int ReceiveAction(const uint8_t* packet, int size, bool enciphered);
int ReceiveSkillOnTarget(const uint8_t* packet, int size, bool enciphered);
int ReceiveMonsterSkill(const uint8_t* packet, int size, bool enciphered);
int ReceiveAreaSkill(const uint8_t* packet, int size, bool enciphered);
int ReceiveChainHit(const uint8_t* packet, int size, bool enciphered);
int ReceiveSkillEnd(const uint8_t* packet, int size, bool enciphered);

// ---- Shared animation rules ----

// An action that depends on the caster's mount: base when a marked skill was
// used recently or the caster stands in the safe zone, else by the mount.
struct MountActionSet {
  int base;
  int helper37;
  int helper3;
  int helper2;
  int helper4;
};
inline constexpr MountActionSet kActionSetM80{80, 92, 82, 82, 82};
inline constexpr MountActionSet kActionSetE146{146, 97, 86, 86, 86};
inline constexpr MountActionSet kActionSetM81{81, 94, 83, 83, 83};
inline constexpr MountActionSet kActionSetS156{156, 159, 157, 158, 158};
constexpr MountActionSet WeaponActionSet(int base) { return {base, 97, 68, 69, 86}; }

int ChooseMountAction(const world::CHARACTER& character, const MountActionSet& set);
// Both values of the attack timer to 1.
void StartAttackTimer(world::CHARACTER& character);
// The ranged animations of the bow classes (nothing for other classes or in the safe zone).
void SetRangedSkillAction(world::CHARACTER& character);
void SetRangedSkillAction2(world::CHARACTER& character);
// Action 151 and its effect and sound; the arrival starts at frame 5.
void StartTeleportOut(world::OBJECT& object);
void StartTeleportIn(world::OBJECT& object);
// One effect of a skill at a point, owned by owner and turned as it faces.
void SpawnSkillEffect(int type, const float* at, world::OBJECT& owner, int subType = 0, const float* light = nullptr,
                      float scale = 1.0f);
// The world point at offset (x, y, z) from the object, turned by its facing.
void OffsetByFacing(const world::OBJECT& object, float x, float y, float z, float out[3]);
// The skill-234 effects around the target (or the caster for an area skill).
void SpawnSkill234Effects(world::CHARACTER& caster, const float* at);

// The routing rows of these heads.
std::span<const AnswerRoute> MoveCombatAnswerRoutes();

}  // namespace qx::network
