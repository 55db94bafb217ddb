// The four maps of the Doppelganger event, worlds 65..68. The first owns
// the event's monsters (their creation, looks and sounds) and the event
// track of all four worlds; the other three answer the monster hooks of
// their own world by asking the first. Each monster's per-frame effects come
// from the first map only, and its trails and body from the map of the
// world it is in, so they are made once a frame however many of the classes
// are registered. Each map draws its own world's scenery; the second one
// also fills world 66's weather with rising embers.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

struct WeatherParticle;

// Whether the event frame (window 67) says the event runs. The event
// windows register their answer; until then no event runs.
using DoppelgangerRunningQuery = bool (*)();
void SetDoppelgangerRunningQuery(DoppelgangerRunningQuery query);

// What each of the four maps does in its own world: the world's scenery,
// and the event monsters' bodies, trails and per-frame visuals.
class CGMDoppelGangerWorld : public BaseMap {
 public:
  explicit CGMDoppelGangerWorld(int world) : world_(world) {}
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  // The event monsters' bodies, then the world's scenery.
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  // The butchers' trails.
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;

 protected:
  bool InOwnWorld() const;

 private:
  int world_;
};

class CGMDoppelGanger1 : public CGMDoppelGangerWorld {
 public:
  static constexpr int kWorld = 65;
  CGMDoppelGanger1() : CGMDoppelGangerWorld(kWorld) {}

  // Types 529..539 in any world.
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  // Any world: the butchers' smoke and flames, the doppelganger's glow.
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  // A monster out of earshot answers true only when it is one of this map's.
  bool PlayMonsterSound(OBJECT* object) override;
  // Once a frame: the event track in worlds 65..68 while the event runs.
  void PlayBackgroundMusic();
  int MusicFlag() const { return musicFlag_; }

 private:
  int musicFlag_ = 0;
};

// The three other maps: the attack, action-start and sound hooks asked of
// world 65's map in their own world.
class CGMDoppelGangerForward : public CGMDoppelGangerWorld {
 public:
  explicit CGMDoppelGangerForward(int world) : CGMDoppelGangerWorld(world) {}
  bool AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool MonsterActionStart(CHARACTER* character, OBJECT* object) override;
  bool PlayMonsterSound(OBJECT* object) override;
};

class CGMDoppelGanger2 : public CGMDoppelGangerForward {
 public:
  CGMDoppelGanger2() : CGMDoppelGangerForward(66) {}
  // World 66: a rising ember in the weather slot; false elsewhere.
  bool CreateEmber(WeatherParticle& particle);
  bool CreateWeatherParticle(WeatherParticle& particle) override { return CreateEmber(particle); }
};
class CGMDoppelGanger3 : public CGMDoppelGangerForward {
 public:
  CGMDoppelGanger3() : CGMDoppelGangerForward(67) {}
};
class CGMDoppelGanger4 : public CGMDoppelGangerForward {
 public:
  CGMDoppelGanger4() : CGMDoppelGangerForward(68) {}
};

// World 65's map in the registry; null when there is none of this class.
CGMDoppelGanger1* GetDoppelGanger1Map();

// The event monsters' hooks, world tests aside. The visual works without a
// model but then makes nothing that needs the pose.
bool DoppelgangerMonsterVisual(OBJECT& object, const assets::BMD* model);
void DoppelgangerButcherTrails(CHARACTER& character, OBJECT& object, assets::BMD& model);
void DoppelgangerMonsterEffects(CHARACTER& character, OBJECT& object, assets::BMD& model);
// True for the event's creatures (the doppelganger's passes are its effects).
bool DoppelgangerMonsterBody(OBJECT& object, assets::BMD& model);

}  // namespace qx::world
