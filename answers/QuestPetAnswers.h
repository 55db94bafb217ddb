// The quest and pet answers: the classic quest state (heads 0xA0 to 0xA4),
// the quest system and the NPC dialogue (0xF6 with sub-codes, 0xF9) and the
// dark-spirit pet's commands, attacks and the pet information (0xA7 to 0xA9).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "answers/AnswerRoutes.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::network {

inline constexpr int kQuestStateTableSize = 50;
inline constexpr int kQuestDetailMaxEntries = 5;
inline constexpr int kQuestDetailEntrySize = 24;        // a requirement
inline constexpr int kQuestRewardEntrySize = 22;        // a reward
inline constexpr int kNpcQuestWindow = 5;
inline constexpr int kQuestInfoWindow = 4;
inline constexpr int kNpcDialogueWindow = 73;
inline constexpr int kQuestProgressWindowA = 68;
inline constexpr int kQuestProgressWindowB = 69;
inline constexpr int kMasterSkillTreeWindow = 57;

// The classic quest state: 2 bits per quest, four quests to a byte.
struct ClassicQuestState {
  std::array<uint8_t, kQuestStateTableSize> table{};
  int current = 0;
  int highest = 0;
  std::array<uint32_t, 5> countersA{};
  std::array<uint32_t, 5> countersB{};
  // The hero's quest-3 flag: set while quest 3 has state 2.
  bool heroQuest3Done = false;
  int StateOf(int quest) const;
};
ClassicQuestState& GetClassicQuestState();

// One requirement or reward of a quest-detail record.
struct QuestDetailEntry {
  uint32_t kind = 0;
  uint16_t index = 0;
  uint32_t value = 0;     // needed (requirement) or amount (reward)
  uint16_t current = 0;   // how far a requirement is met
  std::array<uint8_t, 12> itemBytes{};  // item data when the kind is 4
  bool random = false;
  bool operator==(const QuestDetailEntry&) const = default;
};
struct QuestDetail {
  uint32_t entry = 0;
  std::vector<QuestDetailEntry> requirements;
  // The fixed rewards first, then the random ones.
  std::vector<QuestDetailEntry> rewards;
  int randomRewardCount = 0;
  // How many of the random rewards the player receives.
  int randomPick = 0;
};

// The pet information record of answer 0xA9.
struct PetInformation {
  int petType = 0;
  uint32_t experience = 0;
  uint32_t nextExperience = 0;
  uint16_t level = 0;
  uint16_t life = 0;
  bool operator==(const PetInformation&) const = default;
};
// What the pet information window showed last.
PetInformation& PetWindowInformation();

// What the answers ask of the quest manager, the NPC dialogue, the quest
// windows and the pets.
class IQuestPetServices {
 public:
  virtual ~IQuestPetServices() = default;
  virtual bool IsWindowVisible(int /*id*/) { return false; }
  // ---- Quest manager and dialogue ----
  virtual void SetNpcQuestList(const std::vector<uint32_t>& /*entries*/) {}
  virtual void SetAnswerList(const std::vector<uint32_t>& /*entries*/) {}
  virtual void SetQuestState(uint32_t /*entry*/) {}
  virtual void StoreQuestDetail(const QuestDetail& /*detail*/) {}
  virtual void SetQuestFlag(uint32_t /*entry*/, int /*flag*/) {}
  virtual void RemoveQuestEntry(uint32_t /*entry*/) {}
  virtual void SetCurrentQuestList(const std::vector<uint32_t>& /*entries*/) {}
  virtual void RefreshQuestInfoWindow() {}
  virtual void EnableQuestProgressButton() {}
  virtual void SetDialogueNpc(int /*npcType*/) {}
  virtual void SetDialogueNpcValue(uint32_t /*value*/) {}
  virtual void RefreshMasterSkillTree() {}
  // ---- Pets ----
  virtual void PetCommand(world::CHARACTER& /*owner*/, int /*targetKey*/, int /*command*/) {}
  virtual void PetAttack(world::CHARACTER& /*owner*/, int /*targetKey*/, int /*kind*/) {}
  // The derived values of a pet record from its type, level and the hero.
  virtual void ComputePetStats(PetInformation& /*record*/) {}
  virtual bool IsCustomMountSlot(int /*slot*/) { return false; }
  // The dark horse's record goes to its item (the custom mount's when the slot is one).
  virtual void SetDarkHorseInformation(int /*slot*/, const PetInformation& /*record*/) {}
  virtual void SetHeroMountState(int /*state*/) {}
  // The hero's dark spirit takes the record; kind 254 summons it, 255 dismisses it.
  virtual void SetDarkSpiritInformation(const PetInformation& /*record*/, int /*inventoryKind*/) {}
  virtual void RecalculateHero() {}
};
IQuestPetServices& QuestPetServices();
void SetQuestPetServices(IQuestPetServices* services);
// True while a service other than the null one is registered.
bool QuestPetServicesRegistered();

// Reads a quest-detail record (F6/0x0C and 0x1B) inside the frame.
QuestDetail ReadQuestDetail(const uint8_t* packet, int size);

std::span<const AnswerRoute> QuestPetAnswerRoutes();

}  // namespace qx::network
