// Recording fakes of what the hero-state answers ask of the systems around
// them: the HUD, hunting log, master tree, windows and providers kept as
// lines, and option windows that hold what the option data restores (and
// answer the option block's questions from the same state). Each registers
// itself for its lifetime.
#pragma once

#include <array>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "answers/HeroStateServices.h"
#include "net/requests/GameOptionRequests.h"

namespace qx::test {

// Stands in for the systems around the hero-state answers: most calls become one text line each,
// in call order, while the query methods answer from public fields that a test sets beforehand.
// Construction registers the object and destruction clears the registration without restoring an
// earlier one, so keep one alive at a time.
class RecordingHeroState : public network::IHeroStateServices {
 public:
  RecordingHeroState() { network::SetHeroStateServices(this); }
  ~RecordingHeroState() override { network::SetHeroStateServices(nullptr); }
  // A copy would not register itself, yet its destructor would still clear the registration of the
  // original.
  RecordingHeroState(const RecordingHeroState&) = delete;
  RecordingHeroState& operator=(const RecordingHeroState&) = delete;

  // A gain of 50 on 100 gives "exp bar 100 +50", with " master" added for the master level. Tests
  // match such lines as whole strings, so changing a format here breaks them.
  void ShowExperienceGain(uint64_t old, uint64_t gain, bool master) override {
    Log("exp bar " + std::to_string(old) + " +" + std::to_string(gain) + (master ? " master" : ""));
  }
  void UpdateMoveAvailability() override { Log("move list"); }
  // Key 7 at level 20 with 80% life, 50% shield and 800 of 1000 life reads "bar 7 lv20 80% 50%
  // 800/1000".
  void SetHealthBar(const network::HealthBarEntry& e) override {
    Log("bar " + std::to_string(e.key) + " lv" + std::to_string(e.level) + " " + std::to_string(e.lifePercent) + "% " +
        std::to_string(e.shieldPercent) + "% " + std::to_string(e.life) + "/" + std::to_string(e.maximumLife));
  }
  void ShowRoomSwitchResult(int result, int detail) override {
    Log("room switch " + std::to_string(result) + " " + std::to_string(detail));
  }
  void AddHuntingKill() override { Log("hunt kill"); }
  void AddHuntingExperience(uint64_t gain) override { Log("hunt exp " + std::to_string(gain)); }
  void AddHuntingLevel() override { Log("hunt level"); }
  void AddSkillToHeroList(int number) override { Log("tree add " + std::to_string(number)); }
  void UpdateLearnedSkill(int number, int level, float current, float next) override {
    Log("tree learned " + std::to_string(number) + " lv" + std::to_string(level) + " " + Number(current) + " " +
        Number(next));
  }
  void ClearLearnedSkills() override { Log("tree cleared"); }
  void ResetTreePoints() override { Log("tree points reset"); }
  // Differs from UpdateLearnedSkill in its first number, an index rather than a skill number, and
  // in the word "entry", so a test can tell the two paths apart.
  void AddLearnedSkill(int index, int level, float current, float next) override {
    Log("tree entry " + std::to_string(index) + " lv" + std::to_string(level) + " " + Number(current) + " " +
        Number(next));
  }
  int LevelMessageLevel() override { return levelMessageLevel; }
  void ShowMessageBox(const std::string& text) override { Log("message box " + text); }
  void ReleaseInputHolds() override { Log("input holds released"); }
  void LoadWorld(int world) override { Log("load world " + std::to_string(world)); }
  // Not logged, like the other queries; a test names the one world that should be refused.
  bool CanEnterWorld(int world) override { return world != unreadableWorld; }
  void ClearShopTitles() override { Log("shop titles cleared"); }
  void ResetCursedTemple() override { Log("cursed temple reset"); }
  void RefreshDarkSpirit() override { Log("dark spirit"); }
  void StartMapNameBanner(int world) override { Log("map name " + std::to_string(world)); }
  bool SelectedServerFlag0() override { return serverFlag0; }
  void CaptureHeroStatSnapshot() override { Log("stat snapshot"); }
  // Keeps the consumer's number and the size but not the bytes, so a test sees where a packet went
  // and how long it was, not what it held.
  void HandPacket(network::PacketConsumer consumer, const uint8_t*, int size) override {
    Log("packet to " + std::to_string(static_cast<int>(consumer)) + " (" + std::to_string(size) + " bytes)");
  }
  void SetGuildInformationValues(const uint32_t (&v)[4]) override {
    Log("guild values " + std::to_string(v[0]) + " " + std::to_string(v[1]) + " " + std::to_string(v[2]) + " " +
        std::to_string(v[3]));
  }
  void ConfirmShopPurchase(int slot) override { Log("confirm purchase " + std::to_string(slot)); }
  void SetIceMatchState(int state, const uint16_t (&v)[4], int last) override {
    Log("ice match " + std::to_string(state) + " " + std::to_string(v[0]) + " " + std::to_string(v[1]) + " " +
        std::to_string(v[2]) + " " + std::to_string(v[3]) + " " + std::to_string(last));
  }
  void EndIceMatch() override { Log("ice match ended"); }
  // Reads the first item byte, so the pointer must lead to at least one byte.
  void ChangeHeroItem(int position, const uint8_t* bytes) override {
    Log("hero item " + std::to_string(position) + " " + std::to_string(bytes[0]));
  }
  bool IsGemBundleItem(int type) override { return type == gemBundleType; }
  bool IsGambleOpen() override { return gambleOpen; }
  void ReleaseUseItemWait() override { Log("use-item wait released"); }
  void UsePotionAt(int position) override { Log("potion used " + std::to_string(position)); }
  void StopSound(int id) override { Log("stop sound " + std::to_string(id)); }

