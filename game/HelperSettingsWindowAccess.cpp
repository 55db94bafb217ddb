/*
 * Carries the helper's settings between the settings windows and the record of the one
 * CAIController. The read methods copy the record out and the write methods copy it back in, while
 * Save is a separate call that neither write makes. FlagOf and SkillOf tie the windows' ids to the
 * record's fields, so reading and writing share one mapping. The access object keeps no state of
 * its own and fetches the controller on each call.
 */
#include "game/HelperSettingsWindowAccess.h"

#include <cstring>

#include "game/AIController.h"
#include "game/HeroSkillCast.h"
#include "world/character/CharacterRecords.h"
#include "ui/CommandList.h"
#include "ui/hud/HelperSettingsAccess.h"

namespace qx::game {

namespace {

// Clamped before the narrowing cast, which would otherwise wrap: 300 would be stored as 44 instead
// of 100.
uint8_t Percent(int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 100 ? 100 : value); }

// The record's flag behind each check box of the settings window (null: no flag).
bool* FlagOf(CAIController& c, int id) {
  using namespace ui::hud;
  // A new check box needs a case here. Without one its id gives null, and ReadMain and WriteMain
  // both pass over it in silence.
  switch (id) {
    case kFlagAutoPotion: return &c.AutoPotion;
    case kFlagLongRangeCounterAttack: return &c.LongRangeCounterAttack;
    case kFlagReturnToStart: return &c.ReturnToStart;
    case kFlagSkill2Delay: return &c.Skill2.UseDelay;
    case kFlagSkill2Condition: return &c.Skill2.UseCondition;
    case kFlagSkill3Delay: return &c.Skill3.UseDelay;
    case kFlagSkill3Condition: return &c.Skill3.UseCondition;
    case kFlagCombo: return &c.Combo;
    case kFlagAutoBuff: return &c.AutoBuff;
    case kFlagPetCommand: return &c.PetCommand;
    case kFlagPartySupport: return &c.PartySupport;
    case kFlagAutoHeal: return &c.AutoHeal;
    case kFlagAutoDrainLife: return &c.AutoDrainLife;
    case kFlagAutoRepair: return &c.AutoRepair;
    case kFlagPickAllItems: return &c.PickAllItems;
    case kFlagPickSelectedItems: return &c.PickSelectedItems;
    case kFlagPickJewels: return &c.PickJewels;
    case kFlagPickSetItems: return &c.PickSetItems;
    case kFlagPickZen: return &c.PickZen;
    case kFlagPickExcellentItems: return &c.PickExcellentItems;
    case kFlagPickNamedItems: return &c.PickNamedItems;
    case kFlagExtraOption1: return &c.ExtraOption1;
    case kFlagExtraOption2: return &c.ExtraOption2;
    case kFlagExtraOption3: return &c.ExtraOption3;
    case kFlagNormalAttack: return &c.NormalAttack;
    default: return nullptr;
  }
}

// The record's skill id behind each skill slot of the settings window.
int32_t& SkillOf(CAIController& c, int slot) {
  // Returns a reference so that the same mapping serves reading and assigning. Slots from 3 up
  // land in the buff list, slot 5 being BuffSkills[2]; the index is not checked, so the caller
  // must stay within the window's slot count.
  switch (slot) {
    case 0: return c.BasicSkill;
    case 1: return c.Skill2.Skill;
    case 2: return c.Skill3.Skill;
    default: return c.BuffSkills[slot - 3];
  }
}

class HelperSettingsWindowAccess final : public ui::hud::IHelperSettingsAccess {
 public:
  ui::hud::HelperSubSettings ReadSub() override {
    const CAIController& c = CAIController::GetInstance();
    ui::hud::HelperSubSettings s;
    s.partyBuff = c.PartyBuff;
    s.partyHealFirst = c.PartyHealFirst;
    s.partyBuffInterval = c.PartyBuffInterval;
    s.potionThreshold = c.PotionThreshold;
    s.healThreshold = c.HealThreshold;
    s.partyHealThreshold = c.PartyHealThreshold;
    s.drainLifeThreshold = c.DrainLifeThreshold;
    s.skill2Kind = c.Skill2.ConditionKind;
    s.skill2Count = c.Skill2.ConditionCount;
    s.skill3Kind = c.Skill3.ConditionKind;
    s.skill3Count = c.Skill3.ConditionCount;
    return s;
  }
  // Overwrites every field of this group, so a caller that changes one value should start from
  // what ReadSub returned. Just the thresholds are limited to 0..100; interval, kinds and counts
  // go in as given.
  void WriteSub(const ui::hud::HelperSubSettings& s) override {
    CAIController& c = CAIController::GetInstance();
    c.PartyBuff = s.partyBuff;
    c.PartyHealFirst = s.partyHealFirst;
    c.PartyBuffInterval = s.partyBuffInterval;
    c.PotionThreshold = Percent(s.potionThreshold);
    c.HealThreshold = Percent(s.healThreshold);
    c.PartyHealThreshold = Percent(s.partyHealThreshold);
    c.DrainLifeThreshold = Percent(s.drainLifeThreshold);
    c.Skill2.ConditionKind = s.skill2Kind;
    c.Skill2.ConditionCount = s.skill2Count;
    c.Skill3.ConditionKind = s.skill3Kind;
    c.Skill3.ConditionCount = s.skill3Count;
  }
  ui::hud::HelperMainSettings ReadMain() override {
    // Not const although nothing is changed, because SkillOf and FlagOf take the controller by
    // plain reference.
    CAIController& c = CAIController::GetInstance();
    ui::hud::HelperMainSettings s;
    s.huntingRange = c.HuntingRange;
    s.pickupRange = c.PickupRange;
    for (int slot = 0; slot < ui::hud::kHelperSettingsSkillSlots; ++slot) s.skills[slot] = SkillOf(c, slot);
    // An id without a field leaves the flag at whatever HelperMainSettings starts with.
    for (int id = 0; id < ui::hud::kHelperSettingsFlags; ++id)
      if (const bool* flag = FlagOf(c, id)) s.flags[id] = *flag;
    s.petMode = c.PetMode;
    s.returnDelay = c.ReturnDelay;
    s.skill2Delay = c.Skill2.DelaySeconds;
    s.skill3Delay = c.Skill3.DelaySeconds;
    s.potionThreshold = c.PotionThreshold;
    // The filter is read up to its first zero byte, which WriteMain makes sure is there.
    for (int i = 0; i < kHelperItemFilters; ++i) s.itemNames[i] = c.ItemFilters[i];
    return s;
  }
  void WriteMain(const ui::hud::HelperMainSettings& s) override {
    CAIController& c = CAIController::GetInstance();
    c.HuntingRange = s.huntingRange;
    c.PickupRange = s.pickupRange;
    for (int slot = 0; slot < ui::hud::kHelperSettingsSkillSlots; ++slot) SkillOf(c, slot) = s.skills[slot];
    for (int id = 0; id < ui::hud::kHelperSettingsFlags; ++id)
      if (bool* flag = FlagOf(c, id)) *flag = s.flags[id];
    c.PetMode = s.petMode;
    c.ReturnDelay = s.returnDelay;
    c.Skill2.DelaySeconds = s.skill2Delay;
    c.Skill3.DelaySeconds = s.skill3Delay;
    // This threshold is also part of the sub settings, so whichever group is written last decides
    // it.
    c.PotionThreshold = Percent(s.potionThreshold);
    for (int i = 0; i < kHelperItemFilters; ++i) {
      // The copy below adds no terminator, so the buffer is zeroed first and its last byte left
      // out of reach. Without this, writing "Bow" over "Bowstring" would read back as "Bowstring";
      // a name that is too long is cut.
      std::memset(c.ItemFilters[i], 0, kHelperFilterSize);
      s.itemNames[i].copy(c.ItemFilters[i], kHelperFilterSize - 1);
    }
  }
  void Save() override { CAIController::GetInstance().SaveSettings(); }
  // Any account type other than 0 counts.
  bool IsVipAccount() override { return HelperServices().AccountType() != 0; }
  bool IsRunning() override { return CAIController::GetInstance().IsRunning(); }
  bool CanStart() override { return CAIController::GetInstance().CanStart(); }
  void SetFollowTarget(int partySlot, const std::string& name) override {
    CAIController::GetInstance().SetFollowTarget(partySlot, name);
  }
  void UpdateFollow() override { CAIController::GetInstance().UpdateFollow(); }
  // The server's command list entry, sent as a chat line (nothing for an empty entry).
  void RunCommand(int entry) override { ui::SendListedCommand(entry, ""); }
  // The skill bar's rule of where a skill works, without its buff requirement.
  bool IsSkillAllowed(int skill) override {
    // With no hero in the world every skill is allowed, which also keeps the null pointer from
    // being followed.
    return world::Hero == nullptr || CanUseSkillHere(world::Hero->Object, skill);
  }
};

}  // namespace

void RegisterHelperSettingsWindowAccess() {
  // Static, because the windows are handed a bare pointer that has to stay valid after this
  // returns; a second call hands over the same object.
  static HelperSettingsWindowAccess access;
  ui::hud::SetHelperSettingsAccess(&access);
}

}  // namespace qx::game
