// What the hero-state answers reach through the hero-state services: the
// common message box, the hero's items in the inventory (an item changed in
// place, a potion used up), the world load, the use-item wait, the sounds,
// the selected server's flags and the main frame's experience gain. What
// waits for its subsystem keeps the null service's least behaviour
// (docs/seams.md).
#pragma once

#include <cstdint>

#include "answers/HeroStateServices.h"

namespace qx::game {

// The selected server's flag byte of the server list, which the scenes keep
// above this floor and register; null forgets the reader.
using SelectedServerFlagsReader = uint8_t (*)();
void SetSelectedServerFlagsReader(SelectedServerFlagsReader reader);

class HeroStateService final : public network::IHeroStateServices {
 public:
  void ShowMessageBox(const std::string& text) override;
  // The custom data's level notice: its level while its switch is on, else 0.
  int LevelMessageLevel() override;
  // The top bar's room-switch result: its notice in the chat.
  void ShowRoomSwitchResult(int result, int detail) override;
  // The main frame's experience gain (its flash and the gain it shows).
  void ShowExperienceGain(uint64_t oldExperience, uint64_t gain, bool master) override;
  void ChangeHeroItem(int position, const uint8_t* itemBytes12) override;
  void UsePotionAt(int position) override;
  // The gem table's singles and bundles.
  bool IsGemBundleItem(int itemType) override;
  // The NPC shop keeps the slot and raises the purchase confirmation.
  void ConfirmShopPurchase(int slot) override;
  // The ice battle's match takes the flag and the seconds left, and ends.
  void SetIceMatchState(int state, const uint16_t (&values)[4], int last) override;
  void EndIceMatch() override;
  // The NPC shop was opened as a gamble shop.
  bool IsGambleOpen() override;
  // Bit 0 of the selected server's flags (the non-PvP servers); clear without a reader.
  bool SelectedServerFlag0() override;
  void SetHealthBar(const network::HealthBarEntry& entry) override;
  void AddHuntingKill() override;
  void AddHuntingExperience(uint64_t gain) override;
  void AddHuntingLevel() override;
  // A revival lets a new teleport request go (the pending flag of the sender).
  void ReleaseInputHolds() override;
  // The map-name banner of the world the hero revived in.
  void StartMapNameBanner(int world) override;
  // Every shop title but the hero's goes.
  void ClearShopTitles() override;
  // The hero's dark spirit is made again for the item in its hand.
  void RefreshDarkSpirit() override;
  // The master skill tree takes the learned list and the learn results.
  void AddSkillToHeroList(int number) override;
  void UpdateLearnedSkill(int number, int level, float current, float next) override;
  void ClearLearnedSkills() override;
  void ResetTreePoints() override;
  void AddLearnedSkill(int index, int level, float current, float next) override;
  // The warp list is re-evaluated against the hero's money and level.
  void UpdateMoveAvailability() override;
  void CaptureHeroStatSnapshot() override;
  // The invasion tracker takes the monster-information answer.
  void HandPacket(network::PacketConsumer consumer, const uint8_t* packet, int size) override;
  // The guild window's totals: strength (low and high half), resets, master resets.
  void SetGuildInformationValues(const uint32_t (&values)[4]) override;
};

}  // namespace qx::game
