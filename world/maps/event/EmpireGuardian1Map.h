// The hub map of the fort, world 69: the fort's weather (rain records and the
// screen overlay), the monsters that stand in every part of the fort (guards,
// healers, gates, statue) with their effects, sounds and mesh passes, the fort
// objects of world 69 and the fort music. The maps of worlds 70, 71 and 72
// ask this one first through GetEmpireGuardian1Map.
#pragma once

#include <cstdint>
#include <memory>

#include "world/maps/BaseMap.h"

namespace qx::world {

class GMEmpireGuardian1 : public BaseMap {
 public:
  // Rage flag slots of the types 506, 507, 508 and 511.
  static constexpr int kRageFlags = 4;

  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  // In any fort world: the fort objects and the shared monsters' bodies.
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  // The weather overlay of codes 2 and 3.
  void RenderFrontPass() override;
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  // The gate and statue deaths.
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  // The weapon trails and the shield guard's held angle.
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool AttackEffect(CHARACTER*, OBJECT*, assets::BMD*) override { return false; }
  bool MonsterActionStart(CHARACTER* character, OBJECT* object) override;
  bool PlayMonsterSound(OBJECT* object) override;
  // The fort's ambience: 905 in worlds 72..74, else by the weather code.
  void ObjectAmbientSound(OBJECT* object) override;
  bool CreateWeatherParticle(WeatherParticle& particle) override { return CreateRain(particle); }

  // The per-frame effects of the shared monsters; false for other models
  // (and for model 945, whose effects let the chain go on).
  bool MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model);
  // The bodies of the shared monsters, the gates placed on their spots.
  void RenderMonsterMesh(OBJECT& object, assets::BMD& model);
  // One rain drop near the hero for codes 1 and 3; true in any fort world.
  bool CreateRain(WeatherParticle& particle);
  void PlayBackgroundMusic();
  void SetWeather(int32_t code) { weather_ = code; }
  int32_t Weather() const { return weather_; }
  uint8_t* RageFlags() { return rage_; }

 private:
  int32_t weather_ = 0;
  uint8_t rage_[kRageFlags] = {};
};

std::shared_ptr<BaseMap> CreateEmpireGuardian1Map();
// World 69's map of the registry, looked up on every call; null before the
// registry exists.
GMEmpireGuardian1* GetEmpireGuardian1Map();
// The weather code of the server's fort state message.
void SetEmpireGuardianWeather(int32_t code);
// The per-frame effects of a fort monster: the four maps in order 69, 70, 71,
// 72, each only when the one before answered false.
bool MoveEmpireGuardianMonsterEffects(CHARACTER& character, OBJECT& object, assets::BMD& model);
// The fort music of the four maps, once per frame.
void PlayEmpireGuardianMusic();

}  // namespace qx::world
