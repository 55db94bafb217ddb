// What the pet answers ask of the game: the derived values of a pet status,
// the dark horse's computed option on its item, the dark spirit's commands,
// attacks and status, the hero's attributes after a status and the master
// skill tree after an evolution. The quest answers go to the quest manager
// (game/QuestManagerAnswers.cpp); the quest windows' calls keep the least
// behaviour of the base (docs/seams.md).
#pragma once

#include "answers/QuestPetAnswers.h"
#include "ui/QuestMng.h"

namespace qx::game {

class PetAnswerServices final : public network::IQuestPetServices {
 public:
  // NextExp of the two companion kinds.
  void ComputePetStats(network::PetInformation& record) override;
  // The horse's option 178 on the item of the hero's pet slot.
  void SetDarkHorseInformation(int slot, const network::PetInformation& record) override;
  // The hero object's pet event flag (1 summoned, 2 dismissed).
  void SetHeroMountState(int state) override;
  // The bag positions of the mount and crow in use keep their companion records too.
  bool IsCustomMountSlot(int slot) override;
  void RecalculateHero() override;
  // The dark spirit's command answer and attack reports.
  void PetCommand(world::CHARACTER& owner, int targetKey, int command) override;
  void PetAttack(world::CHARACTER& owner, int targetKey, int kind) override;
  // The hero's spirit takes the record; sources 254 and 255 glow.
  void SetDarkSpiritInformation(const network::PetInformation& record, int inventoryKind) override;
  // After a class evolution the master skill tree takes the hero's class step.
  void RefreshMasterSkillTree() override;
  // ---- The quest manager's part ----
  // The quests offered without an NPC.
  void SetNpcQuestList(const std::vector<uint32_t>& entries) override;
  void SetQuestState(uint32_t entry) override;
  void StoreQuestDetail(const network::QuestDetail& detail) override;
  void SetQuestFlag(uint32_t entry, int flag) override;
  void RemoveQuestEntry(uint32_t entry) override;
  void SetCurrentQuestList(const std::vector<uint32_t>& entries) override;
  void SetDialogueNpc(int npcType) override;
  // The selected quest's detail arrived: the quest book lists its lines.
  void RefreshQuestInfoWindow() override;
  // ---- The dialogue and progress windows' part ----
  bool IsWindowVisible(int id) override;
  // The NPC's quest list in the open dialogue.
  void SetAnswerList(const std::vector<uint32_t>& entries) override;
  // The step's completion was refused: the open progress window's button goes off.
  void EnableQuestProgressButton() override;
  // The Gens NPCs' contribution points.
  void SetDialogueNpcValue(uint32_t value) override;
};

// The reader's detail as the quest manager keeps it.
ui::QuestDetailInput QuestDetailInputOf(const network::QuestDetail& detail);

}  // namespace qx::game
