// The ancient (set) items: the set records, the per-type set table and the
// member lists, read at start-up from the set files of the data folder and
// overlaid by the built-in sets; and, from the hero's equipment, the pieces
// worn of each set, the active set options and the stat bonuses they give.
// One object answers the hero rules as their item-set option service.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "world/items/ItemSystemServices.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

inline constexpr int kSetRecords = 256;
inline constexpr int kSetRows = 6;
inline constexpr int kSetFullOptions = 10;
inline constexpr int kSetClassRules = 15;
inline constexpr uint8_t kNoSetOption = 255;
inline constexpr int kSetLevelRows = 187;
inline constexpr int kActiveSetOptions = 128;
inline constexpr int kActiveSetOptionsPerSlot = 64;
// Set option ids reach the hero rules' queries as id + this key base.
inline constexpr int kSetOptionKeyBase = 168;

struct SetRecord {
  std::string name;  // at most 63 bytes
  uint8_t optionId[kSetRows][2];
  int32_t optionValue[kSetRows][2];
  uint8_t extOptionId[2];
  int32_t extOptionValue[2];
  uint8_t count = 0;  // 255: no set
  uint8_t fullOptionId[kSetFullOptions];
  int32_t fullOptionValue[kSetFullOptions];
  uint8_t classRule[kSetClassRules];
  SetRecord() { Clear(); }
  void Clear();
};

struct ActiveSetOption {
  uint8_t id = 0;  // resolved
  uint8_t classFlag = 0;
  int32_t amount = 0;
  uint8_t consumed = 0;
  int group = 0;
};

// Ids 120..131 stand for the option they are scaled from; every other id for itself.
int ResolveOptionAlias(int id);
// Ids 24..35, 43..119 and 132..254 are taken only for the classes the set names.
bool IsClassGatedOption(int id);
// The level table's amount of a row at an item level (0 outside the table or for a negative entry).
int32_t SetLevelAmount(int row, int level);
// The bonus an ancient item's bonus level (1 or 2) gives its stat kind.
int GetAncientStatBonus(int type, int kind, int bonusLevel, int baseLevel);

class CSItemOption : public IItemSetOptions {
 public:
  CSItemOption();
  ~CSItemOption() override = default;

  // ---- Tables ----
  // Empties every record, the type table and the member lists.
  void Reset();
  // The three loaders; a missing or corrupt option or type file logs a line
  // naming it and asks the client to quit with the start-up failure code
  // (false). Ancient21.bin is optional: a missing or invalid file changes
  // nothing (false, silently).
  bool LoadSetOptionFile(const std::string& path);
  bool LoadSetTypeFile(const std::string& path);
  bool LoadAncientSetFile(const std::string& path);
  // The same three over the file's bytes (fuzzing and tests).
  bool ParseSetOptionFile(const uint8_t* data, size_t size, const std::string& path);
  bool ParseSetTypeFile(const uint8_t* data, size_t size, const std::string& path);
  bool ParseAncientSetFile(const uint8_t* data, size_t size);
  // Lays the built-in sets over the loaded ones and rebuilds the member lists.
  void ApplyBuiltInSets();
  void RebuildMemberLists();

  const SetRecord& Set(int index) const { return sets_[static_cast<size_t>(index & 255)]; }
  SetRecord& MutableSet(int index) { return sets_[static_cast<size_t>(index & 255)]; }
  // The set byte of a type for ancient slot 1 or 2 (0: none).
  uint8_t SetByte(int type, int slot) const;
  void SetSetBytes(int type, uint8_t slot1, uint8_t slot2);
  const std::vector<int>& Members(int set) const { return members_[static_cast<size_t>(set & 255)]; }
  // The item's set index, or -1 without one.
  int SetOfItem(int type, int ancientOption) const;
  // Writes the set name (at most 31 bytes) and a space; false without a set.
  bool GetSetNamePrefix(char* out, size_t size, int type, int ancientOption) const;

