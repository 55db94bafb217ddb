// What the character sheet, its advanced panel and the buff bar ask of
// systems built elsewhere or above this floor (the master level and resets,
// the Gear Score, the selected server, the quest tutorial, the add-points and
// buff-cancel boxes, the collections window). Each hook starts with its
// smallest behaviour; the owning subsystems, the boot and tests replace them.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace qx::ui::character {

// The soul point state the bar and its tooltip read.
struct SoulBonus {
  int id = 0;
  int rank = 0;          // 1..3
  int values[3] = {};    // one per rank
};
struct SoulSystemState {
  bool received = false;
  bool systemOn = false;
  int freePoints = 0;
  std::vector<SoulBonus> bonuses;
};

// One record of the collections window: completed, and its bonus text.
struct CollectionRecord {
  bool completed = false;
  std::string bonusText;
};

struct CharacterSheetHooks {
  // The hero's master level; 0.
  std::function<int()> masterLevel;
  // The second value of the master-reset record; 0 without a record.
  std::function<int()> masterResetCount;
  // The hero's Gear Score; 0.
  std::function<uint32_t()> gearScore;
  // The name of the selected server; empty.
  std::function<std::string()> serverName;
  // The hero's weapons form a combination (blue damage line): by default the
  // combined or ranged-with-ammunition attack of the hero's damage range.
  std::function<bool()> weaponCombination;
  // The script HTML window of the name opened or toggled; false.
  std::function<bool(const char* name, int id)> openScriptHtmlWindow;
  // Raises the add-points box, which asks the sheet for the chosen stat
  // (GetSelectedStat); by default RaiseAddPointsBox.
  std::function<void()> raiseAddPointsBox;
  // Raises the cancel box of a self-buff (6, 82, 138, 139); by default
  // RaiseBuffCancelBox.
  std::function<void(int buffId)> raiseBuffCancelBox;
  // The quest tutorial step of the sheet's opening; nothing.
  std::function<void()> tutorialStep;
  // The set-option lists of the items are cleared; nothing.
  std::function<void()> clearSetOptionCache;
  // The tick at which the auto-hunt helper last started; 0 (never).
  std::function<uint32_t()> autoHuntStartTick;
  // Whether the HTML badge names the running hunt, in the banner's stead; false.
  std::function<bool()> autoHuntHtmlBadge;
  // The soul point state; none received.
  std::function<SoulSystemState()> soulState;
  // The soul points window's text of a bonus value; "<id>: <value>".
  std::function<std::string(int id, int value)> formatSoulBonus;
  // The collections window's records (at most 64 are read); none.
  std::function<std::vector<CollectionRecord>()> collections;
  // The server's custom option record arrived with bit 0x80 of its flags (set
  // combinations); by default that record's answer.
  std::function<bool()> setCombinationsEnabled;
  // The current tick of the auto-hunt banner; the client's clock.
  std::function<uint32_t()> nowTick;
  // The current calendar time of the expiry counts; time(nullptr).
  std::function<std::time_t()> nowTime;
};

CharacterSheetHooks& GetCharacterSheetHooks();
// Every hook back to its smallest behaviour (tests).
void ResetCharacterSheetHooks();

// The skill whose lasting effect buff 6, 82, 138 or 139 is (77, 233, 380,
// 383); -1 for the others.
int CancelSkillOfBuff(int buffId);
// The confirm box of a cancellable self-buff: the skill's name and text 2046
// in yellow; OK sends the skill cancel request with the hero's key, plays
// the click and closes. False (no box) for the other buffs.
bool RaiseBuffCancelBox(int buffId);

}  // namespace qx::ui::character
