// What the viewport, buff, damage and death answers reach through the
// world-population services: the hero's attribute steps, the chat log and
// the window system, the effect spawner, sounds, the terrain around the
// castle gate, the auto-hunt controller, the numbered texts and the
// characters' hit reactions. What waits for its subsystem keeps the null
// service's least behaviour (docs/seams.md).
#pragma once

#include <string>

#include "answers/WorldPopulationServices.h"

namespace qx::game {

class WorldPopulationService final : public network::IWorldPopulationServices {
 public:
  void RecalculateHero(network::HeroRecalculation step) override;
  void RefreshHeroBuffList() override;
  void SystemText(int number, int value) override;
  void HideAllWindows() override;
  void ShowWindow(int id, bool shown) override;
  int UnpackClassCode(uint8_t classByte) override;
  bool FindPath(world::CHARACTER& character, int x, int y, int tx, int ty) override;
  void SpawnEffect(const network::EffectSpawn& spawn) override;
  void SpawnJoint(const network::EffectSpawn& spawn) override;
  // The hero's death place goes to the portal record.
  void SaveDeathPosition(int world, int x, int y) override;
  void SpawnParticle(const network::EffectSpawn& spawn) override;
  void RemoveEffects(network::EffectKind kind, int type, const world::OBJECT* owner, int subType) override;
  bool HasEffect(int type, const world::OBJECT* owner, int subType) override;
  void SetCastleGateBlock(int x, int y, bool blocked) override;
  void RebindAutoHunt() override;
  // The siege HUD's view of the hero's role and its battle skills.
  void RefreshSiegeWindow() override;
  void RefreshSiegeMarks() override;
  std::string SummonNameText() override;
  void PlayHitReaction(world::CHARACTER& target, int damage) override;
  void CreateDamageNumber(const float* position, int value, const float* colour, float size) override;
  void ShowDamagePoints(const network::DamageNumber& number) override;
  // A combo's hits wait in the Monk system's damage queue and show together.
  void QueueComboNumber(int damage, int kind, bool twoLayer, bool last) override;
  void ShowComboNumbers(int key, world::OBJECT& object) override;
  std::string WorldName() override;
  int HeroGuildIndex() override;
  bool GuildWarOn() override;
  std::string EnemyGuildName() override;
  // The health-bar overlay's entry of the hero takes the hero's life and shield.
  void UpdateHeroBar() override;
  void OnHeroHit() override;
  void AddHuntingDamage(uint64_t damage) override;
  void ApplyMonsterBarDamage(int key, int damage) override;
  void RemoveHealthBar(int key) override;
  // The guild cache (world/session/GuildCache) and its information request.
  int FindGuildIndex(uint32_t number) override;
  int AppendGuild(uint32_t number) override;
  void RequestGuildInfo(uint32_t number) override;
  int FindGuildMarkIndexByName(const std::string& name) override;
  // The browsed shop of a character that leaves the view closes; its title goes.
  void ForgetShopOf(int key) override;
  void SetSiegeBuffCostume(world::CHARACTER& character, int id) override;
  void ClearSiegeBuffCostume(world::CHARACTER& character, int id) override;
};

}  // namespace qx::game
