// The helper's settings: construction values, the server's 256-byte block
// (its defaults, loading with clamps, packing) and the save.
#include <algorithm>
#include <cstring>

#include "assets/CharacterAttribute.h"
#include "game/AIController.h"
#include "net/requests/HelperShopRequests.h"
#include "text/GlobalText.h"
#include "ui/ChatLine.h"

namespace qx::game {

namespace {

// The low byte comes first: bytes 0x34, 0x12 read as 0x1234. The shift binds tighter than the |,
// so no extra brackets are needed. Both at and at + 1 must lie inside the block.
uint16_t Word(const uint8_t* block, int at) { return static_cast<uint16_t>(block[at] | block[at + 1] << 8); }
// Mirror of Word. Only the low 16 bits survive, so 70000 would be stored as 4464; values wider
// than a word do not round-trip.
void PutWord(uint8_t* block, int at, int value) {
  block[at] = static_cast<uint8_t>(value & 0xFF);
  block[at + 1] = static_cast<uint8_t>(value >> 8 & 0xFF);
}
bool Bit(uint16_t word, int bit) { return (word >> bit & 1) != 0; }
uint16_t BitOf(bool on, int bit) { return static_cast<uint16_t>(on ? 1u << bit : 0u); }
// Packs a percentage into four bits as whole tens: 50 becomes 5, and 55 becomes 5 as well, so the
// last digit is lost on a save and a later load.
uint8_t Tenth(uint8_t threshold) { return static_cast<uint8_t>(threshold / 10 & 15); }

// Byte offsets into the block, shared by LoadSettings and PackSettings, so moving one moves both
// directions together. The buff skills take two bytes each from 16, which leaves room for three
// before the thresholds at 22; a larger kHelperBuffSlots would overlap them.
constexpr int kByteRanges = 1, kReturnDelay = 2, kBasicSkill = 4, kSkill2 = 6, kSkill2Delay = 8, kSkill3 = 10,
              kSkill3Delay = 12, kPartyBuffInterval = 14, kBuffSkills = 16, kThresholds = 22, kFlags1 = 24,
              kFlags2 = 26, kFilters = 64;

}  // namespace

// These are the plain starting values. They differ from the server defaults in LoadSettings, which
// calls this first and then overrides the ranges, the return delay and the pick-up choice. Run
// state such as Target, ComboStep and the timers is not touched here.
void CAIController::ResetSettings() {
  HuntingRange = PickupRange = 1;
  AutoPotion = AutoHeal = AutoDrainLife = LongRangeCounterAttack = ReturnToStart = false;
  PotionThreshold = HealThreshold = DrainLifeThreshold = PartyHealThreshold = 50;
  ReturnDelay = 0;
  BasicSkill = 0;
  Skill2 = Skill3 = HelperSkillSlot{};
  Combo = PartySupport = PartyHealFirst = PartyBuff = PetCommand = AutoBuff = false;
  PartyBuffInterval = 0;
  std::fill(std::begin(BuffSkills), std::end(BuffSkills), 0);
  std::fill(std::begin(PartyBuffSkills), std::end(PartyBuffSkills), 0);
  AutoRepair = PickAllItems = PickJewels = PickSetItems = PickExcellentItems = PickZen = PickNamedItems = false;
  PickSelectedItems = true;
  std::memset(ItemFilters, 0, sizeof ItemFilters);
  ExtraOption1 = ExtraOption2 = ExtraOption3 = false;
  NormalAttack = false;
  FollowPartyIndex = -1;
}

void CAIController::Reset() { ResetSettings(); }

// Needs a full block to read from, since the last filter is copied from beyond offset 64. Both
// paths return true: odd values are clamped instead of refused. NormalAttack has no place in the
// block, so each load switches it off.
bool CAIController::LoadSettings(const uint8_t* block) {
  NormalAttack = false;
  // A first byte of 255 selects the defaults, and the rest of the block is then ignored.
  // PackSettings leaves bits 1 and 2 of this byte clear, so a block packed here can never be taken
  // for this marker.
  if (block[0] == 255) {
    const int32_t petMode = PetMode;
    ResetSettings();
    PetMode = petMode;
    HuntingRange = 6;
    PickupRange = 8;
    ReturnDelay = 10;
    PickAllItems = true;
    PickSelectedItems = false;
    return true;
  }
  PickJewels = Bit(block[0], 3);
  PickSetItems = Bit(block[0], 4);
  PickExcellentItems = Bit(block[0], 5);
  PickZen = Bit(block[0], 6);
  PickNamedItems = Bit(block[0], 7);
  // One byte holds both ranges, hunting in the low four bits and pick-up in the high four: 0x86
  // gives a hunting range of 6 and a pick-up range of 8.
  HuntingRange = block[kByteRanges] & 15;
  PickupRange = block[kByteRanges] >> 4 & 15;
  ReturnDelay = Word(block, kReturnDelay);
  BasicSkill = Word(block, kBasicSkill);
  Skill2.Skill = Word(block, kSkill2);
  Skill2.DelaySeconds = Word(block, kSkill2Delay);
  Skill3.Skill = Word(block, kSkill3);
  Skill3.DelaySeconds = Word(block, kSkill3Delay);
  PartyBuffInterval = Word(block, kPartyBuffInterval);
  for (int i = 0; i < kHelperBuffSlots; ++i) BuffSkills[i] = Word(block, kBuffSkills + 2 * i);
  const uint16_t thresholds = Word(block, kThresholds);
  // Each threshold is a four-bit count of tens, so a word of 0x5555 gives 50 for all four. A
  // nibble can reach 15, which makes 150 and still fits the byte; the check at the end of the load
  // deals with it.
  PotionThreshold = static_cast<uint8_t>((thresholds & 15) * 10);
  HealThreshold = static_cast<uint8_t>((thresholds >> 4 & 15) * 10);
  DrainLifeThreshold = static_cast<uint8_t>((thresholds >> 8 & 15) * 10);
  PartyHealThreshold = static_cast<uint8_t>((thresholds >> 12 & 15) * 10);
  const uint16_t f1 = Word(block, kFlags1);
  AutoPotion = Bit(f1, 0);
  AutoHeal = Bit(f1, 1);
  AutoDrainLife = Bit(f1, 2);
  LongRangeCounterAttack = Bit(f1, 3);
  ReturnToStart = Bit(f1, 4);
  Combo = Bit(f1, 5);
  PartySupport = Bit(f1, 6);
  PartyHealFirst = Bit(f1, 7);
  PartyBuff = Bit(f1, 8);
  PetCommand = Bit(f1, 9);
  AutoBuff = Bit(f1, 10);
  Skill2.UseDelay = Bit(f1, 11);
  Skill2.UseCondition = Bit(f1, 12);
  Skill2.ConditionKind = Bit(f1, 13) ? 1 : 0;
  // Two bits give 0 to 3. UseConditionalSkill adds 2 to this, so the stored values stand for a
  // minimum of 2 to 5 monsters.
  Skill2.ConditionCount = f1 >> 14 & 3;
  const uint16_t f2 = Word(block, kFlags2);
  Skill3.UseDelay = Bit(f2, 0);
  Skill3.UseCondition = Bit(f2, 1);
  Skill3.ConditionKind = Bit(f2, 2) ? 1 : 0;
  Skill3.ConditionCount = f2 >> 3 & 3;
  AutoRepair = Bit(f2, 5);
  PickAllItems = Bit(f2, 6);
  PickSelectedItems = Bit(f2, 7);
  // Bits 8 and 9, so the mode is 0 to 3 after a load; PackSettings masks it to the same two bits.
  PetMode = f2 >> 8 & 3;
  ExtraOption1 = Bit(f2, 10);
  ExtraOption2 = Bit(f2, 11);
  ExtraOption3 = Bit(f2, 12);
  // A loaded name holds at most the 16 bytes the block carries.
  for (int i = 0; i < kHelperItemFilters; ++i) {
    // Clears one byte more than the copy below fills, so a name that uses the whole wire width
    // still ends in a zero.
    std::memset(ItemFilters[i], 0, kHelperFilterWire + 1);
    std::memcpy(ItemFilters[i], block + kFilters + kHelperFilterWire * static_cast<size_t>(i), kHelperFilterWire);
  }
  // Four bits can carry 0 to 15, but 1 to 8 is the accepted span. A 0 becomes 8 too, not 1, so an
  // empty field means the widest range.
  if (HuntingRange < 1 || HuntingRange > 8) HuntingRange = 8;
  if (PickupRange < 1 || PickupRange > 8) PickupRange = 8;
  // Nibbles 11 to 15 give 110 to 150 and fall back to 50; 0 to 10 pass unchanged, so 0 stays a
  // legal threshold.
  for (uint8_t* threshold : {&PotionThreshold, &HealThreshold, &DrainLifeThreshold, &PartyHealThreshold})
    if (*threshold > 100) *threshold = 50;
  return true;
}

// Writes the layout LoadSettings reads, so a field added to one needs the same offset and bit in
// the other. The buffer must hold kHelperBlockSize bytes.
bool CAIController::PackSettings(uint8_t* block) const {
  // Clearing first matters because bytes 28 to 63 get no value below and would otherwise carry
  // whatever the caller's buffer held.
  std::memset(block, 0, kHelperBlockSize);
  // Bit 0 is set in every packed block. With bits 1 and 2 clear the largest possible value is
  // 0xF9, which keeps it apart from the 255 that asks for defaults.
  block[0] = static_cast<uint8_t>(1 | BitOf(PickJewels, 3) | BitOf(PickSetItems, 4) | BitOf(PickExcellentItems, 5) |
                                  BitOf(PickZen, 6) | BitOf(PickNamedItems, 7));
  block[kByteRanges] = static_cast<uint8_t>((HuntingRange & 15) | (PickupRange & 15) << 4);
  PutWord(block, kReturnDelay, ReturnDelay);
  PutWord(block, kBasicSkill, BasicSkill);
  PutWord(block, kSkill2, Skill2.Skill);
  PutWord(block, kSkill2Delay, Skill2.DelaySeconds);
  PutWord(block, kSkill3, Skill3.Skill);
  PutWord(block, kSkill3Delay, Skill3.DelaySeconds);
  PutWord(block, kPartyBuffInterval, PartyBuffInterval);
  for (int i = 0; i < kHelperBuffSlots; ++i) PutWord(block, kBuffSkills + 2 * i, BuffSkills[i]);
  PutWord(block, kThresholds,
          Tenth(PotionThreshold) | Tenth(HealThreshold) << 4 | Tenth(DrainLifeThreshold) << 8 |
              Tenth(PartyHealThreshold) << 12);
  // The bit numbers must match the f1 reads in LoadSettings. ConditionKind is reduced to zero or
  // non-zero, and ConditionCount is masked before its shift so that it stays in bits 14 and 15.
  const uint16_t f1 = BitOf(AutoPotion, 0) | BitOf(AutoHeal, 1) | BitOf(AutoDrainLife, 2) |
                      BitOf(LongRangeCounterAttack, 3) | BitOf(ReturnToStart, 4) | BitOf(Combo, 5) |
                      BitOf(PartySupport, 6) | BitOf(PartyHealFirst, 7) | BitOf(PartyBuff, 8) | BitOf(PetCommand, 9) |
                      BitOf(AutoBuff, 10) | BitOf(Skill2.UseDelay, 11) | BitOf(Skill2.UseCondition, 12) |
                      BitOf(Skill2.ConditionKind != 0, 13) | static_cast<uint16_t>((Skill2.ConditionCount & 3) << 14);
  // ConditionCount sits in bits 3 and 4 and PetMode in bits 8 and 9. Without their masks a larger
  // value would spill into the neighbouring flags.
  const uint16_t f2 = BitOf(Skill3.UseDelay, 0) | BitOf(Skill3.UseCondition, 1) | BitOf(Skill3.ConditionKind != 0, 2) |
                      static_cast<uint16_t>((Skill3.ConditionCount & 3) << 3) | BitOf(AutoRepair, 5) |
                      BitOf(PickAllItems, 6) | BitOf(PickSelectedItems, 7) | static_cast<uint16_t>((PetMode & 3) << 8) |
                      BitOf(ExtraOption1, 10) | BitOf(ExtraOption2, 11) | BitOf(ExtraOption3, 12);
  PutWord(block, kFlags1, f1);
  PutWord(block, kFlags2, f2);
  for (int i = 0; i < kHelperItemFilters; ++i)
    std::memcpy(block + kFilters + kHelperFilterWire * static_cast<size_t>(i), ItemFilters[i], kHelperFilterWire);
  return true;
}

void CAIController::SaveSettings() {
  // Only a paid account keeps the normal attack; the server decides in any case.
  if (HelperServices().AccountType() == 0) NormalAttack = false;
  // A real array, not a pointer, so sizeof below gives the full block length for the request.
  uint8_t block[kHelperBlockSize];
  PackSettings(block);
  network::SendRequestHelperSettings(block, sizeof block);
  HelperServices().ChatLine(text::GetGlobalText(3580), ui::TYPE_SYSTEM_MESSAGE);
}

}  // namespace qx::game
