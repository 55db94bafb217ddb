// The per-map hook object: a map lists the worlds it serves (the first is its
// key world) and overrides the hooks it needs; every hook it leaves alone
// answers false, null or nothing and changes nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;
struct WeatherParticle;

class BaseMap {
 public:
  BaseMap() = default;
  BaseMap(const BaseMap&) = delete;
  BaseMap& operator=(const BaseMap&) = delete;
  virtual ~BaseMap() = default;

  // The served worlds in the order they were added; the first is the key.
  const std::vector<int32_t>& Worlds() const { return worlds_; }
  // Appends the world unless the list holds it already.
  void AddWorld(int32_t world);
  bool Serves(int world) const;

  // The map's own models, textures and sounds for the world being entered.
  virtual bool LoadAssets() { return false; }
  // Adjusts a freshly created static object of the map.
  virtual bool SetupObject(OBJECT* /*object*/) { return false; }
  // Per-frame animation and light of a static object.
  virtual bool UpdateObject(OBJECT* /*object*/) { return false; }
  virtual bool RenderObjectVisual(OBJECT* /*object*/, assets::BMD* /*model*/) { return false; }
  // True when the map drew the mesh itself (the caller then skips its own).
  virtual bool RenderObjectMesh(OBJECT* /*object*/, assets::BMD* /*model*/, int /*flag*/) { return false; }
  virtual void RenderObjectAfter(OBJECT* /*object*/, assets::BMD* /*model*/, int /*flag*/) {}
  // A map-wide pass drawn in front of the scene.
  virtual void RenderFrontPass() {}
  // The character of a monster type this map knows, at grid cell (x, y).
  virtual CHARACTER* CreateMonster(int /*type*/, int /*x*/, int /*y*/, int /*key*/) { return nullptr; }
  virtual bool UpdateMonsterVisual(OBJECT* /*object*/, assets::BMD* /*model*/) { return false; }
  virtual void UpdateMonsterMove(CHARACTER* /*character*/, OBJECT* /*object*/, assets::BMD* /*model*/) {}
  virtual bool RenderMonsterVisual(CHARACTER* /*character*/, OBJECT* /*object*/, assets::BMD* /*model*/) {
    return false;
  }
  virtual bool AttackEffect(CHARACTER* /*character*/, OBJECT* /*object*/, assets::BMD* /*model*/) { return false; }
  // The animation and sound of a monster starting an action.
  virtual bool MonsterActionStart(CHARACTER* /*character*/, OBJECT* /*object*/) { return false; }
  virtual bool PlayMonsterSound(OBJECT* /*object*/) { return false; }
  virtual void ObjectAmbientSound(OBJECT* /*object*/) {}
  // Fills a free weather record of the map's own world; true when it took it.
  virtual bool CreateWeatherParticle(WeatherParticle& /*particle*/) { return false; }
  // Moves a live weather record of the map's own world; true when it did.
  virtual bool MoveWeatherParticle(WeatherParticle& /*particle*/) { return false; }

 private:
  std::vector<int32_t> worlds_;
};

}  // namespace qx::world
