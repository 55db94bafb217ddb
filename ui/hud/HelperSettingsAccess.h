// The auto-hunt helper's settings as its settings windows edit them: the
// engine that owns the record lives above this floor and registers the
// access at start; without it the windows edit a record of their own.
#pragma once

#include <array>
#include <string>

namespace qx::ui::hud {

// The values the sub-settings window (80) shows and writes back.
struct HelperSubSettings {
  bool partyBuff = false;
  bool partyHealFirst = false;
  int partyBuffInterval = 0;
  int potionThreshold = 50;
  int healThreshold = 50;
  int partyHealThreshold = 50;
  int drainLifeThreshold = 50;
  int skill2Kind = 0, skill2Count = 0;
  int skill3Kind = 0, skill3Count = 0;
};

inline constexpr int kHelperSettingsSkillSlots = 6;
inline constexpr int kHelperSettingsFlags = 26;
inline constexpr int kHelperSettingsItemNames = 12;
inline constexpr size_t kHelperSettingsItemNameLength = 27;

// The flags the settings window's check boxes edit, by box id.
enum HelperFlag : int {
  kFlagAutoPotion = 0,
  kFlagLongRangeCounterAttack = 1,
  kFlagReturnToStart = 2,
  kFlagSkill2Delay = 3,
  kFlagSkill2Condition = 4,
  kFlagSkill3Delay = 5,
  kFlagSkill3Condition = 6,
  kFlagCombo = 7,
  kFlagAutoBuff = 8,
  kFlagPetCommand = 9,
  kFlagPartySupport = 10,
  kFlagAutoHeal = 11,
  kFlagAutoDrainLife = 12,
  kFlagAutoRepair = 13,
  kFlagPickAllItems = 14,
  kFlagPickSelectedItems = 15,
  kFlagPickJewels = 16,
  kFlagPickSetItems = 17,
  kFlagPickZen = 18,
  kFlagPickExcellentItems = 19,
  kFlagPickNamedItems = 20,
  kFlagExtraOption1 = 21,
  kFlagExtraOption2 = 22,
  kFlagExtraOption3 = 23,
  kFlagNormalAttack = 25,
};

// The values the settings window (79) shows and writes back. Skills are skill
// ids (0 none): the basic skill, the second and third attack skills and the
// three buffs.
struct HelperMainSettings {
  int huntingRange = 1;
  int pickupRange = 1;
  std::array<int, kHelperSettingsSkillSlots> skills = {};
  std::array<bool, kHelperSettingsFlags> flags = {};
  int petMode = 0;
  int returnDelay = 0;
  int skill2Delay = 0;
  int skill3Delay = 0;
  int potionThreshold = 50;
  std::array<std::string, kHelperSettingsItemNames> itemNames;
};

class IHelperSettingsAccess {
 public:
  virtual ~IHelperSettingsAccess() = default;
  virtual HelperSubSettings ReadSub() { return sub_; }
  virtual void WriteSub(const HelperSubSettings& settings) {
    sub_ = settings;
    main_.potionThreshold = settings.potionThreshold;
  }
  virtual HelperMainSettings ReadMain() { return main_; }
  virtual void WriteMain(const HelperMainSettings& settings) {
    main_ = settings;
    sub_.potionThreshold = settings.potionThreshold;
  }
  // Packs the record, sends it to the server and says so in the chat.
  virtual void Save() {}
  // The hero's base class (0 without a hero).
  virtual int HeroBaseClass();
  // The logged-in account is not a free one.
  virtual bool IsVipAccount();
  virtual bool IsRunning() { return false; }
  // The start check; a refusal shows its own box.
  virtual bool CanStart() { return true; }
  // The party member the helper follows (-1 none) and the follow step.
  virtual void SetFollowTarget(int /*partySlot*/, const std::string& /*name*/) {}
  virtual void UpdateFollow() {}
  // The helper may use the skill here.
  virtual bool IsSkillAllowed(int /*skill*/) { return true; }
  // Runs an entry of the command list (the offline helper's command).
  virtual void RunCommand(int /*entry*/) {}

 private:
  HelperSubSettings sub_;
  HelperMainSettings main_;
};

IHelperSettingsAccess& HelperSettingsAccess();
// Registers an access (not owned); null restores the window's own record.
void SetHelperSettingsAccess(IHelperSettingsAccess* access);

}  // namespace qx::ui::hud
