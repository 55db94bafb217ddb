// The skill state of CMonkSystem: the once flag, charges, the two-step phase
// timer, the chain of skill 263 and the combo's damage queue.
#include "audio/AudioService.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/MonkSystem.h"

namespace qx::world {

namespace {

constexpr int kMaxCharges = 4;
constexpr uint16_t kNoChainTarget = 10000;
constexpr int kChainLength = 5;
constexpr int kChainSkill = 263;
constexpr int kChainSound = 945;
constexpr size_t kDamageQueue = 4;

MonkSkillRequestSender g_skillRequest = nullptr;

void SendSkill(int skill, int key) {
  if (g_skillRequest != nullptr) g_skillRequest(skill, key);
}

}  // namespace

void SetMonkSkillRequestSender(MonkSkillRequestSender sender) { g_skillRequest = sender; }

bool CMonkSystem::TryUseCharge() {
  if (charges_ >= kMaxCharges) return false;
  ++charges_;
  return true;
}

// An end that is not after the start becomes 9999, so with (0, 0) the second phase begins only at
// 9999. The state given is the one the first call of AdvanceSkillPhase compares with.
void CMonkSystem::SetSkillPhases(float start, float end, int state) {
  phaseStart_ = start;
  phaseEnd_ = start < end ? end : 9999.0f;
  phaseState_ = state;
}

// With start 2, end 5 and state 0, the values 1, 2, 3, 5 and 6 give false, true, false, true and
// false. A value before the start leaves the state as it was.
bool CMonkSystem::AdvanceSkillPhase(float value) {
  if (value < phaseStart_) return false;
  const int state = value < phaseEnd_ ? 1 : 2;
  if (state == phaseState_) return false;
  phaseState_ = state;
  return true;
}

void CMonkSystem::ResetChainTargets() {
  chainHitsSent_ = 0;
  chainTargetCount_ = 0;
  dashTarget_ = 0;
  dashTime_ = dashLookAhead_ = 0.0f;
  trailStarted_ = arrived_ = false;
  dashFrame_ = 0.1f;
  chainKeys_.clear();
  chainIndices_.clear();
}

// Entries are appended, so a new chain needs ResetChainTargets first. All five keys are kept for
// sending, but only characters found in the pool enter the index list that the dash follows.
void CMonkSystem::SetChainTargets(const uint16_t (&keys)[5]) {
  for (const uint16_t key : keys) {
    chainKeys_.push_back(key);
    if (key == kNoChainTarget) continue;
    const int index = FindCharacterIndex(key);
    // A key the pool does not hold is no target either (the pool has no slot 400).
    if (index < 0 || index >= kMaxCharacters) continue;
    chainIndices_.push_back(index);
    ++chainTargetCount_;
    dashTime_ = dashLookAhead_ = 0.0f;
    trailStarted_ = arrived_ = false;
  }
  // Without a single target the request still goes out, on the hero's own key.
  if (chainTargetCount_ > 0)
    audio::PlaySoundEffect(kChainSound);
  else if (Hero != nullptr)
    SendSkill(kChainSkill, Hero->Key);
}

// A 10000 at the next place ends the sending without a reset. After five hits the following call
// clears the chain and sends nothing.
bool CMonkSystem::SendNextChainHit(const CHARACTER* caster) {
  if (caster == nullptr) return false;
  if (chainHitsSent_ < kChainLength) {
    const size_t next = static_cast<size_t>(chainHitsSent_);
    if (chainKeys_.empty() || next >= chainKeys_.size() || chainKeys_[next] == kNoChainTarget) return false;
    SendSkill(kChainSkill, chainKeys_[next]);
    ++chainHitsSent_;
    return true;
  }
  ResetChainTargets();
  return false;
}

bool CMonkSystem::QueueDamageNumber(int damage, int type, uint8_t flag, bool allowFourth) {
  // The fourth place is kept for hits with allowFourth; others are refused once three are waiting.
  if (damageQueue_.size() >= kDamageQueue || (damageQueue_.size() == kDamageQueue - 1 && !allowFourth)) return false;
  damageQueue_.push_back({damage, type, flag});
  return true;
}

}  // namespace qx::world