  // ---- Computation ----
  // Counts the pieces worn in the 22 slots and rebuilds the active options,
  // the per-slot worn counts and the hero's full-set flag.
  void CalculateSetOptions(const assets::ITEM* equipment, int count);
  void ClearOptionMarks();
  void AddOptionValue(uint32_t& value, int key);
  void AddOptionPercentPerEntry(uint32_t& value, uint32_t base, int key);
  void AddElementValue(uint32_t& value, int element);
  int32_t GetEffectiveOptionValue(int set, int id, int32_t stored, const assets::ITEM* item) const;
  // The ancient stat bonuses of the equipment and the stat set options:
  // strength, agility, energy, vitality, command; out starts from 0.
  void AddStatBonuses(int32_t out[5]);
  // The same added to out, counting only the items whose strength, agility
  // and energy requirements the given stats meet.
  void AddStatBonusesWithRequirements(int32_t out[5], uint32_t strength, uint32_t agility, uint32_t energy);
  const std::vector<ActiveSetOption>& ActiveOptions() const { return active_; }
  uint8_t GetActiveCountSlot1() const { return activeCount_[0]; }
  uint8_t GetActiveCountSlot2() const { return activeCount_[1]; }
  int32_t GetPerSlotWornCount(int slot) const;
  bool HeroWearsFullSet() const { return fullSet_; }
  int FindSetGroup(const std::string& name) const;
  // The item in an equipment slot as last counted, or null.
  const assets::ITEM* EquippedItem(int slot) const;
  // Every member type of the set is worn: the distinct worn types (at most
  // 10) of sets with this set's name number its member list.
  bool WearsEveryMember(int set) const;
  const std::string& GroupName(int group) const;
  int FullOptionCounter() const { return fullOptionCounter_; }

  // ---- The set command ----
  // "/" followed by a set's name chooses that set; the index + 1 (0: none).
  int HandleSetCommand(const std::string& text);
  int ChosenSet() const { return chosenSet_; }
  void ClearSetCommand() { chosenSet_ = 0; }
  // The character window's reset: no chosen set, no full-option count and
  // the option list not hovered.
  void ResetSetState();
  // The pointer is over the inventory's set-option label (its list shows).
  bool IsOptionListHovered() const { return optionListHovered_; }
  void SetOptionListHovered(bool hovered) { optionListHovered_ = hovered; }

  // ---- The skill bar's rule ----
  // The hero's energy total e falls short of what the skill needs, or a
  // command total c above 0 falls short of its command requirement.
  static bool IsSkillRequirementUnmet(int skill, int energy, int command);

  // ---- The hero rules' service ----
  void RefreshActiveSetOptions(const assets::ITEM* equipment, int count) override;
  void ClearCountedFlags() override { ClearOptionMarks(); }
  void AddSetOptionValue(uint32_t& total, int id) override { AddOptionValue(total, id); }
  void AddElementOptionValue(uint32_t& total, int element) override { AddElementValue(total, element); }
  void AddSetOptionPerStat(uint32_t& total, uint32_t statTotal, int id) override {
    AddOptionPercentPerEntry(total, statTotal, id);
  }
  void GetEquipmentStatValues(uint32_t values[5]) override;
  void AddEquipmentStatBonuses(const uint32_t totals[5], assets::CharacterAttribute& hero) override;
  bool GetSetItemName(char* buffer, size_t size, int itemType, int setByte) override {
    return GetSetNamePrefix(buffer, size, itemType, setByte);
  }

 private:
  struct Count {
    int set = -1;
    int pieces = 0;
    int slot = 0;
  };
  void CountSetItem(std::vector<Count>& counts, const assets::ITEM& item) const;
  void BuildActiveList(const std::vector<Count>& counts);
  bool ClassGatePasses(const SetRecord& set) const;
  uint8_t ClassFlag(const SetRecord& set) const;
  void AddEquipmentBonuses(int32_t out[5], const uint32_t* meet) const;
  void AddStatOptions(int32_t out[5]);

  std::array<SetRecord, kSetRecords> sets_{};
  std::vector<std::array<uint8_t, 4>> types_;
  std::array<std::vector<int>, kSetRecords> members_{};
  std::vector<ActiveSetOption> active_;
  uint8_t activeCount_[2] = {};
  std::array<int32_t, 22> wornCount_{};
  std::vector<std::string> groups_;
  int fullOptionCounter_ = 0;
  bool fullSet_ = false;
  int chosenSet_ = 0;
  bool optionListHovered_ = false;
  const assets::ITEM* equipment_ = nullptr;
  int equipmentCount_ = 0;
};

// The one set object of the client.
CSItemOption& GetSetItemOption();

// The two checksum keys of the set files: [Data] ItemSetOptionKey and
// ItemSetTypeKey of the deployment file; read on first use.
void SetSetFileKeys(uint16_t optionKey, uint16_t typeKey);
void ForgetSetFileKeys();

}  // namespace qx::world
