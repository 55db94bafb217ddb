// The seasonal event modules: the umbrella monster, the lucky pouch of the
// new year and the Christmas transformations. They serve no world of their
// own: their entries test only the monster type or the model, so their
// monsters appear wherever the server places them.
#pragma once

#include <cstdint>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

// The umbrella monster (type 463, model 931), which scatters gold when it dies.
class CGMUmbrellaMonster {
 public:
  CHARACTER* CreateMonster(int type, int x, int y, int key);
  // True for model 931.
  bool UpdateMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
};
CGMUmbrellaMonster& GetUmbrellaMonster();

// The lucky pouch (type 365, model 899), which bursts into a new-year item.
class CGMNewYearEvent {
 public:
  CHARACTER* CreateMonster(int type, int x, int y, int key);
  // Adds the glow and the burst; never ends the chain.
  bool UpdateMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model);
};
CGMNewYearEvent& GetNewYearEvent();

// The small Santa, snowman or deer that follows a player for a moment.
class CGMChristmasEvent {
 public:
  static constexpr int32_t kFirstKey = 32708;
  static constexpr int32_t kLastKey = 32757;
  // Makes the player's new transformation (type 0..2) after deleting its
  // previous one; a key that belongs to a live character is passed over.
  void CreateTransform(CHARACTER& character, OBJECT& object, int type);
  int32_t KeyCounter = kFirstKey - 1;

 private:
  int32_t NextKey();
};
CGMChristmasEvent& GetChristmasEvent();

}  // namespace qx::world
