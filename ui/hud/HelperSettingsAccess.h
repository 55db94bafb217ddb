// The auto-hunt helper's settings as its settings windows edit them: the
// engine that owns the record lives above this floor and registers the
// access at start; without it the windows edit a record of their own.
#pragma once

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

class IHelperSettingsAccess {
 public:
  virtual ~IHelperSettingsAccess() = default;
  virtual HelperSubSettings ReadSub() { return sub_; }
  virtual void WriteSub(const HelperSubSettings& settings) { sub_ = settings; }
  // Packs the record, sends it to the server and says so in the chat.
  virtual void Save() {}
  // The hero's base class (0 without a hero).
  virtual int HeroBaseClass();

 private:
  HelperSubSettings sub_;
};

IHelperSettingsAccess& HelperSettingsAccess();
// Registers an access (not owned); null restores the window's own record.
void SetHelperSettingsAccess(IHelperSettingsAccess* access);

}  // namespace qx::ui::hud
