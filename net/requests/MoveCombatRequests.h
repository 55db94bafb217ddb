// The requests that move the hero, attack, play actions, use skills and
// teleport, with the guards that keep a request from leaving (the hidden
// name, the skill repeat window, the teleport waits) and the sender state
// they share with the answers and the hero control.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kMoveRequestHead = 0xD4;
inline constexpr uint8_t kAttackRequestHead = 0x11;
inline constexpr uint8_t kActionRequestHead = 0x18;
inline constexpr uint8_t kPositionRequestHead = 0x15;
inline constexpr uint8_t kSkillRequestHead = 0x19;
inline constexpr uint8_t kAreaSkillRequestHead = 0x1E;
inline constexpr uint8_t kSkillHitsRequestHead = 0xDB;
inline constexpr uint8_t kMonkSkillEncipheredHead = 0x4A;
inline constexpr uint8_t kMonkSkillPlainHead = 0x4B;
inline constexpr uint8_t kTeleportRequestHead = 0x1C;
inline constexpr uint8_t kTeleportCharacterHead = 0xB0;
inline constexpr uint8_t kCancelSkillHead = 0x1B;

// A move request carries at most this many points; the hero control's path has up to 15.
inline constexpr int kMaxMovePoints = 14;
inline constexpr int kMaxSkillHitTargets = 5;
// The attack request's action byte.
inline constexpr uint8_t kAttackAction = 120;
// The teleport request waits this long after a warp-done request.
inline constexpr uint32_t kTeleportWaitAfterWarpMs = 3000;
// Two skill requests closer than this (either way) send only the first.
inline constexpr uint32_t kSkillRepeatWindowMs = 200;

// ---- Directions and cells ----

// The direction code 0..7 of a step (dx, dy); -1 when the step is no neighbour.
int DirectionOfStep(int dx, int dy);
// The direction code 0..7 of a facing angle in degrees.
int DirectionOfAngle(float degrees);
// The cell offset byte from (x1, y1) to (x2, y2), each axis clamped to -8..7.
uint8_t EncodeCellOffset(int x1, int y1, int x2, int y2);
// True when the hero's name holds the letters that withhold combat requests.
bool HeroNameWithholdsCombat();

// ---- Skill serial ----

// With a place: the shared counter raised (after 50 comes 1), stored there
// and returned; without one: 0, the counter unchanged.
uint16_t NextSkillSerial(uint8_t* place);

// ---- Requests ----

// The hero's path of pointCount points (the first the hero's cell), its
// facing and the goal cell; nothing is sent for no points.
void SendRequestMove(int heroKey, float facingAngle, int pointCount, const uint8_t* xs, const uint8_t* ys, int goalX,
                     int goalY);
// The hero control sends a one-point move with the hero's own cell first.
void SendRequestAttack(int targetKey, int direction);
void SendRequestAction(int action, int direction);
void SendRequestPosition(int x, int y);
// The hero's standing cell of the Razoz Udezov rule, as the position request.
void SendStandingCell(int x, int y);
// What the send path returned; 0 when the request was withheld.
int SendRequestSkill(int skill, int targetKey);
void SendRequestAreaSkill(int skill, int casterX, int casterY, uint8_t directionByte, uint8_t offsetByte,
                          uint8_t secondDirectionByte, int targetKey, uint8_t* serialPlace);
// At most kMaxSkillHitTargets of the keys are sent; nothing for none.
void SendRequestSkillHits(int skill, int x, int y, int count, const uint16_t* keys, uint8_t perTargetByte);
void SendRequestMonkSkillEnciphered(int skill, int targetKey);
void SendRequestMonkSkillPlain(int skill, int targetKey);
// Ends the hero's own lasting skill: the skill and the hero's key, both high byte first; enciphered.
void SendRequestCancelSkill(int skill, int heroKey);
// The flag place (may be null) receives 1 when the request was sent, else 0.
void SendRequestTeleport(int* sent, int warpNumber, int x, int y);
void SendRequestTeleportCharacter(int* sent, int key, int x, int y);
void SendRequestWarpDone();
void SendRequestRirUrazStatus();

// ---- Sender state ----

// Set while a teleport inside the world waits for its answer.
bool IsTeleportPending();
void SetTeleportPending(bool pending);
// The hero control's warp command; while pending no teleport request leaves.
bool IsWarpCommandPending();
void SetWarpCommandPending(bool pending);
// The skill of the last area-skill request (-1 none).
int LastAreaSkill();
// Forgets the guards' times, the pending flags and the serial (a new session).
void ResetMoveCombatRequestState();

}  // namespace qx::network
