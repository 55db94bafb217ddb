// The map of world 63, the field for fights between players: its track and
// rising embers, its emitter objects (hidden models) and glowing statues,
// and its seven monster kinds with their bodies, flames, trails and sounds.
// Every hook answers only in world 63.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

struct WeatherParticle;

// True while the field (world 63) is the active world.
bool InPkField();

class CGM_PK_Field : public BaseMap {
 public:
  static constexpr int kWorld = 63;

  // Object types 0..6 are effect emitters: their models are not drawn.
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  // Object types 15, 67 and 68, and the field's monster bodies.
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  // The assassins' death flames.
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  // The attack trails of the gladiator, the butcher and the assassins.
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool PlayMonsterSound(OBJECT* object) override;
  bool CreateWeatherParticle(WeatherParticle& particle) override { return InitEmber(particle); }

  // Once a frame: the field's track in world 63, stopped elsewhere.
  void PlayBackgroundMusic();
  // A rising ember in a free weather slot; false outside world 63.
  bool InitEmber(WeatherParticle& particle);
  // The field monsters' bodies (models 934..940); false for other models.
  bool RenderMonsterMesh(OBJECT& object, assets::BMD& model);
};

// World 63's map in the registry; null when there is none of this class.
CGM_PK_Field* FindPkFieldMap();

}  // namespace qx::world
