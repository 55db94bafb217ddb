/*
 * Packs movement, attack, skill and teleport requests into small arrays that SendMoveCombatRequest
 * puts on the wire. One static record carries what must last between calls: the skill repeat
 * timer, the serial counter, the last area skill and the teleport and warp flags. Several combat
 * senders first ask HeroNameWithholdsCombat and stop when it says so. Teleports depend on flags
 * and a time left by earlier calls, so the order of calls matters.
 */
#include "net/requests/MoveCombatRequests.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/ClientClock.h"
#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/ArrowVolleys.h"

namespace qx::network {

namespace {

struct StepCode {
  int dx;
  int dy;
};
// The index is the direction code that goes on the wire, and DirectionOfAngle returns codes of the
// same order. Reordering the entries would change every path sent.
constexpr StepCode kDirectionSteps[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

// The skill manager's repeat exemption.
constexpr int kRepeatExemptSkills[] = {40, 261, 263, 392, 552, 555, 559};
// Serials run from 1 to 50 and then start at 1 again.
constexpr uint16_t kLastSkillSerial = 50;

// The two Sent flags tell whether the tick beside them has been set; zero cannot mark that, since
// it is a valid clock reading.
struct MoveCombatSenderStateRecord {
  bool skillSent = false;
  uint32_t lastSkillTick = 0;
  bool teleportPending = false;
  bool warpCommandPending = false;
  bool warpDoneSent = false;
  uint32_t lastWarpDoneTick = 0;
  int lastAreaSkill = -1;
  uint16_t skillSerial = 0;
};

MoveCombatSenderStateRecord& MoveCombatSenderState() {
  static MoveCombatSenderStateRecord state;
  return state;
}

uint32_t SenderTickNow() { return client::GetClientTickCount(); }

// Ticks between two readings either way round, across the 32-bit wrap.
uint32_t SenderTickDistance(uint32_t a, uint32_t b) {
  // For 5 and 0xFFFFFFFB one difference is 10 and the other is close to 2^32; the smaller one is
  // the real distance.
  const uint32_t forward = a - b;
  const uint32_t backward = b - a;
  return std::min(forward, backward);
}

bool IsRepeatExempt(int skill) {
  return std::find(std::begin(kRepeatExemptSkills), std::end(kRepeatExemptSkills), skill) !=
         std::end(kRepeatExemptSkills);
}

// High byte first: 261 is 0x0105 and becomes 0x01, 0x05. Only the low 16 bits are kept.
void PutRequestBE16(uint8_t* at, int value) {
  at[0] = static_cast<uint8_t>((value >> 8) & 0xFF);
  at[1] = static_cast<uint8_t>(value & 0xFF);
}

// Low byte first, used by the two teleport requests: 261 becomes 0x05, 0x01.
void PutRequestLE16(uint8_t* at, int value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// The request's data in one piece: the filter chains each byte to the one
// before it, so the data goes in front to back.
int SendMoveCombatRequest(uint8_t head, const uint8_t* data, size_t count, SendPath path) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.AddData(data, count);
  return packet.Send(path);
}

}  // namespace

// Gives -1 for no step at all, (0, 0), and for any step longer than one cell.
int DirectionOfStep(int dx, int dy) {
  for (int code = 0; code < 8; ++code) {
    if (kDirectionSteps[code].dx == dx && kDirectionSteps[code].dy == dy) return code;
  }
  return -1;
}

int DirectionOfAngle(float degrees) {
  // Converting NaN or infinity to int is undefined, so such angles get code 0.
  if (!std::isfinite(degrees)) return 0;
  // Whole turns change nothing, so the angle is brought into 0..360 first.
  float a = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
  if (a < 0.0f) a += 360.0f;
  // The 22.5 centres each 45-degree sector on its direction, and the mask wraps the last one
  // round. 90 degrees gives 3.5, so code 3; 350 gives about 9.28, so 9 & 7 = 1, the same code as
  // for 0 degrees.
  return static_cast<int>((a + 22.5f) / 360.0f * 8.0f + 1.0f) & 7;
}

uint8_t EncodeCellOffset(int x1, int y1, int x2, int y2) {
  // Each offset must fit in four bits, so -8..7 is stored as 0..15 and farther targets are clamped
  // to the edge. From (10, 10) to (13, 8) the offsets 3 and -2 become 11 and 6, giving 0xB6.
  const int dx = std::clamp(x2 - x1, -8, 7);
  const int dy = std::clamp(y2 - y1, -8, 7);
  return static_cast<uint8_t>(((dx + 8) << 4) | (dy + 8));
}

// True when the hero's name contains the text anywhere, with case respected. The senders that ask
// do so first, so a withheld request changes no timer, serial or flag.
bool HeroNameWithholdsCombat() {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return false;
  // strnlen stops at the array's end, so a name that fills it without a terminator is still read
  // within bounds.
  const std::string_view name(hero->Name, strnlen(hero->Name, sizeof(hero->Name)));
  return name.find("halvor") != std::string_view::npos;
}

uint16_t NextSkillSerial(uint8_t* place) {
  // Without a place to store it no serial is used up, and the caller gets 0, which is never a real
  // serial.
  if (place == nullptr) return 0;
  MoveCombatSenderStateRecord& s = MoveCombatSenderState();
  s.skillSerial = s.skillSerial >= kLastSkillSerial ? 1 : static_cast<uint16_t>(s.skillSerial + 1);
  *place = static_cast<uint8_t>(s.skillSerial);
  return s.skillSerial;
}

// Sends the first cell, a byte with the final direction and step count, and then one four-bit
// direction code per further point.
void SendRequestMove(int /*heroKey*/, float facingAngle, int pointCount, const uint8_t* xs, const uint8_t* ys,
                     int goalX, int goalY) {
  if (pointCount <= 0 || xs == nullptr || ys == nullptr) return;
  const int n = std::min(pointCount, kMaxMovePoints);
  if (pointCount > n) {
    // A cut path ends at the last point sent. The goal then equals that point, DirectionOfStep
    // finds no step, and the final direction falls back to the last step.
    goalX = xs[n - 1];
    goalY = ys[n - 1];
  }
  uint8_t data[3 + kMaxMovePoints / 2] = {};
  data[0] = xs[0];
  data[1] = ys[0];
  int lastStep = 0;
  for (int i = 1; i < n; ++i) {
    // Points are expected to be neighbours. A step outside the table has code -1, which max turns
    // into 0 so that its bits cannot spill into the other half of the byte.
    const int code = std::max(DirectionOfStep(xs[i] - xs[i - 1], ys[i] - ys[i - 1]), 0);
    // Two steps share a byte, the odd one in the high half: steps 1 and 2 go into data[3], steps 3
    // and 4 into data[4].
    uint8_t& pathByte = data[2 + (i + 1) / 2];
    pathByte = static_cast<uint8_t>((i % 2 == 1) ? (pathByte | code << 4) : (pathByte | code));
    lastStep = code;
  }
  int finalDirection = 0;
  if (n == 1) {
    // A single point has no step to take a direction from, so the hero's facing decides.
    finalDirection = DirectionOfAngle(facingAngle);
  } else {
    const int towardsGoal = DirectionOfStep(goalX - xs[n - 1], goalY - ys[n - 1]);
    finalDirection = towardsGoal >= 0 ? towardsGoal : lastStep;
  }
  // The step count has only the low four bits, so kMaxMovePoints must not exceed 16.
  data[2] = static_cast<uint8_t>(finalDirection << 4 | (n - 1));
  // Four points mean three steps in two bytes, so 3 + 4 / 2 = 5 bytes go out.
  SendMoveCombatRequest(kMoveRequestHead, data, 3 + static_cast<size_t>(n / 2), SendPath::kPlain);
}

void SendRequestAttack(int targetKey, int direction) {
  if (HeroNameWithholdsCombat()) return;
  uint8_t data[4];
  PutRequestBE16(data, targetKey);
  data[2] = kAttackAction;
  data[3] = static_cast<uint8_t>(direction & 7);
  SendMoveCombatRequest(kAttackRequestHead, data, sizeof(data), SendPath::kPlain);
}

void SendRequestAction(int action, int direction) {
  // On the wire the direction comes before the action, the reverse of the parameters.
  const uint8_t data[2] = {static_cast<uint8_t>(direction), static_cast<uint8_t>(action)};
  SendMoveCombatRequest(kActionRequestHead, data, sizeof(data), SendPath::kPlain);
}

void SendRequestPosition(int x, int y) {
  const uint8_t data[2] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
  SendMoveCombatRequest(kPositionRequestHead, data, sizeof(data), SendPath::kPlain);
}

void SendStandingCell(int x, int y) { SendRequestPosition(x, y); }

int SendRequestSkill(int skill, int targetKey) {
  if (HeroNameWithholdsCombat()) return 0;
  MoveCombatSenderStateRecord& s = MoveCombatSenderState();
  const uint32_t now = SenderTickNow();
  // One timer serves all skills, so a different skill inside the window is dropped too. Exempt
  // skills skip the test but still restart the timer below.
  if (!IsRepeatExempt(skill) && s.skillSent && SenderTickDistance(now, s.lastSkillTick) <= kSkillRepeatWindowMs) return 0;
  s.skillSent = true;
  s.lastSkillTick = now;
  uint8_t data[4];
  PutRequestBE16(data, skill);
  PutRequestBE16(data + 2, targetKey);
  return SendMoveCombatRequest(kSkillRequestHead, data, sizeof(data), SendPath::kEncrypted);
}

void SendRequestAreaSkill(int skill, int casterX, int casterY, uint8_t directionByte, uint8_t offsetByte,
                          uint8_t secondDirectionByte, int targetKey, uint8_t* serialPlace) {
  if (HeroNameWithholdsCombat()) return;
  MoveCombatSenderState().lastAreaSkill = skill;
  world::effects::SetLastSkill(skill);
  uint8_t data[10];
  PutRequestBE16(data, skill);
  data[2] = static_cast<uint8_t>(casterX);
  data[3] = static_cast<uint8_t>(casterY);
  data[4] = directionByte;
  data[5] = offsetByte;
  data[6] = secondDirectionByte;
  PutRequestBE16(data + 7, targetKey);
  // The same serial goes into the packet and into the caller's place; with a null place the packet
  // carries 0.
  data[9] = static_cast<uint8_t>(NextSkillSerial(serialPlace));
  SendMoveCombatRequest(kAreaSkillRequestHead, data, sizeof(data), SendPath::kEncrypted);
}

void SendRequestSkillHits(int skill, int x, int y, int count, const uint16_t* keys, uint8_t perTargetByte) {
  if (HeroNameWithholdsCombat()) return;
  const int targets = std::min(count, kMaxSkillHitTargets);
  // Returning here, before a serial is drawn, keeps an empty hit list from using one up.
  if (targets <= 0 || keys == nullptr) return;
  uint8_t data[6 + 3 * kMaxSkillHitTargets];
  PutRequestBE16(data, skill);
  data[2] = static_cast<uint8_t>(x);
  data[3] = static_cast<uint8_t>(y);
  uint8_t serial = 0;
  // Draws from the same counter as the area skills, so the two kinds of request share one
  // sequence.
  NextSkillSerial(&serial);
  data[4] = serial;
  data[5] = static_cast<uint8_t>(targets);
  for (int i = 0; i < targets; ++i) {
    // Entries are three bytes each and start at byte 6; with two targets the second sits at 9 and
    // the data is 12 bytes long.
    uint8_t* entry = data + 6 + 3 * i;
    PutRequestBE16(entry, keys[i]);
    entry[2] = perTargetByte;
  }
  SendMoveCombatRequest(kSkillHitsRequestHead, data, 6 + 3 * static_cast<size_t>(targets), SendPath::kEncrypted);
}

void SendRequestMonkSkillEnciphered(int skill, int targetKey) {
  if (HeroNameWithholdsCombat()) return;
  uint8_t data[5];
  PutRequestBE16(data, skill);
  // This zero byte is part of the enciphered form only; the plain form puts the target right after
  // the skill.
  data[2] = 0;
  PutRequestBE16(data + 3, targetKey);
  SendMoveCombatRequest(kMonkSkillEncipheredHead, data, sizeof(data), SendPath::kEncrypted);
}

void SendRequestCancelSkill(int skill, int heroKey) {
  uint8_t data[4];
  PutRequestBE16(data, skill);
  PutRequestBE16(data + 2, heroKey);
  SendMoveCombatRequest(kCancelSkillHead, data, sizeof(data), SendPath::kEncrypted);
}

void SendRequestMonkSkillPlain(int skill, int targetKey) {
  uint8_t data[4];
  PutRequestBE16(data, skill);
  PutRequestBE16(data + 2, targetKey);
  SendMoveCombatRequest(kMonkSkillPlainHead, data, sizeof(data), SendPath::kPlain);
}

void SendRequestTeleport(int* sent, int warpNumber, int x, int y) {
  MoveCombatSenderStateRecord& s = MoveCombatSenderState();
  // Cleared first, so each early return below reports that nothing was sent.
  if (sent != nullptr) *sent = 0;
  if (s.teleportPending || s.warpCommandPending) return;
  // Unsigned subtraction keeps this wait right across the clock's wrap.
  if (s.warpDoneSent && SenderTickNow() - s.lastWarpDoneTick < kTeleportWaitAfterWarpMs) return;
  // Only warp number 0 marks a teleport as pending. That mark blocks further calls until it is
  // cleared from outside this function.
  if (warpNumber == 0) s.teleportPending = true;
  uint8_t data[5];
  data[0] = kTeleportOwnByte;
  PutRequestLE16(data + 1, warpNumber);
  data[3] = static_cast<uint8_t>(x);
  data[4] = static_cast<uint8_t>(y);
  SendMoveCombatRequest(kTeleportRequestHead, data, sizeof(data), SendPath::kEncrypted);
  if (sent != nullptr) *sent = 1;
}

void SendRequestTeleportCharacter(int* sent, int key, int x, int y) {
  MoveCombatSenderStateRecord& s = MoveCombatSenderState();
  if (sent != nullptr) *sent = 0;
  // A call while a teleport is pending sends nothing and ends the wait; the next call goes out.
  if (s.teleportPending) {
    s.teleportPending = false;
    return;
  }
  s.teleportPending = true;
  uint8_t data[4];
  PutRequestLE16(data, key);
  data[2] = static_cast<uint8_t>(x);
  data[3] = static_cast<uint8_t>(y);
  SendMoveCombatRequest(kTeleportCharacterHead, data, sizeof(data), SendPath::kEncrypted);
  if (sent != nullptr) *sent = 1;
}

void SendRequestWarpDone() {
  const uint8_t data[1] = {kSubWarpDone};
  SendMoveCombatRequest(kCharacterHead, data, sizeof(data), SendPath::kPlain);
  MoveCombatSenderStateRecord& s = MoveCombatSenderState();
  // Warp-done swaps one block for another: the pending warp command ends, and the timed wait in
  // SendRequestTeleport begins.
  s.warpDoneSent = true;
  s.lastWarpDoneTick = SenderTickNow();
  s.warpCommandPending = false;
}

void SendRequestRirUrazStatus() {
  const uint8_t data[1] = {kSubRirUrazStatus};
  SendMoveCombatRequest(kRirUrazHead, data, sizeof(data), SendPath::kPlain);
}

bool IsTeleportPending() { return MoveCombatSenderState().teleportPending; }
void SetTeleportPending(bool pending) { MoveCombatSenderState().teleportPending = pending; }
bool IsWarpCommandPending() { return MoveCombatSenderState().warpCommandPending; }
void SetWarpCommandPending(bool pending) { MoveCombatSenderState().warpCommandPending = pending; }
int LastAreaSkill() { return MoveCombatSenderState().lastAreaSkill; }
// The serial counter starts over as well, so the next serial is 1.
void ResetMoveCombatRequestState() { MoveCombatSenderState() = MoveCombatSenderStateRecord{}; }

}  // namespace qx::network
