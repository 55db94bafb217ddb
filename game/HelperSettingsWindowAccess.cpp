#include "game/HelperSettingsWindowAccess.h"

#include "game/AIController.h"
#include "ui/hud/HelperSettingsAccess.h"

namespace qx::game {

namespace {

uint8_t Percent(int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 100 ? 100 : value); }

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
  void Save() override { CAIController::GetInstance().SaveSettings(); }
};

}  // namespace

void RegisterHelperSettingsWindowAccess() {
  static HelperSettingsWindowAccess access;
  ui::hud::SetHelperSettingsAccess(&access);
}

}  // namespace qx::game
