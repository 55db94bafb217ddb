// The four maps of the Doppelganger event, worlds 65..68. The first owns
// the event's monsters (their creation, looks and sounds) and the event
// track of all four worlds; the other three answer the monster hooks of
// their own world by asking the first. Each monster's per-frame looks come
// from the first map only, so they are made once a frame however many of
// the classes are registered.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

// Whether the event frame (window 67) says the event runs. The event
// windows register their answer; until then no event runs.
using DoppelgangerRunningQuery = bool (*)();
void SetDoppelgangerRunningQuery(DoppelgangerRunningQuery query);

class CGMDoppelGanger1 : public BaseMap {
 public:
  static constexpr int kWorld = 65;

  // Types 529..539 in any world.
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  // A monster out of earshot answers true only when it is one of this map's.
  bool PlayMonsterSound(OBJECT* object) override;
  // Once a frame: the event track in worlds 65..68 while the event runs.
  void PlayBackgroundMusic();
  int MusicFlag() const { return musicFlag_; }

 protected:
  // The world the monster visuals answer in.
  virtual bool InOwnWorld() const;

 private:
  int musicFlag_ = 0;
};

// The three other maps: the monster visuals under their own world test,
// the attack, action-start and sound hooks asked of world 65's map.
class CGMDoppelGangerForward : public BaseMap {
 public:
  explicit CGMDoppelGangerForward(int world) : world_(world) {}
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  bool AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool MonsterActionStart(CHARACTER* character, OBJECT* object) override;
  bool PlayMonsterSound(OBJECT* object) override;

 private:
  bool InOwnWorld() const;
  int world_;
};

class CGMDoppelGanger2 : public CGMDoppelGangerForward {
 public:
  CGMDoppelGanger2() : CGMDoppelGangerForward(66) {}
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

// The monster visual of the event's monsters (world test aside).
bool DoppelgangerMonsterVisual(OBJECT& object);

}  // namespace qx::world