  // Fixes floats at two decimals, 2.5 as "2.50", so that expected lines can be written by hand.
  // snprintf cuts longer text to the 31 characters that fit.
  static std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
  }
  void Log(const std::string& line) { lines.push_back(line); }
  // Matches a complete line anywhere in the record and says nothing about order or repeats;
  // compare lines directly when those matter.
  bool Saw(const std::string& line) const {
    for (const std::string& l : lines) {
      if (l == line) return true;
    }
    return false;
  }

  std::vector<std::string> lines;
  int levelMessageLevel = 0;
  bool serverFlag0 = false;
  // A world whose files CanEnterWorld finds unreadable (-1: none).
  int unreadableWorld = -1;
  int gemBundleType = -1;
  bool gambleOpen = false;
};

// Option windows holding one state: the option block reads it and the
// option-data answer writes it.
class StatefulOptionWindows final : public network::IGameOptionWindows {
 public:
  StatefulOptionWindows() { network::SetGameOptionWindows(this); }
  ~StatefulOptionWindows() override { network::SetGameOptionWindows(nullptr); }
  StatefulOptionWindows(const StatefulOptionWindows&) = delete;
  StatefulOptionWindows& operator=(const StatefulOptionWindows&) = delete;

  // -1 marks a key without a skill, and the item types below use it for an empty slot.
  std::array<int, 10> skillHotKeys{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<bool, 7> switches{};
  std::array<int, 4> itemTypes{-1, -1, -1, -1};
  std::array<int, 4> itemLevels{};
  int chatLines = 0;
  float chatAlpha = 0.0f;

  // The index is not checked here or in the accessors below, so callers must stay within the
  // arrays: keys 0 to 9, switches 0 to 6, item slots 0 to 3.
  int GetSkillHotKeySlot(int key) override { return skillHotKeys[static_cast<size_t>(key)]; }
  bool IsOptionSwitchOn(int index) override { return switches[static_cast<size_t>(index)]; }
  int GetItemHotKeyType(int slot) override { return itemTypes[static_cast<size_t>(slot)]; }
  int GetItemHotKeyLevel(int slot) override { return itemLevels[static_cast<size_t>(slot)]; }
  int GetChatLogCurrentType() override { return 0; }
  // One line count serves whatever chat type is asked for.
  int GetChatLogLineCount(int) override { return chatLines; }
  float GetChatLogAlpha() override { return chatAlpha; }

  void ClearSkillHotKeys() override { skillHotKeys.fill(-1); }
  // Keeps a skill position on one key at most. With position 4 on key 1, setting key 3 to 4
  // empties key 1 first. The loop has to run before the assignment, or it would wipe the new entry
  // as well.
  void SetSkillHotKey(int key, int position) override {
    for (int& other : skillHotKeys) {
      if (other == position) other = -1;
    }
    skillHotKeys[static_cast<size_t>(key)] = position;
  }
  void SetOptionSwitch(int index, bool on) override { switches[static_cast<size_t>(index)] = on; }
  // Types of group 14 up to index 200 are known items here.
  void SetItemHotKey(int slot, int type, int level) override {
    // Group 14 starts at 14 * 512 = 7168, so types 7168 to 7367 are accepted. 7368 is stored as -1
    // with level 0, which also clears what the slot held before.
    const bool known = type >= 7168 && type < 7168 + 200;
    itemTypes[static_cast<size_t>(slot)] = known ? type : -1;
    itemLevels[static_cast<size_t>(slot)] = known ? level : 0;
  }
  void SetChatLogLineCount(int lines) override { chatLines = lines; }
  void SetChatLogAlpha(float alpha) override { chatAlpha = alpha; }
};

}  // namespace qx::test
